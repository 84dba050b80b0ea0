// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A batch's columns: the header, which names the inputs in any order and any
// case, with spaces around and other columns beside them; and each row's
// cells checked into an estimate's inputs.

#include "cli/fields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

class Columns {
public:
    // `withPds`: the programme's columns are read; without, they are ignored.
    explicit Columns(bool withPds) : m_withPds(withPds) { m_columnOf.fill(-1); }

    // A field of the header or, once it is read, of a row: only the columns
    // used are kept.
    void field(std::size_t column, std::string_view text);
    // The header is whole: why it can't be used, or nothing.
    std::optional<std::string> takeHeader();
    bool headerRead() const { return m_headerRead; }
    // How many columns the header has, as each row must.
    std::size_t count() const { return m_slotOf.size(); }

    // Whether a row of `fields` fields can be read: as many as the header's
    // columns, or fewer when the missing ones at the end are optional or
    // ignored (they then take their defaults).
    bool complete(std::size_t fields);
    // The row's inputs over the defaults, or what is wrong with it.
    std::optional<std::string> check(Entries &entries, RulesKey &rules) const;
    // After a row: a long value's buffer is given back rather than kept for
    // the rest of the file.
    void rowDone();

private:
    bool given(std::size_t column) const;
    bool needed(std::size_t column) const;

    static constexpr std::size_t kRulesColumn = kFieldCount;
    static constexpr std::size_t kColumnCount = kFieldCount + 1;
    static std::string_view columnName(std::size_t column);

    const bool m_withPds;
    bool m_headerRead = false;
    int m_twice = -1;                          // a column the header names twice
    std::array<int, kColumnCount> m_columnOf;  // where each column is in the file, or -1
    std::array<bool, kColumnCount> m_needed{};  // needed(), once the header is read
    std::vector<signed char> m_slotOf;         // per column of the file: which it is, or -1
    std::array<std::string, kColumnCount> m_values;
};

}  // namespace cli
