// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// ComputeEstimate against a reference written here directly on MPFR at a 64-bit
// significand, round-to-nearest-even: the same steps, each rounded once, with no
// code shared with the library. Results must agree bit for bit.

#include "estimate/estimate.h"
#include "estimate/extended_ops.h"
#include "mpfr_reference.h"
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

// The rules in force in 2026, from the rules table.
const estimate::EstimateRules kRules2026 = estimate::RulesFor(2026).Estimate();

using estimate::EstimateInputs;
using estimate::ExtendedBits;
using ::describe;

struct Reference {
    ExtendedBits sum, liability, pension;
};

// newContributions false: every year grows only; months: the payout period.
Reference reference(const EstimateInputs &in, bool newContributions = true, unsigned months = 228)
{
    const mpfr_rnd_t rn = MPFR_RNDN;
    Mp m, k, s, sum, liability, pension, rate04, rate06, c;
    // A rate with one decimal where given, as tenths / 1000 + 1.
    if (in.YieldTenths)
        growthTenths(m, *in.YieldTenths);
    else
        growth(m, in.Yield);
    if (in.IndexationTenths)
        growthTenths(k, *in.IndexationTenths);
    else
        growth(k, in.SalaryIndexing);
    // A person's own units where given: roubles a month, and kopecks / 100.
    mpfr_set_si(s.v, (in.MonthlySalaryRoubles ? *in.MonthlySalaryRoubles : in.Salary * 1000L) * 12, rn);
    if (in.SavingsKopecks) {
        setWhole(sum.v, *in.SavingsKopecks);
        mpfr_div_ui(sum.v, sum.v, 100, rn);
    } else {
        mpfr_set_si(sum.v, in.SumPrimaryPayment * 1000, rn);
    }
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
    if (in.SavingsKopecks)
        o << ", savings " << *in.SavingsKopecks << " kopecks";
    if (in.MonthlySalaryRoubles)
        o << ", monthly salary " << *in.MonthlySalaryRoubles;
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
        const auto got = estimate::ComputeEstimate(in, kRules2026);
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

// A person's own units: savings with kopecks (divided by 100, one rounding)
// and the salary in roubles a month, under both rule sets.
TEST(AgainstMpfr, ownUnitsBitIdenticalOnRandomInputs)
{
    std::mt19937_64 rng(28);
    int failures = 0;
    for (int i = 0; i < 40000 && failures < 5; ++i) {
        EstimateInputs in = randomInputs(rng);
        randomOwnUnits(rng, in);
        const bool rules2026 = i % 2 != 0;
        const auto got = rules2026 ? estimate::ComputeEstimate(in, kRules2026) : estimate::ComputeEstimate(in);
        const Reference want = rules2026 ? reference(in, false, 270) : reference(in);
        const bool same = estimate::Decompose(got.SumPayment) == want.sum &&
                          estimate::Decompose(got.Liability) == want.liability &&
                          estimate::Decompose(got.Pension) == want.pension;
        if (!same) {
            ++failures;
            ADD_FAILURE() << "input #" << i << " (" << describe(in) << ")" << (rules2026 ? ", 2026 rules" : "");
        }
    }
}

// Rates with one decimal, as the command line, the page and the ledger take
// them: (tenths / 1000) + 1, under both rule sets.
TEST(AgainstMpfr, ratesWithTenthsBitIdenticalOnRandomInputs)
{
    std::mt19937_64 rng(75);
    int failures = 0;
    for (int i = 0; i < 40000 && failures < 5; ++i) {
        EstimateInputs in = randomInputs(rng);
        if (i % 2)
            randomOwnUnits(rng, in);
        in.IndexationTenths = uniformInt(rng, 10, 990);
        in.YieldTenths = uniformInt(rng, 10, 990);
        const bool rules2026 = i % 3 == 0;
        const auto got = rules2026 ? estimate::ComputeEstimate(in, kRules2026) : estimate::ComputeEstimate(in);
        const Reference want = rules2026 ? reference(in, false, 270) : reference(in);
        const bool same = estimate::Decompose(got.SumPayment) == want.sum &&
                          estimate::Decompose(got.Liability) == want.liability &&
                          estimate::Decompose(got.Pension) == want.pension;
        if (!same) {
            ++failures;
            ADD_FAILURE() << "input #" << i << " (" << describe(in) << "), indexation " << *in.IndexationTenths
                          << " and yield " << *in.YieldTenths << " tenths";
        }
    }
}

// A whole per cent in tenths is the same input, bit for bit.
TEST(AgainstMpfr, wholePercentInTenthsIsTheSameInput)
{
    std::mt19937_64 rng(76);
    for (int i = 0; i < 20000; ++i) {
        EstimateInputs in = randomInputs(rng);
        in.Inflation = uniformInt(rng, 0, 99);
        EstimateInputs tenths = in;
        tenths.IndexationTenths = in.SalaryIndexing * 10;
        tenths.YieldTenths = in.Yield * 10;
        tenths.InflationTenths = in.Inflation * 10;
        const auto a = estimate::ComputeAnswers(in), b = estimate::ComputeAnswers(tenths);
        for (const auto &[x, y] : {std::pair{&a.Nominal, &b.Nominal}, std::pair{&a.Real, &b.Real}}) {
            ASSERT_EQ(estimate::Decompose(x->SumPayment), estimate::Decompose(y->SumPayment)) << i;
            ASSERT_EQ(estimate::Decompose(x->Liability), estimate::Decompose(y->Liability)) << i;
            ASSERT_EQ(estimate::Decompose(x->Pension), estimate::Decompose(y->Pension)) << i;
        }
        ASSERT_EQ(estimate::Decompose(a.Payout.Threshold), estimate::Decompose(b.Payout.Threshold)) << i;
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
