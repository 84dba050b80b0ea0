// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The words around the ledger's numbers: every template's names filled for
// every kind of calculation, the note's figures, and the figures a person
// checks by hand.

#include "estimate/handcalc.h"
#include "estimate/texts.h"
#include "estimate/insurancetexts.h"

#include <gtest/gtest.h>

#include <clocale>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using estimate::DecimalSeparator;
using estimate::EstimateInputs;
using estimate::Money;

bool contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

TEST(FillTemplate, ReplacesKnownNamesAndListsTheOthers)
{
    std::vector<std::string> unfilled;
    const std::string text = estimate::FillTemplate("{{a}}{{b}} {{ c}} {{{a}}} {{unknown}} {{a",
                                                    {{"a", "1"}, {"b", "{{a}}"}}, &unfilled);
    // A figure is not read again as a template; a malformed name is text.
    EXPECT_EQ(text, "1{{a}} {{ c}} {1} {{unknown}} {{a");
    EXPECT_EQ(unfilled, std::vector<std::string>{"unknown"});
}

// Each kind of calculation takes other templates: all their names must be filled.
TEST(LedgerTexts, EveryTemplateIsFilled)
{
    struct Case {
        const char *what;
        EstimateInputs in;
    };
    EstimateInputs defaults, before1967, retired, longForm, firstYear;
    before1967.BirthYear = 1960;
    retired.CurrentYear = 2030;
    longForm.BirthYear = 2005;
    longForm.CurrentYear = 1;
    longForm.Yield = longForm.Salary = longForm.SalaryIndexing = 99;
    firstYear.CurrentYear = 2026;
    for (const Case &c : {Case{"defaults", defaults}, Case{"born before 1967", before1967}, Case{"retired", retired},
                          Case{"long form", longForm}, Case{"one year", firstYear}}) {
        for (const Money money : {Money::Nominal, Money::Today}) {
            for (const DecimalSeparator separator : {DecimalSeparator::Comma, DecimalSeparator::Point}) {
                SCOPED_TRACE(std::string(c.what) + (money == Money::Today ? ", today" : ", nominal"));
                const estimate::ShownCalculation shown = estimate::ShowCalculation(c.in, money);
                for (const std::string &text :
                     {estimate::InputsLine(shown), estimate::WorkingHtml(shown, separator),
                      estimate::RulesInForceHtml(shown, separator), estimate::NothingProjectedSentence(shown, separator),
                      estimate::RoundingRule(money, c.in.CurrentYear)})
                    EXPECT_FALSE(contains(text, "{{")) << text;
            }
        }
    }
}

TEST(LedgerTexts, InputsLineLeavesOutWhatDoesNotApply)
{
    EstimateInputs in;
    EXPECT_EQ(estimate::InputsLine(estimate::ShowCalculation(in, Money::Nominal)),
              "Мужчина 1967 года рождения; уже внесено 15\u00A0тыс.\u00A0₽; зарплата 15\u00A0тыс.\u00A0₽ в месяц, "
              "индексация 8\u00A0% в год; доходность фонда 8\u00A0% в год; инфляция 4\u00A0% в год. Расчёт с 2005 "
              "года до выхода на пенсию в 2027 году.");
    in.BirthYear = 1960;
    EXPECT_FALSE(contains(estimate::InputsLine(estimate::ShowCalculation(in, Money::Nominal)), "зарплата"));
    in.CurrentYear = 2030;
    EXPECT_EQ(estimate::InputsLine(estimate::ShowCalculation(in, Money::Nominal)),
              "Мужчина 1960 года рождения; уже внесено 15\u00A0тыс.\u00A0₽. Расчёт с 2030 года; пенсионный возраст "
              "наступил в 2020 году.");
}

