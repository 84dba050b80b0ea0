// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The amount's text. Expected texts follow from the two-stage rounding worked by
// hand: 18 significant digits first (ties to even on the scaled value), then half
// up to cents, or to 15 digits in the exponent form from 10^18 on.

#include "estimate/amount.h"
#include "estimate/estimate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using estimate::Extended;
using estimate::ExtendedFromText;
using estimate::FormatAmount;

// Values are written as text so that both kinds of Extended construct them
// exactly the same way (decimals rounded once, hexadecimals exact).
struct Case {
    const char *name;
    const char *value;
    const char *text;
};

const Case kCases[] = {
    {"zero", "0.0", "0.00"},
    {"negative_zero", "-0.0", "0.00"},
    {"plain", "1234.5", "1234.50"},
    {"exact_half_cent_up", "22813.125", "22813.13"},
    {"carry_adds_a_digit", "999.995", "1000.00"},
    {"half_cent_becomes_a_cent", "0.005", "0.01"},
    {"below_half_cent", "0.004", "0.00"},
    {"far_below_a_cent", "1e-30", "0.00"},
    {"smallest_positive", "0x1p-16445", "0.00"},
    {"negative", "-1234.5", "-1234.50"},
    {"negative_with_carry", "-999.995", "-1000.00"},
    {"negative_rounding_to_zero_has_no_sign", "-0.004", "0.00"},
    // 18 digits reach only one decimal from 10^16, none from 10^17.
    {"band_1e16_second_decimal_zero", "12345678901234567.89", "12345678901234567.90"},
    {"band_1e17_no_decimals", "123456789012345678.9", "123456789012345679.00"},
    {"just_below_1e18_rounds_into_long_form", "999999999999999999.5", "1E18"},
    {"long_form", "6.14493199547561e22", "6.14493199547561E22"},
    {"long_form_trailing_zeros_dropped", "1.5e20", "1.5E20"},
    {"long_form_carry", "999999999999999900000.0", "1E21"},
    {"long_form_negative", "-2.5e30", "-2.5E30"},
    {"long_form_scaled_by_a_rounded_power", "3.14159265358979e100", "3.14159265358979E100"},
    {"largest_finite", "1.18973149535723176502e4932", "1.18973149535723E4932"},
    {"infinity", "inf", "INF"},
    {"negative_infinity", "-inf", "-INF"},
    {"nan", "nan", "NAN"},
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class FormatAmountCases : public testing::TestWithParam<Case> {};

TEST_P(FormatAmountCases, writesTheExpectedText)
{
    const Case &c = GetParam();
    EXPECT_EQ(FormatAmount(ExtendedFromText(c.value), U'.'), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatAmountCases, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// 174565.235 lies between two extended values; the one below it still has the
// 18-digit form ...235000000000 and must show .24, where rounding the exact
// value straight to cents would give .23. The hexadecimal texts are the values
// one step below 174565.235 and 174565.2349999.
TEST(FormatAmount, eighteenDigitStageRoundsUpBelowTheHalf)
{
    const Extended below = ExtendedFromText("0xa.a794f0a3d70a3d6p+14");
    ASSERT_LT(below, ExtendedFromText("174565.235"));
    EXPECT_EQ(FormatAmount(below, U'.'), "174565.24");
    EXPECT_EQ(FormatAmount(ExtendedFromText("0xa.a794f0a3d05440cp+14"), U'.'), "174565.23");
}

TEST(FormatAmount, separatorIsWrittenAsUtf8)
{
    EXPECT_EQ(FormatAmount(ExtendedFromText("1234.5"), U','), "1234,50");
    EXPECT_EQ(FormatAmount(ExtendedFromText("1234.5"), U'\u066B'), "1234\xD9\xAB" "50");       // Arabic decimal separator
    EXPECT_EQ(FormatAmount(ExtendedFromText("-0.5"), U'\u2396'), "-0\xE2\x8E\x96" "50");       // three bytes
    EXPECT_EQ(FormatAmount(ExtendedFromText("1.5e20"), U'\U0001D7CE'), "1\xF0\x9D\x9F\x8E" "5E20");  // four bytes
}

// The buffer forms write the same text and never past the room they promise:
// the longest texts there are, each with a four-byte separator and a wide group.
struct Longest {
    const char *name;
    const char *value;  // an amount, or empty for `kopecks`
    estimate::Kopecks kopecks;
};

const Longest kLongest[] = {
    {"eighteen_digit_roubles", "-999999999999999872.0", {}},
    {"long_form_largest", "-1.18973149535723176502e4932", {}},
    {"long_form_all_digits", "-1.23456789012345e4931", {}},
    {"kopecks_widest", "", {std::numeric_limits<std::int64_t>::min() + 1, 0}},
    {"kopecks_largest", "", {std::numeric_limits<std::int64_t>::max(), 99}},
};

void PrintTo(const Longest &c, std::ostream *os) { *os << c.name; }

class LongestTexts : public testing::TestWithParam<Longest> {};

TEST_P(LongestTexts, fitTheRoomAndMatchTheStringForms)
{
    const Longest &c = GetParam();
    const auto separator = *estimate::DecimalSeparator::FromUtf8("\U0001F4B0");  // four bytes
    for (std::string_view group : {std::string_view(), estimate::kDigitGroup, std::string_view("wide")}) {
        const std::size_t room = estimate::AmountTextCapacity(group.size());
        std::string buffer(room + 8, '#');
        const char *end = *c.value ? estimate::WriteAmount(buffer.data(), ExtendedFromText(c.value), separator, group)
                                   : estimate::WriteKopecks(buffer.data(), c.kopecks, separator, group);
        const auto written = static_cast<std::size_t>(end - buffer.data());
        EXPECT_LE(written, room) << "group " << group.size() << " bytes";
        EXPECT_EQ(buffer.substr(room), std::string(8, '#'));
        EXPECT_EQ(buffer.substr(0, written), *c.value ? FormatAmount(ExtendedFromText(c.value), separator, group)
                                                      : estimate::FormatKopecks(c.kopecks, separator, group));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LongestTexts, testing::ValuesIn(kLongest),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(WriteAmount, writesWhereItIsToldAndReturnsTheEnd)
{
    char text[estimate::kAmountTextCapacity * 2];
    std::fill(std::begin(text), std::end(text), '#');
    char *end = estimate::WriteAmount(text, ExtendedFromText("-999.995"), estimate::DecimalSeparator::Comma);
    end = estimate::WriteAmount(end, ExtendedFromText("6.14493199547561e22"), estimate::DecimalSeparator::Point);
    EXPECT_EQ(std::string(text, end), "-1000,006.14493199547561E22");
    EXPECT_EQ(*end, '#');
}

}  // namespace
