// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/handcalc.h"

#include "estimate/inputs.h"

namespace estimate::handcalc {

Wide operator-(const Wide &a)
{
    const std::uint64_t low = ~a.m_low + 1;
    return Wide(~a.m_high + (low == 0 ? 1 : 0), low);
}

Wide operator+(const Wide &a, const Wide &b)
{
    const std::uint64_t low = a.m_low + b.m_low;
    return Wide(a.m_high + b.m_high + (low < a.m_low ? 1 : 0), low);
}

bool operator<(const Wide &a, const Wide &b)
{
    const auto high = [](const Wide &w) { return static_cast<std::int64_t>(w.m_high); };
    return high(a) != high(b) ? high(a) < high(b) : a.m_low < b.m_low;
}

Wide operator*(const Wide &a, std::int64_t m)
{
    // The magnitudes' product in 32-bit limbs, kept to 128 bits, then the sign.
    const bool negative = a.negative() != (m < 0);
    const Wide x = a.negative() ? -a : a;
    const std::uint64_t y = m < 0 ? 0 - static_cast<std::uint64_t>(m) : static_cast<std::uint64_t>(m);
    const std::uint32_t xs[4] = {static_cast<std::uint32_t>(x.m_low), static_cast<std::uint32_t>(x.m_low >> 32),
                                 static_cast<std::uint32_t>(x.m_high), static_cast<std::uint32_t>(x.m_high >> 32)};
    const std::uint32_t ys[2] = {static_cast<std::uint32_t>(y), static_cast<std::uint32_t>(y >> 32)};
    std::uint32_t r[4] = {};
    for (int j = 0; j < 2; ++j) {
        std::uint64_t carry = 0;
        for (int i = 0; i + j < 4; ++i) {
            const std::uint64_t t = std::uint64_t{xs[i]} * ys[j] + r[i + j] + carry;
            r[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
    }
    const Wide product((std::uint64_t{r[3]} << 32) | r[2], (std::uint64_t{r[1]} << 32) | r[0]);
    return negative ? -product : product;
}

Wide Wide::divide(const Wide &magnitude, std::uint32_t d, std::uint32_t &remainder)
{
    const std::uint32_t limbs[4] = {static_cast<std::uint32_t>(magnitude.m_high >> 32),
                                    static_cast<std::uint32_t>(magnitude.m_high),
                                    static_cast<std::uint32_t>(magnitude.m_low >> 32),
                                    static_cast<std::uint32_t>(magnitude.m_low)};
    std::uint32_t q[4];
    std::uint64_t rest = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t part = (rest << 32) | limbs[i];
        q[i] = static_cast<std::uint32_t>(part / d);
        rest = part % d;
    }
    remainder = static_cast<std::uint32_t>(rest);
    return Wide((std::uint64_t{q[0]} << 32) | q[1], (std::uint64_t{q[2]} << 32) | q[3]);
}

Wide operator/(const Wide &a, std::int64_t d)
{
    std::uint32_t remainder;
    const Wide q = Wide::divide(a.negative() ? -a : a, static_cast<std::uint32_t>(d), remainder);
    return a.negative() ? -q : q;
}

std::int64_t operator%(const Wide &a, std::int64_t d)
{
    std::uint32_t remainder;
    Wide::divide(a.negative() ? -a : a, static_cast<std::uint32_t>(d), remainder);
    return a.negative() ? -std::int64_t{remainder} : std::int64_t{remainder};
}

namespace {

Wide wide(Kopecks k) { return Wide(k.Roubles) * kKopecksPerRouble + Wide(k.Cents); }

Kopecks fromWide(const Wide &kopecks)
{
    // Floor division keeps 0 <= Cents < 100 for negative amounts too.
    Wide roubles = kopecks / kKopecksPerRouble;
    std::int64_t cents = kopecks % kKopecksPerRouble;
    if (cents < 0) {
        cents += kKopecksPerRouble;
        roubles = roubles - Wide(1);
    }
    return {roubles.toInt64(), static_cast<std::int32_t>(cents)};
}

// n / d to the nearest whole number, halves away from zero (0 < d < 2^31).
Wide roundedQuotient(const Wide &n, std::int64_t d)
{
    const Wide magnitude = ((n.negative() ? -n : n) * 2 + Wide(d)) / (2 * d);
    return n.negative() ? -magnitude : magnitude;
}

std::string digitsOf(Wide n)
{
    if (n.isZero())
        return "0";
    std::string digits;
    for (; !n.isZero(); n = n / 10)
        digits.insert(digits.begin(), static_cast<char>('0' + n % 10));
    return digits;
}

}  // namespace

Wide timesTenths(Kopecks amount, long long tenthsOfPercent) { return wide(amount) * tenthsOfPercent; }

Kopecks roundToKopecks(Wide hundredThousandths) { return fromWide(roundedQuotient(hundredThousandths, 1000)); }

Kopecks dividedBy(Kopecks amount, int divisor)
{
    return fromWide(roundedQuotient(wide(amount), divisor));
}

long long kopecksApart(Kopecks a, Kopecks b)
{
    const Wide d = wide(a) - wide(b);
    return (d.negative() ? -d : d).toInt64();
}

std::string format(Wide amount, std::string_view separator, std::string_view group)
{
    const bool negative = amount.negative();
    const Wide magnitude = negative ? -amount : amount;
    std::string fraction = digitsOf(magnitude % 100000);
    fraction.insert(0, 5 - fraction.size(), '0');
    while (fraction.size() > 2 && fraction.ends_with('0'))
        fraction.pop_back();
    std::string text = GroupDigits(digitsOf(magnitude / 100000), group);
    text += separator;
    text += fraction;
    return negative && !magnitude.isZero() ? '-' + text : text;
}

}  // namespace estimate::handcalc
