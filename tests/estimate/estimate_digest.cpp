// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Prints, for N pseudo-random entries over the whole input ranges, the exact
// bits and the texts of the three amounts, nominal and in today's money. Two builds (native and software
// Extended) must print the same lines.
#include "estimate/estimate.h"
#include "random_inputs.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    const long count = argc > 1 ? std::atol(argv[1]) : 100000;
    std::mt19937_64 rng(7);
    for (long i = 0; i < count; ++i) {
        estimate::EstimateInputs in = randomInputs(rng);
        in.Inflation = static_cast<int>(rng() % 100);  // the engine's output is the same everywhere
        const auto r = estimate::ComputeEstimate(in);
        const auto real = estimate::ComputeEstimateInTodaysMoney(in);
        for (const auto *amount : {&r.SumPayment, &r.Liability, &r.Pension, &real.SumPayment, &real.Liability,
                                   &real.Pension}) {
            const auto b = estimate::Decompose(*amount);
            std::printf("%d:%016llx:%d %s ", static_cast<int>(b.kind), static_cast<unsigned long long>(b.significand),
                        b.exponent, estimate::FormatAmount(*amount, U',').c_str());
        }
        std::printf("\n");
    }
}
