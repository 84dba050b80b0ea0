// The amount's text. Expected texts follow from the two-stage rounding worked by
// hand: 18 significant digits first (ties to even on the scaled value), then half
// up to cents, or to 15 digits in the exponent form from 10^18 on.

#include "estimate/estimate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using estimate::Extended;
using estimate::FormatAmount;

struct Case {
    const char *name;
    long double value;
    const char *text;
};

const Case kCases[] = {
    {"zero", 0.0L, "0.00"},
    {"negative_zero", -0.0L, "0.00"},
    {"plain", 1234.5L, "1234.50"},
    {"exact_half_cent_up", 22813.125L, "22813.13"},
    {"carry_adds_a_digit", 999.995L, "1000.00"},
    {"half_cent_becomes_a_cent", 0.005L, "0.01"},
    {"below_half_cent", 0.004L, "0.00"},
    {"far_below_a_cent", 1e-30L, "0.00"},
    {"smallest_positive", 0x1p-16445L, "0.00"},
    {"negative", -1234.5L, "-1234.50"},
    {"negative_with_carry", -999.995L, "-1000.00"},
    {"negative_rounding_to_zero_has_no_sign", -0.004L, "0.00"},
    // 18 digits reach only one decimal from 10^16, none from 10^17.
    {"band_1e16_second_decimal_zero", 12345678901234567.89L, "12345678901234567.90"},
    {"band_1e17_no_decimals", 123456789012345678.9L, "123456789012345679.00"},
    {"just_below_1e18_rounds_into_long_form", 999999999999999999.5L, "1E18"},
    {"long_form", 6.14493199547561e22L, "6.14493199547561E22"},
    {"long_form_trailing_zeros_dropped", 1.5e20L, "1.5E20"},
    {"long_form_carry", 999999999999999900000.0L, "1E21"},
    {"long_form_negative", -2.5e30L, "-2.5E30"},
    {"largest_finite", 1.18973149535723176502e4932L, "1.18973149535723E4932"},
    {"infinity", INFINITY, "INF"},
    {"negative_infinity", -INFINITY, "-INF"},
    {"nan", NAN, "NAN"},
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class FormatAmountCases : public testing::TestWithParam<Case> {};

TEST_P(FormatAmountCases, writesTheExpectedText)
{
    const Case &c = GetParam();
    EXPECT_EQ(FormatAmount(Extended(c.value), U'.'), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatAmountCases, testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// 174565.235 lies between two extended values; the one below it still has the
// 18-digit form ...235000000000 and must show .24, where rounding the exact
// value straight to cents would give .23.
TEST(FormatAmount, eighteenDigitStageRoundsUpBelowTheHalf)
{
    const long double below = std::nextafter(174565.235L, 0.0L);
    ASSERT_LT(below, 174565.235L);
    EXPECT_EQ(FormatAmount(Extended(below), U'.'), "174565.24");
    EXPECT_EQ(FormatAmount(Extended(std::nextafter(174565.2349999L, 0.0L)), U'.'), "174565.23");
}

TEST(FormatAmount, separatorIsWrittenAsUtf8)
{
    EXPECT_EQ(FormatAmount(Extended(1234.5L), U','), "1234,50");
    EXPECT_EQ(FormatAmount(Extended(1234.5L), U'\u066B'), "1234\xD9\xAB" "50");       // Arabic decimal separator
    EXPECT_EQ(FormatAmount(Extended(-0.5L), U'\u2396'), "-0\xE2\x8E\x96" "50");       // three bytes
    EXPECT_EQ(FormatAmount(Extended(1.5e20L), U'\U0001D7CE'), "1\xF0\x9D\x9F\x8E" "5E20");  // four bytes
}

}  // namespace
