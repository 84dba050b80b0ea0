// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Random entries over the whole ranges the window allows: half with the clock
// anywhere in 1..9999 (mostly past retirement, some far back), half around the
// years a real clock shows.

#include "estimate/estimate.h"

#include <random>

inline estimate::EstimateInputs randomInputs(std::mt19937_64 &rng)
{
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    estimate::EstimateInputs in;
    in.IsMale = uniform(0, 1) == 1;
    in.BirthYear = uniform(in.IsMale ? 1953 : 1957, 2005);
    in.SumPrimaryPayment = uniform(0, 99);
    in.Salary = uniform(1, 99);
    in.SalaryIndexing = uniform(1, 99);
    in.Yield = uniform(1, 99);
    in.CurrentYear = uniform(0, 1) ? uniform(1, 9999) : uniform(1990, 2070);
    return in;
}
