// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/columns.h"
#include "cli/i18n.h"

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
        if (name != columnName(slot) || (slot != kRulesColumn && isPds(static_cast<Field>(slot)) && !m_withPds))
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
    for (std::size_t column = 0; column < kColumnCount; ++column)
        m_needed[column] = needed(column);
    if (m_twice >= 0)
        return tr("the column %1 is named twice", {quoted(columnName(static_cast<std::size_t>(m_twice)))});
    // Every column missing, in one message, in the order of the output's.
    std::string missing;
    std::size_t count = 0;
    for (Field f : kFields) {
        const auto other = alternativeOf(f);
        if (isOptional(f) || m_columnOf[static_cast<std::size_t>(f)] >= 0 ||
            (other && m_columnOf[static_cast<std::size_t>(*other)] >= 0))
            continue;
        missing += std::string(count++ ? ", " : "") +
                   (other ? tr("%1 (or %2)", {quoted(fieldName(f)), quoted(fieldName(*other))}) : quoted(fieldName(f)));
    }
    if (count)
        return trn("the header has no column %1", "the header has no columns %1", static_cast<long>(count), {missing});
    return std::nullopt;
}

// A column every row gives: a needed one, or the one form of the savings or
// the salary that the header has. With both forms (as the command line's own
// output has them) a row gives either.
bool Columns::needed(std::size_t column) const
{
    if (column == kRulesColumn)
        return false;
    const auto f = static_cast<Field>(column);
    if (const auto other = alternativeOf(f))
        return m_columnOf[static_cast<std::size_t>(*other)] < 0;
    return !isOptional(f);
}

bool Columns::complete(std::size_t fields)
{
    if (fields > m_slotOf.size())
        return false;
    for (std::size_t column = fields; column < m_slotOf.size(); ++column) {
        const int slot = m_slotOf[column];
        if (slot >= 0 && m_needed[static_cast<std::size_t>(slot)])
            return false;
    }
    for (std::size_t column = fields; column < m_slotOf.size(); ++column)
        if (m_slotOf[column] >= 0)
            m_values[static_cast<std::size_t>(m_slotOf[column])].clear();
    return true;
}

// An optional column's empty cell keeps the default. Of the two forms of
// one input, a row gives the one that is filled, or both; when neither is,
// the thousands' form is the one missing.
bool Columns::given(std::size_t column) const
{
    if (m_columnOf[column] < 0)
        return false;
    if (m_needed[column])
        return true;
    const auto filled = [this](std::size_t c) { return m_values[c].find_first_not_of(" \t") != std::string::npos; };
    if (column < kFieldCount) {
        const auto f = static_cast<Field>(column);
        const auto other = alternativeOf(f);
        if (other && !isOptional(f) && m_columnOf[static_cast<std::size_t>(*other)] >= 0)
            return filled(column) || !filled(static_cast<std::size_t>(*other));
    }
    return filled(column);
}

std::optional<std::string> Columns::check(Entries &entries, RulesKey &rules) const
{
    const estimate::EstimateInputs &in = entries.in;
    for (Field f : kSettingOrder) {
        const auto column = static_cast<std::size_t>(f);
        if (!given(column))
            continue;
        // A needed cell left empty is missing, whatever it should have held.
        if (m_values[column].find_first_not_of(" \t") == std::string::npos)
            return tr("%1: the cell is empty", {fieldName(f)});
        if (auto problem = setField(entries, f, m_values[column]))
            return std::string(fieldName(f)) + " " + quoted(m_values[column]) + ": " + *problem;
    }
    // Both forms given: one amount, kept in the thousands' form, or the row's error.
    for (const estimate::InputDescription &own : estimate::kOwnUnitInputs) {
        const auto roubles = static_cast<std::size_t>(own.input), thousands = static_cast<std::size_t>(*own.alternativeTo);
        if (!given(roubles) || !given(thousands))
            continue;
        estimate::EstimateInputs inThousands = in;
        inThousands.SavingsKopecks = inThousands.MonthlySalaryRoubles = std::nullopt;
        const bool savings = own.input == Field::Savings;
        const bool same = savings ? estimate::SavingsKopecks(in) == estimate::SavingsKopecks(inThousands)
                                  : estimate::MonthlySalaryRoubles(in) == estimate::MonthlySalaryRoubles(inThousands);
        if (!same)
            return tr("%1 %2 and %3 %4 differ: they are one input in two forms",
                      {fieldName(own.input), quoted(m_values[roubles]), fieldName(*own.alternativeTo),
                       quoted(m_values[thousands])});
        (savings ? entries.in.SavingsKopecks : entries.in.MonthlySalaryRoubles) = std::nullopt;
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
