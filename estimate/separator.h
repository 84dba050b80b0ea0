// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The decimal separator of shown amounts: one code point, checked once when
// the value is made, and its UTF-8 form. Front ends make one from what the
// locale or the user gives and pass it down; nothing below re-reads it.

#include <cstdint>
#include <optional>
#include <string_view>

namespace estimate {

class DecimalSeparator {
public:
    constexpr DecimalSeparator() = default;  // the point
    static const DecimalSeparator Point;
    static const DecimalSeparator Comma;

    // Nothing when the code point can't separate the kopecks unambiguously:
    // anything but one visible character of its own (a digit of any script, a
    // space, a control or format character such as the byte-order mark or an
    // invisible mark, a combining mark, a surrogate, private use, unassigned,
    // beyond U+10FFFF), a sign in any of its forms, or a letter that reads as
    // the long form's exponent ('E', 'e', Cyrillic and full-width E).
    static std::optional<DecimalSeparator> FromCodePoint(char32_t c);
    // Exactly one code point in valid UTF-8, as FromCodePoint accepts it.
    static std::optional<DecimalSeparator> FromUtf8(std::string_view text);

    constexpr char32_t codePoint() const { return m_codePoint; }
    constexpr std::string_view utf8() const { return {m_utf8, m_length}; }

    friend constexpr bool operator==(const DecimalSeparator &a, const DecimalSeparator &b)
    {
        return a.m_codePoint == b.m_codePoint;
    }

private:
    explicit DecimalSeparator(char32_t c);

    char32_t m_codePoint = U'.';
    char m_utf8[4] = {'.', 0, 0, 0};
    std::uint8_t m_length = 1;
};

// The code point at s[i] (strict UTF-8: no overlong forms, surrogates or values
// past U+10FFFF), moving i past it; -1 and one byte for anything else.
long NextCodePoint(std::string_view s, std::size_t &i);

// Appends c's UTF-8 form; c must be a Unicode scalar value.
void AppendUtf8(std::string &out, char32_t c);

}  // namespace estimate
