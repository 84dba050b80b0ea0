// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/soft_extended.h"

#include <cctype>
#include <cstring>
#include <algorithm>
#include <vector>

#ifndef __SIZEOF_INT128__
#error "SoftExtended needs unsigned __int128"
#endif

namespace estimate {
namespace {

__extension__ typedef unsigned __int128 u128;
using Kind = SoftExtended::Kind;

constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

int leadingBit(u128 m)
{
    const auto high = static_cast<std::uint64_t>(m >> 64);
    return high ? 127 - __builtin_clzll(high) : 63 - __builtin_clzll(static_cast<std::uint64_t>(m));
}

SoftExtended special(Kind kind, bool negative) { return SoftExtended::fromParts(kind, negative, 0, 0); }

// m * 2^unitExponent (m != 0) rounded to 64 bits, to nearest, ties to even.
// A caller that dropped bits below m's lowest sets that lowest bit instead
// ("jamming"); it does so only where m reaches far above it, so the jammed bit
// is never the rounding bit and stands for "something below the half".
SoftExtended rounded(bool negative, std::int64_t unitExponent, u128 m)
{
    const int lead = leadingBit(m);
    std::int64_t exponent = unitExponent + lead;
    std::uint64_t significand;
    if (lead <= 63) {
        significand = static_cast<std::uint64_t>(m) << (63 - lead);
    } else {
        const int shift = lead - 63;  // 1..64
        significand = static_cast<std::uint64_t>(m >> shift);
        const u128 rest = m & ((u128{1} << shift) - 1);
        const u128 half = u128{1} << (shift - 1);
        if (rest > half || (rest == half && (significand & 1))) {
            if (++significand == 0) {
                significand = kLeadingBit;
                ++exponent;
            }
        }
    }
    return SoftExtended::fromParts(Kind::Finite, negative, significand, static_cast<std::int32_t>(exponent));
}

SoftExtended fromMagnitude(bool negative, std::uint64_t magnitude)
{
    return magnitude ? rounded(negative, 0, magnitude) : special(Kind::Zero, negative);
}

// |a| < |b|, both finite and non-zero.
bool magnitudeLess(const SoftExtended &a, const SoftExtended &b)
{
    return a.exponent() != b.exponent() ? a.exponent() < b.exponent() : a.significand() < b.significand();
}

// A natural number of any size, just enough to round a decimal text once:
// the text's digits times or over a power of ten, held exactly.
class Natural {
public:
    explicit Natural(std::uint32_t v = 0) { if (v) m_words.push_back(v); }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend)
    {
        std::uint64_t carry = addend;
        for (auto &w : m_words) {
            const std::uint64_t t = std::uint64_t{w} * factor + carry;
            w = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry)
            m_words.push_back(static_cast<std::uint32_t>(carry));
    }
    Natural shiftedLeft(int n) const
    {
        Natural r;
        if (m_words.empty())
            return r;
        r.m_words.assign(static_cast<std::size_t>(n / 32), 0);
        std::uint32_t carry = 0;
        for (std::uint32_t w : m_words) {
            r.m_words.push_back(n % 32 ? (w << (n % 32)) | carry : w);
            carry = n % 32 ? w >> (32 - n % 32) : 0;
        }
        if (carry)
            r.m_words.push_back(carry);
        return r;
    }
    // *this -= o, with o <= *this.
    void subtract(const Natural &o)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < m_words.size(); ++i) {
            std::int64_t t = std::int64_t{m_words[i]} - (i < o.m_words.size() ? o.m_words[i] : 0) - borrow;
            borrow = t < 0;
            m_words[i] = static_cast<std::uint32_t>(t + (borrow << 32));
        }
        while (!m_words.empty() && m_words.back() == 0)
            m_words.pop_back();
    }
    friend bool operator>=(const Natural &a, const Natural &b)
    {
        if (a.m_words.size() != b.m_words.size())
            return a.m_words.size() > b.m_words.size();
        for (std::size_t i = a.m_words.size(); i-- > 0;)
            if (a.m_words[i] != b.m_words[i])
                return a.m_words[i] > b.m_words[i];
        return true;
    }
    bool isZero() const { return m_words.empty(); }
    int bitLength() const
    {
        return m_words.empty() ? 0 : static_cast<int>(m_words.size() * 32) - __builtin_clz(m_words.back());
    }
    bool bit(int i) const { return (m_words[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1; }
    bool anyBitBelow(int n) const
    {
        for (int i = 0; i < n; ++i)
            if (bit(i))
                return true;
        return false;
    }
    // Bits [from, from + count) as an integer, count <= 128.
    u128 bits(int from, int count) const
    {
        u128 r = 0;
        for (int i = from + count - 1; i >= from; --i)
            r = (r << 1) | (i < bitLength() && bit(i) ? 1 : 0);
        return r;
    }

private:
    std::vector<std::uint32_t> m_words;  // least significant first, no leading zero word
};

Natural powerOfTen(long n)
{
    Natural r(1);
    for (long i = 0; i < n; ++i)
        r.multiplyAdd(10, 0);
    return r;
}

// digits * 10^scale, rounded once: the top 66 bits of the exact value, the rest
// jammed into the lowest.
SoftExtended roundedDecimal(bool negative, const Natural &digits, long scale)
{
    if (scale >= 0) {
        Natural x = digits;
        for (long i = 0; i < scale; ++i)
            x.multiplyAdd(10, 0);
        const int length = x.bitLength();
        if (length <= 66)
            return rounded(negative, 0, x.bits(0, length));
        const int low = length - 66;
        return rounded(negative, low, x.bits(low, 66) | (x.anyBitBelow(low) ? 1 : 0));
    }
    // digits * 2^k / 10^-scale, k chosen so that the quotient has 66..67 bits
    // (a negative k shifts the divisor instead).
    const Natural power = powerOfTen(-scale);
    const int k = power.bitLength() - digits.bitLength() + 66;
    Natural rest = digits.shiftedLeft(std::max(k, 0));
    const Natural divisor = power.shiftedLeft(std::max(-k, 0));
    u128 quotient = 0;
    for (int i = 67; i >= 0; --i) {
        const Natural d = divisor.shiftedLeft(i);
        if (rest >= d) {
            rest.subtract(d);
            quotient |= u128{1} << i;
        }
    }
    return rounded(negative, -k, quotient | (rest.isZero() ? 0 : 1));
}

int digitValue(char c, int base)
{
    const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                  : std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                                                                  : 99;
    return v < base ? v : -1;
}

}  // namespace

