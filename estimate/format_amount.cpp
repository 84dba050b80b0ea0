// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/estimate.h"

#include "estimate/amount.h"

#include "estimate/extended_ops.h"

#include <array>
#include <cmath>
#include <cstring>

namespace estimate {
namespace {

constexpr int kSignificantDigits = 18;
constexpr int kLongFormDigits = 15;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;

constexpr std::array<std::uint64_t, 20> kPowers = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// |v| ~ n x 10^(exponent - 18), n of 18 digits (10^17 <= n < 10^18); n == 0
// for zero and for what is below a thousandth.
struct Decimal {
    std::uint64_t n = 0;
    int exponent = 0;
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
    out.n = detail::toUInt64(scaled);
    out.exponent = exponent;
    return out;
}

char *append(char *out, std::string_view text)
{
    if (text.size() == 1) {  // a decimal point or comma: no call for it
        *out = text[0];
        return out + 1;
    }
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

// The digits with `group` between each three from the right, piece by piece.
template <class Put>
void grouped(std::string_view digits, std::string_view group, Put put)
{
    const std::size_t head = digits.size() % 3 ? digits.size() % 3 : 3;
    put(digits.substr(0, head));
    for (std::size_t i = head; i < digits.size(); i += 3) {
        put(group);
        put(digits.substr(i, 3));
    }
}

// n's digits at out[0..count), count being how many n has: from the right,
// two digits a division, from a table of "00" to "99".
void writeNumber(char *out, std::uint64_t n, int count)
{
    static constexpr std::array<char, 200> kPairs = [] {
        std::array<char, 200> t{};
        for (int i = 0; i < 100; ++i) {
            t[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
            t[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
        }
        return t;
    }();
    char *at = out + count;
    for (; n >= 100; n /= 100) {
        at -= 2;
        std::memcpy(at, &kPairs[static_cast<std::size_t>(n % 100 * 2)], 2);
    }
    if (n >= 10)
        std::memcpy(at - 2, &kPairs[static_cast<std::size_t>(n * 2)], 2);
    else
        at[-1] = static_cast<char>('0' + n);
}

int digitCount(std::uint64_t n)
{
    int count = 1;
    while (count < static_cast<int>(kPowers.size()) && n >= kPowers[static_cast<std::size_t>(count)])
        ++count;
    return count;
}

// The roubles' digits with `group` between each three from the right.
char *writeGrouped(char *out, std::uint64_t roubles, std::string_view group)
{
    const int count = digitCount(roubles);
    if (group.empty()) {
        writeNumber(out, roubles, count);
        return out + count;
    }
    char d[20];
    writeNumber(d, roubles, count);
    grouped(std::string_view(d, static_cast<std::size_t>(count)), group,
            [&out](std::string_view piece) { out = append(out, piece); });
    return out;
}

// 15 significant digits, half up on the sixteenth (a carry leaves 1 one decade
// higher), trailing zeros dropped: "6.14493199547561E22".
char *writeLongForm(char *out, Decimal digits, bool negative, std::string_view separator)
{
    constexpr std::uint64_t kDropped = kPowers[kSignificantDigits - kLongFormDigits];
    std::uint64_t n = (digits.n + kDropped / 2) / kDropped;
    if (n == kPowers[kLongFormDigits]) {
        n = kPowers[kLongFormDigits - 1];
        ++digits.exponent;
    }
    char d[kLongFormDigits];
    writeNumber(d, n, kLongFormDigits);  // n has 15 digits
    int count = kLongFormDigits;
    while (count > 1 && d[count - 1] == '0')
        --count;
    if (negative)
        *out++ = '-';
    *out++ = d[0];
    if (count > 1) {
        out = append(out, separator);
        out = append(out, std::string_view(d + 1, static_cast<std::size_t>(count - 1)));
    }
    *out++ = 'E';
    const int power = digits.exponent - 1;  // at least 18
    return writeGrouped(out, static_cast<std::uint64_t>(power), {});
}

// The amount rounded as shown: its kopecks, or what it shows instead (the long
// form from 10^18 on, infinities and NaN) written at `out`.
struct Shown {
    std::optional<Kopecks> kopecks;
    char *end = nullptr;  // past the text written, when there are no kopecks
};

Shown shownAmount(char *out, const Extended &amount, std::string_view separator)
{
    [[maybe_unused]] detail::FpuGuard fpu;

    if (detail::isNaN(amount))
        return {std::nullopt, append(out, "NAN")};
    const bool negative = detail::isNegative(amount);
    if (detail::isInf(amount))
        return {std::nullopt, append(out, negative ? "-INF" : "INF")};

    const Decimal digits = significantDigits(detail::abs(amount));
    if (digits.exponent > kSignificantDigits)
        return {std::nullopt, writeLongForm(out, digits, negative, separator)};

    // The 18 digits rounded half up to the cents: n x 10^(E - 16) kopecks.
    Kopecks k;
    const int dropped = kSignificantDigits - 2 - digits.exponent;
    if (dropped <= 0) {  // from 10^16 on: all 18 digits are roubles and cents
        const std::uint64_t unit = kPowers[static_cast<std::size_t>(2 + dropped)];
        const std::uint64_t roubles = digits.n / unit, cents = digits.n % unit;
        k.Roubles = static_cast<std::int64_t>(roubles);
        k.Cents = static_cast<std::int32_t>(cents * kPowers[static_cast<std::size_t>(-dropped)]);
    } else if (dropped <= kSignificantDigits) {
        const std::uint64_t unit = kPowers[static_cast<std::size_t>(dropped)];
        const std::uint64_t kopecks = (digits.n + unit / 2) / unit;
        k.Roubles = static_cast<std::int64_t>(kopecks / 100);
        k.Cents = static_cast<std::int32_t>(kopecks % 100);
    }
    return {negative ? Kopecks{} - k : k, nullptr};
}

char *writeKopecks(char *out, Kopecks k, std::string_view separator, std::string_view group)
{
    std::uint64_t roubles = static_cast<std::uint64_t>(k.Roubles);
    if (k.Roubles < 0) {
        *out++ = '-';
        k = Kopecks{} - k;
        roubles = static_cast<std::uint64_t>(k.Roubles);
    }
    out = writeGrouped(out, roubles, group);
    out = append(out, separator);
    *out++ = static_cast<char>('0' + k.Cents / 10);
    *out++ = static_cast<char>('0' + k.Cents % 10);
    return out;
}

char *writeAmount(char *out, const Extended &amount, std::string_view separator, std::string_view group)
{
    const Shown shown = shownAmount(out, amount, separator);
    return shown.kopecks ? writeKopecks(out, *shown.kopecks, separator, group) : shown.end;
}

// A text of at most `room` bytes, from `write` into a buffer on the stack
// (a short string then needs no allocation of its own).
template <class Write>
std::string formatted(std::size_t room, Write write)
{
    char text[AmountTextCapacity(4)];
    if (room <= sizeof text)
        return std::string(text, write(text));
    std::string big(room, '\0');
    big.resize(static_cast<std::size_t>(write(big.data()) - big.data()));
    return big;
}

}  // namespace

std::string GroupDigits(std::string_view digits, std::string_view group)
{
    std::string text;
    grouped(digits, group, [&text](std::string_view piece) { text += piece; });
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

std::optional<Kopecks> ShownKopecks(const Extended &amount)
{
    char unused[kAmountTextCapacity];
    return shownAmount(unused, amount, ".").kopecks;
}

char *WriteKopecks(char *out, Kopecks amount, DecimalSeparator separator, std::string_view group)
{
    return writeKopecks(out, amount, separator.utf8(), group);
}

char *WriteAmount(char *out, const Extended &amount, DecimalSeparator separator, std::string_view group)
{
    return writeAmount(out, amount, separator.utf8(), group);
}

std::string FormatKopecks(Kopecks amount, DecimalSeparator separator, std::string_view group)
{
    return formatted(AmountTextCapacity(group.size()),
                     [&](char *out) { return writeKopecks(out, amount, separator.utf8(), group); });
}

std::string FormatAmount(Extended amount, char32_t decimalSeparator)
{
    std::string separator;
    AppendUtf8(separator, decimalSeparator);
    return formatted(kAmountTextCapacity, [&](char *out) { return writeAmount(out, amount, separator, {}); });
}

std::string FormatAmount(const Extended &amount, DecimalSeparator separator, std::string_view group)
{
    return formatted(AmountTextCapacity(group.size()),
                     [&](char *out) { return writeAmount(out, amount, separator.utf8(), group); });
}

}  // namespace estimate
