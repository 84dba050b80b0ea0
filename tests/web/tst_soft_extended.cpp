// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// SoftExtended against the x87 unit itself, operation by operation: random
// operands chosen where rounding goes wrong (ties, carries out of the
// significand, cancellation, far-apart exponents), and decimal texts against
// glibc's correctly rounded strtold.
#include "estimate/soft_extended.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

using estimate::SoftExtended;

namespace {

// Runs each operation twice, once in SoftExtended and once in the processor's long double, and
// compares the results exactly. Operands start as SoftExtended values or decimal text; native()
// carries a soft value over to long double, and the two bitsOf() overloads bring both results to
// this common form. That works only where long double has a 64-bit significand, as in the x87
// format. The random tests use fixed seeds, so a failure can be repeated.
struct Bits {
    int kind;  // 0 zero, 1 finite, 2 infinite, 3 NaN, as SoftExtended::Kind
    bool negative;
    // For a finite value the top bit is set and the value is significand * 2^(exponent - 63), so
    // 1.0 has only bit 63 set and exponent 0. Other kinds hold zero in both fields.
    std::uint64_t significand;
    std::int32_t exponent;
    // Comparing fields is stricter than comparing numbers: +0 and -0 differ, while two NaNs are
    // equal.
    friend bool operator==(const Bits &, const Bits &) = default;
};

// Googletest finds this operator through the argument's namespace and prints operands and
// mismatches with it.
std::ostream &operator<<(std::ostream &os, const Bits &b)
{
    char text[80];
    std::snprintf(text, sizeof text, "%d %c%016llx p%d", b.kind, b.negative ? '-' : '+',
                  static_cast<unsigned long long>(b.significand), b.exponent);
    return os << text;
}

Bits bitsOf(long double v)
{
    if (std::isnan(v))
        return {3, false, 0, 0};  // a NaN's sign is not compared
    if (std::isinf(v))
        return {2, std::signbit(v) != 0, 0, 0};
    if (v == 0)
        return {0, std::signbit(v) != 0, 0, 0};
    int e = 0;
    // frexp gives a fraction from 0.5 up to 1, so scaling by 2^64 yields a whole number with the
    // top bit set, and the exponent drops by one. For 3.0: 0.75 * 2^2 becomes the top two bits and
    // exponent 1.
    const long double f = std::frexp(std::fabs(v), &e);
    return {1, std::signbit(v) != 0, static_cast<std::uint64_t>(std::ldexp(f, 64)), e - 1};
}

Bits bitsOf(const SoftExtended &v)
{
    // The cast relies on SoftExtended::Kind having the order listed at Bits::kind.
    const int kind = static_cast<int>(v.kind());
    return {kind, kind != 3 && v.negative(), v.significand(), v.exponent()};
}

long double native(const SoftExtended &v)
{
    switch (v.kind()) {
    case SoftExtended::Kind::Zero: return v.negative() ? -0.0L : 0.0L;
    case SoftExtended::Kind::Infinite: return v.negative() ? -INFINITY : INFINITY;
    case SoftExtended::Kind::NaN: return NAN;
    default: break;
    }
    // Exact, because a 64-bit significand fits a long double without rounding and the scaling
    // changes only the exponent.
    const long double m = std::ldexp(static_cast<long double>(v.significand()), v.exponent() - 63);
    return v.negative() ? -m : m;
}

// Operands that stress rounding: significands with long runs of ones or
// zeros, a few random bits, or fully random; exponents close together or far
// apart; either sign.
SoftExtended randomOperand(std::mt19937_64 &rng)
{
    const auto pick = rng() % 8;
    std::uint64_t s;
    switch (pick) {
    // The shift stops at 63, so the top bit stays set, as a finite significand needs.
    case 0: s = ~std::uint64_t{0} << (rng() % 64); break;              // ones then zeros
    case 1: s = (std::uint64_t{1} << 63) | (rng() % 8); break;         // just above a power of two
    case 2: s = ~std::uint64_t{0} - (rng() % 8); break;                // just below the next
    case 3: s = (std::uint64_t{1} << 63) | (std::uint64_t{1} << (rng() % 63)); break;
    default: s = rng() | (std::uint64_t{1} << 63); break;
    }
    // One operand in four may have an exponent from -200 to 200, the rest from -8 to 8. Beyond a
    // gap of about 64 the smaller operand of a sum matters only for rounding.
    const int spread = rng() % 4 == 0 ? 200 : 8;
    const auto exponent = static_cast<std::int32_t>(rng() % (2 * spread + 1)) - spread;
    return SoftExtended::fromParts(SoftExtended::Kind::Finite, rng() % 2, s, exponent);
}

TEST(SoftExtended, arithmeticIsTheX87UnitsBitForBit)
{
    // The expected values come from the processor, so its rounding mode must be the one
    // SoftExtended implements.
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    std::mt19937_64 rng(2026);
    for (int i = 0; i < 1'000'000; ++i) {
        SoftExtended a = randomOperand(rng), b = randomOperand(rng);
        // With similar exponents the added term is below half a unit in the last place, so b
        // becomes exactly -a and the sum is zero. If b's exponent is well above a's, some low bits
        // survive.
        if (i % 5 == 0)
            b = -a + b.scaledByPowerOf2(-70);  // near cancellation
        const long double x = native(a), y = native(b);
        ASSERT_EQ(bitsOf(a + b), bitsOf(x + y)) << bitsOf(a) << " + " << bitsOf(b);
        ASSERT_EQ(bitsOf(a - b), bitsOf(x - y)) << bitsOf(a) << " - " << bitsOf(b);
        ASSERT_EQ(bitsOf(a * b), bitsOf(x * y)) << bitsOf(a) << " * " << bitsOf(b);
        ASSERT_EQ(bitsOf(a / b), bitsOf(x / y)) << bitsOf(a) << " / " << bitsOf(b);
        ASSERT_EQ(a < b, x < y);
        ASSERT_EQ(a == b, x == y);
        // Cancels a's exponent and sets a new one from -3 to 66, covering values that round to
        // zero, ties, and numbers too large to have a fraction.
        const SoftExtended small = a.scaledByPowerOf2(-a.exponent() + static_cast<int>(rng() % 70) - 3);
        ASSERT_EQ(bitsOf(small.roundedToIntegerEven()), bitsOf(std::nearbyint(native(small)))) << bitsOf(small);
    }
}

TEST(SoftExtended, specialValuesFollowIeee)
{
    const SoftExtended zero, one(1), inf = SoftExtended::fromDecimal("inf"), nan = SoftExtended::fromDecimal("nan");
    const long double values[] = {0.0L, -0.0L, 1.0L, -3.0L, INFINITY, -INFINITY, NAN};
    // Must keep the order of values[], since both arrays share an index.
    const SoftExtended soft[] = {zero, -zero, one, SoftExtended(-3), inf, -inf, nan};
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j) {
            const long double x = values[i], y = values[j];
            const SoftExtended &a = soft[i], &b = soft[j];
            EXPECT_EQ(bitsOf(a + b), bitsOf(x + y)) << i << " + " << j;
            EXPECT_EQ(bitsOf(a - b), bitsOf(x - y)) << i << " - " << j;
            EXPECT_EQ(bitsOf(a * b), bitsOf(x * y)) << i << " * " << j;
            EXPECT_EQ(bitsOf(a / b), bitsOf(x / y)) << i << " / " << j;
            EXPECT_EQ(a < b, x < y) << i << " < " << j;
            // Checked besides < because both are false when either side is NaN, so >= cannot be
            // the negation of <.
            EXPECT_EQ(a >= b, x >= y) << i << " >= " << j;
            EXPECT_EQ(a == b, x == y) << i << " == " << j;
        }
    }
}