SoftExtended::SoftExtended(long long v) noexcept
{
    const bool negative = v < 0;
    *this = fromMagnitude(negative, negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v));
}

SoftExtended SoftExtended::fromParts(Kind kind, bool negative, std::uint64_t significand, std::int32_t exponent) noexcept
{
    SoftExtended r;
    r.m_kind = kind;
    r.m_negative = negative;
    if (kind == Kind::Finite) {
        r.m_significand = significand;
        r.m_exponent = exponent;
    }
    return r;
}

SoftExtended operator+(const SoftExtended &x, const SoftExtended &y) noexcept
{
    if (x.m_kind == Kind::NaN || y.m_kind == Kind::NaN)
        return special(Kind::NaN, false);
    if (x.m_kind == Kind::Infinite || y.m_kind == Kind::Infinite) {
        if (x.m_kind == y.m_kind && x.m_negative != y.m_negative)
            return special(Kind::NaN, false);
        return x.m_kind == Kind::Infinite ? x : y;
    }
    if (y.m_kind == Kind::Zero)
        return x.m_kind == Kind::Zero ? special(Kind::Zero, x.m_negative && y.m_negative) : x;
    if (x.m_kind == Kind::Zero)
        return y;

    const bool swap = magnitudeLess(x, y);
    const SoftExtended &a = swap ? y : x;  // the larger magnitude
    const SoftExtended &b = swap ? x : y;
    // 62 spare bits below each significand: a sum stays below 2^127, and up to a
    // distance of 62 the smaller one is shifted without loss.
    const std::int64_t distance = std::int64_t{a.m_exponent} - b.m_exponent;
    const u128 big = u128{a.m_significand} << 62;
    u128 small = u128{b.m_significand} << 62;
    if (distance >= 127) {
        small = 1;
    } else if (distance > 0) {
        const bool lost = (small & ((u128{1} << distance) - 1)) != 0;
        small = (small >> distance) | (lost ? 1 : 0);
    }
    const u128 m = a.m_negative == b.m_negative ? big + small : big - small;
    if (m == 0)
        return special(Kind::Zero, false);  // x - x is +0 when rounding to nearest
    return rounded(a.m_negative, std::int64_t{a.m_exponent} - 63 - 62, m);
}

