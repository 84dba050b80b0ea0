// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The year-by-year ledger. Its totals are checked against ComputeEstimate bit for
// bit; its shown rows against a kopeck arithmetic of the test's own (__int128 on
// the texts), and its one-year row against figures worked by hand.

#include "estimate/ledger.h"
#include "random_inputs.h"

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// The rules in force in 2026, from the rules table.
const estimate::EstimateRules kRules2026 = estimate::RulesFor(2026).Estimate();

using estimate::ComputeEstimate;
using estimate::ComputeLedger;
using estimate::Decompose;
using estimate::EstimateInputs;
using estimate::FormatLedger;
using estimate::LedgerColumn;

constexpr bool kMan = true, kWoman = false;

const std::string &cell(const estimate::LedgerRowText &row, LedgerColumn c)
{
    return row[static_cast<std::size_t>(c)];
}

std::string describe(const EstimateInputs &in)
{
    return "born " + std::to_string(in.BirthYear) + (in.IsMale ? " man" : " woman") + ", made " +
           std::to_string(in.SumPrimaryPayment) + ", salary " + std::to_string(in.Salary) + ", indexation " +
           std::to_string(in.SalaryIndexing) + ", yield " + std::to_string(in.Yield) + ", year " +
           std::to_string(in.CurrentYear);
}

TEST(Ledger, lastTotalsAreComputeEstimatesBitForBit)
{
    std::mt19937_64 rng(99);
    int failures = 0;
    for (int i = 0; i < 100000 && failures < 5; ++i) {
        const EstimateInputs in = randomInputs(rng);
        const auto want = ComputeEstimate(in);
        const auto ledger = ComputeLedger(in);
        const std::int64_t n = estimate::RetirementYear(in) - in.CurrentYear;
        bool ok = ledger.Rows.size() == static_cast<std::size_t>(std::max<std::int64_t>(n, 0)) &&
                  Decompose(ledger.Result.SumPayment) == Decompose(want.SumPayment) &&
                  Decompose(ledger.Result.Liability) == Decompose(want.Liability) &&
                  Decompose(ledger.Result.Pension) == Decompose(want.Pension);
        if (ok && !ledger.Rows.empty())
            ok = Decompose(ledger.Rows.back().SumPayment) == Decompose(want.SumPayment) &&
                 Decompose(ledger.Rows.back().Liability) == Decompose(want.Liability);
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "input #" << i << " (" << describe(in) << "): " << ledger.Rows.size() << " rows";
        }
    }
}

// A shown amount in whole kopecks. Amounts below 10^18 roubles have kopecks,
// which is more than 64 bits hold in kopecks alone, and 32-bit targets have no
// 128-bit integer: roubles and kopecks are kept apart, 0 <= k < 100.
struct Kopecks {
    std::int64_t r = 0, k = 0;

    friend Kopecks operator+(Kopecks a, Kopecks b)
    {
        Kopecks s{a.r + b.r, a.k + b.k};
        if (s.k >= 100) {
            ++s.r;
            s.k -= 100;
        }
        return s;
    }
    Kopecks operator-() const { return k ? Kopecks{-r - 1, 100 - k} : Kopecks{-r, 0}; }
    friend Kopecks operator-(Kopecks a, Kopecks b) { return a + -b; }
    friend auto operator<=>(const Kopecks &, const Kopecks &) = default;
    long long inKopecks() const { return r * 100 + k; }  // for differences only
};

// Kopecks of a shown amount ("-1234,56"), read by the test itself.
Kopecks kopecks(const std::string &text)
{
    Kopecks v;
    std::size_t i = text[0] == '-' ? 1 : 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        v.r = v.r * 10 + (text[i] - '0');
    int decimals = 0;
    for (++i; i < text.size() && decimals < 2; ++i, ++decimals)
        v.k = v.k * 10 + (text[i] - '0');
    return text[0] == '-' ? -v : v;
}

