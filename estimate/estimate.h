// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The estimate of the funded pension: entered values -> ComputeEstimate() ->
// three amounts -> FormatAmount() -> the texts the window shows. Pure functions:
// no clock, no locale, no state; the caller passes the current year and the
// decimal separator.

#include "estimate/extended.h"

#include <cstdint>
#include <string>

namespace estimate {

// The ranges the main window guarantees. Outside them the integer steps are done
// in 64 bits (no overflow on any input) and the formulas hold unchanged, except
// that at most kMaxProjectedYears years are projected.
struct EstimateInputs {
    std::int32_t BirthYear = 1967;         // 1953..2005; 1957..2005 for a woman
    bool IsMale = true;
    std::int32_t SumPrimaryPayment = 15;   // thousands of roubles already paid in, 0..99
    std::int32_t Salary = 15;              // thousands of roubles a month, 1..99
    std::int32_t SalaryIndexing = 8;       // per cent a year, 1..99
    std::int32_t Yield = 8;                // per cent a year, 1..99
    std::int32_t CurrentYear = 2005;       // 1..9999
};

inline constexpr std::int64_t kMaxProjectedYears = 100000;

// The rules the projection follows. The defaults are this estimate's own and
// give its results bit for bit; other values answer "what if" questions.
struct EstimateRules {
    // false: no year brings a contribution, for anyone (a moratorium); what is
    // already paid in only grows.
    bool NewContributions = true;
    // Months the liabilities are divided into for the monthly pension.
    std::int32_t PayoutMonths = 228;
};

// The rules in force in 2026: no new funded contributions since the 2014
// moratorium, and an expected payout period of 270 months.
inline constexpr EstimateRules kRules2026{false, 270};

struct EstimateResult {
    Extended SumPayment;  // contributions paid in, without yield, roubles
    Extended Liability;   // contributions grown by the fund's yield, roubles
    Extended Pension;     // Liability / PayoutMonths (228): expected monthly pension, roubles
};

// Projects the years CurrentYear .. BirthYear + (60 man | 55 woman) - 1, every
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
