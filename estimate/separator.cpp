// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/separator.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace estimate {

namespace {

struct CodePointRange {
    char32_t first, last;
};
constexpr CodePointRange kNotOneVisibleCharacter[] = {
#include "estimate/separator_refused.inc"
};

bool notOneVisibleCharacter(char32_t c)
{
    const auto after = std::upper_bound(std::begin(kNotOneVisibleCharacter), std::end(kNotOneVisibleCharacter), c,
                                        [](char32_t v, const CodePointRange &r) { return v < r.first; });
    return after != std::begin(kNotOneVisibleCharacter) && c <= std::prev(after)->last;
}

// Signs in their other forms (minus, full-width, small, super- and
// subscript), and the letters that read as the long form's exponent
// (Cyrillic and full-width E).
constexpr char32_t kLookAlikes[] = {U'+',    U'-',    U'E',    U'e',    0x2212, 0xFE62, 0xFE63, 0xFF0B, 0xFF0D,
                                    0x207A, 0x207B, 0x208A, 0x208B, 0x0415, 0x0435, 0xFF25, 0xFF45};

}  // namespace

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
    const bool unusable = c > 0x10FFFF || notOneVisibleCharacter(c) ||
                          std::find(std::begin(kLookAlikes), std::end(kLookAlikes), c) != std::end(kLookAlikes);
    if (unusable)
        return std::nullopt;
    return DecimalSeparator(c);
}

std::optional<DecimalSeparator> DecimalSeparator::FromUtf8(std::string_view s)
{
    std::size_t i = 0;
    const long c = s.empty() ? -1 : NextCodePoint(s, i);
    if (c < 0 || i != s.size())
        return std::nullopt;
    return FromCodePoint(static_cast<char32_t>(c));
}

long NextCodePoint(std::string_view s, std::size_t &i)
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

}  // namespace estimate
