// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The estimate of the funded pension: entered values -> ComputeEstimate() ->
// three amounts -> FormatAmount() -> the texts the window shows. Pure functions:
// no clock, no locale, no state; the caller passes the current year and the
// decimal separator.

#include "estimate/extended.h"
#include "estimate/inputs.h"
#include "estimate/rules.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace estimate {

inline constexpr std::int64_t kMaxProjectedYears = 100000;

// The answer under the rules in force in the calculation year (rules.h):
// what is already paid in grows at the fund's yield until the retirement
// year P (with the contributions of the estimate's own rules, in a year whose
// rules still form them; the salary plays no part otherwise); then it is
// divided by the period in force, or paid at once when that monthly pension
// is at most the one-payment threshold grown to P.
//
// The threshold: T_R, the rules' threshold in its own year R (kopecks / 100,
// one rounding), taken to grow with prices at the inflation assumption,
//   T_P = T_R * g * g * ... (P - R factors, each product one rounding), or
//   T_P = T_R / g / g / ... (R - P divisors, each quotient one rounding) when P < R,
// with g = inflation in tenths / 1000 + 1 formed as the price level's, and at most
// kMaxProjectedYears steps. Paid at once when Pension <= T_P. In today's money
// T_P is divided by the price level the real savings are divided by (none
// when nothing is projected); a division by the same positive number keeps
// the order, so the verdict is the same in both moneys.
//   T_R = 1 000,00 in R = 2030, inflation 4 %, P = 2032: T_P = 1 000 * 1,04 * 1,04 = 1 081,60
struct Payout {
    Extended Savings;        // at the retirement year
    Extended Pension;        // Savings / the months in force
    bool PaidAtOnce;         // Pension at most Threshold: one payment instead of a pension
    Extended RealSavings;    // the same in the prices of the calculation year
    Extended RealPension;
    Extended Threshold;      // T_P, roubles a month
    Extended RealThreshold;  // T_P in the prices of the calculation year
};
Payout ComputePayout(const EstimateInputs &inputs, const RulesInForce &inForce);
inline Payout ComputePayout(const EstimateInputs &inputs) { return ComputePayout(inputs, RulesFor(inputs.CurrentYear)); }

// T_P of the rules for a retirement year, at an inflation in tenths of a per cent.
Extended GrownThreshold(const RulesInForce &inForce, std::int64_t retirementYear, std::int64_t inflationTenths);

// How the savings are paid, in Russian, to follow "Выплата:".
std::string_view PayoutFormCaption(bool paidAtOnce);

struct EstimateResult {
    Extended SumPayment;  // contributions paid in, without yield, roubles
    Extended Liability;   // contributions grown by the fund's yield, roubles
    Extended Pension;     // Liability / PayoutMonths: expected monthly pension, roubles
};

// The amount of a result, by the results' description (kResults).
constexpr const Extended &AmountOf(const EstimateResult &r, Result which)
{
    switch (which) {
    case Result::SumPayment: return r.SumPayment;
    case Result::Liability: return r.Liability;
    case Result::Pension: break;
    }
    return r.Pension;
}

// Projects the years CurrentYear .. RetirementYear(inputs) - 1, every
// step one extended operation rounded to nearest-even.
//   defaults (above)                 -> 602245.92, 1223221.59, 5365.01 (as text)
//   same, CurrentYear 2027 (n = 0)   -> 15000.00, 15000.00, 65.79
EstimateResult ComputeEstimate(const EstimateInputs &inputs, const EstimateRules &rules = {});

// The three results in the prices of the calculation year ("today's money").
// The amounts at the end of projected year Y are divided by the price level
//   d(CurrentYear) = 1,  d(Y + 1) = d(Y) * g,  g = InflationTenths / 1000 + 1
// (g formed as the fund's growth factor is, each of its two operations
// rounded), each multiplication and each division one rounding to nearest-even:
// the totals of the last projected year divided by its d, and the pension the
// divided liabilities over the payout months. With nothing projected nothing
// is divided: the results equal ComputeEstimate's. At inflation 0 they equal
// them bit for bit.
EstimateResult ComputeEstimateInTodaysMoney(const EstimateInputs &inputs, const EstimateRules &rules = {});

// The three answers a front end shows, from one pass over the years: the
// estimate under the rules given, the same in today's money, and the payout
// under the rules in force; each equal, bit for bit, to its own function's.
struct EstimateAnswers {
    EstimateResult Nominal;  // ComputeEstimate(inputs, rules)
    EstimateResult Real;     // ComputeEstimateInTodaysMoney(inputs, rules)
    estimate::Payout Payout;  // ComputePayout(inputs, inForce)
};
EstimateAnswers ComputeAnswers(const EstimateInputs &inputs, const EstimateRules &rules, const RulesInForce &inForce);
inline EstimateAnswers ComputeAnswers(const EstimateInputs &inputs, const EstimateRules &rules = {})
{
    return ComputeAnswers(inputs, rules, RulesFor(inputs.CurrentYear));
}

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