// The chart said in words: where the sum of contributions goes, which way,
// and the retired sentence where there is no chart.
TEST(LedgerTexts, ChartDescriptionSaysWhichWayTheSumGoes)
{
    EstimateInputs grows, falls, stays, retired;
    falls.BirthYear = stays.BirthYear = 1960;  // no salary counts: nothing is added
    falls.Inflation = 30;
    retired.CurrentYear = 2030;
    const struct {
        const char *what;
        EstimateInputs in;
        Money money;
        std::string want;
    } cases[] = {
        {"contributions", grows, Money::Nominal,
         "С 2005 по 2026 год сумма взносов растёт с 15\u202F000,00\u00A0₽ до "
         "602\u202F245,92\u00A0₽,"},
        {"prices outgrow them", falls, Money::Today,
         "С 2005 по 2019 год сумма взносов снижается с 15\u202F000,00\u00A0₽ до "},
        {"no contributions", stays, Money::Nominal,
         "С 2005 по 2019 год сумма взносов остаётся 15\u202F000,00\u00A0₽, "
         "обязательства"},
        {"retired", retired, Money::Nominal, "Пенсионный возраст наступил в 2027 году"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text =
            estimate::ChartDescription(estimate::ShowCalculation(c.in, c.money), DecimalSeparator::Comma);
        EXPECT_EQ(text.substr(0, c.want.size()), c.want);
        EXPECT_FALSE(contains(text, "{{")) << text;
    }
}

// The defaults' last year, worked on a calculator from the table's figures.
TEST(LedgerTexts, WorkingQuotesTheCalculatorsProducts)
{
    const std::string working =
        estimate::WorkingHtml(estimate::ShowCalculation(EstimateInputs{}, Money::Nominal), DecimalSeparator::Comma);
    EXPECT_TRUE(contains(working, "15 × 1000 × 12 = <span style=\"white-space:pre\">180\u202F000,00</span>"));
    EXPECT_TRUE(contains(working, "<b>Проверка на калькуляторе.</b> Во всех 22 строках"));
    EXPECT_TRUE(contains(working, "÷ 228 = <span style=\"white-space:pre\">5\u202F365,01</span>"));
}

// Four decimals of the price level, a half rounded up as a person rounds
// (2883619747519,28125 exactly), whatever decimal point the C locale has (a
// desktop program runs in the user's).
TEST(LedgerTexts, PriceLevelRoundsAHalfUp)
{
    EstimateInputs in;
    in.BirthYear = 2003;
    in.CurrentYear = 2020;
    in.Inflation = 98;
    for (const char *locale : {"C", "ru_RU.UTF-8"}) {
        if (!std::setlocale(LC_NUMERIC, locale))
            continue;
        const std::string working =
            estimate::WorkingHtml(estimate::ShowCalculation(in, Money::Today), DecimalSeparator::Point);
        EXPECT_TRUE(contains(working, "В 2062 году d ≈ 2883619747519.2813:")) << locale << ": " << working;
    }
    std::setlocale(LC_NUMERIC, "C");
}

TEST(NoteFigures, EveryNameOfTheNoteIsARule)
{
    const std::string_view prose = estimate::NoteTemplate();
    std::vector<std::string> unfilled;
    const auto figures = estimate::NoteFigures(DecimalSeparator::Comma);
    const std::string note = estimate::FillTemplate(prose, figures, &unfilled);
    EXPECT_TRUE(unfilled.empty()) << unfilled.front();
    for (const auto &[name, value] : figures)
        EXPECT_TRUE(contains(std::string(prose), "{{" + name + "}}")) << name;
    // 10 % of 16 288 a month; over 270 months.
    EXPECT_TRUE(contains(note, "порог — <span style=\"white-space:pre\">1\u202F628,80\u00A0₽</span> в месяц"));
    EXPECT_TRUE(contains(note, "<span style=\"white-space:pre\">439\u202F776\u00A0₽</span> при"));
    EXPECT_FALSE(contains(note, "руб."));
    EXPECT_TRUE(contains(estimate::NoteHtml(DecimalSeparator::Point), "1\u202F628.80"));
}

// A rate with one decimal in every text that quotes it, and the hand
// calculator's product with it exact to a hundred-thousandth.
TEST(LedgerTexts, ratesWithOneDecimal)
{
    EstimateInputs in;
    in.CurrentYear = 2020;
    in.YieldTenths = 75;
    in.IndexationTenths = 65;
    in.InflationTenths = 41;
    const estimate::ShownCalculation shown = estimate::ShowCalculation(in, Money::Nominal);
    const std::string line = estimate::InputsLine(shown);
    EXPECT_TRUE(contains(line, "индексация 6,5\u00A0% в год; доходность фонда 7,5\u00A0% в год; инфляция 4,1\u00A0%"))
        << line;
    const std::string working = estimate::WorkingHtml(shown, DecimalSeparator::Comma);
    EXPECT_TRUE(contains(working, "× 1,075")) << working;
    EXPECT_TRUE(contains(working, "умножается на 1,065")) << working;
    EXPECT_TRUE(contains(working, "× 7,5\u00A0%")) << working;
    // Every fund income of the table checked against liabilities × 7,5 %.
    const estimate::HandCheck check = estimate::CheckByHand(shown);
    EXPECT_EQ(check.incomeProducts, check.rows);
    EXPECT_LE(check.largestMissKopecks, 2);
    EXPECT_TRUE(contains(estimate::WorkingHtml(estimate::ShowCalculation(in, Money::Today), DecimalSeparator::Point),
                         "умножается на 1.041"));
}

// The whole pension in words, for a man above the minimums and a woman under
// them (worked by hand in tst_insurance.cpp: 24 614,48 in 2027's prices,
// 33 686,62 in 2035's; 14 years of record at 2040).
TEST(InsuranceTexts, wholePensionAboveAndUnderTheMinimums)
{
    const estimate::RulesInForce rules = estimate::RulesFor(2027);
    EstimateInputs man;
    man.BirthYear = 1970;
    man.CurrentYear = 2027;
    man.MonthlySalaryRoubles = 100000;
    man.SavingsKopecks = 41234567;
    const estimate::InsuranceInputs his{60000, 20};
    const auto a = estimate::ComputeWholeAnswer(man, his, rules);
    const std::string sentence = estimate::WholePensionSentence(man, a, DecimalSeparator::Comma);
    EXPECT_TRUE(contains(sentence, "с 2035 года — страховая 24\u202F614,48\u00A0₽ и вся пенсия")) << sentence;
    EXPECT_TRUE(contains(sentence, "с 2030 года — накопительная пенсия")) << sentence;
    const std::string html = estimate::InsuranceHtml(man, his, a, rules, DecimalSeparator::Comma);
    EXPECT_TRUE(contains(html, "33\u202F686,62\u00A0₽</span> в рублях 2035 года")) << html;
    EXPECT_TRUE(contains(html, std::string(rules.InsurancePointCostKopecks.source))) << html;
    EXPECT_FALSE(contains(html, "{{"));

    EstimateInputs woman;
    woman.BirthYear = 1980;
    woman.IsMale = false;
    woman.CurrentYear = 2027;
    woman.MonthlySalaryRoubles = 30000;
    const estimate::InsuranceInputs hers{20000, 1};
    const auto b = estimate::ComputeWholeAnswer(woman, hers, rules);
    const std::string under = estimate::WholePensionSentence(woman, b, DecimalSeparator::Comma);
    EXPECT_TRUE(contains(under, "стаж будет 14 лет")) << under;
    EXPECT_TRUE(contains(under, "не назначается")) << under;
    const std::string underHtml = estimate::InsuranceHtml(woman, hers, b, rules, DecimalSeparator::Comma);
    EXPECT_FALSE(contains(underHtml, "<b>Пенсия</b>")) << underHtml;  // no amount for a pension not assigned
    // No points given: the part says what it needs and where to find it.
    const auto none = estimate::ComputeWholeAnswer(woman, {}, rules);
    EXPECT_TRUE(contains(estimate::WholePensionSentence(woman, none, DecimalSeparator::Comma), "выписки ИЛС"));
    EXPECT_TRUE(contains(estimate::InsuranceHtml(woman, {}, none, rules, DecimalSeparator::Comma), "Госуслугах"));
}

// Under the minimums the words name what falls short, and only that, with
// each count in its grammatical number.
TEST(InsuranceTexts, shortfallNamedInItsWords)
{
    const estimate::RulesInForce rules = estimate::RulesFor(2027);
    struct Case {
        const char *what;
        int born;
        estimate::InsuranceInputs statement;
        const char *said, *notSaid;
    };
    // A man born 1970 reaches the insurance age in 2035: eight years on.
    const Case cases[] = {
        {"record short", 1970, {200000, 1}, "стаж будет 9 лет, а нужно не меньше 15 лет", "баллов будет"},
        {"record of 21 years", 1970, {200000, 13}, "стаж 13 + 8 = 21 год", "21 лет"},
        {"record of 22 years", 1970, {200000, 14}, "стаж 14 + 8 = 22 года", "22 лет"},
        {"points short", 1970, {1000, 20}, "баллов будет", "стаж будет"},
        {"both short", 1970, {1000, 1}, "стаж будет 9 лет, баллов — ", "лет и баллов"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EstimateInputs in;
        in.BirthYear = c.born;
        in.CurrentYear = 2027;
        in.MonthlySalaryRoubles = c.statement.PointsThousandths == 1000 ? 1000 : 60000;
        const auto a = estimate::ComputeWholeAnswer(in, c.statement, rules);
        const std::string words = estimate::WholePensionSentence(in, a, DecimalSeparator::Comma) +
                                  estimate::InsuranceHtml(in, c.statement, a, rules, DecimalSeparator::Comma);
        EXPECT_TRUE(contains(words, c.said)) << words;
        EXPECT_FALSE(contains(words, c.notSaid)) << words;
    }
}

// The minimums are those of the year the insurance age is reached (they rose
// from 6 years and 6,6 points in 2015 to 15 and 30 in 2025); a year already
// past is told in the past, against the statement's figures.
TEST(InsuranceTexts, minimumsOfTheYearTheAgeIsReached)
{
    struct Case {
        int born;
        bool male;
        estimate::InsuranceInputs statement;
        bool assigned;
        const char *said;
    };
    const Case cases[] = {
        {1964, false, {20000, 12}, true, "с 2020 года — страховая"},           // 11 years, 18,6 points in 2020
        {1966, false, {29000, 40}, true, "с 2024 года — страховая"},           // 28,2 points in 2024
        {1964, false, {10000, 12}, false, "по выписке баллов 10,00, а в 2020 году нужно было не меньше 18,6 балла"},
        {1970, true, {1000, 40}, false, "а нужно не меньше 30 баллов"},       // 2035: the newest minimums
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.born);
        EstimateInputs in;
        in.BirthYear = c.born;
        in.IsMale = c.male;
        in.CurrentYear = 2027;
        const auto a = estimate::ComputeWholeAnswer(in, c.statement, estimate::RulesFor(2027));
        EXPECT_EQ(a.Insurance.Status == estimate::InsuranceStatus::Assigned, c.assigned);
        const std::string sentence = estimate::WholePensionSentence(in, a, DecimalSeparator::Comma);
        EXPECT_TRUE(contains(sentence, c.said)) << sentence;
        // The funded pension's age, too, is past for all but the man born 1970.
        EXPECT_EQ(contains(sentence, "выплатят сразу"), c.born == 1970) << sentence;
    }
}

// A sentence begins with a capital letter, also where two texts meet
// (a sentence of whose figures are used put into another).
TEST(LedgerTexts, sentencesBeginWithACapital)
{
    EstimateInputs in;
    in.BirthYear = 1988;
    in.IsMale = false;
    in.CurrentYear = 2027;
    in.SavingsKopecks = 18743215;
    const estimate::InsuranceInputs statement{78412, 16};
    const estimate::RulesInForce rules = estimate::RulesFor(in.CurrentYear);
    const auto answer = estimate::ComputeWholeAnswer(in, statement, rules);
    std::vector<std::string> texts{estimate::WholePensionSentence(in, answer, DecimalSeparator::Comma),
                                   estimate::InsuranceHtml(in, statement, answer, rules, DecimalSeparator::Comma),
                                   estimate::NoteHtml(DecimalSeparator::Comma), estimate::ContinuedWhySentence()};
    for (const Money money : {Money::Nominal, Money::Today}) {
        const estimate::ShownCalculation shown = estimate::ShowCalculation(in, money);
        for (std::string text : {estimate::InputsLine(shown), estimate::WorkingHtml(shown, DecimalSeparator::Comma),
                                 estimate::RulesInForceHtml(shown, DecimalSeparator::Comma),
                                 estimate::ThresholdSentence(shown, DecimalSeparator::Comma)})
            texts.push_back(text);
    }
    // Tags out; then a full stop, a space and a lower-case letter, but for
    // the abbreviations the texts use ("тыс. ₽", "т. р.", "коп. —").
    const auto lowerAt = [](const std::string &t, std::size_t at) {
        const auto b = [&](std::size_t k) { return k < t.size() ? static_cast<unsigned char>(t[k]) : 0u; };
        return (b(at) >= 'a' && b(at) <= 'z') || (b(at) == 0xD0 && b(at + 1) >= 0xB0 && b(at + 1) <= 0xBF) ||
               (b(at) == 0xD1 && b(at + 1) >= 0x80 && b(at + 1) <= 0x91);
    };
    const std::set<std::string> abbreviations{"т", "р", "тыс", "коп", "руб", "ст", "п", "г", "гг", "ч", "др", "см"};
    for (const std::string &html : texts) {
        const std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "");
        for (std::size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", at + 1)) {
            if (!lowerAt(text, at + 2))
                continue;
            const std::size_t space = text.find_last_of(" (", at);
            const std::size_t from = space == std::string::npos ? 0 : space + 1;
            EXPECT_TRUE(abbreviations.contains(text.substr(from, at - from))) << text.substr(from, 60) << " in: " << text;
        }
    }
}

}  // namespace

