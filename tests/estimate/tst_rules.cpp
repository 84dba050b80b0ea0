// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The rules as dated data: the lookup by calculation year, the rule names a
// user may give, the texts that name a year or its figures, and the
// threshold grown to the retirement year against MPFR.

#include "estimate/estimate.h"
#include "estimate/insurance.h"
#include "estimate/pdstexts.h"
#include "estimate/rules.h"
#include "estimate/texts.h"
#include "mpfr_reference.h"
#include "random_inputs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using estimate::RulesCoverage;
using estimate::RulesFor;
using estimate::RulesRow;
using estimate::RulesTable;

// A copy of estimate/rules.json with an invented year after the newest
// (tests/data/rules-invented-year.json), turned into rows by the same build step.
// A row names only the values it gives.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
namespace invented {
using namespace estimate;
#include "rules_invented_year.inc"
}  // namespace invented
const RulesTable kInvented{invented::kRulesRows, invented::kRulesChecked};

bool contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// A small table: each value holds from its row until the next row that gives it.
constexpr RulesRow kRows[] = {
    {.year = 2010, .newContributions = {true, true, "a"}, .payoutMonths = {true, 200, "b"}},
    {.year = 2014, .newContributions = {true, false, "c"}},
    {.year = 2018, .payoutMonths = {true, 240, "d"}, .subsistenceMinimum = {true, 10000, "e"},
     .lumpSumSharePercent = {true, 10, "f"}},
    {.year = 2020, .payoutMonths = {true, 250, "g"}},
};
const RulesTable kSmall{kRows, "тест"};

