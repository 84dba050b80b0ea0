// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/estimate.h"

#include "estimate/amount.h"

#include "estimate/extended_ops.h"

#include <array>
#include <cmath>

namespace estimate {
namespace {

constexpr int kSignificantDigits = 18;
constexpr int kLongFormDigits = 15;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;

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
    // floor(e * log10(2)) + 1, with log10(2) as 19728 / 2^16 (19728 =
    // floor(log10(2) * 2^16)); >> floors towards minus infinity. Close enough
    // for every binary exponent the format has: it is at most one low, which
    // the check after scaling puts right.
    int exponent = ((e * 19728) >> 16) + 1;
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

std::string longForm(Decimal digits, bool negative, std::string_view separator)
{
    digits.roundTo(kLongFormDigits);
    std::string text = negative ? "-" : "";
    text += static_cast<char>('0' + digits.d[0]);
    if (digits.count > 1) {
        text += separator;
        for (int i = 1; i < digits.count; ++i)
            text += static_cast<char>('0' + digits.d[i]);
    }
    text += 'E';
    text += std::to_string(digits.exponent - 1);
    return text;
}

// The amount rounded as shown: its kopecks, or its long form's text.
struct Shown {
    std::optional<Kopecks> kopecks;
    std::string longForm;  // special values included
};

Shown shownAmount(const Extended &amount, std::string_view separator)
{
    [[maybe_unused]] detail::FpuGuard fpu;

    if (detail::isNaN(amount))
        return {std::nullopt, "NAN"};
    const bool negative = detail::isNegative(amount);
    if (detail::isInf(amount))
        return {std::nullopt, negative ? "-INF" : "INF"};

    Decimal digits = significantDigits(detail::abs(amount));
    if (digits.exponent > kSignificantDigits)
        return {std::nullopt, longForm(digits, negative, separator)};

    const int cents = digits.exponent + 2;  // digits that reach the second decimal
    if (cents < 0)
        digits.count = 0;
    else
        digits.roundTo(cents);

    Kopecks k;
    for (int i = 0; i < digits.exponent; ++i)  // at most 19 digits: below 2^63
        k.Roubles = k.Roubles * 10 + digits.digitAt(i);
    k.Cents = digits.digitAt(digits.exponent) * 10 + digits.digitAt(digits.exponent + 1);
    return {negative ? Kopecks{} - k : k, {}};
}

std::string kopecksText(Kopecks k, std::string_view separator, std::string_view group)
{
    std::string text;
    if (k.Roubles < 0) {
        text += '-';
        k = Kopecks{} - k;
    }
    text += GroupDigits(std::to_string(k.Roubles), group);
    text += separator;
    text += static_cast<char>('0' + k.Cents / 10);
    text += static_cast<char>('0' + k.Cents % 10);
    return text;
}

std::string formatAmount(const Extended &amount, std::string_view separator, std::string_view group)
{
    Shown shown = shownAmount(amount, separator);
    return shown.kopecks ? kopecksText(*shown.kopecks, separator, group) : std::move(shown.longForm);
}

}  // namespace

std::string GroupDigits(std::string_view digits, std::string_view group)
{
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += group;
        text += digits[i];
    }
    return text;
}

double ApproximateDouble(const Extended &amount)
{
    const ExtendedBits b = Decompose(amount);
    if (b.kind != ExtendedBits::Kind::Finite)
        return 0;
    const double magnitude = std::ldexp(static_cast<double>(b.significand), b.exponent - 63);
    return b.negative ? -magnitude : magnitude;
}

std::optional<Kopecks> ShownKopecks(const Extended &amount) { return shownAmount(amount, ".").kopecks; }

std::string FormatKopecks(Kopecks amount, DecimalSeparator separator, std::string_view group)
{
    return kopecksText(amount, separator.utf8(), group);
}

std::string FormatAmount(Extended amount, char32_t decimalSeparator)
{
    std::string separator;
    AppendUtf8(separator, decimalSeparator);
    return formatAmount(amount, separator, {});
}

std::string FormatAmount(const Extended &amount, DecimalSeparator separator, std::string_view group)
{
    return formatAmount(amount, separator.utf8(), group);
}

}  // namespace estimate
