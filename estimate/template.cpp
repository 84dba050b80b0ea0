// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/template.h"

#include <algorithm>

namespace estimate {

std::string FillTemplate(std::string_view text, const TemplateFigures &figures, std::vector<std::string> *unfilled)
{
    const auto isNameChar = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
    std::string out;
    std::size_t from = 0;
    for (std::size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{", open + 1)) {
        std::size_t end = open + 2;
        while (end < text.size() && isNameChar(text[end]))
            ++end;
        if (end == open + 2 || text.substr(end, 2) != "}}")
            continue;
        const std::string_view name = text.substr(open + 2, end - open - 2);
        out.append(text, from, open - from);
        const auto figure =
            std::find_if(figures.begin(), figures.end(), [name](const auto &f) { return f.first == name; });
        if (figure != figures.end()) {
            out += figure->second;
        } else {
            out.append(text, open, end + 2 - open);
            if (unfilled)
                unfilled->emplace_back(name);
        }
        from = end + 2;
        open = end + 1;
    }
    out.append(text, from);
    return out;
}

std::string HtmlEscaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A number or an amount that must not break across lines. Qt's HTML parser
// turns U+202F (the digit grouping) into an ordinary space, except where
// white space is kept as written.
std::string NoBreakHtml(std::string_view text)
{
    return "<span style=\"white-space:pre\">" + HtmlEscaped(text) + "</span>";
}

}  // namespace estimate
