// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Today's answer in a person's own numbers: the payout under the 2026 rules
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

// A man born 1966 at 2025: one year to 2026, at 10 % (m = 1,1). Worked by
// hand: 399 796,36 x 1,1 = 439 775,996 and / 270 = 1 628,79998..., at most the
// threshold 1 628,80: paid at once. One kopeck more: 439 776,007 / 270 =
// 1 628,80002...: a pension for life, although both texts read 1 628,80.
TEST(Payout2026, eitherSideOfTheThresholdWorkedByHand)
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
        const estimate::Payout2026 p = estimate::ComputePayout2026(in);
        EXPECT_EQ(text(p.Savings), c.savings) << c.name;
        EXPECT_EQ(text(p.Pension), c.pension) << c.name;
        EXPECT_EQ(p.PaidAtOnce, c.atOnce) << c.name;
        EXPECT_EQ(estimate::PaidAtOnceIn2026(p.Savings), c.atOnce) << c.name;
        // One projected year: its price level is 1, so today's money is the same.
        EXPECT_EQ(Decompose(p.RealSavings), Decompose(p.Savings)) << c.name;
    }
}

// The limit in roubles and the threshold a month come from the same facts.
TEST(Payout2026, limitIsTheThresholdTimesTheMonths)
{
    EXPECT_EQ(estimate::kLumpSumThresholdKopecks2026, 162880);
    EXPECT_EQ(estimate::kLumpSumLimit2026, 439776);
    EXPECT_TRUE(estimate::PaidAtOnceIn2026(estimate::detail::fromInt(439776)));
    EXPECT_FALSE(estimate::PaidAtOnceIn2026(estimate::detail::fromInt(439777)));
}

// The payout is the 2026 rules' estimate, in both moneys, and ignores the salary.
TEST(Payout2026, isThe2026RulesEstimateWhateverTheSalary)
{
    std::mt19937_64 rng(2028);
    for (int i = 0; i < 5000; ++i) {
        EstimateInputs in = randomInputs(rng);
        randomOwnUnits(rng, in);
        in.Inflation = uniformInt(rng, 0, 99);
        const estimate::Payout2026 p = estimate::ComputePayout2026(in);
        const auto nominal = estimate::ComputeEstimate(in, estimate::kRules2026);
        const auto real = estimate::ComputeEstimateInTodaysMoney(in, estimate::kRules2026);
        ASSERT_EQ(Decompose(p.Savings), Decompose(nominal.Liability));
        ASSERT_EQ(Decompose(p.Pension), Decompose(nominal.Pension));
        ASSERT_EQ(Decompose(p.RealSavings), Decompose(real.Liability));
        ASSERT_EQ(Decompose(p.RealPension), Decompose(real.Pension));
        in.MonthlySalaryRoubles = 1;
        in.SalaryIndexing = 1;
        ASSERT_EQ(Decompose(estimate::ComputePayout2026(in).Savings), Decompose(p.Savings));
    }
}

// The ledger carries the same payout from its own pass, under either rules.
TEST(Payout2026, ledgerCarriesTheSamePayout)
{
    std::mt19937_64 rng(2027);
    for (int i = 0; i < 3000; ++i) {
        EstimateInputs in = randomInputs(rng);
        if (i % 2)
            randomOwnUnits(rng, in);
        in.Inflation = uniformInt(rng, 0, 99);
        const estimate::Payout2026 want = estimate::ComputePayout2026(in);
        for (const auto &rules : {estimate::EstimateRules{}, estimate::kRules2026}) {
            const estimate::Payout2026 got = estimate::ComputeLedger(in, rules).Payout;
            ASSERT_EQ(Decompose(got.Savings), Decompose(want.Savings)) << i;
            ASSERT_EQ(Decompose(got.RealPension), Decompose(want.RealPension)) << i;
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
        for (const auto &rules : {estimate::EstimateRules{}, estimate::kRules2026}) {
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
