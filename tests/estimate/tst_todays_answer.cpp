// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Today's answer in a person's own numbers: the payout under the rules in force
// on both sides of the one-payment threshold, the savings in roubles and
// kopecks against the main window's thousands, and the amounts a person types.

#include "estimate/estimate.h"
#include "estimate/ledger.h"
#include "estimate/extended_ops.h"
#include "random_inputs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using estimate::Decompose;
using estimate::EstimateInputs;
using estimate::MoneyError;

std::string text(const estimate::Extended &v) { return estimate::FormatAmount(v, U','); }

// A man born 1966 at 2025: one year to 2026, at 10 % (m = 1,1), retiring in
// the threshold's own year, so it is not grown. Worked by hand: 399 796,36 x
// 1,1 = 439 775,996 and / 270 = 1 628,79998..., at most the threshold
// 1 628,80: paid at once. One kopeck more: 439 776,007 / 270 = 1 628,80002...:
// a pension for life, although both texts read 1 628,80.
TEST(Payout, eitherSideOfTheThresholdWorkedByHand)
{
    struct Case {
        const char *name;
        std::int64_t savingsKopecks;
        const char *savings, *pension;
        bool atOnce;
    };
    const Case cases[] = {
        {"just under: one payment", 39979636, "439776,00", "1628,80", true},
        {"one kopeck more: monthly", 39979637, "439776,01", "1628,80", false},
        {"nothing saved: one payment of nothing", 0, "0,00", "0,00", true},
        {"large savings: monthly", 100000000, "1100000,00", "4074,07", false},
    };
    for (const Case &c : cases) {
        EstimateInputs in;
        in.BirthYear = 1966;
        in.IsMale = true;
        in.CurrentYear = 2025;
        in.Yield = 10;
        in.Salary = 99;  // plays no part under these rules
        in.SavingsKopecks = c.savingsKopecks;
        const estimate::Payout p = estimate::ComputePayout(in);
        EXPECT_EQ(text(p.Savings), c.savings) << c.name;
        EXPECT_EQ(text(p.Pension), c.pension) << c.name;
        EXPECT_EQ(text(p.Threshold), "1628,80") << c.name;
        EXPECT_EQ(p.PaidAtOnce, c.atOnce) << c.name;
        // One projected year: its price level is 1, so today's money is the same.
        EXPECT_EQ(Decompose(p.RealSavings), Decompose(p.Savings)) << c.name;
    }
}

// The threshold grows with prices to the retirement year. Worked by hand
// (exact fractions): 1 628,80 x 1,04 = 1 693,952, which 270 months of
// 457 367,04 reach; 1 628,80 x 1,04^14 = 2 820,5546 for 2040.
TEST(Payout, thresholdGrownToTheRetirementYear)
{
    struct Case {
        const char *name;
        int born;
        bool man;
        std::int64_t savingsKopecks;
        int yield;
        const char *threshold, *pension;
        bool atOnce;
    };
    const Case cases[] = {
        // Retiring this year (nothing projected): the newest threshold grown by one year.
        {"this year, just under", 1967, true, 45736700, 8, "1693,95", "1693,95", true},
        {"this year, just over", 1967, true, 45736710, 8, "1693,95", "1693,95", false},
        // Above 2026's threshold, under 2040's: a woman born 1985, 99 000 at 13 %.
        {"far off, under the grown threshold", 1985, false, 9900000, 13, "2820,55", "1795,94", true},
        {"far off, over it", 1985, false, 19900000, 13, "2820,55", "3610,02", false},
    };
    for (const Case &c : cases) {
        EstimateInputs in;
        in.BirthYear = c.born;
        in.IsMale = c.man;
        in.CurrentYear = 2027;
        in.Yield = c.yield;
        in.Inflation = 4;
        in.SavingsKopecks = c.savingsKopecks;
        const estimate::Payout p = estimate::ComputePayout(in);
        EXPECT_EQ(text(p.Threshold), c.threshold) << c.name;
        EXPECT_EQ(text(p.Pension), c.pension) << c.name;
        EXPECT_EQ(p.PaidAtOnce, c.atOnce) << c.name;
        // The same verdict in today's money: both divided by one price level.
        EXPECT_EQ(!(p.RealThreshold < p.RealPension), c.atOnce) << c.name;
    }
}

