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

}  // namespace estimate
