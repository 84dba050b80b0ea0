// Prints, for N pseudo-random entries over the whole input ranges, the exact
// bits and the texts of the three amounts. Two builds (native and software
// Extended) must print the same lines.
#include "estimate/estimate.h"

#include <cstdio>
#include <cstdlib>
#include <random>

int main(int argc, char *argv[])
{
    const long count = argc > 1 ? std::atol(argv[1]) : 100000;
    std::mt19937_64 rng(7);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (long i = 0; i < count; ++i) {
        estimate::EstimateInputs in;
        in.IsMale = uniform(0, 1);
        in.BirthYear = uniform(in.IsMale ? 1953 : 1957, 2005);
        in.SumPrimaryPayment = uniform(0, 99);
        in.Salary = uniform(1, 99);
        in.SalaryIndexing = uniform(1, 99);
        in.Yield = uniform(1, 99);
        in.CurrentYear = uniform(0, 3) ? uniform(1990, 2070) : uniform(1, 9999);
        const auto r = estimate::ComputeEstimate(in);
        for (const auto *amount : {&r.SumPayment, &r.Liability, &r.Pension}) {
            const auto b = estimate::Decompose(*amount);
            std::printf("%d:%016llx:%d %s ", static_cast<int>(b.kind), static_cast<unsigned long long>(b.significand),
                        b.exponent, estimate::FormatAmount(*amount, U',').c_str());
        }
        std::printf("\n");
    }
}