SoftExtended operator*(const SoftExtended &a, const SoftExtended &b) noexcept
{
    const bool negative = a.m_negative != b.m_negative;
    if (a.m_kind == Kind::NaN || b.m_kind == Kind::NaN)
        return special(Kind::NaN, false);
    if (a.m_kind == Kind::Infinite || b.m_kind == Kind::Infinite) {
        if (a.m_kind == Kind::Zero || b.m_kind == Kind::Zero)
            return special(Kind::NaN, false);
        return special(Kind::Infinite, negative);
    }
    if (a.m_kind == Kind::Zero || b.m_kind == Kind::Zero)
        return special(Kind::Zero, negative);
    return rounded(negative, std::int64_t{a.m_exponent} + b.m_exponent - 126,
                   u128{a.m_significand} * b.m_significand);
}

SoftExtended operator/(const SoftExtended &a, const SoftExtended &b) noexcept
{
    const bool negative = a.m_negative != b.m_negative;
    if (a.m_kind == Kind::NaN || b.m_kind == Kind::NaN)
        return special(Kind::NaN, false);
    if (a.m_kind == Kind::Infinite)
        return special(b.m_kind == Kind::Infinite ? Kind::NaN : Kind::Infinite, negative && b.m_kind != Kind::Infinite);
    if (b.m_kind == Kind::Infinite)
        return special(Kind::Zero, negative);
    if (b.m_kind == Kind::Zero)
        return special(a.m_kind == Kind::Zero ? Kind::NaN : Kind::Infinite, negative && a.m_kind != Kind::Zero);
    if (a.m_kind == Kind::Zero)
        return special(Kind::Zero, negative);

    // The quotient of the significands, scaled into [2^63, 2^64); the remainder
    // against half the divisor decides the rounding, ties (exactly half) to even.
    const int shift = a.m_significand >= b.m_significand ? 63 : 64;
    const u128 dividend = u128{a.m_significand} << shift;
    auto quotient = static_cast<std::uint64_t>(dividend / b.m_significand);
    const auto remainder = static_cast<std::uint64_t>(dividend % b.m_significand);
    std::int64_t exponent = std::int64_t{a.m_exponent} - b.m_exponent + 63 - shift;
    const u128 twice = u128{remainder} << 1;
    if (twice > b.m_significand || (twice == b.m_significand && (quotient & 1))) {
        if (++quotient == 0) {
            quotient = kLeadingBit;
            ++exponent;
        }
    }
    return SoftExtended::fromParts(Kind::Finite, negative, quotient, static_cast<std::int32_t>(exponent));
}

bool operator==(const SoftExtended &a, const SoftExtended &b) noexcept
{
    if (a.m_kind == Kind::NaN || b.m_kind == Kind::NaN || a.m_kind != b.m_kind)
        return false;
    if (a.m_kind == Kind::Zero)
        return true;  // -0 == +0
    return a.m_negative == b.m_negative && a.m_significand == b.m_significand && a.m_exponent == b.m_exponent;
}

