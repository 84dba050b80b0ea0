// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text from the input, made safe to show in a one-line message on a terminal:
// no control character, line break or invalid UTF-8 reaches it raw, and a
// value is cut short so that a bad 50 MB field gives a short line.

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

inline constexpr std::size_t kQuotedCharacters = 40;

// The text with \" \\ \n \r \t, \xNN for other control bytes and invalid UTF-8,
// and \uNNNN for C1 controls, line and paragraph separators and the
// direction overrides.
std::string escaped(std::string_view text);
// The same, its first `maxCharacters` characters only (never part of one),
// then "…".
std::string escaped(std::string_view text, std::size_t maxCharacters);

// The value escaped and in quotes, its first kQuotedCharacters characters
// only, then "…": born "19x7".
std::string quoted(std::string_view value);

}  // namespace cli
