// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/fields.h"

#include <algorithm>

namespace cli {
namespace {

struct Bounds {
    std::int32_t min, max;
    const char *what;
};

Bounds boundsOf(Field field)
{
    switch (field) {
    case Field::Born: return {1953, 2005, "year of birth"};
    case Field::Made: return {0, 99, "sum already paid in (thousands of roubles)"};
    case Field::Salary: return {1, 99, "salary (thousands of roubles a month)"};
    case Field::Indexation: return {1, 99, "salary indexation (per cent)"};
    case Field::Yield: return {1, 99, "fund yield (per cent)"};
    case Field::Year: return {1, 9999, "current year"};
    case Field::Sex: break;
    }
    return {0, 0, ""};
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::string_view fieldName(Field field)
{
    switch (field) {
    case Field::Born: return "born";
    case Field::Sex: return "sex";
    case Field::Made: return "made";
    case Field::Salary: return "salary";
    case Field::Indexation: return "indexation";
    case Field::Yield: return "yield";
    case Field::Year: return "year";
    }
    return "";
}

std::optional<std::string> setField(estimate::EstimateInputs &in, Field field, std::string_view text)
{
    text = trimmed(text);
    if (field == Field::Sex) {
        // m/f, or the Russian м/ж, in either case; a lone byte of Windows-1251
        // too, which is never UTF-8, so no UTF-8 text is read as it.
        if (text == "m" || text == "M" || text == "м" || text == "М" || text == "\xEC" || text == "\xCC")
            in.IsMale = true;
        else if (text == "f" || text == "F" || text == "ж" || text == "Ж" || text == "\xE6" || text == "\xC6")
            in.IsMale = false;
        else
            return "the sex is m or f (м or ж)";
        return std::nullopt;
    }
    const Bounds b = boundsOf(field);
    // One sign at most, then digits only: "+-1" and "1e3" are not numbers.
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-');
    const bool negative = i && text[0] == '-';
    if (i == text.size())
        return "the " + std::string(b.what) + " is a whole number";
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return "the " + std::string(b.what) + " is a whole number";
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::int64_t{1} << 40);
    }
    if (negative)
        value = -value;
    if (value < b.min || value > b.max)
        return "the " + std::string(b.what) + " is from " + std::to_string(b.min) + " to " + std::to_string(b.max);
    const auto v = static_cast<std::int32_t>(value);
    switch (field) {
    case Field::Born: in.BirthYear = v; break;
    case Field::Made: in.SumPrimaryPayment = v; break;
    case Field::Salary: in.Salary = v; break;
    case Field::Indexation: in.SalaryIndexing = v; break;
    case Field::Yield: in.Yield = v; break;
    case Field::Year: in.CurrentYear = v; break;
    case Field::Sex: break;
    }
    return std::nullopt;
}

std::optional<std::string> checkBirthYear(const estimate::EstimateInputs &in)
{
    if (!in.IsMale && in.BirthYear < 1957)
        return "for a woman the earliest year of birth is 1957";
    return std::nullopt;
}

}  // namespace cli
