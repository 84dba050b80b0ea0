// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The few operations beyond + - * / that the projection and the amount's text
// need, for both kinds of Extended. Internal to the estimate library.

#include "estimate/extended.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace estimate::detail {

#if ESTIMATE_SOFT_EXTENDED_BUILTIN

inline Extended fromInt(std::int64_t v) { return Extended(static_cast<long long>(v)); }
inline bool isNaN(const Extended &v) { return v.kind() == Extended::Kind::NaN; }
inline bool isInf(const Extended &v) { return v.kind() == Extended::Kind::Infinite; }
inline bool isZero(const Extended &v) { return v.kind() == Extended::Kind::Zero; }
inline bool isNegative(const Extended &v) { return v.negative(); }
inline Extended abs(const Extended &v) { return v.abs(); }
inline int binaryExponent(const Extended &v) { return v.exponent(); }
inline Extended scaleByPowerOf2(const Extended &v, int n) { return v.scaledByPowerOf2(n); }
inline Extended roundToIntegerEven(const Extended &v) { return v.roundedToIntegerEven(); }
inline std::uint64_t toUInt64(const Extended &v) { return v.toUInt64(); }

// Nothing to set: the rounding is the type's own.
struct FpuGuard {};

#elif ESTIMATE_SOFT_EXTENDED

inline Extended fromInt(std::int64_t v) { return Extended(static_cast<long long>(v)); }
inline bool isNaN(const Extended &v) { return mpfr_nan_p(v.get()); }
inline bool isInf(const Extended &v) { return mpfr_inf_p(v.get()); }
inline bool isZero(const Extended &v) { return mpfr_zero_p(v.get()); }
inline bool isNegative(const Extended &v) { return mpfr_signbit(v.get()); }
inline Extended abs(const Extended &v) { Extended r; mpfr_abs(r.get(), v.get(), MPFR_RNDN); return r; }
// 2^e <= |v| < 2^(e+1); v finite and non-zero.
inline int binaryExponent(const Extended &v) { return static_cast<int>(mpfr_get_exp(v.get())) - 1; }
inline Extended scaleByPowerOf2(const Extended &v, int n) { Extended r; mpfr_mul_2si(r.get(), v.get(), n, MPFR_RNDN); return r; }
inline Extended roundToIntegerEven(const Extended &v) { Extended r; mpfr_rint(r.get(), v.get(), MPFR_RNDN); return r; }
inline std::uint64_t toUInt64(const Extended &v) { return mpfr_get_uj(v.get(), MPFR_RNDN); }

// Nothing to set: MPFR's rounding is per call.
struct FpuGuard {};

#else

inline Extended fromInt(std::int64_t v) { return static_cast<Extended>(v); }
inline bool isNaN(Extended v) { return std::isnan(v); }
inline bool isInf(Extended v) { return std::isinf(v); }
inline bool isZero(Extended v) { return v == 0; }
inline bool isNegative(Extended v) { return std::signbit(v); }
inline Extended abs(Extended v) { return std::fabs(v); }
// 2^e <= |v| < 2^(e+1); v finite and non-zero. Read from the format's fields,
// as ilogb would, without the library call.
inline int binaryExponent(Extended v)
{
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &v, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&v) + sizeof significand, sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    return biased ? biased - 16383 : -16382 - __builtin_clzll(significand);  // subnormals
}
inline Extended scaleByPowerOf2(Extended v, int n) { return std::scalbn(v, n); }
// Under FpuGuard (round-to-nearest at 64-bit precision): below 2^63, adding
// 2^63 leaves no bit below the units, so the sum is |v| rounded to an
// integer, ties to even, and taking 2^63 away again is exact; from 2^63 on
// every value is an integer. What nearbyint gives, without its saving and
// restoring the environment.
inline Extended roundToIntegerEven(Extended v)
{
    constexpr Extended kTwoTo63 = 9223372036854775808.0L;
    const Extended magnitude = std::fabs(v);
    if (!(magnitude < kTwoTo63))
        return v;  // an integer already, an infinity or NaN
    const Extended rounded = (magnitude + kTwoTo63) - kTwoTo63;
    return std::signbit(v) ? -rounded : rounded;
}
inline std::uint64_t toUInt64(Extended v) { return static_cast<std::uint64_t>(v); }

// Puts the x87 unit at 64-bit precision and round-to-nearest for the scope, and
// restores the caller's setting. A host (or a plug-in loaded into it) may have
// lowered the precision to double, which would change shown cents.
class FpuGuard {
public:
    FpuGuard() noexcept
    {
#if defined(__i386__) || defined(__x86_64__)
        __asm__ volatile("fnstcw %0" : "=m"(m_saved));
        const std::uint16_t wanted = (m_saved & ~kPrecisionAndRounding) | kExtendedNearest;
        if (wanted != m_saved)
            __asm__ volatile("fldcw %0" : : "m"(wanted));
#endif
    }
    ~FpuGuard()
    {
#if defined(__i386__) || defined(__x86_64__)
        std::uint16_t now;
        __asm__ volatile("fnstcw %0" : "=m"(now));
        if (now != m_saved)
            __asm__ volatile("fldcw %0" : : "m"(m_saved));
#endif
    }
    FpuGuard(const FpuGuard &) = delete;
    FpuGuard &operator=(const FpuGuard &) = delete;

private:
    static constexpr std::uint16_t kPrecisionAndRounding = 0x0F00;  // PC bits 8-9, RC bits 10-11
    static constexpr std::uint16_t kExtendedNearest = 0x0300;       // PC = 64-bit, RC = nearest
    std::uint16_t m_saved = 0;
};

#endif

// 10^n for n >= 0, by one rule on both kinds of Extended. Up to 10^27 the power
// is exact (5^27 < 2^64). Beyond, 10^n = 10^27 * 10^(n-27), the product rounded
// to nearest-even, so 10^n carries floor((n-1)/27) roundings:
//   10^60 = round(10^27 * round(10^27 * 10^6)).
// The amount's text divides by 10^(E-18) for an amount of about 10^E, so from
// 10^46 on its eighteen digits, and so its long form, follow from this rule and
// not from the correctly rounded power.
Extended powerOfTen(int n);

}  // namespace estimate::detail
