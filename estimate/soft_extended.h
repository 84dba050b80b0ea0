// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// SoftExtended: the x87 extended format's arithmetic in portable integer code,
// for targets that have neither an 80-bit long double nor MPFR (WebAssembly).
// A 64-bit significand with its leading bit set, every + - * / rounded once to
// nearest, ties to even, exactly as the x87 unit at 64-bit precision rounds.
//
// Written by hand because MPFR is not packaged for WebAssembly and the core
// needs only these few operations; the whole type is about two hundred lines
// a reader can check against the x87 unit, which its tests do operation by
// operation. Like the MPFR type, the exponent is not limited to the 80-bit
// format's range (no overflow to infinity, no subnormals); no amount of this
// program comes near those edges. Needs a compiler with unsigned __int128.

#include <cstdint>

namespace estimate {

class SoftExtended {
public:
    enum class Kind : std::uint8_t { Zero, Finite, Infinite, NaN };

    constexpr SoftExtended() noexcept = default;  // +0
    SoftExtended(int v) noexcept : SoftExtended(static_cast<long long>(v)) {}
    SoftExtended(long long v) noexcept;  // exact

    // value = (-1)^negative * significand * 2^(exponent - 63); a Finite
    // significand must have its leading bit set.
    static SoftExtended fromParts(Kind kind, bool negative, std::uint64_t significand, std::int32_t exponent) noexcept;

    // The nearest value to a decimal text ("0.04", "-2.5e30"), rounded once; the
    // exact value of a hexadecimal one of at most 64 significant bits
    // ("0x8.b7ep-3"); "inf", "nan". Anything else gives NaN.
    static SoftExtended fromDecimal(const char *text) noexcept;

    friend SoftExtended operator+(const SoftExtended &a, const SoftExtended &b) noexcept;
    friend SoftExtended operator-(const SoftExtended &a, const SoftExtended &b) noexcept { return a + -b; }
    friend SoftExtended operator*(const SoftExtended &a, const SoftExtended &b) noexcept;
    friend SoftExtended operator/(const SoftExtended &a, const SoftExtended &b) noexcept;
    SoftExtended &operator+=(const SoftExtended &b) noexcept { return *this = *this + b; }
    SoftExtended &operator*=(const SoftExtended &b) noexcept { return *this = *this * b; }
    SoftExtended operator-() const noexcept
    {
        SoftExtended r = *this;
        r.m_negative = !r.m_negative;
        return r;
    }

    friend bool operator==(const SoftExtended &a, const SoftExtended &b) noexcept;
    friend bool operator<(const SoftExtended &a, const SoftExtended &b) noexcept;
    friend bool operator>=(const SoftExtended &a, const SoftExtended &b) noexcept
    {
        return a.m_kind != Kind::NaN && b.m_kind != Kind::NaN && !(a < b);
    }

    Kind kind() const noexcept { return m_kind; }
    bool negative() const noexcept { return m_negative; }
    std::uint64_t significand() const noexcept { return m_significand; }
    std::int32_t exponent() const noexcept { return m_exponent; }

    SoftExtended abs() const noexcept
    {
        SoftExtended r = *this;
        r.m_negative = false;
        return r;
    }
    SoftExtended scaledByPowerOf2(int n) const noexcept;  // exact
    SoftExtended roundedToIntegerEven() const noexcept;
    std::uint64_t toUInt64() const noexcept;  // of a non-negative integer below 2^64

private:
    std::uint64_t m_significand = 0;
    std::int32_t m_exponent = 0;
    Kind m_kind = Kind::Zero;
    bool m_negative = false;
};

}  // namespace estimate