#ifdef __SIZEOF_INT128__
// The hand calculator's 128-bit numbers, written out for the targets without
// a 128-bit integer, against the compiler's own where there is one.
TEST(HandCalculator, wideArithmeticAsTheCompilersOwn)
{
    using estimate::handcalc::Wide;
    __extension__ typedef __int128 Builtin;
    std::mt19937_64 rng(128);
    const auto text = [](Builtin v) {
        const bool negative = v < 0;
        std::string digits;
        do {
            const int digit = static_cast<int>(v % 10);
            digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
            v /= 10;
        } while (v != 0);
        return negative ? '-' + digits : digits;
    };
    const auto wideText = [](Wide v) {
        const bool negative = v.negative();
        std::string digits;
        do {
            const std::int64_t digit = v % 10;
            digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
            v = v / 10;
        } while (!v.isZero());
        return negative ? '-' + digits : digits;
    };
    for (int i = 0; i < 100000; ++i) {
        const std::int64_t a = static_cast<std::int64_t>(rng()) >> (rng() % 63);
        const std::int64_t m = static_cast<std::int64_t>(rng()) >> (rng() % 63);
        const std::int64_t d = static_cast<std::int64_t>(rng() % 0xFFFFFFFFu) + 1;
        const Builtin product = Builtin(a) * m, sum = product + a;
        const Wide wideProduct = Wide(a) * m, wideSum = wideProduct + Wide(a);
        ASSERT_EQ(wideText(wideProduct), text(product)) << a << " * " << m;
        ASSERT_EQ(wideText(wideSum), text(sum));
        ASSERT_EQ(wideText(wideSum / d), text(sum / d)) << d;
        ASSERT_EQ(wideSum % d, static_cast<std::int64_t>(sum % d)) << d;
        ASSERT_EQ(wideSum < wideProduct, sum < product);
        ASSERT_EQ(wideText(wideProduct - Wide(m)), text(product - m));
    }
}
#endif
