// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Keep the savings or move them into ПДС: short cases worked by hand, the
// move alone changing nothing of the sum, and an MPFR reference at a 64-bit
// significand in the stated order of operations.

#include "estimate/pds.h"
#include "estimate/pdstexts.h"
#include "mpfr_reference.h"
#include "estimate/extended_ops.h"
#include "random_inputs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using estimate::Decompose;
using estimate::EstimateInputs;
using estimate::PdsChoice;
using estimate::PdsInputs;

std::string text(const estimate::Extended &v) { return estimate::FormatAmount(v, U','); }

// Two years at 10 %: a man born 1966 at 2024, so P = 2026. 100 000 ₽ of savings.
EstimateInputs twoYears()
{
    EstimateInputs in;
    in.BirthYear = 1966;
    in.IsMale = true;
    in.CurrentYear = 2024;
    in.Yield = 10;
    in.Inflation = 0;
    in.SavingsKopecks = 10000000;
    return in;
}

// Worked by hand, savings moved, 3 000 ₽ a month (36 000 a year):
//   income 80 000 (1:1): B = 100000 x 1,1 + 36000 + 36000 = 182000, then
//     182000 x 1,1 + 72000 = 272200; K = 121000; income 272200 - 121000 - 72000 - 72000 = 7200
//   income 100 000 (1:2, 18 000): 164000, then 180400 + 54000 = 234400
//   income 200 000 (1:4, 9 000): 155000, then 170500 + 45000 = 215500
//   10 000 a month: 120 000 / 1 = 120 000, capped at 36 000: 266000, then
//     292600 + 156000 = 448600; income 448600 - 121000 - 240000 - 72000 = 15600
//   166 a month (1 992 a year, under 2 000): no co-financing: 110000 + 1992 = 111992,
//     then 123191,2 + 1992 = 125183,20
//   167 a month (2 004): co-financed 2 004: 114008, then 125408,8 + 4008 = 129416,80
// Refunds at 13 %: 36 000 x 13 / 100 = 4 680 a year; 1 992 x 13 / 100 = 258,96.
TEST(Pds, twoYearsWorkedByHand)
{
    struct Case {
        const char *name;
        std::int64_t monthly, income;
        const char *balance, *cofinancing, *investment, *refunds;
    };
    const Case cases[] = {
        {"1:1 up to 80 000", 3000, 80000, "272200,00", "72000,00", "7200,00", "9360,00"},
        {"1:2 up to 150 000", 3000, 100000, "234400,00", "36000,00", "5400,00", "9360,00"},
        {"1:4 above 150 000", 3000, 200000, "215500,00", "18000,00", "4500,00", "9360,00"},
        {"80 000 is still 1:1", 3000, 80000, "272200,00", "72000,00", "7200,00", "9360,00"},
        {"150 001 is 1:4", 3000, 150001, "215500,00", "18000,00", "4500,00", "9360,00"},
        {"cap of 36 000", 10000, 80000, "448600,00", "72000,00", "15600,00", "31200,00"},
        {"under the 2 000 floor", 166, 80000, "125183,20", "0,00", "199,20", "517,92"},
        {"at the floor", 167, 80000, "129416,80", "4008,00", "400,80", "521,04"},
    };
    for (const Case &c : cases) {
        const PdsInputs pds{c.monthly, c.income, 13, true};
        const auto comparison = estimate::ComparePds(twoYears(), pds);
        ASSERT_EQ(comparison.Years, 2) << c.name;
        const auto &moved = comparison.Chosen(pds);
        ASSERT_EQ(moved.choice.choice, PdsChoice::MoveAndContribute) << c.name;
        EXPECT_EQ(text(moved.Nominal.Account), c.balance) << c.name;
        EXPECT_EQ(text(moved.Nominal.MovedWithGrowth), "121000,00") << c.name;
        EXPECT_EQ(text(moved.Nominal.Own), text(estimate::detail::fromInt(c.monthly * 24))) << c.name;
        EXPECT_EQ(text(moved.Nominal.Cofinancing), c.cofinancing) << c.name;
        EXPECT_EQ(text(moved.Nominal.InvestmentIncome), c.investment) << c.name;
        EXPECT_EQ(text(moved.Nominal.Refunds), c.refunds) << c.name;
        EXPECT_EQ(text(moved.Nominal.Kept), "0,00") << c.name;
        EXPECT_EQ(Decompose(moved.Nominal.AccountPension), Decompose(moved.Nominal.Pension)) << c.name;
        EXPECT_EQ(comparison.FirstPayoutYear, 2026) << c.name;
        // Kept, no programme: the 2026 rules' savings.
        EXPECT_EQ(text(comparison.Columns[0].Nominal.Total), "121000,00") << c.name;
    }
}

