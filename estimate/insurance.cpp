// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/insurance.h"

#include "estimate/extended_ops.h"
#include "estimate/projection.h"

#include <algorithm>

namespace estimate {

namespace {

// Works out a person's insurance pension and joins it to the funded one. ComputeWholeAnswer drives
// the chain: the payout comes first, then the rules for this person, then the insurance estimate
// under those rules, and last the sum of the two pensions. Amounts are formed once in the values
// of the rules' year and then moved to other years by grownOver. Unusable or insufficient input is
// reported through the estimate's Status, with the figures reached so far left filled in.
bool inRange(const InputRange &r, std::int64_t value) { return value >= r.min && value <= r.max; }

// value x growth^exponent, the power formed as the price level is (1, then one
// multiplication a year), divided instead for a negative exponent: one
// rounding beyond the power's.
Extended grownOver(const Extended &value, const Extended &growth, std::int64_t exponent)
{
    // The sign only chooses between multiplying and dividing at the end: growth 1.04 with exponent
    // -2 divides by 1.0816. The cap bounds the loop for far-off years.
    const std::int64_t count = std::min(exponent < 0 ? -exponent : exponent, kMaxProjectedYears);
    Extended power = detail::fromInt(1);
    for (std::int64_t i = 0; i < count; ++i)
        power *= growth;
    return exponent < 0 ? value / power : value * power;
}

}  // namespace

InsuranceEstimate ComputeInsurance(const EstimateInputs &in, const InsuranceInputs &insurance,
                                   const InsuranceRules &rules)
{
    [[maybe_unused]] detail::FpuGuard fpu;
    InsuranceEstimate e;
    e.Year = InsuranceRetirementYear(in);
    // Someone already past the age gets 0 rather than a negative count, so their points and record
    // stay as the statement gives them.
    e.ProjectedYears = std::max<std::int64_t>(e.Year - in.CurrentYear, 0);
    const Extended thousand = detail::fromInt(1000);
    const std::int64_t sinceRules = std::int64_t{in.CurrentYear} - rules.Year;
    const Extended base =
        grownOver(detail::fromInt(rules.MaximumBaseRoubles), detail::growthFactor(IndexationTenths(in)), sinceRules);
    // The product is formed in integers, so the division is the first step that rounds. A yearly
    // salary equal to the base gives exactly 10 points.
    const Extended earned = detail::fromInt(10 * 12 * MonthlySalaryRoubles(in)) / base;
    const Extended cap = detail::fromInt(rules.YearPointsCapThousandths) / thousand;
    e.PointsPerYear = earned < cap ? earned : cap;
    e.MaximumBase = base;
    // Earning exactly the cap also counts as capped.
    e.Capped = !(earned < cap);
    // Tested only now so that the year, the points per year and the base are filled in even
    // without a statement. The lines below dereference the optional and rely on this return.
    if (!insurance.PointsThousandths) {
        e.Status = InsuranceStatus::NotGiven;
        return e;
    }
    if (!inRange(range::Points, *insurance.PointsThousandths)) {
        e.Status = InsuranceStatus::BadPoints;
        return e;
    }
    if (!inRange(range::Record, insurance.RecordYears)) {
        e.Status = InsuranceStatus::BadRecord;
        return e;
    }

    e.Points =
        detail::fromInt(*insurance.PointsThousandths) / thousand + detail::fromInt(e.ProjectedYears) * e.PointsPerYear;
    e.RecordYears = insurance.RecordYears + e.ProjectedYears;

    const Extended minimumPoints = detail::fromInt(rules.MinimumPointsThousandths) / thousand;
    // Both tests run before the return, so a caller can see when record and points fall short
    // together.
    e.RecordShort = e.RecordYears < rules.MinimumRecordYears;
    e.PointsShort = !(e.Points >= minimumPoints);
    if (e.RecordShort || e.PointsShort) {
        e.Status = InsuranceStatus::NotAssigned;
        return e;
    }
    e.Status = InsuranceStatus::Assigned;
    const Extended kopecks =
        e.Points * detail::fromInt(rules.PointCostKopecks) + detail::fromInt(rules.FixedPaymentKopecks);
    e.InRulesYear = kopecks / detail::fromInt(kKopecksPerRouble);
    const Extended prices = detail::growthFactor(InflationTenths(in));
    // Both amounts start from InRulesYear, so neither carries the other's rounding. With rules of
    // 2026, calculation year 2030 and pension year 2028, Real grows by four years and Nominal by
    // two.
    e.Real = grownOver(e.InRulesYear, prices, sinceRules);
    e.Nominal = grownOver(e.InRulesYear, prices, e.Year - rules.Year);
    return e;
}

WholePension ComputeWholePension(const EstimateInputs &in, const InsuranceEstimate &insurance,
                                 const Extended &fundedNominal, const Extended &fundedReal, bool fundedPaidAtOnce)
{
    [[maybe_unused]] detail::FpuGuard fpu;
    WholePension w;
    w.FundedYear = RetirementYear(in);
    w.InsuranceYear = insurance.Year;
    const Extended zero = detail::fromInt(0);
    w.FundedNominal = fundedPaidAtOnce ? zero : fundedNominal;
    w.FundedReal = fundedPaidAtOnce ? zero : fundedReal;
    // Without an assigned pension the total falls back to the funded part, which is itself zero
    // when paid at once.
    const bool assigned = insurance.Status == InsuranceStatus::Assigned;
    w.Nominal = (assigned ? insurance.Nominal : zero) + w.FundedNominal;
    w.Real = (assigned ? insurance.Real : zero) + w.FundedReal;
    return w;
}

InsuranceRules InsuranceRulesOf(const RulesInForce &r)
{
    // The newest year a figure comes from, among those at or before the
    // calculation year; the earliest figures' own when none is.
    std::int32_t year = 0, earliest = 0;
    for (const std::int32_t y : {r.InsurancePointCostKopecks.year, r.InsuranceFixedPaymentKopecks.year,
                                 r.InsuranceMaximumBase.year, r.InsuranceYearPointsCapThousandths.year,
                                 r.InsuranceMinimumRecordYears.year, r.InsuranceMinimumPointsThousandths.year}) {
        // Holds the largest of the six years whatever the calculation year, and is used only if
        // none qualifies.
        earliest = std::max(earliest, y);
        if (y <= r.CalculationYear)
            year = std::max(year, y);
    }
    // Zero marks that every figure is dated after the calculation year. Figures of 2024 and 2026
    // with calculation year 2020 give 2026.
    if (year == 0)
        year = earliest;
    return {year,
            r.InsurancePointCostKopecks.value,
            r.InsuranceFixedPaymentKopecks.value,
            r.InsuranceMaximumBase.value,
            r.InsuranceYearPointsCapThousandths.value,
            r.InsuranceMinimumRecordYears.value,
            r.InsuranceMinimumPointsThousandths.value};
}

InsuranceRules InsuranceRulesFor(const EstimateInputs &in, const RulesInForce &inForce, const RulesTable &table)
{
    InsuranceRules rules = InsuranceRulesOf(inForce);
    const RulesInForce atQ = RulesFor(InsuranceRetirementYear(in), table);
    // Only the two minimums are replaced. Year must stay, because ComputeInsurance counts its
    // growth exponents from it and the money figures still belong to it.
    rules.MinimumRecordYears = atQ.InsuranceMinimumRecordYears.value;
    rules.MinimumPointsThousandths = atQ.InsuranceMinimumPointsThousandths.value;
    return rules;
}

WholeAnswer ComputeWholeAnswer(const EstimateInputs &in, const InsuranceInputs &insurance,
                               const RulesInForce &inForce)
{
    WholeAnswer a;
    a.Funded = ComputePayout(in, inForce);
    a.Rules = InsuranceRulesFor(in, inForce);
    a.Insurance = ComputeInsurance(in, insurance, a.Rules);
    a.Whole = ComputeWholePension(in, a.Insurance, a.Funded.Pension, a.Funded.RealPension, a.Funded.PaidAtOnce);
    return a;
}

}  // namespace estimate
