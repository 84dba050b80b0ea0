// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// ComputeEstimate for 22, 60 and 2064 projected years, and FormatAmount. Build
// once as is and once with ESTIMATE_SOFT_EXTENDED=ON to compare the two types.

#include "estimate/estimate.h"

#include <benchmark/benchmark.h>

namespace {

void computeEstimate(benchmark::State &state)
{
    // Born 2005, a man: the current year sets the count of projected years.
    estimate::EstimateInputs in{2005, true, 15, 15, 8, 8, 2065 - static_cast<int>(state.range(0))};
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        auto r = estimate::ComputeEstimate(in);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(computeEstimate)->ArgName("years")->Arg(22)->Arg(60)->Arg(2064);

void formatAmount(benchmark::State &state)
{
    const auto r = estimate::ComputeEstimate(estimate::EstimateInputs{});
    for (auto _ : state) {
        auto text = estimate::FormatAmount(r.Liability, U',');
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(formatAmount);

}  // namespace

BENCHMARK_MAIN();
