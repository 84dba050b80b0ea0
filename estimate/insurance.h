// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The insurance pension (страховая пенсия по старости) beside the funded one,
// for an estimate of the whole state pension: the person's points (ИПК) at the
// insurance pension's age Q, times the cost of one point, plus the fixed
// payment, in the values of the rules' year R. Pure functions over the
// estimate's inputs, the points and record a statement gives, and the rules.
//
// The order of operations, every step one Extended operation rounded to
// nearest-even (Y0 the calculation year, n = max(Q - Y0, 0) projected years:
// Y0 counts in full, Q itself not):
//   k = IndexationTenths / 1000 + 1,  g = InflationTenths / 1000 + 1   each two roundings,
//                                                            as the fund's growth
//   powers      x^e = 1, then e multiplications by x, left to right, as the
//               price level grows (1 x x is exact); e = |exponent|, at most
//               kMaxProjectedYears factors; x^0 = 1, and x 1 or / 1 is exact
//   base        MaximumBaseRoubles x k^(Y0 - R); divided by k^(R - Y0) when Y0 < R
//   earned      (120 x monthly salary, an exact integer) / base
//   per year    p = min(earned, cap), cap = YearPointsCapThousandths / 1000
//   at Q        Points = PointsThousandths / 1000 + n x p     (/, x, + in turn)
//   assigned    RecordYears + n >= MinimumRecordYears (integers) and
//               Points >= MinimumPointsThousandths / 1000
//   R's values  kopecks = Points x PointCostKopecks + FixedPaymentKopecks,
//               InRulesYear = kopecks / 100
//   Y0's prices Real = InRulesYear x g^(Y0 - R); divided by g^(R - Y0) when Y0 < R
//   Q's money   Nominal = InRulesYear x g^(Q - R); divided by g^(R - Q) when Q < R
// The base grows as the salary does, so every projected year earns the same p.
//
// Worked by hand, with the rules table's newest figures (156,76 ₽ a point, 9 584,69 ₽ fixed,
// base 2 979 000 ₽), indexation 8 %, inflation 4 %, Y0 = 2027:
//   a man born 1970, 100 000 ₽ a month, 60 points, 20 years of record:
//     Q = 1970 + 65 = 2035, n = 8; base 2 979 000 x 1,08 = 3 217 320;
//     p = 12 000 000 / 3 217 320 = 3,72981...; Points = 60 + 8p = 89,83850...;
//     record 28: assigned; InRulesYear = (89,8385 x 15 676 + 958 469) / 100
//     = 23 667,77; Real = x 1,04 = 24 614,48; Nominal = x 1,04^9 = 33 686,62
//   a woman born 1980, 30 000 ₽ a month, 20 points, 1 year of record:
//     Q = 2040, n = 13; p = 3 600 000 / 3 217 320 = 1,11894...; Points 34,546...,
//     but record 14 < 15: not assigned at that age under these rules
//   300 000 ₽ a month: 36 000 000 / 3 217 320 = 11,19 > 10: p = 10

#include "estimate/estimate.h"
#include "estimate/inputs.h"
#include "estimate/rules.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace estimate {

// The figures of one year's rules, in the units the sources give them.
struct InsuranceRules {
    std::int32_t Year;                      // R: the year these figures are in force
    std::int64_t PointCostKopecks;          // the cost of one point (СПК)
    std::int64_t FixedPaymentKopecks;       // the fixed payment (ФВ), a month
    std::int64_t MaximumBaseRoubles;        // the maximum base of contributions, a year
    std::int32_t YearPointsCapThousandths;  // the most points one year can earn
    std::int32_t MinimumRecordYears;        // years of insurance record to be assigned the pension
    std::int32_t MinimumPointsThousandths;  // points to be assigned the pension
};

// The figures in force in a calculation year, from the rules table: R is the
// newest year they come from.
InsuranceRules InsuranceRulesOf(const RulesInForce &inForce);
// The same for one person: the minimums those of the year Q they reach the
// insurance pension's age (they rose year by year to 2025), the rest the
// calculation year's.
InsuranceRules InsuranceRulesFor(const EstimateInputs &inputs, const RulesInForce &inForce,
                                 const RulesTable &table = BuiltInRules());

// What a statement of the personal account (выписка из ИЛС) gives.
struct InsuranceInputs {
    std::optional<std::int64_t> PointsThousandths = std::nullopt;  // none: not given
    std::int32_t RecordYears = 0;
};

// The insurance pension's age by year of birth (Federal Law 03.10.2018
// No. 350-ФЗ), in months: from each year on, until the next; before the
// first, the funded pension's age.
struct InsuranceAge {
    std::int32_t fromBirthYear;
    std::int32_t months;
};
// From the rules table (estimate/rules.json): kInsuranceAgesMen,
// kInsuranceAgesWomen and their source.
#include "estimate/insurance_ages.inc"

