// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/estimate.h"

#include "estimate/extended_ops.h"

#include <array>

namespace estimate {
namespace {

constexpr int kSignificantDigits = 18;
constexpr int kLongFormDigits = 15;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;

void appendUtf8(std::string &out, char32_t c)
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

// |v| ~ 0.d[0]d[1]...d[count-1] x 10^exponent. count == 0 means zero.
struct Decimal {
    std::array<char, kSignificantDigits> d{};
    int count = 0;
    int exponent = 0;

    // Keeps the first `keep` digits, rounding half up on the next one; a carry
    // out of the first digit (or keep == 0 with a round-up) leaves the single
    // digit 1 one decade higher. Trailing zeros are dropped.
    void roundTo(int keep)
    {
        if (keep >= count)
            return;
        const bool up = d[keep] >= 5;
        count = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d[i] == 9)
                --i;
            if (i < 0) {
                d[0] = 1;
                count = 1;
                ++exponent;
            } else {
                ++d[i];
                count = i + 1;
            }
        }
        while (count > 0 && d[count - 1] == 0)
            --count;
    }

    int digitAt(int i) const { return i >= 0 && i < count ? d[i] : 0; }
};

// The 18 significant digits of |v|, found by scaling with a power of ten in
// extended precision (the decimal exponent is estimated from the binary one).
Decimal significantDigits(const Extended &magnitude)
{
    Decimal out;
    if (detail::isZero(magnitude))
        return out;

    const int e = detail::binaryExponent(magnitude);
    int exponent = ((e * 19728) >> 16) + 1;  // >> floors towards minus infinity
    // Below a thousandth nothing survives the rounding to cents; stop before
    // 10^(18 - E) leaves the range.
    if (exponent <= -3) {
        out.exponent = exponent;
        return out;
    }

    const int shift = kSignificantDigits - exponent;
    Extended scaled = shift >= 0 ? magnitude * detail::powerOfTen(shift) : magnitude / detail::powerOfTen(-shift);
    scaled = detail::roundToIntegerEven(scaled);
    if (scaled >= detail::fromInt(static_cast<std::int64_t>(kTenTo18))) {
        scaled = detail::roundToIntegerEven(scaled / detail::fromInt(10));
        ++exponent;
    }

    std::uint64_t n = detail::toUInt64(scaled);
    for (int i = kSignificantDigits - 1; i >= 0; --i, n /= 10)
        out.d[i] = static_cast<char>(n % 10);
    out.count = kSignificantDigits;
    out.exponent = exponent;
    while (out.count > 0 && out.d[out.count - 1] == 0)
        --out.count;
    return out;
}

std::string longForm(Decimal digits, bool negative, char32_t separator)
{
    digits.roundTo(kLongFormDigits);
    std::string text = negative ? "-" : "";
    text += static_cast<char>('0' + digits.d[0]);
    if (digits.count > 1) {
        appendUtf8(text, separator);
        for (int i = 1; i < digits.count; ++i)
            text += static_cast<char>('0' + digits.d[i]);
    }
    text += 'E';
    text += std::to_string(digits.exponent - 1);
    return text;
}

}  // namespace

std::string FormatAmount(Extended amount, char32_t decimalSeparator)
{
    [[maybe_unused]] detail::FpuGuard fpu;

    if (detail::isNaN(amount))
        return "NAN";
    const bool negative = detail::isNegative(amount);
    if (detail::isInf(amount))
        return negative ? "-INF" : "INF";

    Decimal digits = significantDigits(detail::abs(amount));
    if (digits.exponent > kSignificantDigits)
        return longForm(digits, negative, decimalSeparator);

    const int cents = digits.exponent + 2;  // digits that reach the second decimal
    if (cents < 0)
        digits.count = 0;
    else
        digits.roundTo(cents);

    std::string text;
    if (negative && digits.count > 0)
        text += '-';
    if (digits.count == 0 || digits.exponent <= 0) {
        text += '0';
    } else {
        for (int i = 0; i < digits.exponent; ++i)
            text += static_cast<char>('0' + digits.digitAt(i));
    }
    appendUtf8(text, decimalSeparator);
    text += static_cast<char>('0' + digits.digitAt(digits.exponent));
    text += static_cast<char>('0' + digits.digitAt(digits.exponent + 1));
    return text;
}

}  // namespace estimate