bool operator<(const SoftExtended &a, const SoftExtended &b) noexcept
{
    if (a.m_kind == Kind::NaN || b.m_kind == Kind::NaN)
        return false;
    auto sign = [](const SoftExtended &v) { return v.m_kind == Kind::Zero ? 0 : v.m_negative ? -1 : 1; };
    const int sa = sign(a), sb = sign(b);
    if (sa != sb)
        return sa < sb;
    if (sa == 0)
        return false;
    // Same sign, neither zero: compare magnitudes, infinity above every finite.
    auto less = [](const SoftExtended &x, const SoftExtended &y) {
        if (x.m_kind == Kind::Infinite || y.m_kind == Kind::Infinite)
            return x.m_kind != Kind::Infinite;
        return magnitudeLess(x, y);
    };
    return sa > 0 ? less(a, b) : less(b, a);
}

SoftExtended SoftExtended::scaledByPowerOf2(int n) const noexcept
{
    SoftExtended r = *this;
    if (m_kind == Kind::Finite)
        r.m_exponent += n;
    return r;
}

SoftExtended SoftExtended::roundedToIntegerEven() const noexcept
{
    if (m_kind != Kind::Finite || m_exponent >= 63)
        return *this;
    if (m_exponent < -1)
        return special(Kind::Zero, m_negative);
    const int shift = 63 - m_exponent;  // 1..64 bits below the units
    std::uint64_t integer = shift == 64 ? 0 : m_significand >> shift;
    const std::uint64_t fraction = shift == 64 ? m_significand : m_significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (fraction > half || (fraction == half && (integer & 1)))
        ++integer;
    return fromMagnitude(m_negative, integer);
}

std::uint64_t SoftExtended::toUInt64() const noexcept
{
    if (m_kind != Kind::Finite || m_negative || m_exponent < 0 || m_exponent > 63)
        return 0;
    return m_significand >> (63 - m_exponent);
}

SoftExtended SoftExtended::fromDecimal(const char *text) noexcept
{
    const SoftExtended nan = special(Kind::NaN, false);
    const char *p = text;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    if (std::strcmp(p, "inf") == 0 || std::strcmp(p, "INF") == 0)
        return special(Kind::Infinite, negative);
    if (std::strcmp(p, "nan") == 0 || std::strcmp(p, "NAN") == 0)
        return nan;

    const bool hex = p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    if (hex)
        p += 2;
    const int base = hex ? 16 : 10;

    // The digits as one integer; the point and the exponent as a power of the
    // base (for hexadecimal, the exponent after 'p' is a power of two).
    Natural digits;
    long scale = 0, exponent = 0;
    bool anyDigit = false, point = false;
    for (;; ++p) {
        if (*p == '.' && !point) {
            point = true;
            continue;
        }
        const int v = digitValue(*p, base);
        if (v < 0)
            break;
        anyDigit = true;
        digits.multiplyAdd(static_cast<std::uint32_t>(base), static_cast<std::uint32_t>(v));
        if (point)
            --scale;
    }
    if (!anyDigit)
        return nan;
    if ((!hex && (*p == 'e' || *p == 'E')) || (hex && (*p == 'p' || *p == 'P'))) {
        ++p;
        const bool minus = *p == '-';
        if (*p == '-' || *p == '+')
            ++p;
        if (!std::isdigit(static_cast<unsigned char>(*p)))
            return nan;
        for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
            exponent = exponent < 100000 ? exponent * 10 + (*p - '0') : exponent;
        if (minus)
            exponent = -exponent;
    }
    if (*p != '\0')
        return nan;
    if (digits.isZero())
        return special(Kind::Zero, negative);
    if (hex) {
        const int length = digits.bitLength();
        if (length > 64)
            return nan;  // more than the significand holds: not exact
        return rounded(negative, scale * 4 + exponent, digits.bits(0, length));
    }
    return roundedDecimal(negative, digits, scale + exponent);
}

}  // namespace estimate
