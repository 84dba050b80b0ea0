// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// 10^5 estimates of random entries, each with its three texts: the core's speed
// in WebAssembly (under node) against the same program built natively.
#include "estimate/estimate.h"
#include "random_inputs.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const long count = argc > 1 ? std::atol(argv[1]) : 100000;
    std::mt19937_64 rng(11);
    std::size_t sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < count; ++i) {
        const auto r = estimate::ComputeEstimate(randomInputs(rng));
        sink += estimate::FormatAmount(r.SumPayment, U',').size() + estimate::FormatAmount(r.Liability, U',').size() +
                estimate::FormatAmount(r.Pension, U',').size();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%ld estimates with their texts: %.3f s, %.2f us each (%zu)\n", count, seconds, seconds * 1e6 / count,
                sink);
}