// Every shown row adds up on a hand calculator; the plugged contribution stays
// within a kopeck of its exact value rounded, the income within two (each of
// the three shown amounts it is taken from is off by up to half a kopeck).
TEST(Ledger, shownRowsAddUpToTheKopeck)
{
    std::mt19937_64 rng(1215);
    int failures = 0, rows = 0;
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        EstimateInputs in = randomInputs(rng);
        in.CurrentYear = std::uniform_int_distribution<int>(1990, 2070)(rng);
        const auto ledger = ComputeLedger(in);
        const auto text = FormatLedger(ledger, U',');
        Kopecks sum = kopecks(estimate::FormatAmount(ledger.OpeningBalance, U'.')), liability = sum;
        for (std::size_t r = 0; r < text.size(); ++r, ++rows) {
            const auto &t = text[r];
            if (cell(t, LedgerColumn::Liability).find('E') != std::string::npos)
                break;  // the long form has no kopecks
            const Kopecks paid = ledger.Rows[r].HasContribution ? kopecks(cell(t, LedgerColumn::Contribution)) : Kopecks{};
            const Kopecks income = kopecks(cell(t, LedgerColumn::FundIncome));
            const Kopecks sumAfter = kopecks(cell(t, LedgerColumn::SumPayment));
            const Kopecks liabilityAfter = kopecks(cell(t, LedgerColumn::Liability));
            const auto exactIncome = kopecks(estimate::FormatAmount(ledger.Rows[r].FundIncome, U'.'));
            const auto exactPaid = kopecks(estimate::FormatAmount(ledger.Rows[r].Contribution, U'.'));
            // From 10^16 on the texts themselves are coarser than a kopeck.
            const bool fine = liabilityAfter < Kopecks{10'000'000'000'000'000, 0};
            const bool ok = sum + paid == sumAfter && liability + income + paid == liabilityAfter &&
                            (!fine || std::abs((income - exactIncome).inKopecks()) <= 2) &&
                            (!fine || std::abs((paid - exactPaid).inKopecks()) <= 1);
            if (!ok) {
                ++failures;
                ADD_FAILURE() << describe(in) << ", year " << cell(t, LedgerColumn::Year) << ": "
                              << cell(t, LedgerColumn::Contribution) << " / " << cell(t, LedgerColumn::FundIncome)
                              << " exact " << estimate::FormatAmount(ledger.Rows[r].Contribution, U'.') << " / "
                              << estimate::FormatAmount(ledger.Rows[r].FundIncome, U'.') << " sums "
                              << (sum + paid - sumAfter).inKopecks() << " "
                              << (liability + income + paid - liabilityAfter).inKopecks();
                break;
            }
            sum = sumAfter;
            liability = liabilityAfter;
        }
    }
    EXPECT_GT(rows, 200000);
}

struct Shape {
    const char *name;
    EstimateInputs in;
    std::size_t rows;
    const char *firstYear;
    const char *firstRate;  // "" for growth only
    const char *lastRate;
};

// Expected shapes follow from the rules: retirement at 60/55, the current year
// counts, the retirement year doesn't; 4 % before 2008, 6 % from it; salary only
// from the 1967 birth year on.
const Shape kShapes[] = {
    {"defaults_2005_switch_at_2008", {1967, kMan, 15, 15, 8, 8, 2005}, 22, "2005", "4", "6"},
    {"woman_from_2007", {1967, kWoman, 15, 15, 8, 8, 2007}, 15, "2007", "4", "6"},
    {"woman_from_2008_all_higher", {1967, kWoman, 15, 15, 8, 8, 2008}, 14, "2008", "6", "6"},
    {"one_year_left", {1967, kMan, 15, 15, 8, 8, 2026}, 1, "2026", "6", "6"},
    {"born_1966_growth_only", {1966, kMan, 15, 99, 99, 8, 2005}, 21, "2005", "", ""},
    {"born_1960_growth_only", {1960, kMan, 50, 15, 8, 8, 2005}, 15, "2005", "", ""},
    {"retirement_year_reached", {1967, kMan, 15, 15, 8, 8, 2027}, 0, nullptr, nullptr, nullptr},
    {"past_retirement", {1967, kWoman, 15, 15, 8, 8, 2030}, 0, nullptr, nullptr, nullptr},
};

