// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The estimate of the funded pension: entered values -> ComputeEstimate() ->
// three amounts -> FormatAmount() -> the texts the window shows. Pure functions:
// no clock, no locale, no state; the caller passes the current year and the
// decimal separator.

#include "estimate/extended.h"
#include "estimate/inputs.h"

#include <cstdint>
#include <string>

namespace estimate {

inline constexpr std::int64_t kMaxProjectedYears = 100000;

// The rules the projection follows. The defaults are this estimate's own and
// give its results bit for bit; other values answer "what if" questions.
struct EstimateRules {
    // false: no year brings a contribution, for anyone (a moratorium); what is
    // already paid in only grows.
    bool NewContributions = true;
    // Months the liabilities are divided into for the monthly pension.
    std::int32_t PayoutMonths = kPayoutMonths;
};

// The rules in force in 2026: no new funded contributions since the 2014
// moratorium, and an expected payout period of 270 months.
inline constexpr EstimateRules kRules2026{false, 270};

struct EstimateResult {
    Extended SumPayment;  // contributions paid in, without yield, roubles
    Extended Liability;   // contributions grown by the fund's yield, roubles
    Extended Pension;     // Liability / PayoutMonths: expected monthly pension, roubles
};

// Projects the years CurrentYear .. RetirementYear(inputs) - 1, every
// step one extended operation rounded to nearest-even.
//   defaults (above)                 -> 602245.92, 1223221.59, 5365.01 (as text)
//   same, CurrentYear 2027 (n = 0)   -> 15000.00, 15000.00, 65.79
EstimateResult ComputeEstimate(const EstimateInputs &inputs, const EstimateRules &rules = {});

// The amount as UTF-8 text with two decimals, no grouping, and the given
// separator: first reduced to 18 significant digits, then rounded half-up to
// cents; 10^18 and above in a 15-digit exponent form.
//   22813.125, '.'   -> "22813.13"
//   999.995, ','     -> "1000,00"
//   -0.004, '.'      -> "0.00"
//   6.14493199547561e22 -> "6.14493199547561E22"
//   infinity, NaN    -> "INF" / "-INF", "NAN" (never produced by ComputeEstimate)
std::string FormatAmount(Extended amount, char32_t decimalSeparator);

}  // namespace estimate
