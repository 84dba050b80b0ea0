// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Amounts in the prices of the calculation year: by hand on a short ledger,
// against the nominal ones at no inflation, against the ledger's last row, and
// against an MPFR reference at a 64-bit significand in the stated order.

#include "estimate/ledger.h"
#include "random_inputs.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <random>
#include <string>

namespace {

// The rules in force in 2026, from the rules table.
const estimate::EstimateRules kRules2026 = estimate::RulesFor(2026).Estimate();

using estimate::Decompose;
using estimate::EstimateInputs;

std::string text(const estimate::Extended &v) { return estimate::FormatAmount(v, U','); }

// A man born 1967 at 2025: two years to 2027. Contributions 10800 and
// 180000 x 1,08 x 6 % = 11664; liabilities 15000 x 1,08 + 10800 = 27000, then
// 27000 x 1,08 + 11664 = 40824; sums 25800, 37464. At 4 % inflation the second
// year's prices are 1,04 times the first's: 37464 / 1,04 = 36023,08,
// 40824 / 1,04 = 39253,85, / 228 = 172,17.
TEST(TodaysMoney, shortLedgerWorkedByHand)
{
    EstimateInputs in;
    in.CurrentYear = 2025;
    const auto ledger = estimate::ComputeLedger(in);
    ASSERT_EQ(ledger.Rows.size(), 2u);
    EXPECT_EQ(text(ledger.Rows[0].PriceLevel), "1,00");
    EXPECT_EQ(text(ledger.Rows[0].RealLiability), "27000,00");
    EXPECT_EQ(text(ledger.Rows[1].PriceLevel), "1,04");
    EXPECT_EQ(text(ledger.Rows[1].RealSumPayment), "36023,08");
    EXPECT_EQ(text(ledger.Rows[1].RealLiability), "39253,85");
    const auto real = estimate::ComputeEstimateInTodaysMoney(in);
    EXPECT_EQ(text(real.SumPayment), "36023,08");
    EXPECT_EQ(text(real.Liability), "39253,85");
    EXPECT_EQ(text(real.Pension), "172,17");
}

// Nothing projected (the retirement year reached): nothing divided.
TEST(TodaysMoney, nothingProjectedIsNotDivided)
{
    EstimateInputs in;
    in.CurrentYear = 2030;
    in.Inflation = 50;
    const auto nominal = estimate::ComputeEstimate(in);
    const auto real = estimate::ComputeEstimateInTodaysMoney(in);
    EXPECT_EQ(Decompose(real.Liability), Decompose(nominal.Liability));
    EXPECT_EQ(Decompose(real.Pension), Decompose(nominal.Pension));
}

// At no inflation every real amount is its nominal one, bit for bit; at any,
// the results are the ledger's last real row, and the ledger's and the
// estimate's real results agree.
TEST(TodaysMoney, agreesWithNominalAndWithTheLedger)
{
    std::mt19937_64 rng(4);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        EstimateInputs in = randomInputs(rng);
        in.CurrentYear = std::uniform_int_distribution<int>(1990, 2070)(rng);
        const bool none = i % 4 == 0;
        in.Inflation = none ? 0 : std::uniform_int_distribution<int>(1, 99)(rng);
        for (const auto &rules : {estimate::EstimateRules{}, kRules2026}) {
            const auto ledger = estimate::ComputeLedger(in, rules);
            const auto real = estimate::ComputeEstimateInTodaysMoney(in, rules);
            bool ok = Decompose(real.SumPayment) == Decompose(ledger.RealResult.SumPayment) &&
                      Decompose(real.Liability) == Decompose(ledger.RealResult.Liability) &&
                      Decompose(real.Pension) == Decompose(ledger.RealResult.Pension);
            if (!ledger.Rows.empty())
                ok = ok && Decompose(real.Liability) == Decompose(ledger.Rows.back().RealLiability) &&
                     Decompose(real.SumPayment) == Decompose(ledger.Rows.back().RealSumPayment);
            if (none) {
                ok = ok && Decompose(real.SumPayment) == Decompose(ledger.Result.SumPayment) &&
                     Decompose(real.Liability) == Decompose(ledger.Result.Liability) &&
                     Decompose(real.Pension) == Decompose(ledger.Result.Pension);
                for (const auto &row : ledger.Rows)
                    ok = ok && Decompose(row.RealLiability) == Decompose(row.Liability) &&
                         Decompose(row.RealSumPayment) == Decompose(row.SumPayment);
            }
            if (!ok) {
                ++failures;
                ADD_FAILURE() << "input #" << i << ", born " << in.BirthYear << ", year " << in.CurrentYear
                              << ", inflation " << in.Inflation;
            }
        }
    }
}