constexpr std::int64_t InsuranceAgeMonths(std::int64_t birthYear, bool isMale)
{
    std::int64_t months = RetirementAge(isMale) * 12;
    const auto from = [&months, birthYear](const auto &ages) {
        for (const InsuranceAge &age : ages)
            if (birthYear >= age.fromBirthYear)
                months = age.months;
    };
    if (isMale)
        from(kInsuranceAgesMen);
    else
        from(kInsuranceAgesWomen);
    return months;
}

// Q: the year of birth plus the age, a part of a year counted as a whole one
// (60,5 years: the year of birth + 61).
constexpr std::int64_t InsuranceRetirementYear(const EstimateInputs &in)
{
    return std::int64_t{in.BirthYear} + (InsuranceAgeMonths(in.BirthYear, in.IsMale) + 11) / 12;
}

enum class InsuranceStatus {
    NotGiven,     // no points given: only Q, n and p
    BadPoints,    // points outside range::Points
    BadRecord,    // record outside range::Record
    NotAssigned,  // under the minimum record or points at Q: not assigned at that age under these rules
    Assigned,
};

struct InsuranceEstimate {
    InsuranceStatus Status = InsuranceStatus::NotGiven;
    std::int64_t Year = 0;            // Q
    std::int64_t ProjectedYears = 0;  // n
    Extended PointsPerYear{};         // p, whatever the statement
    Extended MaximumBase{};           // the base in Y0, the points per year were earned against
    bool Capped = false;              // p is the cap, the salary above the base
    // Only with points and record given and in range; zero otherwise.
    Extended Points{};             // at Q
    std::int64_t RecordYears = 0;  // at Q
    bool RecordShort = false;      // below the minimum record at Q
    bool PointsShort = false;      // below the minimum points at Q
    // Only when Assigned; zero otherwise.
    Extended InRulesYear{};  // a month, in the values of the rules' year R
    Extended Real{};         // a month, in the prices of Y0
    Extended Nominal{};      // a month, in year Q's money
};

InsuranceEstimate ComputeInsurance(const EstimateInputs &inputs, const InsuranceInputs &insurance,
                                   const InsuranceRules &rules);

// The whole state pension, a month. From P = RetirementYear(inputs), the
// funded pension when it is paid monthly; from Q (never before P), the
// insurance pension when assigned plus that funded pension, one addition
// each (exact when either is zero). The funded pension is taken as given,
// with no adjustment between P and Q.
struct WholePension {
    std::int64_t FundedYear = 0;  // P
    Extended FundedNominal{};     // P .. Q - 1: the funded pension alone; zero when paid at once
    Extended FundedReal{};
    std::int64_t InsuranceYear = 0;  // Q
    Extended Nominal{};              // from Q
    Extended Real{};
};
WholePension ComputeWholePension(const EstimateInputs &inputs, const InsuranceEstimate &insurance,
                                 const Extended &fundedNominal, const Extended &fundedReal, bool fundedPaidAtOnce);

// The whole answer a front end shows: the funded pension under the rules in
// force, the insurance pension under the same year's figures, and the two
// together, from one call.
struct WholeAnswer {
    Payout Funded;
    InsuranceRules Rules;
    InsuranceEstimate Insurance;
    WholePension Whole;
};
WholeAnswer ComputeWholeAnswer(const EstimateInputs &inputs, const InsuranceInputs &insurance,
                               const RulesInForce &inForce);

// The insurance part's results as the command line and the page name them;
// the amounts' real_ counterparts are in the prices of the calculation year.
inline constexpr std::array<std::string_view, 8> kInsuranceKeys{
    "insurance_year",    "insurance_points",       "insurance_record", "insurance_assigned",
    "insurance_pension", "real_insurance_pension", "whole_pension",    "real_whole_pension"};

// What the estimate assumes and leaves out, as the texts show it beside the
// insurance pension.
inline constexpr std::array<std::string_view, 2> kInsuranceAssumptions{{
    "Предельная база взносов считается растущей так же, как зарплата, поэтому каждый год до выхода на "
    "пенсию приносит одинаковое число баллов.",
    "Не учтены баллы за периоды без работы (уход за ребёнком, служба по призыву, уход за инвалидом или "
    "человеком старше 80 лет), более позднее обращение за пенсией, повышения фиксированной выплаты "
    "(с 80 лет, за иждивенцев, за работу на Крайнем Севере) и работа после назначения пенсии.",
}};

}  // namespace estimate
