// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing fields: CSV per RFC 4180, JSON strings, and a text table aligned by
// characters rather than bytes (the headings are Cyrillic).

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Appends the field, quoted when it holds a comma, a quote or a line break.
void appendCsvField(std::string &out, std::string_view field);
// Appends the fields joined by commas and a line end.
void appendCsvRow(std::string &out, const std::vector<std::string_view> &fields);
// The text as a JSON string, quotes included.
std::string jsonString(std::string_view text);
// Columns padded to their widest cell, every cell right-aligned.
std::string textTable(const std::vector<std::vector<std::string>> &rows);

}  // namespace cli
