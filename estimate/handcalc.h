// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a person with a hand calculator gets from the shown amounts: exact
// products of kopecks and rates in tenths of a per cent (at most five
// decimals), and the roundings a person makes. The working quotes these beside the table's own
// figures.

#include "estimate/amount.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace estimate::handcalc {

// Hundred-thousandths of a rouble: a product of kopecks and a tenth of a per
// cent is exact in them. 128 bits, two's complement: kopecks of amounts up to 10^18
// times 100. Written out because 32-bit targets have no 128-bit integer; only
// what the hand calculator needs: sums, products and quotients with small
// whole numbers, truncated toward zero as for built-in integers.
class Wide {
public:
    Wide(std::int64_t value = 0)  // NOLINT: a whole number is a Wide
        : m_high(value < 0 ? ~std::uint64_t{0} : 0), m_low(static_cast<std::uint64_t>(value))
    {
    }
    bool negative() const { return (m_high >> 63) != 0; }
    bool isZero() const { return m_high == 0 && m_low == 0; }
    // The value, which must fit in 64 bits.
    std::int64_t toInt64() const { return static_cast<std::int64_t>(m_low); }

    friend Wide operator-(const Wide &a);
    friend Wide operator+(const Wide &a, const Wide &b);
    friend Wide operator-(const Wide &a, const Wide &b) { return a + -b; }
    friend Wide operator*(const Wide &a, std::int64_t m);
    // 0 < d < 2^32.
    friend Wide operator/(const Wide &a, std::int64_t d);
    friend std::int64_t operator%(const Wide &a, std::int64_t d);
    friend bool operator==(const Wide &a, const Wide &b) = default;
    friend bool operator<(const Wide &a, const Wide &b);

private:
    Wide(std::uint64_t high, std::uint64_t low) : m_high(high), m_low(low) {}
    // |a| divided by d, and its remainder.
    static Wide divide(const Wide &magnitude, std::uint32_t d, std::uint32_t &remainder);

    std::uint64_t m_high, m_low;
};

// amount × tenths / 1000, in hundred-thousandths of a rouble.
Wide timesTenths(Kopecks amount, long long tenthsOfPercent);
// Half a kopeck or more rounds away from zero, as a person rounds.
Kopecks roundToKopecks(Wide hundredThousandths);
// amount / divisor to the nearest kopeck, half a kopeck away from zero.
Kopecks dividedBy(Kopecks amount, int divisor);
long long kopecksApart(Kopecks a, Kopecks b);

// "33 558,7278", "105 000,00": the calculator's digits, zeros after the
// kopecks dropped; `group` between each three digits of the roubles.
std::string format(Wide hundredThousandths, std::string_view separator, std::string_view group = {});

}  // namespace estimate::handcalc