// The deduction counts at most 400 000 ₽ of own contributions a year: 52 000 ₽
// back at 13 %, 60 000 ₽ at 15 %, 88 000 ₽ at 22 %.
TEST(Pds, refundsCappedAtTheDeductionLimit)
{
    for (const auto &[rate, yearly] : {std::pair{13, "104000,00"}, std::pair{15, "120000,00"}, std::pair{22, "176000,00"}}) {
        const auto c = estimate::ComparePds(twoYears(), PdsInputs{50000, 80000, rate, false});
        EXPECT_EQ(text(c.Columns[1].Nominal.Refunds), yearly) << rate;
    }
}

// Co-financing for the first ten years only: over twelve years, ten of them.
TEST(Pds, cofinancingTheTenthYearButNotTheEleventh)
{
    EstimateInputs in = twoYears();
    in.CurrentYear = 2014;  // twelve years to 2026
    const PdsInputs pds{3000, 80000, 13, false};
    const auto c = estimate::ComparePds(in, pds);
    ASSERT_EQ(c.Years, 12);
    EXPECT_EQ(text(c.Columns[1].Nominal.Cofinancing), "360000,00");
    EXPECT_EQ(c.FirstPayoutYear, 2026);  // 2014 + 15 is later than the retirement year
    const auto years = estimate::PdsBalances(in, pds);
    ASSERT_EQ(years.size(), 12u);
    const estimate::Extended m = estimate::detail::fromInt(10) / estimate::detail::fromInt(100) + estimate::detail::fromInt(1);
    const estimate::Extended own = estimate::detail::fromInt(36000);
    // The tenth year (t = 9) still brings 36 000, the eleventh none.
    EXPECT_EQ(text(years[9].Account - (years[8].Account * m + own)), "36000,00");
    EXPECT_EQ(Decompose(years[10].Account), Decompose(years[9].Account * m + own));
    EXPECT_EQ(years[11].Year, 2025);
}

// The move alone changes nothing of the sum: moving and paying nothing in ends
// with the kept savings, bit for bit, whatever the inputs.
TEST(Pds, movingAloneEndsWithTheKeptSavingsBitForBit)
{
    std::mt19937_64 rng(29);
    for (int i = 0; i < 20000; ++i) {
        EstimateInputs in = randomInputs(rng);
        randomOwnUnits(rng, in);
        in.Inflation = uniformInt(rng, 0, 99);
        const PdsInputs pds{uniformInt64(rng, 0, 9999999), uniformInt64(rng, 0, 999999999), 13, i % 2 == 0};
        const auto c = estimate::ComparePds(in, pds);
        const auto &keep = c.Columns[0], &moveOnly = c.Columns[3];
        ASSERT_EQ(Decompose(keep.Nominal.Total), Decompose(moveOnly.Nominal.Total)) << i;
        ASSERT_EQ(Decompose(keep.Real.Total), Decompose(moveOnly.Real.Total)) << i;
        ASSERT_EQ(Decompose(keep.Nominal.Pension), Decompose(moveOnly.Nominal.Pension)) << i;
        ASSERT_EQ(Decompose(keep.Nominal.Kept), Decompose(estimate::ComputeEstimate(in, estimate::RulesFor(2026).Estimate()).Liability)) << i;
        ASSERT_EQ(Decompose(keep.Real.Kept), Decompose(estimate::ComputeEstimateInTodaysMoney(in, estimate::RulesFor(2026).Estimate()).Liability))
            << i;
    }
}

// The chart's balances end where the comparison does, in both moneys, bit for
// bit: the account at the chosen column's, the kept savings at keeping's; and
// the first year's real balances are the nominal ones (price level 1).
TEST(Pds, balancesEndAtTheComparison)
{
    std::mt19937_64 rng(2929);
    for (int i = 0; i < 5000; ++i) {
        EstimateInputs in = randomInputs(rng);
        randomOwnUnits(rng, in);
        in.Inflation = uniformInt(rng, 0, 99);
        const PdsInputs pds{i % 3 == 0 ? 0 : uniformInt64(rng, 0, 9999999), uniformInt64(rng, 0, 999999999), 13,
                            i % 2 == 0};
        const auto c = estimate::ComparePds(in, pds);
        const auto years = estimate::PdsBalances(in, pds);
        ASSERT_EQ(static_cast<std::int64_t>(years.size()), std::max<std::int64_t>(c.Years, 0)) << i;
        if (years.empty())
            continue;
        const auto &chosen = c.Chosen(pds);
        ASSERT_EQ(Decompose(years.back().Account), Decompose(chosen.Nominal.Account)) << i;
        ASSERT_EQ(Decompose(years.back().RealAccount), Decompose(chosen.Real.Account)) << i;
        ASSERT_EQ(Decompose(years.back().Kept), Decompose(c.Columns[0].Nominal.Kept)) << i;
        ASSERT_EQ(Decompose(years.back().RealKept), Decompose(c.Columns[0].Real.Kept)) << i;
        ASSERT_EQ(Decompose(years.front().RealKept), Decompose(years.front().Kept)) << i;
        ASSERT_EQ(Decompose(years.front().RealAccount), Decompose(years.front().Account)) << i;
    }
}

