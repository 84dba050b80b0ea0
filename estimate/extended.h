// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Extended: the 80-bit x87 extended format (64-bit significand, 15-bit exponent),
// every operation rounded once to nearest, ties to even.
//
// On x86 with GCC or Clang this is `long double` itself. Elsewhere (or with the
// CMake option ESTIMATE_SOFT_EXTENDED) it is a small value type over MPFR at a
// 64-bit precision: MPFR rounds every operation correctly by construction, is
// packaged on every platform we care about, and is already what the tests use as
// the reference, so no second numeric library enters the project. Where MPFR
// can't be had (WebAssembly), ESTIMATE_SOFT_FLOAT=builtin selects SoftExtended,
// the same arithmetic in a few integer routines (estimate/soft_extended.h).
//
// The two types give bit-identical results inside the exponent range of the
// 80-bit format; the software type does not emulate overflow to infinity or
// subnormals at its edges, which no amount of this program comes near.

#include "estimate/config.h"

#include <cstdint>
#include <limits>

#if ESTIMATE_SOFT_EXTENDED_BUILTIN
#include "estimate/soft_extended.h"
#elif ESTIMATE_SOFT_EXTENDED
#include <mpfr.h>
#endif

namespace estimate {

#if ESTIMATE_SOFT_EXTENDED_BUILTIN

using Extended = SoftExtended;

#elif ESTIMATE_SOFT_EXTENDED

class Extended {
public:
    Extended() noexcept { init(); }  // +0
    Extended(int v) noexcept : Extended(static_cast<long long>(v)) {}
    Extended(long long v) noexcept { init(); mpfr_set_sj(m_value, v, MPFR_RNDN); }  // exact: |v| < 2^63
#if ESTIMATE_NATIVE_LONG_DOUBLE_IS_X87
    // Exact both ways where long double is the 80-bit format.
    explicit Extended(long double v) noexcept { init(); mpfr_set_ld(m_value, v, MPFR_RNDN); }
    explicit operator long double() const noexcept { return mpfr_get_ld(m_value, MPFR_RNDN); }
#endif
    // A copy at the same precision is exact: the limbs and the kind, through
    // the custom interface's macros rather than a call into the library per
    // copy (the ledger copies far more values than it computes).
    Extended(const Extended &o) noexcept { copyFrom(o); }
    Extended(Extended &&o) noexcept { copyFrom(o); }
    Extended &operator=(const Extended &o) noexcept { copyFrom(o); return *this; }

    // The nearest value to a decimal literal, rounded once.
    static Extended fromDecimal(const char *text) noexcept
    {
        Extended r;
        mpfr_set_str(r.m_value, text, 10, MPFR_RNDN);
        return r;
    }

    friend Extended operator+(const Extended &a, const Extended &b) noexcept { return op(mpfr_add, a, b); }
    friend Extended operator-(const Extended &a, const Extended &b) noexcept { return op(mpfr_sub, a, b); }
    friend Extended operator*(const Extended &a, const Extended &b) noexcept { return op(mpfr_mul, a, b); }
    friend Extended operator/(const Extended &a, const Extended &b) noexcept { return op(mpfr_div, a, b); }
    Extended &operator+=(const Extended &b) noexcept { mpfr_add(m_value, m_value, b.m_value, MPFR_RNDN); return *this; }
    Extended &operator*=(const Extended &b) noexcept { mpfr_mul(m_value, m_value, b.m_value, MPFR_RNDN); return *this; }
    Extended operator-() const noexcept { Extended r; mpfr_neg(r.m_value, m_value, MPFR_RNDN); return r; }

    friend bool operator==(const Extended &a, const Extended &b) noexcept { return mpfr_equal_p(a.m_value, b.m_value); }
    friend bool operator<(const Extended &a, const Extended &b) noexcept { return mpfr_less_p(a.m_value, b.m_value); }
    friend bool operator>=(const Extended &a, const Extended &b) noexcept { return mpfr_greaterequal_p(a.m_value, b.m_value); }

    mpfr_srcptr get() const noexcept { return m_value; }
    mpfr_ptr get() noexcept { return m_value; }

private:
    static constexpr int kBits = 64;
    static constexpr int kLimbs = (kBits + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;

    // The significand lives inside the object: no allocation per value.
    void init() noexcept { mpfr_custom_init(m_limbs, kBits); mpfr_custom_init_set(m_value, MPFR_ZERO_KIND, 0, kBits, m_limbs); }

    void copyFrom(const Extended &o) noexcept
    {
        if (mpfr_nan_p(o.m_value)) {  // its sign is not in its kind
            init();
            mpfr_set(m_value, o.m_value, MPFR_RNDN);
            return;
        }
        for (int i = 0; i < kLimbs; ++i)
            m_limbs[i] = o.m_limbs[i];
        mpfr_custom_init_set(m_value, mpfr_custom_get_kind(o.m_value), mpfr_custom_get_exp(o.m_value), kBits, m_limbs);
    }

    // A result about to be overwritten needs no value of its own.
    struct Uninitialised {};
    explicit Extended(Uninitialised) noexcept { init(); }

    template <typename F>
    static Extended op(F f, const Extended &a, const Extended &b) noexcept
    {
        Extended r{Uninitialised{}};
        f(r.m_value, a.m_value, b.m_value, MPFR_RNDN);
        return r;
    }

    mp_limb_t m_limbs[kLimbs];
    mpfr_t m_value;
};

#else

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double is not the x87 80-bit format here; build with ESTIMATE_SOFT_EXTENDED");
using Extended = long double;

#endif

// An Extended taken apart: value = (-1)^negative * significand * 2^(exponent - 63),
// with the leading bit of a non-zero finite significand set. Lets tests and tools
// compare results bit for bit whichever type Extended is.
struct ExtendedBits {
    enum class Kind { Zero, Finite, Infinite, NaN };
    Kind kind = Kind::Zero;
    bool negative = false;
    std::uint64_t significand = 0;
    std::int32_t exponent = 0;

    friend bool operator==(const ExtendedBits &, const ExtendedBits &) = default;
};

ExtendedBits Decompose(const Extended &value);

// The Extended nearest to a decimal text ("1234.5", "-2.5e30"), rounded once,
// or the exact value of a hexadecimal one ("0x8.b7ep-3"); "inf" and "nan" too.
// Lets tables of values be written once for both types.
Extended ExtendedFromText(const char *text);

}  // namespace estimate
