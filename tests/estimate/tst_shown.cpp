// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The separator's one codec, shown amounts as numbers, and the CSV writer's
// dialects.

#include "estimate/amount.h"
#include "estimate/csv.h"
#include "estimate/inputs.h"
#include "random_inputs.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>

namespace {

using estimate::DecimalSeparator;

const estimate::Extended kTwoAndAHalf = estimate::Extended(5) / estimate::Extended(2);

struct SeparatorCase {
    const char *name;
    std::string utf8;
    char32_t accepted;  // 0: refused
};

const SeparatorCase kSeparators[] = {
    {"point", ".", U'.'},
    {"comma", ",", U','},
    {"arabic_two_bytes", "\u066B", U'\u066B'},
    {"four_bytes", "\U0001F4B0", U'\U0001F4B0'},
    {"empty", "", 0},
    {"two_characters", ",,", 0},
    {"digit", "7", 0},
    {"minus", "-", 0},
    {"plus", "+", 0},
    {"exponent_letter", "E", 0},
    {"exponent_lower", "e", 0},
    {"space", " ", 0},
    {"no_break_space", "\u00A0", 0},
    {"tab", "\t", 0},
    {"delete", "\x7F", 0},
    {"line_separator", "\u2028", 0},
    {"byte_order_mark", "\uFEFF", 0},
    {"lone_continuation_byte", "\x80", 0},
    {"truncated_sequence", "\xD9", 0},
    {"overlong_point", "\xC0\xAE", 0},
    {"surrogate", "\xED\xA0\x80", 0},
    {"beyond_unicode", "\xF4\x90\x80\x80", 0},
    // Not one visible character of its own, or a look-alike of a sign or the exponent.
    {"full_width_digit", "\uFF17", 0},
    {"arabic_indic_digit", "\u0667", 0},
    {"minus_sign", "\u2212", 0},
    {"ideographic_space", "\u3000", 0},
    {"zero_width_space", "\u200B", 0},
    {"right_to_left_mark", "\u200F", 0},
    {"soft_hyphen", "\u00AD", 0},
    {"combining_acute", "\u0301", 0},
    {"cyrillic_capital_e", "\u0415", 0},
    {"cyrillic_small_e", "\u0435", 0},
    {"private_use", "\uE000", 0},
    {"middle_dot", "\u00B7", U'\u00B7'},
    {"cyrillic_letter_be", "\u0431", U'\u0431'},
};

class SeparatorCodec : public testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorCodec, acceptsOneUsableCodePointAndKeepsItsUtf8)
{
    const SeparatorCase &c = GetParam();
    const auto separator = DecimalSeparator::FromUtf8(c.utf8);
    ASSERT_EQ(separator.has_value(), c.accepted != 0);
    if (!separator)
        return;
    EXPECT_EQ(separator->codePoint(), c.accepted);
    EXPECT_EQ(separator->utf8(), c.utf8);
    EXPECT_EQ(DecimalSeparator::FromCodePoint(c.accepted), separator);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeparatorCodec, testing::ValuesIn(kSeparators),
                         [](const auto &info) { return std::string(info.param.name); });

