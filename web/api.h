// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the page's C interface (api_*.cpp) shares: the inputs of a call made
// into the core's, and the one text a call hands back. Every call takes the
// inputs it answers for; nothing is kept from one call to the next but the
// text, valid until the next call.

#include "estimate/inputs.h"
#include "estimate/extended.h"
#include "estimate/json.h"
#include "estimate/separator.h"

#include <cstdint>
#include <string>

namespace web {

// The estimate's inputs as every call takes them: the main window's, then the
// savings in kopecks and the monthly salary in roubles, which take the place
// of made and salary when not negative (whole numbers below 2^53, which a
// double carries exactly).
estimate::EstimateInputs InputsOf(int born, int isMale, int made, int salary, int indexation, int yield, int year,
                                  int inflation, double savingsKopecks, double monthlySalary);

estimate::DecimalSeparator SeparatorOf(std::uint32_t codePoint);

// The text a call returns, kept until the next call.
const char *Hand(std::string text);

// A chart's point: [year, a, b], the amounts approximate.
void Point(estimate::JsonWriter &w, std::int64_t year, const estimate::Extended &a, const estimate::Extended &b);

}  // namespace web
