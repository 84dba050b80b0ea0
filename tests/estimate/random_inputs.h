// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Random entries over the whole ranges the window allows: half with the clock
// anywhere in 1..9999 (mostly past retirement, some far back), half around the
// years a real clock shows.

#include "estimate/estimate.h"

#include <cstdint>
#include <random>
#include <utility>

// std::uniform_int_distribution's algorithm is the library's own, so a build
// against libc++ (WebAssembly) would draw other entries. This is libstdc++'s
// (Lemire's multiply-and-reject on the 64-bit engine), written out so every
// build draws the same ones.
// The 128-bit product of two 64-bit numbers as high and low halves (32-bit ARM
// has no 128-bit integer type).
inline void multiplyWide(std::uint64_t a, std::uint64_t b, std::uint64_t &high, std::uint64_t &low)
{
    const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32, b0 = b & 0xFFFFFFFF, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    low = (middle << 32) | (p00 & 0xFFFFFFFF);
    high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

inline std::int64_t uniformInt64(std::mt19937_64 &rng, std::int64_t lo, std::int64_t hi)
{
    const std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    std::uint64_t high, low;
    multiplyWide(rng(), range, high, low);
    if (low < range) {
        const std::uint64_t threshold = -range % range;
        while (low < threshold)
            multiplyWide(rng(), range, high, low);
    }
    return lo + static_cast<std::int64_t>(high);
}

inline int uniformInt(std::mt19937_64 &rng, int lo, int hi) { return static_cast<int>(uniformInt64(rng, lo, hi)); }

inline estimate::EstimateInputs randomInputs(std::mt19937_64 &rng)
{
    auto uniform = [&](int lo, int hi) { return uniformInt(rng, lo, hi); };
    estimate::EstimateInputs in;
    in.IsMale = uniform(0, 1) == 1;
    in.BirthYear = uniform(estimate::EarliestBirthYear(in.IsMale), estimate::range::Born.max);
    for (auto [member, range] : {std::pair{&estimate::EstimateInputs::SumPrimaryPayment, estimate::range::Made},
                                 std::pair{&estimate::EstimateInputs::Salary, estimate::range::Salary},
                                 std::pair{&estimate::EstimateInputs::SalaryIndexing, estimate::range::Indexation},
                                 std::pair{&estimate::EstimateInputs::Yield, estimate::range::Yield}})
        in.*member = uniform(range.min, range.max);
    in.CurrentYear = uniform(0, 1) ? uniform(estimate::range::Year.min, estimate::range::Year.max) : uniform(1990, 2070);
    return in;
}

// The savings in kopecks and the salary in roubles a month, over the ranges a
// person may type: a quarter of the savings whole roubles, a quarter small.
inline void randomOwnUnits(std::mt19937_64 &rng, estimate::EstimateInputs &in)
{
    const estimate::InputRange &savings = estimate::range::Savings, &salary = estimate::range::MonthlySalary;
    switch (uniformInt(rng, 0, 3)) {
    case 0: in.SavingsKopecks = uniformInt64(rng, 0, savings.max / 100) * 100; break;
    case 1: in.SavingsKopecks = uniformInt64(rng, 0, 100'000'000); break;
    default: in.SavingsKopecks = uniformInt64(rng, savings.min, savings.max);
    }
    in.MonthlySalaryRoubles = uniformInt64(rng, salary.min, salary.max);
}
