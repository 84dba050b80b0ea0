// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The template engine every text of the core is filled by: {{name}} stands
// for a figure. Words live in the texts' files; the figures come from the
// calculation and the rules.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace estimate {

// The figures a template's {{name}}s stand for.
using TemplateFigures = std::vector<std::pair<std::string, std::string>>;
// {{name}} replaced by its figure; names without one are left and listed.
std::string FillTemplate(std::string_view text, const TemplateFigures &figures,
                         std::vector<std::string> *unfilled = nullptr);

// <, >, & and " as HTML entities.
std::string HtmlEscaped(std::string_view text);
// A number or an amount that must not break across lines, as HTML. Qt's HTML
// parser turns U+202F (the digit grouping) into an ordinary space, except
// where white space is kept as written.
std::string NoBreakHtml(std::string_view text);

}  // namespace estimate