// The shown kopecks and their text agree with FormatAmount on every amount the
// estimate makes, grouped or not.
TEST(ShownKopecks, agreeWithFormatAmount)
{
    std::mt19937_64 rng(2026);
    const DecimalSeparator comma = DecimalSeparator::Comma;
    int checked = 0;
    for (int i = 0; i < 50000; ++i) {
        const auto r = estimate::ComputeEstimate(randomInputs(rng));
        for (const auto *amount : {&r.SumPayment, &r.Liability, &r.Pension}) {
            const std::string text = estimate::FormatAmount(*amount, U',');
            const auto kopecks = estimate::ShownKopecks(*amount);
            ASSERT_EQ(kopecks.has_value(), text.find('E') == std::string::npos) << text;
            std::string ungrouped = estimate::FormatAmount(*amount, comma, "\u202F");
            for (std::size_t at; (at = ungrouped.find("\u202F")) != std::string::npos;)
                ungrouped.erase(at, 3);
            ASSERT_EQ(ungrouped, text);
            if (kopecks) {
                ASSERT_EQ(estimate::FormatKopecks(*kopecks, comma), text);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100000);
}

TEST(ShownKopecks, signsGroupingAndRounding)
{
    using estimate::Kopecks;
    const DecimalSeparator point;
    EXPECT_EQ(estimate::FormatKopecks(Kopecks{} - Kopecks{0, 1}, point), "-0.01");
    EXPECT_EQ(estimate::FormatKopecks(Kopecks{1234567, 5}, point, " "), "1 234 567.05");
    EXPECT_EQ(estimate::FormatKopecks(Kopecks{123, 0}, point, " "), "123.00");
    EXPECT_EQ(estimate::FormatKopecks(Kopecks{} - Kopecks{123456, 70}, point, " "), "-123 456.70");
    EXPECT_EQ(estimate::ShownKopecks(estimate::Extended(5) / estimate::Extended(1000)), (Kopecks{0, 1}));  // half up, as FormatAmount
    EXPECT_EQ(estimate::ShownKopecks(-(estimate::Extended(4) / estimate::Extended(1000))), Kopecks{});    // no negative zero
    EXPECT_EQ((Kopecks{5, 10} - Kopecks{7, 20}), (Kopecks{-3, 90}));
}

TEST(Csv, dialectsQuotingAndBom)
{
    std::string out;
    estimate::CsvWriter spreadsheet(estimate::CsvDialect::Spreadsheet(DecimalSeparator::Comma), out);
    spreadsheet.begin();
    spreadsheet.field("a;b").field("say \"hi\"").field("1,5").number(-7).amount(kTwoAndAHalf).endRow();
    EXPECT_EQ(out, "\xEF\xBB\xBF\"a;b\";\"say \"\"hi\"\"\";1,5;-7;2,50\r\n");

    out.clear();
    estimate::CsvWriter plain(estimate::CsvDialect::Plain(DecimalSeparator{}), out);
    plain.begin();
    plain.field("a;b").field("1,5").field("two\nlines").empty().amount(kTwoAndAHalf).endRow();
    EXPECT_EQ(out, "a;b,\"1,5\",\"two\nlines\",,2.50\n");
}

// The ledger's file: the window's dialect with Russian headings, the command
// line's with keys; growth-only rows leave three cells empty.
TEST(Csv, ledgerInBothDialects)
{
    estimate::EstimateInputs in;
    in.CurrentYear = 2026;
    const auto ledger = estimate::ComputeLedger(in);
    EXPECT_EQ(estimate::LedgerCsv(ledger, estimate::CsvDialect::Spreadsheet(DecimalSeparator::Comma),
                                  estimate::LedgerCsvHeading::Russian),
              "\xEF\xBB\xBF"
              "Год;Возраст;Зарплата за год;Ставка, %;Взнос;Сумма взносов;Доход фонда;Обязательства\r\n"
              "2026;59;180000,00;6;10800,00;25800,00;1200,00;27000,00\r\n");
    in.BirthYear = 1960;
    in.CurrentYear = 2019;
    EXPECT_EQ(estimate::LedgerCsv(estimate::ComputeLedger(in), estimate::CsvDialect::Plain(DecimalSeparator{}),
                                  estimate::LedgerCsvHeading::Keys),
              "year,age,salary,rate,contribution,sum_payment,fund_income,liability\n"
              "2019,59,,,,15000.00,1200.00,16200.00\n");    // With today's money the Russian headings stay Russian and name the money.
    in.CurrentYear = 2026;
    const std::string real = estimate::LedgerCsv(ledger, estimate::CsvDialect::Spreadsheet(DecimalSeparator::Comma),
                                                 estimate::LedgerCsvHeading::Russian, true);
    EXPECT_EQ(real.substr(0, real.find("\r\n")),
              "\xEF\xBB\xBF"
              "Год;Возраст;Зарплата за год;Ставка, %;Взнос;Сумма взносов;Доход фонда;Обязательства;"
              "Сумма взносов в ценах 2026 года;Обязательства в ценах 2026 года");
}

// The description and EstimateInputs agree: every input's member starts at
// its initial value, within its range.
TEST(Inputs, descriptionMatchesTheRecord)
{
    const estimate::EstimateInputs defaults;
    for (const auto &d : estimate::kInputs) {
        EXPECT_EQ(&estimate::Describe(d.input), &d) << d.key;
        EXPECT_LE(d.range.min, d.range.initial) << d.key;
        EXPECT_LE(d.range.initial, d.range.max) << d.key;
        if (d.member) {
            EXPECT_EQ(defaults.*d.member, d.range.initial) << d.key;
        }
    }
    EXPECT_EQ(defaults.IsMale, estimate::range::Sex.initial == 1);
    EXPECT_EQ(estimate::EarliestBirthYear(true), estimate::range::Born.min);
    EXPECT_GT(estimate::EarliestBirthYear(false), estimate::range::Born.min);
}

}  // namespace
