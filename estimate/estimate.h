// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The estimate of the funded pension: entered values -> ComputeEstimate() ->
// three amounts -> FormatAmount() -> the texts the window shows. Pure functions:
// no clock, no locale, no state; the caller passes the current year and the
// decimal separator.

#include "estimate/extended.h"
#include "estimate/inputs.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// Under the 2026 rules small savings are paid at once: when the monthly
// pension would be at most kLumpSumSharePercent of the pensioner's
// subsistence minimum (Government Decree of 27.03.2024 No. 383), whose 2026
// value is kSubsistenceMinimum2026 roubles a month.
inline constexpr std::int32_t kSubsistenceMinimum2026 = 16288;
inline constexpr std::int32_t kLumpSumSharePercent = 10;
// That share of the minimum, in kopecks a month.
inline constexpr std::int64_t kLumpSumThresholdKopecks2026 =
    std::int64_t{kSubsistenceMinimum2026} * kKopecksPerRouble * kLumpSumSharePercent / 100;
static_assert(std::int64_t{kSubsistenceMinimum2026} * kKopecksPerRouble * kLumpSumSharePercent % 100 == 0);
// The largest savings paid at once under the 2026 rules, in whole roubles:
// the threshold times 270 months.
inline constexpr std::int64_t kLumpSumLimit2026 = kLumpSumThresholdKopecks2026 * kRules2026.PayoutMonths / kKopecksPerRouble;
static_assert(kLumpSumThresholdKopecks2026 * kRules2026.PayoutMonths % kKopecksPerRouble == 0);
// Whether savings of this size would be paid at once under the 2026 rules:
// savings / 270 (one rounding) at most the threshold (kopecks / 100, one
// rounding). Rounding is monotonic, so this holds exactly for savings up to
// kLumpSumLimit2026.
bool PaidAtOnceIn2026(const Extended &savings);

// The answer under the rules in force in 2026: what is already paid in grows
// at the fund's yield, with no new contributions, until the retirement year;
// then it is divided by 270 months, or paid at once when that monthly pension
// is at most the threshold. The salary and its indexation play no part.
struct Payout2026 {
    Extended Savings;      // at the retirement year: ComputeEstimate(inputs, kRules2026).Liability
    Extended Pension;      // Savings / 270
    bool PaidAtOnce;       // Pension at most the threshold: one payment instead of a pension
    Extended RealSavings;  // the same in the prices of the calculation year
    Extended RealPension;  //   (ComputeEstimateInTodaysMoney(inputs, kRules2026))
};
Payout2026 ComputePayout2026(const EstimateInputs &inputs);

// How the savings are paid, in Russian, to follow "Выплата:".
std::string_view PayoutFormCaption(bool paidAtOnce);
// The keys of the same for machines (command line, web page): "at_once", "monthly".
std::string_view PayoutFormKey(bool paidAtOnce);

// The rules a user can choose, by name: this estimate's own (those of the
// 2002 reform as they stood until 2013: contributions of 4 % and then 6 %,
// kPayoutMonths) and those of 2026.
struct RulesChoice {
    std::string_view key;      // "2002", "2026": command line, CSV, URL
    std::string_view caption;  // Russian
    EstimateRules rules;
};
inline constexpr std::array<RulesChoice, 2> kRulesChoices{{
    {"2002", "правила 2002 года", EstimateRules{}},
    {"2026", "правила 2026 года", kRules2026},
}};
inline constexpr const RulesChoice &kOwnRules = kRulesChoices[0];
// The choice of that name; nothing for an unknown one.
const RulesChoice *FindRules(std::string_view key);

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

// The three results in the prices of the calculation year ("today's money").
// The amounts at the end of projected year Y are divided by the price level
//   d(CurrentYear) = 1,  d(Y + 1) = d(Y) * g,  g = Inflation / 100 + 1
// (g formed as the fund's growth factor is, each of its two operations
// rounded), each multiplication and each division one rounding to nearest-even:
// the totals of the last projected year divided by its d, and the pension the
// divided liabilities over the payout months. With nothing projected nothing
// is divided: the results equal ComputeEstimate's. At inflation 0 they equal
// them bit for bit.
EstimateResult ComputeEstimateInTodaysMoney(const EstimateInputs &inputs, const EstimateRules &rules = {});

// The three answers a front end shows, from one pass over the years: the
// estimate under the rules given, the same in today's money, and the payout
// under the 2026 rules; each equal, bit for bit, to its own function's.
struct EstimateAnswers {
    EstimateResult Nominal;  // ComputeEstimate(inputs, rules)
    EstimateResult Real;     // ComputeEstimateInTodaysMoney(inputs, rules)
    Payout2026 Payout;       // ComputePayout2026(inputs)
};
EstimateAnswers ComputeAnswers(const EstimateInputs &inputs, const EstimateRules &rules = {});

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