struct Mp {
    Mp() { mpfr_init2(v, 64); }
    ~Mp() { mpfr_clear(v); }
    Mp(const Mp &) = delete;
    Mp &operator=(const Mp &) = delete;
    mpfr_t v;
};

// The real results written here directly on MPFR, from the nominal totals the
// core's own tests prove: d multiplied up year by year, then each division.
TEST(TodaysMoney, bitIdenticalToMpfrOnRandomInputs)
{
    const mpfr_rnd_t rn = MPFR_RNDN;
    std::mt19937_64 rng(2027);
    int failures = 0;
    for (int i = 0; i < 50000 && failures < 5; ++i) {
        EstimateInputs in = randomInputs(rng);
        in.Inflation = std::uniform_int_distribution<int>(estimate::range::Inflation.min,
                                                          estimate::range::Inflation.max)(rng);
        const auto nominal = estimate::ComputeEstimate(in);
        const auto got = estimate::ComputeEstimateInTodaysMoney(in);
        const long long years = estimate::RetirementYear(in) - in.CurrentYear;

        Mp g, d, sum, liability, pension, part;
        mpfr_set_si(g.v, in.Inflation, rn);
        mpfr_div_ui(g.v, g.v, 100, rn);
        mpfr_add_ui(g.v, g.v, 1, rn);
        mpfr_set_ui(d.v, 1, rn);
        for (long long y = 1; y < years; ++y)
            mpfr_mul(d.v, d.v, g.v, rn);
        // The nominal totals, exactly as bits (both types are 64-bit significands).
        for (auto [from, to] : {std::pair{&nominal.SumPayment, &sum}, std::pair{&nominal.Liability, &liability}}) {
            const auto b = Decompose(*from);
            mpfr_set_uj_2exp(to->v, b.significand, b.exponent - 63, rn);
            if (b.kind == estimate::ExtendedBits::Kind::Zero)
                mpfr_set_zero(to->v, 1);
            if (years > 0)
                mpfr_div(to->v, to->v, d.v, rn);
        }
        mpfr_div_ui(pension.v, liability.v, estimate::kPayoutMonths, rn);

        const auto same = [&part](const estimate::Extended &x, const mpfr_t want) {
            const auto b = Decompose(x);
            mpfr_set_uj_2exp(part.v, b.significand, b.exponent - 63, MPFR_RNDN);
            if (b.kind == estimate::ExtendedBits::Kind::Zero)
                mpfr_set_zero(part.v, 1);
            return b.kind != estimate::ExtendedBits::Kind::NaN && b.kind != estimate::ExtendedBits::Kind::Infinite &&
                   mpfr_equal_p(part.v, want);
        };
        if (!same(got.SumPayment, sum.v) || !same(got.Liability, liability.v) || !same(got.Pension, pension.v)) {
            ++failures;
            ADD_FAILURE() << "input #" << i << ", born " << in.BirthYear << (in.IsMale ? " man" : " woman")
                          << ", year " << in.CurrentYear << ", yield " << in.Yield << ", inflation " << in.Inflation;
        }
    }
}

}  // namespace
