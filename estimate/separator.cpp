// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/separator.h"

#include <string>

namespace estimate {

const DecimalSeparator DecimalSeparator::Point{};
const DecimalSeparator DecimalSeparator::Comma{U','};

void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

DecimalSeparator::DecimalSeparator(char32_t c) : m_codePoint(c), m_utf8{}, m_length(0)
{
    std::string bytes;
    AppendUtf8(bytes, c);
    for (char b : bytes)
        m_utf8[m_length++] = b;
}

std::optional<DecimalSeparator> DecimalSeparator::FromCodePoint(char32_t c)
{
    const bool unusable = c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)  // not a scalar value
                          || c <= 0x20 || (c >= 0x7F && c <= 0xA0)       // controls and spaces
                          || (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'E' || c == U'e' ||
                          c == 0x2028 || c == 0x2029 || c == 0xFEFF;
    if (unusable)
        return std::nullopt;
    return DecimalSeparator(c);
}

std::optional<DecimalSeparator> DecimalSeparator::FromUtf8(std::string_view s)
{
    if (s.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || s.size() != length)
        return std::nullopt;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    }
    // Overlong forms decode to a code point that has a shorter one.
    const char32_t shortest = length == 4 ? 0x10000 : length == 3 ? 0x800 : length == 2 ? 0x80 : 0;
    if (c < shortest)
        return std::nullopt;
    return FromCodePoint(c);
}

}  // namespace estimate