// Retired already: nothing projected, every sum is what is there now.
TEST(Pds, nothingProjectedAtTheAge)
{
    EstimateInputs in = twoYears();
    in.CurrentYear = 2030;
    const auto c = estimate::ComparePds(in, PdsInputs{3000, 80000, 13, true});
    EXPECT_LE(c.Years, 0);
    EXPECT_EQ(c.FirstPayoutYear, 2026);
    EXPECT_EQ(text(c.Columns[2].Nominal.Account), "100000,00");
    EXPECT_EQ(text(c.Columns[2].Nominal.Own), "0,00");
    EXPECT_EQ(text(c.Columns[0].Real.Kept), "100000,00");
    EXPECT_TRUE(estimate::PdsBalances(in, PdsInputs{}).empty());
}

// The words beside the comparison: every figure filled from the rules, the
// separator the caller's, and the comparison's own items only when there is
// a comparison.
TEST(Pds, factsCarryTheRulesFigures)
{
    EstimateInputs in = twoYears();
    const auto projected = estimate::PdsFactsHtml(estimate::ComparePds(in, PdsInputs{}), estimate::DecimalSeparator::Point);
    in.CurrentYear = 2030;
    const auto reached = estimate::PdsFactsHtml(estimate::ComparePds(in, PdsInputs{}), estimate::DecimalSeparator::Comma);
    for (const std::string &html : {projected, reached}) {
        EXPECT_EQ(html.find("{{"), std::string::npos) << html;
        EXPECT_NE(html.find("36\u202F000\u00A0₽</span> в год в течение 10 лет"), std::string::npos) << html;
        EXPECT_NE(html.find("до <span style=\"white-space:pre\">80\u202F000\u00A0₽"), std::string::npos) << html;
        EXPECT_NE(html.find("при ставке 13\u00A0% это до <span style=\"white-space:pre\">52\u202F000\u00A0₽"),
                  std::string::npos) << html;
    }
    EXPECT_NE(projected.find("2.8\u00A0млн"), std::string::npos);
    EXPECT_NE(reached.find("2,8\u00A0млн"), std::string::npos);
    EXPECT_NE(projected.find("варианты 1 и 4"), std::string::npos);
    EXPECT_NE(projected.find("возможны с 2026 года"), std::string::npos);  // the retirement year comes first
    EXPECT_EQ(reached.find("варианты 1 и 4"), std::string::npos);
    EXPECT_EQ(reached.find("возможны с"), std::string::npos);
}

// Kept without ПДС, savings paid at once form no monthly pension: the facts
// say so exactly when the payout's own verdict does.
TEST(Pds, keptSavingsPaidAtOnceAsThePayoutSays)
{
    for (const std::int64_t kopecks : {10000000LL, 1000000000LL}) {
        EstimateInputs in = twoYears();
        in.SavingsKopecks = kopecks;
        const estimate::RulesInForce rules = estimate::RulesFor(in.CurrentYear);
        const estimate::PdsComparison c = estimate::ComparePds(in, PdsInputs{}, rules);
        const bool atOnce = estimate::ComputePayout(in, rules).PaidAtOnce;
        EXPECT_EQ(c.KeptPaidAtOnce, atOnce) << kopecks;
        const std::string facts = estimate::PdsFactsHtml(c, estimate::DecimalSeparator::Comma);
        EXPECT_EQ(facts.find("ежемесячной пенсии из них не будет") != std::string::npos, atOnce) << kopecks;
    }
}

// The reference: the stated steps on MPFR at 64 bits, nothing shared with the core.
struct Reference {
    estimate::ExtendedBits kept, account, total, pension, own, cofinancing, income, refunds, realTotal;
};

