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

bool PensionPaidAtOnce2026(const Extended &pension)
{
    const Extended threshold = fromInt(kLumpSumThresholdKopecks2026) / fromInt(kKopecksPerRouble);
    return !(threshold < pension);
}

Payout2026 PayoutFrom(const Alongside &along, bool projected)
{
    const Extended months = fromInt(kRules2026.PayoutMonths);
    Payout2026 p;
    p.Savings = along.grownOnly;
    p.Pension = p.Savings / months;
    p.PaidAtOnce = PensionPaidAtOnce2026(p.Pension);
    p.RealSavings = projected ? p.Savings / along.level.current() : p.Savings;
    p.RealPension = projected ? p.RealSavings / months : p.Pension;
    return p;
}

}  // namespace detail

bool PaidAtOnceIn2026(const Extended &savings)
{
    [[maybe_unused]] detail::FpuGuard fpu;
    return detail::PensionPaidAtOnce2026(savings / detail::fromInt(kRules2026.PayoutMonths));
}

Payout2026 ComputePayout2026(const EstimateInputs &in) { return ComputeAnswers(in, kRules2026).Payout; }

EstimateAnswers ComputeAnswers(const EstimateInputs &in, const EstimateRules &rules)
{
    [[maybe_unused]] detail::FpuGuard fpu;
    detail::Alongside along(in);
    EstimateAnswers a;
    a.Nominal = detail::Project(in, rules, detail::KeepNoYears{}, along);
    const Extended months = detail::fromInt(rules.PayoutMonths);
    a.Nominal.Pension = a.Nominal.Liability / months;
    a.Real = a.Nominal;
    const bool projected = detail::projectedYears(in) > 0;
    a.Payout = detail::PayoutFrom(along, projected);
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

std::string_view PayoutFormKey(bool paidAtOnce) { return paidAtOnce ? "at_once" : "monthly"; }

const RulesChoice *FindRules(std::string_view key)
{
    for (const RulesChoice &choice : kRulesChoices)
        if (choice.key == key)
            return &choice;
    return nullptr;
}

}  // namespace estimate
