// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/columns.h"

#include "cli/message.h"

namespace cli {
namespace {

// A value's buffer grown past this by one long field is given back after its
// row.
constexpr std::size_t kKeptCapacity = 4096;

// The header's column names and Field's names, compared as a person reads
// them: in any case, without the spaces around or a byte-order mark.
std::string headerName(std::string_view name)
{
    if (name.substr(0, 3) == "\xEF\xBB\xBF")
        name.remove_prefix(3);
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t'))
        name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.remove_suffix(1);
    std::string lower(name);
    for (char &c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

// The columns a batch reads: one per input, by its Field's value, then the rules.
std::string_view Columns::columnName(std::size_t column)
{
    return column == kRulesColumn ? kRulesName : fieldName(static_cast<Field>(column));
}

void Columns::field(std::size_t column, std::string_view text)
{
    if (m_headerRead) {
        if (column < m_slotOf.size() && m_slotOf[column] >= 0)
            m_values[static_cast<std::size_t>(m_slotOf[column])].assign(text);
        return;
    }
    const std::string name = headerName(text);
    m_slotOf.push_back(-1);
    for (std::size_t slot = 0; slot < kColumnCount; ++slot) {
        if (name != columnName(slot))
            continue;
        int &at = m_columnOf[slot];
        if (at >= 0)
            m_twice = static_cast<int>(slot);
        at = static_cast<int>(column);
        m_slotOf.back() = static_cast<signed char>(slot);
    }
}

std::optional<std::string> Columns::takeHeader()
{
    m_headerRead = true;
    if (m_twice >= 0)
        return "the column " + quoted(columnName(static_cast<std::size_t>(m_twice))) + " is named twice";
    for (Field f : kSettingOrder)
        if (!isOptional(f) && m_columnOf[static_cast<std::size_t>(f)] < 0)
            return "the header has no column " + quoted(fieldName(f));
    return std::nullopt;
}

bool Columns::complete(std::size_t fields)
{
    if (fields > m_slotOf.size())
        return false;
    for (std::size_t column = fields; column < m_slotOf.size(); ++column) {
        const int slot = m_slotOf[column];
        if (slot >= 0 && static_cast<std::size_t>(slot) != kRulesColumn && !isOptional(static_cast<Field>(slot)))
            return false;
    }
    for (std::size_t column = fields; column < m_slotOf.size(); ++column)
        if (m_slotOf[column] >= 0)
            m_values[static_cast<std::size_t>(m_slotOf[column])].clear();
    return true;
}

// An optional column's empty cell keeps the default.
bool Columns::given(std::size_t column) const
{
    if (m_columnOf[column] < 0)
        return false;
    if (column != kRulesColumn && !isOptional(static_cast<Field>(column)))
        return true;
    return m_values[column].find_first_not_of(" \t") != std::string::npos;
}

std::optional<std::string> Columns::check(estimate::EstimateInputs &in, estimate::EstimateRules &rules) const
{
    for (Field f : kSettingOrder) {
        const auto column = static_cast<std::size_t>(f);
        if (!given(column))
            continue;
        if (auto problem = setField(in, f, m_values[column]))
            return std::string(fieldName(f)) + " " + quoted(m_values[column]) + ": " + *problem;
    }
    if (given(kRulesColumn)) {
        if (auto problem = setRules(rules, m_values[kRulesColumn]))
            return std::string(kRulesName) + " " + quoted(m_values[kRulesColumn]) + ": " + *problem;
    }
    if (auto problem = checkBirthYear(in))
        return "born " + quoted(std::to_string(in.BirthYear)) + ": " + *problem;
    return std::nullopt;
}

void Columns::rowDone()
{
    for (std::string &v : m_values)
        if (v.capacity() > kKeptCapacity)
            std::string().swap(v);
}

}  // namespace cli