Reference reference(const EstimateInputs &in, const PdsInputs &pds, bool moved, bool contributes)
{
    const mpfr_rnd_t rn = MPFR_RNDN;
    Mp m, g, d, savings, k, b, own, cof, refund, ownTotal, cofTotal, refunds, total, pension, t, income, realTotal;
    growth(m, in.Yield);
    growth(g, in.Inflation);
    mpfr_set_si(d.v, 1, rn);
    setWhole(savings.v, *in.SavingsKopecks);
    mpfr_div_ui(savings.v, savings.v, 100, rn);
    mpfr_set(k.v, savings.v, rn);
    mpfr_set(b.v, moved ? savings.v : ownTotal.v, rn);  // ownTotal starts at zero
    const long ownYearly = contributes ? static_cast<long>(pds.MonthlyContribution) * 12 : 0;
    mpfr_set_si(own.v, ownYearly, rn);
    const long ratio = pds.Income <= 80000 ? 1 : pds.Income <= 150000 ? 2 : 4;
    mpfr_set_si(cof.v, ownYearly >= 2000 ? std::min(36000.0L, static_cast<long double>(ownYearly) / ratio) : 0, rn);
    mpfr_set_si(refund.v, std::min(ownYearly, 400000L) * pds.TaxRate, rn);
    mpfr_div_ui(refund.v, refund.v, 100, rn);
    const long n = std::min<long>(in.BirthYear + (in.IsMale ? 60 : 55) - in.CurrentYear, 100000);
    for (long y = 0; y < n; ++y) {
        mpfr_mul(k.v, k.v, m.v, rn);
        mpfr_mul(b.v, b.v, m.v, rn);
        mpfr_add(b.v, b.v, own.v, rn);
        if (y < 10 && ownYearly >= 2000) {
            mpfr_add(b.v, b.v, cof.v, rn);
            mpfr_add(cofTotal.v, cofTotal.v, cof.v, rn);
        }
        if (ownYearly > 0) {
            mpfr_add(ownTotal.v, ownTotal.v, own.v, rn);
            mpfr_add(refunds.v, refunds.v, refund.v, rn);
        }
        if (y > 0)
            mpfr_mul(d.v, d.v, g.v, rn);
    }
    Mp kept;
    if (!moved)
        mpfr_set(kept.v, k.v, rn);
    mpfr_add(total.v, kept.v, b.v, rn);
    mpfr_div_ui(pension.v, total.v, 270, rn);
    mpfr_sub(income.v, b.v, moved ? k.v : t.v, rn);  // t is zero
    mpfr_sub(income.v, income.v, ownTotal.v, rn);
    mpfr_sub(income.v, income.v, cofTotal.v, rn);
    mpfr_div(realTotal.v, total.v, d.v, rn);
    return {bitsOf(kept.v), bitsOf(b.v), bitsOf(total.v), bitsOf(pension.v), bitsOf(ownTotal.v),
            bitsOf(cofTotal.v), bitsOf(income.v), bitsOf(refunds.v), bitsOf(realTotal.v)};
}

TEST(Pds, bitIdenticalWithMpfrOnRandomInputs)
{
    std::mt19937_64 rng(2029);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        EstimateInputs in = randomInputs(rng);
        randomOwnUnits(rng, in);
        in.Inflation = uniformInt(rng, 0, 99);
        const std::int64_t monthly = uniformInt(rng, 0, 3) == 0 ? uniformInt64(rng, 0, 400) : uniformInt64(rng, 0, 9999999);
        const PdsInputs pds{monthly, uniformInt64(rng, 0, 300000), estimate::kTaxRates[uniformInt(rng, 0, 4)], false};
        // The reference holds the programme's 2026 figures, whatever the calculation year.
        const auto c = estimate::ComparePds(in, pds, estimate::RulesFor(2026));
        for (const auto &column : c.Columns) {
            const Reference want = reference(in, pds, column.choice.moved, column.choice.contributes);
            const auto &a = column.Nominal;
            const bool same = Decompose(a.Kept) == want.kept && Decompose(a.Account) == want.account &&
                              Decompose(a.Total) == want.total && Decompose(a.Pension) == want.pension &&
                              Decompose(a.Own) == want.own && Decompose(a.Cofinancing) == want.cofinancing &&
                              Decompose(a.InvestmentIncome) == want.income && Decompose(a.Refunds) == want.refunds &&
                              (c.Years <= 0 || Decompose(column.Real.Total) == want.realTotal);
            if (!same) {
                ++failures;
                ADD_FAILURE() << "input #" << i << ", column " << column.choice.caption << ", born " << in.BirthYear
                              << ", year " << in.CurrentYear << ", yield " << in.Yield << ", savings "
                              << *in.SavingsKopecks << ", monthly " << monthly << ", income " << pds.Income;
            }
        }
    }
}

}  // namespace
