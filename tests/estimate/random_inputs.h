// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Random entries over the whole ranges the window allows: half with the clock
// anywhere in 1..9999 (mostly past retirement, some far back), half around the
// years a real clock shows.

#include "estimate/estimate.h"

#include <random>
#include <utility>

inline estimate::EstimateInputs randomInputs(std::mt19937_64 &rng)
{
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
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
