// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pieces every MPFR reference of the core's tests shares: a 64-bit MPFR
// number, its bits in the form Decompose gives, and their text for a message.

#include "estimate/extended.h"

#include <mpfr.h>

#include <cstdint>
#include <sstream>
#include <string>

class Mp {
public:
    Mp() { mpfr_init2(v, 64); mpfr_set_zero(v, 1); }
    ~Mp() { mpfr_clear(v); }
    Mp(const Mp &) = delete;
    Mp &operator=(const Mp &) = delete;
    mpfr_t v;
};

inline estimate::ExtendedBits bitsOf(const mpfr_t x)
{
    using estimate::ExtendedBits;
    ExtendedBits b;
    b.negative = mpfr_signbit(x);
    if (mpfr_nan_p(x)) {
        b.kind = ExtendedBits::Kind::NaN;
    } else if (mpfr_inf_p(x)) {
        b.kind = ExtendedBits::Kind::Infinite;
    } else if (!mpfr_zero_p(x)) {
        b.kind = ExtendedBits::Kind::Finite;
        const mpfr_exp_t e = mpfr_get_exp(x);  // x = 0.1... * 2^e
        Mp t;
        mpfr_abs(t.v, x, MPFR_RNDN);
        mpfr_mul_2si(t.v, t.v, 64 - e, MPFR_RNDN);  // an integer in [2^63, 2^64), exact
        b.significand = mpfr_get_uj(t.v, MPFR_RNDN);
        b.exponent = static_cast<std::int32_t>(e - 1);
    }
    return b;
}

inline std::string describe(const estimate::ExtendedBits &b)
{
    std::ostringstream o;
    o << (b.negative ? "-" : "+") << "0x" << std::hex << b.significand << std::dec << "p" << b.exponent
      << " kind " << static_cast<int>(b.kind);
    return o.str();
}

// A whole number of up to 63 bits, exactly, where long has 32 (32-bit ARM):
// the high half shifted, then the low half added.
inline void setWhole(mpfr_t out, std::int64_t v)
{
    const std::int64_t high = v / 4294967296;  // truncated: v = high * 2^32 + low with low of v's sign
    const std::int64_t low = v - high * 4294967296;
    mpfr_set_si(out, static_cast<long>(high), MPFR_RNDN);
    mpfr_mul_2ui(out, out, 32, MPFR_RNDN);
    Mp part;
    mpfr_set_d(part.v, static_cast<double>(low), MPFR_RNDN);  // |low| < 2^32: exact
    mpfr_add(out, out, part.v, MPFR_RNDN);
}

// (percent / 100) + 1, each operation rounded: the growth factors.
// tenths / 1000 + 1, each step rounded: a rate with one decimal.
inline void growthTenths(Mp &out, long tenths)
{
    mpfr_set_si(out.v, tenths, MPFR_RNDN);
    mpfr_div_ui(out.v, out.v, 1000, MPFR_RNDN);
    mpfr_add_ui(out.v, out.v, 1, MPFR_RNDN);
}

inline void growth(Mp &out, long percent)
{
    mpfr_set_si(out.v, percent, MPFR_RNDN);
    mpfr_div_ui(out.v, out.v, 100, MPFR_RNDN);
    mpfr_add_ui(out.v, out.v, 1, MPFR_RNDN);
}
