// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/fields.h"

#include <algorithm>

namespace cli {
namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::string fieldHelp(Field field)
{
    const estimate::InputDescription &d = estimate::Describe(field);
    if (field == Field::Sex)
        return std::string("m or f (also м or ж) (default ") + sexText(estimate::IsMan(d.range.initial)) + ")";
    std::string help = std::string(d.what) + ": " + std::to_string(d.range.min) + ".." + std::to_string(d.range.max);
    if (field == Field::Born)
        help += ", " + std::to_string(estimate::EarliestBirthYear(false)) + ".." + std::to_string(d.range.max) +
                " for a woman";
    return help + " (default " + (field == Field::Year ? std::string("this year") : std::to_string(d.range.initial)) +
           ")";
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
    const estimate::InputDescription &d = estimate::Describe(field);
    // One sign at most, then digits only: "+-1" and "1e3" are not numbers.
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-');
    const bool negative = i && text[0] == '-';
    if (i == text.size())
        return "the " + std::string(d.what) + " is a whole number";
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return "the " + std::string(d.what) + " is a whole number";
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::int64_t{1} << 40);
    }
    if (negative)
        value = -value;
    if (value < d.range.min || value > d.range.max)
        return "the " + std::string(d.what) + " is from " + std::to_string(d.range.min) + " to " +
               std::to_string(d.range.max);
    in.*d.member = static_cast<std::int32_t>(value);
    return std::nullopt;
}

std::optional<std::string> setRules(estimate::EstimateRules &rules, std::string_view text)
{
    if (const estimate::RulesChoice *choice = estimate::FindRules(trimmed(text))) {
        rules = choice->rules;
        return std::nullopt;
    }
    std::string keys;
    for (std::size_t i = 0; i < estimate::kRulesChoices.size(); ++i)
        keys += std::string(i == 0 ? "" : i + 1 == estimate::kRulesChoices.size() ? " or " : ", ") +
                std::string(estimate::kRulesChoices[i].key);
    return "the rules are " + keys;
}

std::optional<std::string> checkBirthYear(const estimate::EstimateInputs &in)
{
    if (in.BirthYear < estimate::EarliestBirthYear(in.IsMale))
        return "for a woman the earliest year of birth is " + std::to_string(estimate::EarliestBirthYear(false));
    return std::nullopt;
}

}  // namespace cli
