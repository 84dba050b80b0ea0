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
    [[maybe_unused]] detail::FpuGuard fpu;
    EstimateResult r = detail::Project(in, rules, detail::KeepNoYears{});
    if (const std::int64_t years = detail::projectedYears(in); years > 0) {
        detail::PriceLevel level(in.Inflation);
        for (std::int64_t y = 1; y < years; ++y)
            level.nextYear();
        r.SumPayment = r.SumPayment / level.current();
        r.Liability = r.Liability / level.current();
    }
    r.Pension = r.Liability / detail::fromInt(rules.PayoutMonths);
    return r;
}

namespace {

bool pensionPaidAtOnce(const Extended &pension)
{
    const Extended threshold = detail::fromInt(kLumpSumThresholdKopecks2026) / detail::fromInt(kKopecksPerRouble);
    return !(threshold < pension);
}

}  // namespace

bool PaidAtOnceIn2026(const Extended &savings)
{
    [[maybe_unused]] detail::FpuGuard fpu;
    return pensionPaidAtOnce(savings / detail::fromInt(kRules2026.PayoutMonths));
}

Payout2026 ComputePayout2026(const EstimateInputs &in)
{
    const EstimateResult nominal = ComputeEstimate(in, kRules2026);
    const EstimateResult real = ComputeEstimateInTodaysMoney(in, kRules2026);
    [[maybe_unused]] detail::FpuGuard fpu;
    return {nominal.Liability, nominal.Pension, pensionPaidAtOnce(nominal.Pension), real.Liability, real.Pension};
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