TEST(SoftExtended, integersConvertExactly)
{
    // (1LL << 62) + 1 would lose its last bit in a double, and the magnitude of LLONG_MIN does not
    // fit in a long long.
    for (long long v : {0LL, 1LL, -1LL, 1188000LL, (1LL << 62) + 1, LLONG_MAX, LLONG_MIN})
        EXPECT_EQ(bitsOf(SoftExtended(v)), bitsOf(static_cast<long double>(v))) << v;
    EXPECT_EQ(SoftExtended(999'999'999'999'999'999LL).toUInt64(), 999'999'999'999'999'999ULL);
}

TEST(SoftExtended, decimalTextIsRoundedOnceLikeStrtold)
{
    // Includes the largest finite long double, where rounding up would give infinity, and
    // hexadecimal forms.
    const char *fixed[] = {"0.04", "0.06", "1e-30", "-2.5e30", "999999999999999900000.0", "0.1",
                           "1.18973149535723176502e4932", "22813.125",
                           "0x8.b7ep-3", "-0x1p-16000", "123456789012345678901234567890"};
    for (const char *text : fixed)
        EXPECT_EQ(bitsOf(SoftExtended::fromDecimal(text)), bitsOf(std::strtold(text, nullptr))) << text;

    std::mt19937_64 rng(5);
    for (int i = 0; i < 20'000; ++i) {
        std::string text = std::to_string(rng() % 1'000'000'000'000ULL);
        // Up to 32 digits in all, more than 64 bits hold, so rounding the digits before scaling
        // them would round twice.
        if (rng() % 2)
            text += std::to_string(rng());
        // The offset from the end is below the length, so at least one digit stays before the
        // point.
        text.insert(text.size() - rng() % text.size(), ".");
        text += "e" + std::to_string(static_cast<int>(rng() % 1200) - 600);
        ASSERT_EQ(bitsOf(SoftExtended::fromDecimal(text.c_str())), bitsOf(std::strtold(text.c_str(), nullptr))) << text;
    }
}

}  // namespace
