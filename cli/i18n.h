// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The messages in the reader's language, through gettext (the domain
// pension-estimate-cli; English is the text itself, Russian in cli/po/ru.po).
// Only messages: the output, its columns and its numbers never depend on the
// locale.

#include <initializer_list>
#include <string>
#include <string_view>

namespace cli {

// Chooses the messages' language from the locale (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), and finds the catalogues beside the program (a build)
// or where they are installed. Until it is called, every message is English.
void UseReadersLanguage();

// The system's text for an errno value, in the reader's language.
std::string systemErrorText(int error);

// The message in the reader's language.
std::string tr(const char *message);
// With %1, %2... replaced by the arguments.
std::string tr(const char *message, std::initializer_list<std::string_view> args);
// A message marked for the catalogue, translated later by tr().
constexpr const char *N_(const char *message) { return message; }
// One of two forms by n, as the language counts ("1 row", "2 rows"); %n is n.
std::string trn(const char *one, const char *many, long n, std::initializer_list<std::string_view> args = {});

}  // namespace cli
