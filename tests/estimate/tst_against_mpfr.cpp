// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// ComputeEstimate against a reference written here directly on MPFR at a 64-bit
// significand, round-to-nearest-even: the same steps, each rounded once, with no
// code shared with the library. Results must agree bit for bit.

#include "estimate/estimate.h"
#include "estimate/extended_ops.h"
#include "random_inputs.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using estimate::EstimateInputs;
using estimate::ExtendedBits;

class Mp {
public:
    Mp() { mpfr_init2(v, 64); mpfr_set_zero(v, 1); }
    ~Mp() { mpfr_clear(v); }
    Mp(const Mp &) = delete;
    Mp &operator=(const Mp &) = delete;
    mpfr_t v;
};

ExtendedBits bitsOf(const mpfr_t x)
{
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

struct Reference {
    ExtendedBits sum, liability, pension;
};

// newContributions false: every year grows only; months: the payout period.
Reference reference(const EstimateInputs &in, bool newContributions = true, unsigned months = 228)
{
    const mpfr_rnd_t rn = MPFR_RNDN;
    Mp m, k, s, sum, liability, pension, rate04, rate06, c;
    mpfr_set_si(m.v, in.Yield, rn);
    mpfr_div_ui(m.v, m.v, 100, rn);
    mpfr_add_ui(m.v, m.v, 1, rn);
    mpfr_set_si(k.v, in.SalaryIndexing, rn);
    mpfr_div_ui(k.v, k.v, 100, rn);
    mpfr_add_ui(k.v, k.v, 1, rn);
    mpfr_set_si(s.v, in.Salary * 1000 * 12, rn);
    mpfr_set_si(sum.v, in.SumPrimaryPayment * 1000, rn);
    mpfr_set(liability.v, sum.v, rn);
    mpfr_set_str(rate04.v, "0.04", 10, rn);
    mpfr_set_str(rate06.v, "0.06", 10, rn);

    const int n = in.BirthYear + (in.IsMale ? 60 : 55) - in.CurrentYear;
    for (int t = 0; t < n; ++t) {
        if (newContributions && in.BirthYear >= 1967) {
            mpfr_mul(c.v, s.v, in.CurrentYear + t < 2008 ? rate04.v : rate06.v, rn);
            mpfr_add(sum.v, sum.v, c.v, rn);
            mpfr_mul(liability.v, liability.v, m.v, rn);
            mpfr_add(liability.v, liability.v, c.v, rn);
            mpfr_mul(s.v, s.v, k.v, rn);
        } else {
            mpfr_mul(liability.v, liability.v, m.v, rn);
        }
    }
    mpfr_div_ui(pension.v, liability.v, months, rn);
    return {bitsOf(sum.v), bitsOf(liability.v), bitsOf(pension.v)};
}

std::string describe(const EstimateInputs &in)
{
    std::ostringstream o;
    o << "born " << in.BirthYear << (in.IsMale ? " man" : " woman") << ", made " << in.SumPrimaryPayment
      << ", salary " << in.Salary << ", indexation " << in.SalaryIndexing << ", yield " << in.Yield
      << ", current year " << in.CurrentYear;
    return o.str();
}

std::string describe(const ExtendedBits &b)
{
    std::ostringstream o;
    o << (b.negative ? "-" : "+") << "0x" << std::hex << b.significand << std::dec << "p" << b.exponent
      << " kind " << static_cast<int>(b.kind);
    return o.str();
}

TEST(AgainstMpfr, bitIdenticalOnRandomInputsOverTheWholeRanges)
{
    constexpr std::uint64_t kSeed = 20261215;
    constexpr int kInputs = 100000;
    std::mt19937_64 rng(kSeed);

    int failures = 0, longestProjection = 0;
    for (int i = 0; i < kInputs && failures < 5; ++i) {
        const EstimateInputs in = randomInputs(rng);
        longestProjection = std::max(longestProjection, in.BirthYear + (in.IsMale ? 60 : 55) - in.CurrentYear);

        const auto got = estimate::ComputeEstimate(in);
        const Reference want = reference(in);
        const ExtendedBits gotBits[] = {estimate::Decompose(got.SumPayment), estimate::Decompose(got.Liability),
                                        estimate::Decompose(got.Pension)};
        const ExtendedBits wantBits[] = {want.sum, want.liability, want.pension};
        const char *names[] = {"SumPayment", "Liability", "Pension"};
        for (int f = 0; f < 3; ++f) {
            if (gotBits[f] != wantBits[f]) {
                ++failures;
                ADD_FAILURE() << "seed " << kSeed << ", input #" << i << " (" << describe(in) << "): " << names[f]
                              << " is " << describe(gotBits[f]) << ", MPFR says " << describe(wantBits[f]);
            }
        }
    }
    EXPECT_GE(longestProjection, 2000) << "the sample never reached the far past";
}

// The 2026 rules (no new contributions, 270 months) through the same core.
TEST(AgainstMpfr, rules2026BitIdenticalOnRandomInputs)
{
    std::mt19937_64 rng(2026);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        const EstimateInputs in = randomInputs(rng);
        const auto got = estimate::ComputeEstimate(in, estimate::kRules2026);
        const Reference want = reference(in, false, 270);
        const bool same = estimate::Decompose(got.SumPayment) == want.sum &&
                          estimate::Decompose(got.Liability) == want.liability &&
                          estimate::Decompose(got.Pension) == want.pension;
        if (!same) {
            ++failures;
            ADD_FAILURE() << "input #" << i << " (" << describe(in) << ")";
        }
    }
}

// The clock at the year 1 gives the longest projection the window can ask for.
TEST(AgainstMpfr, longestProjectionStaysFiniteAndExact)
{
    const EstimateInputs in{2005, true, 99, 99, 99, 99, 1};
    const auto got = estimate::ComputeEstimate(in);
    const Reference want = reference(in);
    EXPECT_EQ(estimate::Decompose(got.Liability), want.liability);
    EXPECT_EQ(estimate::Decompose(got.Liability).kind, ExtendedBits::Kind::Finite);
}

// The powers of ten that scale amounts for their text, rebuilt here from the
// stated rule, up to the largest power the 80-bit format holds (the text of the
// largest amount needs 10^4915).
TEST(PowerOfTen, followsTheStatedRuleBitForBit)
{
    Mp exact27, want;
    mpfr_ui_pow_ui(exact27.v, 10, 27, MPFR_RNDN);
    std::vector<ExtendedBits> rule;
    for (int n = 0; n <= 4932; ++n) {
        if (n < 28) {
            mpfr_ui_pow_ui(want.v, 10, n, MPFR_RNDN);  // exact at 64 bits
        } else {
            Mp lower;
            mpfr_set_prec(lower.v, 64);
            // rule[n - 27] is already rounded; rebuild it from its bits.
            const ExtendedBits &b = rule[n - 27];
            mpfr_set_uj_2exp(lower.v, b.significand, b.exponent - 63, MPFR_RNDN);
            mpfr_mul(want.v, exact27.v, lower.v, MPFR_RNDN);
        }
        rule.push_back(bitsOf(want.v));
        ASSERT_EQ(estimate::Decompose(estimate::detail::powerOfTen(n)), rule.back()) << "10^" << n;
    }
    // Not the correctly rounded power: the rule is what fixes the far digits.
    Mp correct;
    mpfr_ui_pow_ui(correct.v, 10, 4932, MPFR_RNDN);
    EXPECT_NE(bitsOf(correct.v), rule.back());
}

}  // namespace
