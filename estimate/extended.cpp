// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/extended.h"

#include "estimate/extended_ops.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace estimate {

namespace detail {

Extended powerOfTen(int n)
{
    static const std::array<Extended, 28> exact = [] {
        std::array<Extended, 28> t;
        std::int64_t five = 1;  // 5^27 < 2^63
        for (int i = 0; i < 28; ++i) {
            t[i] = scaleByPowerOf2(fromInt(five), i);  // 10^i = 5^i * 2^i, both exact
            if (i < 27)
                five *= 5;
        }
        return t;
    }();
    if (n < 28)
        return exact[n];
    return exact[27] * powerOfTen(n - 27);
}

}  // namespace detail

ExtendedBits Decompose(const Extended &value)
{
    ExtendedBits bits;
#if ESTIMATE_SOFT_EXTENDED_BUILTIN
    bits.kind = static_cast<ExtendedBits::Kind>(value.kind());
    bits.negative = value.negative();
    bits.significand = value.significand();
    bits.exponent = value.exponent();
#elif ESTIMATE_SOFT_EXTENDED
    mpfr_srcptr m = value.get();
    bits.negative = mpfr_signbit(m);
    if (mpfr_nan_p(m)) {
        bits.kind = ExtendedBits::Kind::NaN;
    } else if (mpfr_inf_p(m)) {
        bits.kind = ExtendedBits::Kind::Infinite;
    } else if (!mpfr_zero_p(m)) {
        bits.kind = ExtendedBits::Kind::Finite;
        const auto *limbs = static_cast<const mp_limb_t *>(mpfr_custom_get_significand(m));
        // The most significant limb holds the leading bits; at 64 bits of precision
        // on a 32-bit limb machine the significand spans two limbs.
        if constexpr (GMP_NUMB_BITS == 64) {
            bits.significand = limbs[0];
        } else {
            bits.significand = (std::uint64_t{limbs[1]} << 32) | limbs[0];
        }
        bits.exponent = static_cast<std::int32_t>(mpfr_get_exp(m)) - 1;
    }
#else
    bits.negative = std::signbit(value);
    if (std::isnan(value)) {
        bits.kind = ExtendedBits::Kind::NaN;
    } else if (std::isinf(value)) {
        bits.kind = ExtendedBits::Kind::Infinite;
    } else if (value != 0) {
        bits.kind = ExtendedBits::Kind::Finite;
        int e = 0;
        // In [0.5, 1) and exact, subnormals normalised too.
        const long double fraction = std::frexp(std::fabs(value), &e);
        bits.significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
        bits.exponent = e - 1;
    }
#endif
    return bits;
}

Extended ExtendedFromText(const char *text)
{
#if ESTIMATE_SOFT_EXTENDED_BUILTIN
    return Extended::fromDecimal(text);
#elif ESTIMATE_SOFT_EXTENDED
    Extended value;
    mpfr_set_str(value.get(), text, 0, MPFR_RNDN);
    return value;
#else
    // glibc rounds correctly, decimal and hexadecimal alike.
    return std::strtold(text, nullptr);
#endif
}

}  // namespace estimate