class LedgerShape : public testing::TestWithParam<Shape> {};

TEST_P(LedgerShape, rowsYearsAndRates)
{
    const Shape &s = GetParam();
    const auto ledger = ComputeLedger(s.in);
    const auto text = FormatLedger(ledger, U'.');
    ASSERT_EQ(text.size(), s.rows);
    if (s.rows == 0)
        return;
    EXPECT_EQ(cell(text.front(), LedgerColumn::Year), s.firstYear);
    EXPECT_EQ(cell(text.front(), LedgerColumn::Rate), s.firstRate);
    EXPECT_EQ(cell(text.back(), LedgerColumn::Rate), s.lastRate);
    for (std::size_t r = 0; r < text.size(); ++r) {
        const auto &row = ledger.Rows[r];
        EXPECT_EQ(row.Year, s.in.CurrentYear + static_cast<std::int64_t>(r));
        EXPECT_EQ(row.Age, row.Year - s.in.BirthYear);
        EXPECT_EQ(row.RatePercent, !row.HasContribution ? 0 : row.Year < 2008 ? 4 : 6);
        if (!row.HasContribution) {
            EXPECT_EQ(cell(text[r], LedgerColumn::Salary), "");
            EXPECT_EQ(cell(text[r], LedgerColumn::Contribution), "");
            EXPECT_EQ(cell(text[r], LedgerColumn::SumPayment), estimate::FormatAmount(ledger.OpeningBalance, U'.'));
        }
    }
    EXPECT_EQ(cell(text.back(), LedgerColumn::Liability), estimate::FormatAmount(ComputeEstimate(s.in).Liability, U'.'));
}

INSTANTIATE_TEST_SUITE_P(Shapes, LedgerShape, testing::ValuesIn(kShapes),
                         [](const auto &info) { return std::string(info.param.name); });

// The defaults one year before retirement, by hand: salary 15 x 12000 = 180000,
// contribution 180000 x 0.06 = 10800, income 15000 x 0.08 = 1200,
// liabilities 15000 + 1200 + 10800 = 27000.
TEST(Ledger, oneYearWorkedByHand)
{
    const auto text = FormatLedger(ComputeLedger({1967, kMan, 15, 15, 8, 8, 2026}), U',');
    ASSERT_EQ(text.size(), 1u);
    const estimate::LedgerRowText want{"2026", "59", "180000,00", "6", "10800,00", "25800,00", "1200,00", "27000,00"};
    EXPECT_EQ(text[0], want);
}

// A separator of more than one UTF-8 byte reaches the plugged columns intact.
TEST(Ledger, multiByteSeparator)
{
    const auto text = FormatLedger(ComputeLedger({1967, kMan, 15, 15, 8, 8, 2026}), U'\u066B');
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(cell(text[0], LedgerColumn::FundIncome), "1200\u066B00");
    EXPECT_EQ(cell(text[0], LedgerColumn::Contribution), "10800\u066B00");
}

// The 2026 rules: no contribution for anyone, 270 months. By hand for the
// defaults at 2026: 15000 x 1.08 = 16200, / 270 = 60.
TEST(Ledger, rules2026GrowOnlyAndDivideBy270)
{
    const EstimateInputs in{1967, kMan, 15, 15, 8, 8, 2026};
    const auto ledger = ComputeLedger(in, kRules2026);
    ASSERT_EQ(ledger.Rows.size(), 1u);
    EXPECT_FALSE(ledger.Rows[0].HasContribution);
    EXPECT_EQ(estimate::FormatAmount(ledger.Result.SumPayment, U'.'), "15000.00");
    EXPECT_EQ(estimate::FormatAmount(ledger.Result.Liability, U'.'), "16200.00");
    EXPECT_EQ(estimate::FormatAmount(ledger.Result.Pension, U'.'), "60.00");
    EXPECT_EQ(Decompose(ledger.Result.Pension), Decompose(ComputeEstimate(in, kRules2026).Pension));
}

}  // namespace