// The payout is the estimate under the rules in force, in both moneys, and
// ignores the salary where those rules form no contributions.
TEST(Payout, isTheRulesInForceEstimate)
{
    std::mt19937_64 rng(2028);
    for (int i = 0; i < 5000; ++i) {
        EstimateInputs in = randomInputs(rng);
        randomOwnUnits(rng, in);
        in.Inflation = uniformInt(rng, 0, 99);
        const estimate::RulesInForce inForce = estimate::RulesFor(in.CurrentYear);
        const estimate::Payout p = estimate::ComputePayout(in);
        const auto nominal = estimate::ComputeEstimate(in, inForce.Estimate());
        const auto real = estimate::ComputeEstimateInTodaysMoney(in, inForce.Estimate());
        ASSERT_EQ(Decompose(p.Savings), Decompose(nominal.Liability));
        ASSERT_EQ(Decompose(p.Pension), Decompose(nominal.Pension));
        ASSERT_EQ(Decompose(p.RealSavings), Decompose(real.Liability));
        ASSERT_EQ(Decompose(p.RealPension), Decompose(real.Pension));
        ASSERT_EQ(Decompose(p.Threshold),
                  Decompose(estimate::GrownThreshold(inForce, estimate::RetirementYear(in), estimate::InflationTenths(in))));
        ASSERT_EQ(p.PaidAtOnce, !(p.Threshold < p.Pension));
        if (inForce.NewContributions.value)
            continue;
        in.MonthlySalaryRoubles = 1;
        in.SalaryIndexing = 1;
        ASSERT_EQ(Decompose(estimate::ComputePayout(in).Savings), Decompose(p.Savings));
    }
}

// The ledger carries the same payout from its own pass, under either rules.
TEST(Payout, ledgerCarriesTheSamePayout)
{
    std::mt19937_64 rng(2027);
    for (int i = 0; i < 3000; ++i) {
        EstimateInputs in = randomInputs(rng);
        if (i % 2)
            randomOwnUnits(rng, in);
        in.Inflation = uniformInt(rng, 0, 99);
        const estimate::Payout want = estimate::ComputePayout(in);
        for (const auto &rules : {estimate::EstimateRules{}, estimate::RulesFor(2026).Estimate()}) {
            const estimate::Payout got = estimate::ComputeLedger(in, rules).Payout;
            ASSERT_EQ(Decompose(got.Savings), Decompose(want.Savings)) << i;
            ASSERT_EQ(Decompose(got.RealPension), Decompose(want.RealPension)) << i;
            ASSERT_EQ(Decompose(got.Threshold), Decompose(want.Threshold)) << i;
            ASSERT_EQ(got.PaidAtOnce, want.PaidAtOnce) << i;
        }
    }
}

// Whole roubles in kopecks give the main window's thousands bit for bit, and
// so does the salary in roubles a month, in every result and every ledger row.
TEST(OwnUnits, wholeRoublesEqualThousandsBitForBit)
{
    std::mt19937_64 rng(1000);
    for (int i = 0; i < 20000; ++i) {
        EstimateInputs thousands = randomInputs(rng);
        thousands.Inflation = uniformInt(rng, 0, 99);
        EstimateInputs roubles = thousands;
        roubles.SavingsKopecks = std::int64_t{thousands.SumPrimaryPayment} * 1000 * 100;
        roubles.MonthlySalaryRoubles = std::int64_t{thousands.Salary} * 1000;
        roubles.SumPrimaryPayment = 1;  // overridden
        roubles.Salary = 1;
        for (const auto &rules : {estimate::EstimateRules{}, estimate::RulesFor(2026).Estimate()}) {
            const auto a = estimate::ComputeEstimate(thousands, rules), b = estimate::ComputeEstimate(roubles, rules);
            const auto ra = estimate::ComputeEstimateInTodaysMoney(thousands, rules);
            const auto rb = estimate::ComputeEstimateInTodaysMoney(roubles, rules);
            ASSERT_EQ(Decompose(a.SumPayment), Decompose(b.SumPayment)) << i;
            ASSERT_EQ(Decompose(a.Liability), Decompose(b.Liability)) << i;
            ASSERT_EQ(Decompose(a.Pension), Decompose(b.Pension)) << i;
            ASSERT_EQ(Decompose(ra.Pension), Decompose(rb.Pension)) << i;
        }
    }
}