TEST(RulesLookup, eachValueFromTheLatestRowAtOrBefore)
{
    struct Case {
        const char *name;
        std::int64_t year;
        bool contributions;
        int months, monthsYear, rulesYear;
        RulesCoverage coverage;
        bool minimumEarliest;
    };
    const Case cases[] = {
        {"first row", 2010, true, 200, 2010, 2010, RulesCoverage::Known, true},
        {"between rows: the earlier ones hold", 2012, true, 200, 2010, 2010, RulesCoverage::Known, true},
        {"moratorium, old period", 2015, false, 200, 2010, 2014, RulesCoverage::Known, true},
        {"a row that gives some values", 2018, false, 240, 2018, 2018, RulesCoverage::Known, false},
        {"newest row", 2020, false, 250, 2020, 2020, RulesCoverage::Known, false},
        {"past the newest: not yet known", 2027, false, 250, 2020, 2020, RulesCoverage::NotYetKnown, false},
        {"before the first: the first's figures", 1990, true, 200, 2010, 2010, RulesCoverage::BeforeTable, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const estimate::RulesInForce r = RulesFor(c.year, kSmall);
        EXPECT_EQ(r.NewContributions.value, c.contributions);
        EXPECT_EQ(r.PayoutMonths.value, c.months);
        EXPECT_EQ(r.PayoutMonths.year, c.monthsYear);
        EXPECT_EQ(r.Year, c.rulesYear);
        EXPECT_EQ(r.Coverage, c.coverage);
        // A value no row at or before gives: the first that does, marked.
        EXPECT_EQ(r.SubsistenceMinimum.value, 10000);
        EXPECT_EQ(r.SubsistenceMinimum.earliest, c.minimumEarliest);
        EXPECT_EQ(r.ThresholdKopecks(), 100000);
    }
}

TEST(RulesLookup, theBuiltInTableHoldsWhatTheSourcesSay)
{
    // The figures rules.json gives for the newest year, and the open one after it.
    const estimate::RulesInForce now = RulesFor(2027);
    EXPECT_EQ(now.Coverage, RulesCoverage::NotYetKnown);
    EXPECT_EQ(now.Year, 2026);
    EXPECT_FALSE(now.NewContributions.value);
    EXPECT_EQ(now.PayoutMonths.value, 270);
    EXPECT_EQ(now.ThresholdKopecks(), 162880);
    EXPECT_EQ(RulesFor(2016).PayoutMonths.value, 234);
    EXPECT_EQ(RulesFor(2013).PayoutMonths.value, 228);
    EXPECT_TRUE(RulesFor(2013).NewContributions.value);
    // Every value given by a row has its source.
    for (const RulesRow &row : estimate::BuiltInRules().rows) {
        if (row.payoutMonths.given) {
            EXPECT_FALSE(row.payoutMonths.source.empty()) << row.year;
        }
    }
}

TEST(RulesChoice, namesAUserMayGive)
{
    struct Case {
        const char *key;
        std::int64_t year;
        bool found, contributions;
        int months;
        const char *caption;
    };
    const Case cases[] = {
        {"2002", 2027, true, true, 228, "правила 2002 года"},
        {"in-force", 2027, true, false, 270, "правила 2026 года"},
        {"in-force", 2005, true, true, 228, "правила 2002 года"},
        {"2026", 2040, true, false, 270, "правила 2026 года"},
        {"2019", 2027, true, false, 252, "правила 2019 года"},
        {"2027", 2027, false, false, 0, ""},
        {"1990", 2027, false, false, 0, ""},
        {"20x6", 2027, false, false, 0, ""},
        {"", 2027, false, false, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        const auto choice = estimate::FindRules(c.key, c.year);
        ASSERT_EQ(choice.has_value(), c.found);
        if (!c.found)
            continue;
        EXPECT_EQ(choice->rules.NewContributions, c.contributions);
        EXPECT_EQ(choice->rules.PayoutMonths, c.months);
        EXPECT_EQ(choice->caption, c.caption);
    }
}

// The year and its figures in every text come from the table: with an
// invented newest year, each text names it and its figures.
TEST(RulesTexts, followTheTable)
{
    estimate::EstimateInputs in;
    in.BirthYear = 1985;
    in.IsMale = false;
    in.SumPrimaryPayment = 99;
    in.CurrentYear = 2027;
    for (const auto &[table, year, months, minimum, sentence] :
         {std::tuple{&estimate::BuiltInRules(), "2026", "270", "16\u202F288", true},
          std::tuple{&kInvented, "2027", "276", "17\u202F000", false}}) {
        SCOPED_TRACE(year);
        const estimate::RulesInForce r = RulesFor(in.CurrentYear, *table);
        const estimate::ShownCalculation c =
            estimate::ShowCalculation(in, estimate::Money::Nominal, r);
        const std::string title = estimate::RulesInForceTitle(r);
        EXPECT_EQ(title, std::string("По правилам ") + year + " года");
        EXPECT_EQ(estimate::RulesInForceCaption(estimate::ResultInForce::Pension, r),
                  std::string("Пенсия по правилам ") + year + " года");
        const std::string html = estimate::RulesInForceHtml(c, estimate::DecimalSeparator::Comma);
        EXPECT_TRUE(contains(html, title)) << html;
        EXPECT_TRUE(contains(html, std::string("÷ ") + months + " =")) << html;
        EXPECT_EQ(contains(html, "Значения на 2027 год ещё не известны"), sentence) << html;
        EXPECT_EQ(estimate::RulesYearSentence(r).empty(), !sentence);
        const std::string threshold = estimate::ThresholdSentence(c, estimate::DecimalSeparator::Comma);
        EXPECT_TRUE(contains(threshold, std::string("в месяц в ") + year + " году")) << threshold;
        const std::string note = estimate::NoteHtml(estimate::DecimalSeparator::Comma, *table);
        EXPECT_TRUE(contains(note, std::string(minimum) + "\u00A0₽")) << note;
        EXPECT_TRUE(contains(estimate::NoteTitle(*table), std::string(table->checked)));
        const estimate::PdsComparison pds = estimate::ComparePds(in, {}, r);
        EXPECT_TRUE(contains(estimate::PdsAmountCaption(estimate::kPdsAmounts.back(), pds.Rules),
                             std::string("÷ ") + months)) << months;
        EXPECT_TRUE(contains(estimate::PdsFactsHtml(pds, estimate::DecimalSeparator::Comma),
                             std::string("итог ÷ ") + months + " месяцев"));
    }
    // Before the table: the first year's figures, and a sentence that says so.
    const estimate::RulesInForce early = RulesFor(1990);
    EXPECT_EQ(estimate::RulesYearSentence(early), "Правил ранее 2002 года в расчёте нет; использованы значения 2002 года.");
}

// The page's reason why contributions that go on are hypothetical names the
// year the table stops them.
TEST(RulesTexts, continuedWhyNamesTheMoratoriumYear)
{
    constexpr RulesRow later[] = {
        {.year = 2002, .newContributions = {true, true, "a"}, .payoutMonths = {true, 228, "b"}},
        {.year = 2016, .newContributions = {true, false, "c"}},
    };
    const RulesTable laterTable{later, "x"};
    for (const auto &[table, phrase] : {std::pair{&estimate::BuiltInRules(), "с 2014 года новые взносы"},
                                        std::pair{&laterTable, "с 2016 года новые взносы"}}) {
        const std::string why = estimate::ContinuedWhySentence(*table);
        EXPECT_TRUE(contains(why, phrase)) << why;
    }
}

TEST(RulesTexts, noteListsThePeriodsYearByYear)
{
    const std::string note = estimate::NoteHtml(estimate::DecimalSeparator::Comma);
    EXPECT_TRUE(contains(note, "228 месяцев действовали до 2015 года, 234 — в 2016 году, 252 — в 2019 году, "
                               "258 — в 2020 году, 264 — в 2021–2024 годах, 270 — в 2025–2026 годах"))
        << note;
    EXPECT_TRUE(contains(note, "Значение на 2027 год не найдено."));
    EXPECT_TRUE(contains(note, "439\u202F776\u00A0₽")) << note;
}

// The insurance pension's figures come from the table too, R being the
// newest year among them.
TEST(RulesLookup, insuranceFiguresFromTheTable)
{
    const estimate::InsuranceRules now = estimate::InsuranceRulesOf(RulesFor(2027));
    EXPECT_EQ(now.Year, 2026);
    EXPECT_EQ(now.PointCostKopecks, 15676);
    EXPECT_EQ(now.FixedPaymentKopecks, 958469);
    EXPECT_EQ(now.MaximumBaseRoubles, 2979000);
    EXPECT_EQ(now.YearPointsCapThousandths, 10000);
    EXPECT_EQ(now.MinimumRecordYears, 15);
    EXPECT_EQ(now.MinimumPointsThousandths, 30000);
    const estimate::InsuranceRules before = estimate::InsuranceRulesOf(RulesFor(2024));
    EXPECT_EQ(before.Year, 2024);
    EXPECT_EQ(before.PointCostKopecks, 13305);
    EXPECT_EQ(estimate::InsuranceRulesOf(RulesFor(2027, kInvented)).Year, 2026);  // the invented row gives none
}

// The threshold's order of operations, against MPFR at a 64-bit significand:
// kopecks / 100, then one product (or quotient) by g = inflation / 100 + 1
// per year from R to P, each rounded to nearest-even.
TEST(AgainstMpfr, grownThresholdBitIdentical)
{
    std::mt19937_64 rng(2040);
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 5; ++i) {
        const std::int64_t minimum = uniformInt64(rng, 1, 99'999);
        const int share = uniformInt(rng, 1, 100);
        const int thresholdYear = uniformInt(rng, 2000, 2100);
        const RulesRow row{.year = thresholdYear, .newContributions = {true, false, "x"},
                           .payoutMonths = {true, 270, "x"}, .subsistenceMinimum = {true, minimum, "x"},
                           .lumpSumSharePercent = {true, share, "x"}};
        const estimate::RulesInForce r = RulesFor(thresholdYear, RulesTable{{&row, 1}, "x"});
        const std::int64_t retirement = uniformInt(rng, 1900, 2200);
        const int inflation = uniformInt(rng, 0, 99);
        const estimate::Extended got = estimate::GrownThreshold(r, retirement, inflation * 10);

        Mp t, g, hundred, one;
        mpfr_set_si(hundred.v, 100, MPFR_RNDN);
        mpfr_set_si(one.v, 1, MPFR_RNDN);
        mpfr_set_si(g.v, inflation, MPFR_RNDN);
        mpfr_div(g.v, g.v, hundred.v, MPFR_RNDN);
        mpfr_add(g.v, g.v, one.v, MPFR_RNDN);
        setWhole(t.v, minimum * share);
        mpfr_div(t.v, t.v, hundred.v, MPFR_RNDN);
        for (std::int64_t y = thresholdYear; y < retirement; ++y)
            mpfr_mul(t.v, t.v, g.v, MPFR_RNDN);
        for (std::int64_t y = retirement; y < thresholdYear; ++y)
            mpfr_div(t.v, t.v, g.v, MPFR_RNDN);
        if (!(estimate::Decompose(got) == bitsOf(t.v))) {
            ++failures;
            ADD_FAILURE() << "minimum " << minimum << ", share " << share << ", R " << thresholdYear << ", P "
                          << retirement << ", inflation " << inflation << ": " << describe(estimate::Decompose(got))
                          << ", MPFR says " << describe(bitsOf(t.v));
        }
    }
}

}  // namespace
