// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A CSV batch, streamed: rows are read, checked, computed and written one at a
// time, so memory stays flat whatever the length of the input.

#include <iosfwd>
#include <string>

namespace cli {

// Reads RFC 4180 CSV (UTF-8, an optional byte-order mark, LF or CRLF) whose
// header names born, sex, made, salary, indexation, yield in any order and
// optionally year; other columns are ignored. Writes one CSV row per good row;
// reports each bad row on `err` as NAME:LINE: message and goes on. Returns 0,
// 1 when a row was bad, 2 when the input can't be read or the header lacks a
// column.
int RunBatch(std::istream &in, const std::string &name, std::ostream &out, std::ostream &err, int defaultYear,
             char32_t separator);

}  // namespace cli
