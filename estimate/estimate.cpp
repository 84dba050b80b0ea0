// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/estimate.h"

#include "estimate/projection.h"

namespace estimate {

EstimateResult ComputeEstimate(const EstimateInputs &in, const EstimateRules &rules)
{
    [[maybe_unused]] detail::FpuGuard fpu;
    EstimateResult r = detail::Project(in, rules, detail::KeepNoYears{});
    r.Pension = r.Liability / detail::fromInt(rules.PayoutMonths);
    return r;
}

EstimateResult ComputeEstimateInTodaysMoney(const EstimateInputs &in, const EstimateRules &rules)
{
    return ComputeAnswers(in, rules).Real;
}

namespace detail {

Extended grownThreshold(const RulesInForce &inForce, std::int64_t retirementYear, std::int64_t inflationTenths)
{
    const Extended g = growthFactor(inflationTenths);
    Extended t = fromInt(inForce.ThresholdKopecks()) / fromInt(kKopecksPerRouble);
    const std::int64_t steps = retirementYear - inForce.ThresholdYear();
    for (std::int64_t i = 0, n = std::min(steps, kMaxProjectedYears); i < n; ++i)
        t *= g;
    for (std::int64_t i = 0, n = std::min(-steps, kMaxProjectedYears); i < n; ++i)
        t = t / g;
    return t;
}

Payout PayoutFrom(const EstimateInputs &in, const RulesInForce &inForce, const Extended &savings,
                  const Extended &priceLevel, bool projected)
{
    const Extended months = fromInt(inForce.PayoutMonths.value);
    Payout p;
    p.Savings = savings;
    p.Pension = p.Savings / months;
    p.Threshold = grownThreshold(inForce, RetirementYear(in), InflationTenths(in));
    p.PaidAtOnce = !(p.Threshold < p.Pension);
    p.RealSavings = projected ? p.Savings / priceLevel : p.Savings;
    p.RealPension = projected ? p.RealSavings / months : p.Pension;
    p.RealThreshold = projected ? p.Threshold / priceLevel : p.Threshold;
    return p;
}

Extended payoutSavings(const EstimateInputs &in, const EstimateRules &rules, const RulesInForce &inForce,
                       const EstimateResult &nominal, const Alongside &along)
{
    if (!inForce.NewContributions.value)
        return along.grownOnly;
    // Contributions still formed: the estimate's own projection, which the
    // pass has made already when its rules form them too.
    if (rules.NewContributions)
        return nominal.Liability;
    return Project(in, inForce.Estimate(), KeepNoYears{}).Liability;
}

}  // namespace detail

Extended GrownThreshold(const RulesInForce &inForce, std::int64_t retirementYear, std::int64_t inflationTenths)
{
    [[maybe_unused]] detail::FpuGuard fpu;
    return detail::grownThreshold(inForce, retirementYear, inflationTenths);
}

Payout ComputePayout(const EstimateInputs &in, const RulesInForce &inForce)
{
    return ComputeAnswers(in, inForce.Estimate(), inForce).Payout;
}

EstimateAnswers ComputeAnswers(const EstimateInputs &in, const EstimateRules &rules, const RulesInForce &inForce)
{
    [[maybe_unused]] detail::FpuGuard fpu;
    detail::Alongside along(in);
    EstimateAnswers a;
    a.Nominal = detail::Project(in, rules, detail::KeepNoYears{}, along);
    const Extended months = detail::fromInt(rules.PayoutMonths);
    a.Nominal.Pension = a.Nominal.Liability / months;
    a.Real = a.Nominal;
    const bool projected = detail::projectedYears(in) > 0;
    a.Payout = detail::PayoutFrom(in, inForce, detail::payoutSavings(in, rules, inForce, a.Nominal, along),
                                  along.level.current(), projected);
    // With nothing projected nothing is divided.
    if (projected) {
        const Extended &d = along.level.current();
        a.Real.SumPayment = a.Nominal.SumPayment / d;
        a.Real.Liability = a.Nominal.Liability / d;
        a.Real.Pension = a.Real.Liability / months;
    }
    return a;
}

std::string_view PayoutFormCaption(bool paidAtOnce)
{
    return paidAtOnce ? "сразу, одной выплатой" : "ежемесячно, пожизненно";
}

}  // namespace estimate
