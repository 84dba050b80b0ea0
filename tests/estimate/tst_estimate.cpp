// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The projection against hand-checked figures: each row's texts were worked out
// step by step in 80-bit arithmetic and cross-checked with an MPFR calculation at
// 64 bits; several rows pin a behaviour named in their comment.

#include "estimate/estimate.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

namespace {

using estimate::ComputeEstimate;
using estimate::EstimateInputs;
using estimate::FormatAmount;

struct Row {
    const char *name;
    EstimateInputs in;
    const char *sum, *liability, *pension;
};

constexpr bool kMan = true, kWoman = false;

EstimateInputs make(int born, bool male, int made, int salary, int index, int yield, int year)
{
    return {born, male, made, salary, index, yield, year};
}

const Row kRows[] = {
    {"defaults_2005", make(1967, kMan, 15, 15, 8, 8, 2005), "602245.92", "1223221.59", "5365.01"},
    {"defaults_2012", make(1967, kMan, 15, 15, 8, 8, 2012), "308242.83", "523407.90", "2295.65"},
    {"two_years_left", make(1967, kMan, 15, 15, 8, 8, 2025), "37464.00", "40824.00", "179.05"},
    // The current year counts in full, the retirement year does not.
    {"current_year_counts", make(1967, kMan, 15, 15, 8, 8, 2026), "25800.00", "27000.00", "118.42"},
    {"retirement_year_reached", make(1967, kMan, 15, 15, 8, 8, 2027), "15000.00", "15000.00", "65.79"},
    {"past_retirement", make(1967, kWoman, 15, 15, 8, 8, 2030), "15000.00", "15000.00", "65.79"},
    // The rate follows the projected year: 0.04 for 2007, 0.06 from 2008.
    {"rate_by_projected_year", make(1967, kWoman, 15, 15, 8, 8, 2007), "304642.83", "512834.01", "2249.27"},
    {"all_at_higher_rate", make(1967, kWoman, 15, 15, 8, 8, 2008), "276521.14", "455265.01", "1996.78"},
    {"woman_1970", make(1970, kWoman, 15, 15, 8, 8, 2005), "497542.17", "955496.21", "4190.77"},
    {"born_before_1967", make(1960, kMan, 50, 15, 8, 8, 2005), "50000.00", "158608.46", "695.65"},
    {"salary_ignored_before_1967", make(1966, kMan, 15, 99, 99, 8, 2005), "15000.00", "75507.51", "331.17"},
    {"nothing_made", make(1966, kWoman, 0, 15, 8, 8, 2005), "0.00", "0.00", "0.00"},
    {"smallest_entries", make(1967, kMan, 0, 1, 1, 1, 2005), "16892.32", "18633.77", "81.73"},
    // Exactly 22813.125: the half cent rounds up.
    {"exact_half_cent", make(1964, kMan, 15, 15, 8, 15, 2021), "15000.00", "22813.13", "100.06"},
    // Exactly 104940.375 in extended precision; double precision gives .37.
    {"extended_not_double", make(1959, kWoman, 60, 15, 8, 15, 2010), "60000.00", "104940.38", "460.26"},
    // Just below 174565.235, whose 18-digit form is a half cent.
    {"eighteen_digits_round_up", make(1963, kWoman, 65, 15, 8, 39, 2015), "65000.00", "174565.24", "765.64"},
    {"sixty_years_band_1e16", make(2005, kMan, 99, 1, 1, 55, 2005), "157074.94", "26299856211685175.70",
     "115350246542478.84"},
    {"largest_amounts_long_form", make(2005, kMan, 99, 99, 99, 99, 2005), "6.14493199547561E22",
     "1.88813843230327E24", "8.28130891361083E21"},
};

std::string withComma(std::string s)
{
    for (char &c : s)
        if (c == '.')
            c = ',';
    return s;
}

void PrintTo(const Row &r, std::ostream *os) { *os << r.name; }

class EstimateTable : public testing::TestWithParam<Row> {};

TEST_P(EstimateTable, givesTheTextsWithEitherSeparator)
{
    const Row &row = GetParam();
    const auto r = ComputeEstimate(row.in);
    EXPECT_EQ(FormatAmount(r.SumPayment, U'.'), row.sum);
    EXPECT_EQ(FormatAmount(r.Liability, U'.'), row.liability);
    EXPECT_EQ(FormatAmount(r.Pension, U'.'), row.pension);
    EXPECT_EQ(FormatAmount(r.SumPayment, U','), withComma(row.sum));
    EXPECT_EQ(FormatAmount(r.Liability, U','), withComma(row.liability));
    EXPECT_EQ(FormatAmount(r.Pension, U','), withComma(row.pension));
}

INSTANTIATE_TEST_SUITE_P(Rows, EstimateTable, testing::ValuesIn(kRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Estimate, defaultsWithCommaReadAsTheWindowShowsThem)
{
    const auto r = ComputeEstimate(EstimateInputs{});
    EXPECT_EQ(FormatAmount(r.SumPayment, U','), "602245,92");
    EXPECT_EQ(FormatAmount(r.Liability, U','), "1223221,59");
    EXPECT_EQ(FormatAmount(r.Pension, U','), "5365,01");
}

// A caller that lowered the x87 precision to double must still get the
// extended result, and get its own setting back.
#if !ESTIMATE_SOFT_EXTENDED && (defined(__x86_64__) || defined(__i386__))
TEST(Estimate, runsAtExtendedPrecisionWhateverTheCallerSet)
{
    std::uint16_t saved, doublePrecision, after;
    __asm__ volatile("fnstcw %0" : "=m"(saved));
    doublePrecision = (saved & ~0x0F00) | 0x0200 | 0x0C00;  // 53 bits, round towards zero
    __asm__ volatile("fldcw %0" : : "m"(doublePrecision));
    const auto r = ComputeEstimate(make(1959, kWoman, 60, 15, 8, 15, 2010));
    const std::string text = FormatAmount(r.Liability, U'.');
    __asm__ volatile("fnstcw %0" : "=m"(after));
    __asm__ volatile("fldcw %0" : : "m"(saved));
    EXPECT_EQ(text, "104940.38");
    EXPECT_EQ(after, doublePrecision);
}
#endif

// Outside the window's ranges: no overflow or endless loop, whatever the input.
TEST(Estimate, wildInputsStayDefinedAndFinish)
{
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    const EstimateInputs wild[] = {
        make(kMax, kMan, kMax, kMax, kMax, kMax, kMin),
        make(kMin, kWoman, kMin, kMin, kMin, kMin, kMax),
        make(kMax, kWoman, -1, -1, -100, -100, kMin),
        make(2005, kMan, 99, 99, 99, 99, 0),
        make(1967, kMan, 15, 15, 8, -100, 2005),  // the fund's growth factor is 0
    };
    for (const auto &in : wild) {
        const auto r = ComputeEstimate(in);
        EXPECT_FALSE(FormatAmount(r.SumPayment, U'.').empty());
        EXPECT_FALSE(FormatAmount(r.Liability, U'.').empty());
        EXPECT_FALSE(FormatAmount(r.Pension, U'.').empty());
    }
}

// Copies and negation are exact for every kind of value, whichever type
// Extended is (the MPFR one copies limbs and kind by hand).
TEST(Extended, copiesAndNegationKeepEveryBit)
{
    using estimate::Decompose;
    using estimate::Extended;
    for (const char *text : {"0", "-0", "1.5", "-2.5e30", "0x8.b7ep-3", "1e-4000", "inf", "-inf", "nan"}) {
        SCOPED_TRACE(text);
        const Extended v = estimate::ExtendedFromText(text);
        const auto bits = Decompose(v);
        Extended copied(v);
        Extended assigned = estimate::ExtendedFromText("-7");
        assigned = v;
        Extended moved(std::move(copied));
        EXPECT_EQ(Decompose(Extended(v)), bits);
        EXPECT_EQ(Decompose(assigned), bits);
        EXPECT_EQ(Decompose(moved), bits);
        auto negated = bits;
        negated.negative = !negated.negative;
        const Extended minus = -v;
        EXPECT_EQ(Decompose(minus), negated);
        EXPECT_EQ(Decompose(Extended(minus)), negated);
        EXPECT_EQ(Decompose(-(-v)), bits);
    }
}

}  // namespace
