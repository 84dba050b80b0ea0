// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/api.h"

#include "estimate/amount.h"

#include <utility>

namespace web {

estimate::EstimateInputs InputsOf(int born, int isMale, int made, int salary, int indexation, int yield, int year,
                                  int inflation, double savingsKopecks, double monthlySalary)
{
    estimate::EstimateInputs in;
    in.BirthYear = born;
    in.IsMale = estimate::IsMan(isMale);
    in.SumPrimaryPayment = made;
    in.Salary = salary;
    // The rates come in tenths of a per cent, as the page takes them.
    in.SalaryIndexing = indexation / estimate::kTenthsPerPercent;
    in.Yield = yield / estimate::kTenthsPerPercent;
    in.CurrentYear = year;
    in.Inflation = inflation / estimate::kTenthsPerPercent;
    in.IndexationTenths = indexation;
    in.YieldTenths = yield;
    in.InflationTenths = inflation;
    // 2^53: past it a double no longer holds every whole number (and a cast of
    // a larger one would be undefined).
    constexpr double kExactUpTo = 9007199254740992.0;
    if (savingsKopecks >= 0 && savingsKopecks < kExactUpTo)
        in.SavingsKopecks = static_cast<std::int64_t>(savingsKopecks);
    if (monthlySalary >= 0 && monthlySalary < kExactUpTo)
        in.MonthlySalaryRoubles = static_cast<std::int64_t>(monthlySalary);
    return in;
}

estimate::DecimalSeparator SeparatorOf(std::uint32_t codePoint)
{
    return estimate::DecimalSeparator::FromCodePoint(codePoint).value_or(estimate::DecimalSeparator::Comma);
}

const char *Hand(std::string text)
{
    static std::string held;
    held = std::move(text);
    return held.c_str();
}

void Point(estimate::JsonWriter &w, std::int64_t year, const estimate::Extended &a, const estimate::Extended &b)
{
    w.beginArray().value(year).value(estimate::ApproximateDouble(a)).value(estimate::ApproximateDouble(b)).endArray();
}

}  // namespace web