// What a person types or pastes: the value in kopecks (decimals 2) or whole
// roubles (decimals 0), or why it is not one.
TEST(ParseMoney, readsWhatAPersonTypes)
{
    struct Case {
        const char *name, *text;
        int decimals;
        std::optional<std::int64_t> value;
        MoneyError error;
    };
    static const std::string thousandDigits(1000, '9');
    const Case cases[] = {
        {"from a statement", "312 456,78", 2, 31245678, MoneyError::None},
        {"no-break spaces and the sign", "\u00A0312\u00A0456,78\u202F\u20BD ", 2, 31245678, MoneyError::None},
        {"narrow no-break grouping", "1\u202F000\u202F000", 2, 100000000, MoneyError::None},
        {"decimal point", "40.5", 2, 4050, MoneyError::None},
        {"one decimal", "40,5", 2, 4050, MoneyError::None},
        {"comma left while typing", "40,", 2, 4000, MoneyError::None},
        {"whole roubles", "100000", 0, 100000, MoneyError::None},
        {"largest savings", "9 999 999 999,99", 2, 999999999999, MoneyError::None},
        {"negative zero is zero", "-0", 2, 0, MoneyError::None},
        {"empty", "   ", 2, std::nullopt, MoneyError::Empty},
        {"letters", "12abc", 2, std::nullopt, MoneyError::NotANumber},
        {"two separators", "1,2,3", 2, std::nullopt, MoneyError::NotANumber},
        {"a space before the comma only", "12 ,5", 2, std::nullopt, MoneyError::NotANumber},
        {"two spaces", "1  000", 2, std::nullopt, MoneyError::NotANumber},
        {"a separator alone", ",", 2, std::nullopt, MoneyError::NotANumber},
        {"kopecks past two decimals", "12,345", 2, std::nullopt, MoneyError::TooManyDecimals},
        {"kopecks in whole roubles", "40,5", 0, std::nullopt, MoneyError::TooManyDecimals},
        {"negative", "-5", 2, std::nullopt, MoneyError::Negative},
        {"minus sign", "\u221250", 0, std::nullopt, MoneyError::Negative},
        {"past 10^15 kopecks", "10000000000000,01", 2, std::nullopt, MoneyError::TooLarge},
        {"a thousand digits", thousandDigits.c_str(), 0, std::nullopt, MoneyError::TooLarge},
    };
    for (const Case &c : cases) {
        const estimate::ParsedMoney got = estimate::ParseMoney(c.text, c.decimals);
        EXPECT_EQ(got.value, c.value) << c.name;
        EXPECT_EQ(got.error, c.error) << c.name;
    }
}

// The savings' range in kopecks is the one a person may type.
TEST(OwnUnits, rangesAndAlternatives)
{
    using estimate::Input;
    const auto &savings = estimate::Describe(Input::Savings);
    EXPECT_EQ(savings.decimals, 2);
    EXPECT_EQ(savings.alternativeTo, Input::Made);
    EXPECT_EQ(estimate::Describe(Input::MonthlySalary).alternativeTo, Input::Salary);
    EXPECT_TRUE(estimate::InRange(savings, 999999999999));
    EXPECT_FALSE(estimate::InRange(savings, 1000000000000));
    EXPECT_TRUE(estimate::InRange(estimate::Describe(Input::TaxRate), 15));
    EXPECT_FALSE(estimate::InRange(estimate::Describe(Input::TaxRate), 14));
}

}  // namespace
