// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/message.h"

#include "estimate/separator.h"

namespace cli {

namespace {

void appendEscaped(std::string &out, std::string_view text, std::size_t maxCharacters)
{
    static const char hex[] = "0123456789ABCDEF";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++characters) {
        if (characters == maxCharacters) {
            out += "…";
            return;
        }
        const std::size_t start = i;
        const long c = estimate::NextCodePoint(text, i);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {  // other control bytes, and bytes that are not UTF-8
            const auto b = static_cast<unsigned char>(text[start]);
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || (c >= 0x202A && c <= 0x202E) ||
                   (c >= 0x2066 && c <= 0x2069)) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(c >> shift) & 15];
        } else {
            out.append(text.substr(start, i - start));
        }
    }
}

}  // namespace

std::string escaped(std::string_view text)
{
    std::string out;
    appendEscaped(out, text, std::string_view::npos);
    return out;
}

std::string escaped(std::string_view text, std::size_t maxCharacters)
{
    std::string out;
    appendEscaped(out, text, maxCharacters);
    return out;
}

std::string quoted(std::string_view value)
{
    std::string out = "\"";
    appendEscaped(out, value, kQuotedCharacters);
    out += '"';
    return out;
}

}  // namespace cli
