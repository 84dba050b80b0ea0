// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/message.h"

namespace cli {

long nextCodePoint(std::string_view s, std::size_t &i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned lead = byte(i);
    std::size_t length;
    long c, min;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, min = 0x10000;
    } else {
        ++i;
        return -1;
    }
    if (s.size() - i < length) {
        ++i;
        return -1;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return -1;
        }
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return -1;
    }
    i += length;
    return c;
}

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
        const long c = nextCodePoint(text, i);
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
