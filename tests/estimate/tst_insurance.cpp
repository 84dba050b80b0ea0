// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The insurance pension: people worked by hand, the ages at the ends of the
// transition, the minimums at their edges, bad inputs, the whole pension, and
// an MPFR reference at a 64-bit significand in the stated order of operations.

#include "estimate/insurance.h"
#include "estimate/extended_ops.h"
#include "mpfr_reference.h"
#include "random_inputs.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>

namespace {

// The insurance figures of 2026, from the rules table.
const estimate::InsuranceRules kInsurance2026 = estimate::InsuranceRulesOf(estimate::RulesFor(2026));

using estimate::Decompose;
using estimate::EstimateInputs;
using estimate::ExtendedBits;
using estimate::InsuranceInputs;
using estimate::InsuranceRules;
using estimate::InsuranceStatus;

std::string text(const estimate::Extended &v) { return estimate::FormatAmount(v, U','); }

EstimateInputs person(std::int32_t born, bool male, std::int32_t year, std::int64_t monthly, std::int32_t indexation,
                      std::int32_t inflation)
{
    EstimateInputs in;
    in.BirthYear = born;
    in.IsMale = male;
    in.CurrentYear = year;
    in.MonthlySalaryRoubles = monthly;
    in.SalaryIndexing = indexation;
    in.Inflation = inflation;
    return in;
}

// Worked with python3's fractions module (exact rationals, rounded to kopecks
// only at the end), with the 2026 figures: 15 676 kopecks a point, 958 469
// fixed, base 2 979 000, cap 10, minimums 15 years and 30 points.
//   man 1970, 2027, 100 000 a month, 8 %/4 %, 60 points, 20 years: Q 2035, n 8,
//     base 3 217 320, p = 100000/26811, points 2408660/26811 = 89,838499,
//     record 28; R's values 63455666519/2681100 = 23 667,773123;
//     x 1,04 = 24 614,484048; x 1,04^9 = 33 686,621059
//   woman 1980, 2027, 30 000, 20 points: Q 2040, n 13, p = 10000/8937,
//     points 308740/8937 = 34,546268; with 1 year record 14: not assigned;
//     with 2 years 15: 13405645693/893700 = 15 000,163022, real 15 600,169543,
//     nominal (x 1,04^14) 25 975,429016
//   the same with 5 points and 10 years: points 174685/8937 = 19,546268 < 30
//   man 1975, 2027, 300 000: 36 000 000 / 3 217 320 > 10, so p = 10; 50 points
//     + 130 = 180; 3780149/100 = 37 801,49, real 39 313,5496, nominal 65 459,949917
//   man 1962, 2024 (before the rules' year), 50 000, 10 %/10 %, 100 points:
//     Q = 1962 + 64 = 2026, n 2; base 2 979 000 / 1,21; p = 2420/993,
//     points 104140/993 = 104,874119; 26 024,756868; real / 1,21 = 21 508,063527;
//     nominal (Q = R) 26 024,756868
//   man 1960, 2027 (retired in 1960 + 62 = 2022), 120 points, 10 %/10 %: n 0;
//     28 395,89; real x 1,1 = 31 235,479; nominal / 1,1^4 = 19 394,774947
TEST(Insurance, peopleWorkedByHand)
{
    struct Case {
        const char *name;
        EstimateInputs in;
        std::int64_t points;
        std::int32_t record;
        InsuranceStatus status;
        std::int64_t year, projected, recordAtQ;
        const char *pointsAtQ, *inRulesYear, *real, *nominal;
    };
    const Case cases[] = {
        {"above the minimums", person(1970, true, 2027, 100000, 8, 4), 60000, 20, InsuranceStatus::Assigned, 2035, 8,
         28, "89,84", "23667,77", "24614,48", "33686,62"},
        {"a year of record short", person(1980, false, 2027, 30000, 8, 4), 20000, 1, InsuranceStatus::NotAssigned, 2040,
         13, 14, "34,55", "0,00", "0,00", "0,00"},
        {"the record just enough", person(1980, false, 2027, 30000, 8, 4), 20000, 2, InsuranceStatus::Assigned, 2040,
         13, 15, "34,55", "15000,16", "15600,17", "25975,43"},
        {"points short", person(1980, false, 2027, 30000, 8, 4), 5000, 10, InsuranceStatus::NotAssigned, 2040, 13, 23,
         "19,55", "0,00", "0,00", "0,00"},
        {"salary above the base", person(1975, true, 2027, 300000, 8, 4), 50000, 10, InsuranceStatus::Assigned, 2040,
         13, 23, "180,00", "37801,49", "39313,55", "65459,95"},
        {"calculated before the rules' year", person(1962, true, 2024, 50000, 10, 10), 100000, 40,
         InsuranceStatus::Assigned, 2026, 2, 42, "104,87", "26024,76", "21508,06", "26024,76"},
        {"already retired", person(1960, true, 2027, 50000, 10, 10), 120000, 40, InsuranceStatus::Assigned, 2022, 0, 40,
         "120,00", "28395,89", "31235,48", "19394,77"},
    };
    for (const Case &c : cases) {
        const auto e =
            estimate::ComputeInsurance(c.in, InsuranceInputs{c.points, c.record}, kInsurance2026);
        EXPECT_EQ(e.Status, c.status) << c.name;
        EXPECT_EQ(e.Year, c.year) << c.name;
        EXPECT_EQ(e.ProjectedYears, c.projected) << c.name;
        EXPECT_EQ(e.RecordYears, c.recordAtQ) << c.name;
        EXPECT_EQ(text(e.Points), c.pointsAtQ) << c.name;
        EXPECT_EQ(text(e.InRulesYear), c.inRulesYear) << c.name;
        EXPECT_EQ(text(e.Real), c.real) << c.name;
        EXPECT_EQ(text(e.Nominal), c.nominal) << c.name;
    }
    // The cap is exactly 10, whatever the salary above the base.
    const auto capped = estimate::ComputeInsurance(person(1975, true, 2027, 99'999'999, 8, 4), InsuranceInputs{0, 0},
                                                   kInsurance2026);
    EXPECT_EQ(Decompose(capped.PointsPerYear), Decompose(estimate::Extended(10)));
}

// The insurance pension's age at the ends of each sex's transition, and Q
// never before the funded pension's year P.
TEST(Insurance, agesAtTheEndsOfTheTransition)
{
    struct Case {
        std::int32_t born;
        bool male;
        std::int64_t months, year;
    };
    const Case cases[] = {
        {1958, true, 720, 2018},  {1959, true, 726, 2020},  {1962, true, 768, 2026},  {1963, true, 780, 2028},
        {2005, true, 780, 2070},  {1963, false, 660, 2018}, {1964, false, 666, 2020}, {1967, false, 708, 2026},
        {1968, false, 720, 2028}, {2005, false, 720, 2065},
    };
    for (const Case &c : cases) {
        EstimateInputs in;
        in.BirthYear = c.born;
        in.IsMale = c.male;
        EXPECT_EQ(estimate::InsuranceAgeMonths(c.born, c.male), c.months) << c.born << (c.male ? " man" : " woman");
        EXPECT_EQ(estimate::InsuranceRetirementYear(in), c.year) << c.born << (c.male ? " man" : " woman");
    }
    for (const bool male : {true, false}) {
        for (std::int32_t born = 1900; born <= 2100; ++born) {
            EstimateInputs in;
            in.BirthYear = born;
            in.IsMale = male;
            ASSERT_GE(estimate::InsuranceRetirementYear(in), estimate::RetirementYear(in)) << born;
        }
    }
}

// The minimums at their edges, with nothing projected (the calculation year is
// Q), so the points are exactly the statement's.
TEST(Insurance, minimumsAtTheirEdges)
{
    struct Case {
        const char *name;
        std::int64_t points;
        std::int32_t record;
        InsuranceStatus status;
    };
    const Case cases[] = {
        {"both exactly", 30000, 15, InsuranceStatus::Assigned},
        {"a thousandth of a point short", 29999, 15, InsuranceStatus::NotAssigned},
        {"a year short", 30000, 14, InsuranceStatus::NotAssigned},
        {"no points at all", 0, 60, InsuranceStatus::NotAssigned},
        {"the largest", 999999, 60, InsuranceStatus::Assigned},
    };
    const EstimateInputs in = person(1970, true, 2035, 100000, 8, 4);
    for (const Case &c : cases) {
        const auto e =
            estimate::ComputeInsurance(in, InsuranceInputs{c.points, c.record}, kInsurance2026);
        EXPECT_EQ(e.ProjectedYears, 0) << c.name;
        EXPECT_EQ(e.Status, c.status) << c.name;
    }
    // 30 points x 156,76 + 9 584,69 = 14 287,49 in 2026's values.
    const auto e = estimate::ComputeInsurance(in, InsuranceInputs{30000, 15}, kInsurance2026);
    EXPECT_EQ(text(e.InRulesYear), "14287,49");
}

TEST(Insurance, badOrMissingInputsEstimateNothing)
{
    struct Case {
        const char *name;
        std::optional<std::int64_t> points;
        std::int32_t record;
        InsuranceStatus status;
    };
    const Case cases[] = {
        {"points not given", std::nullopt, 20, InsuranceStatus::NotGiven},
        {"negative points", -1, 20, InsuranceStatus::BadPoints},
        {"a million points", 1'000'000, 20, InsuranceStatus::BadPoints},
        {"negative record", 50000, -1, InsuranceStatus::BadRecord},
        {"61 years of record", 50000, 61, InsuranceStatus::BadRecord},
    };
    const EstimateInputs in = person(1970, true, 2027, 100000, 8, 4);
    for (const Case &c : cases) {
        const auto e =
            estimate::ComputeInsurance(in, InsuranceInputs{c.points, c.record}, kInsurance2026);
        EXPECT_EQ(e.Status, c.status) << c.name;
        EXPECT_EQ(e.Year, 2035) << c.name;
        EXPECT_EQ(text(e.Points), "0,00") << c.name;
        EXPECT_EQ(text(e.PointsPerYear), "3,73") << c.name;  // 100000/26811, as worked above
        EXPECT_EQ(text(e.Nominal), "0,00") << c.name;
        // Nothing but the funded pension from Q.
        const auto w = estimate::ComputeWholePension(in, e, estimate::Extended(1000), estimate::Extended(800), false);
        EXPECT_EQ(text(w.Nominal), "1000,00") << c.name;
    }
}

// The funded pension from P when paid monthly, and from Q beside the insurance
// pension (the first person worked by hand: 33 686,621059 nominal, 24 614,484048
// real, plus 1 000,50 and 800,25 of funded pension).
TEST(Insurance, wholePensionFromEachYear)
{
    const EstimateInputs in = person(1970, true, 2027, 100000, 8, 4);
    const auto assigned = estimate::ComputeInsurance(in, InsuranceInputs{60000, 20}, kInsurance2026);
    const auto short_ = estimate::ComputeInsurance(in, InsuranceInputs{1000, 0}, kInsurance2026);
    ASSERT_EQ(short_.Status, InsuranceStatus::NotAssigned);
    const auto funded = estimate::ExtendedFromText("1000.5"), fundedReal = estimate::ExtendedFromText("800.25");
    struct Case {
        const char *name;
        const estimate::InsuranceEstimate &insurance;
        bool paidAtOnce;
        const char *fundedNominal, *nominal, *real;
    };
    const Case cases[] = {
        {"both monthly", assigned, false, "1000,50", "34687,12", "25414,73"},
        {"savings paid at once", assigned, true, "0,00", "33686,62", "24614,48"},
        {"insurance not assigned", short_, false, "1000,50", "1000,50", "800,25"},
        {"neither", short_, true, "0,00", "0,00", "0,00"},
    };
    for (const Case &c : cases) {
        const auto w = estimate::ComputeWholePension(in, c.insurance, funded, fundedReal, c.paidAtOnce);
        EXPECT_EQ(w.FundedYear, 2030) << c.name;
        EXPECT_EQ(w.InsuranceYear, 2035) << c.name;
        EXPECT_EQ(text(w.FundedNominal), c.fundedNominal) << c.name;
        EXPECT_EQ(text(w.Nominal), c.nominal) << c.name;
        EXPECT_EQ(text(w.Real), c.real) << c.name;
    }
}

// The reference: the header's steps written directly on MPFR, with its own
// table of ages, sharing no code with the library.
struct Reference {
    InsuranceStatus status;
    std::int64_t year, record;
    ExtendedBits perYear, points, inRulesYear, real, nominal;
};

std::int64_t referenceAgeMonths(std::int64_t born, bool male)
{
    if (male)
        return born <= 1958   ? 720
               : born == 1959 ? 726
               : born == 1960 ? 738
               : born == 1961 ? 756
               : born == 1962 ? 768
                              : 780;
    return born <= 1963 ? 660 : born == 1964 ? 666 : born == 1965 ? 678 : born == 1966 ? 696 : born == 1967 ? 708 : 720;
}

// x times (or, for a negative e, divided by) growth^|e|, the power one
// multiplication at a time from 1.
void grownBy(mpfr_t x, const mpfr_t growth, std::int64_t e)
{
    Mp power;
    mpfr_set_ui(power.v, 1, MPFR_RNDN);
    for (std::int64_t i = 0; i < (e < 0 ? -e : e); ++i)
        mpfr_mul(power.v, power.v, growth, MPFR_RNDN);
    (e < 0 ? mpfr_div : mpfr_mul)(x, x, power.v, MPFR_RNDN);
}

Reference reference(const EstimateInputs &in, std::int64_t pointsThousandths, std::int64_t recordYears,
                    const InsuranceRules &r)
{
    const mpfr_rnd_t rn = MPFR_RNDN;
    const std::int64_t months = referenceAgeMonths(in.BirthYear, in.IsMale);
    const std::int64_t q = in.BirthYear + months / 12 + (months % 12 != 0 ? 1 : 0);
    const std::int64_t n = q > in.CurrentYear ? q - in.CurrentYear : 0;
    const std::int64_t monthly = in.MonthlySalaryRoubles ? *in.MonthlySalaryRoubles : in.Salary * 1000L;
    Mp k, g, base, earned, cap, perYear, points, term, minimum, pension, real, nominal;
    growth(k, in.SalaryIndexing);
    growth(g, in.Inflation);
    setWhole(base.v, r.MaximumBaseRoubles);
    grownBy(base.v, k.v, std::int64_t{in.CurrentYear} - r.Year);
    setWhole(earned.v, 120 * monthly);
    mpfr_div(earned.v, earned.v, base.v, rn);
    mpfr_set_si(cap.v, r.YearPointsCapThousandths, rn);
    mpfr_div_ui(cap.v, cap.v, 1000, rn);
    mpfr_set(perYear.v, mpfr_less_p(earned.v, cap.v) ? earned.v : cap.v, rn);
    setWhole(points.v, pointsThousandths);
    mpfr_div_ui(points.v, points.v, 1000, rn);
    setWhole(term.v, n);
    mpfr_mul(term.v, term.v, perYear.v, rn);
    mpfr_add(points.v, points.v, term.v, rn);
    mpfr_set_si(minimum.v, r.MinimumPointsThousandths, rn);
    mpfr_div_ui(minimum.v, minimum.v, 1000, rn);
    const bool assigned = recordYears + n >= r.MinimumRecordYears && mpfr_greaterequal_p(points.v, minimum.v);
    if (assigned) {
        setWhole(term.v, r.PointCostKopecks);
        mpfr_mul(pension.v, points.v, term.v, rn);
        setWhole(term.v, r.FixedPaymentKopecks);
        mpfr_add(pension.v, pension.v, term.v, rn);
        mpfr_div_ui(pension.v, pension.v, 100, rn);
        mpfr_set(real.v, pension.v, rn);
        grownBy(real.v, g.v, std::int64_t{in.CurrentYear} - r.Year);
        mpfr_set(nominal.v, pension.v, rn);
        grownBy(nominal.v, g.v, q - r.Year);
    }
    return {assigned ? InsuranceStatus::Assigned : InsuranceStatus::NotAssigned,
            q,
            recordYears + n,
            bitsOf(perYear.v),
            bitsOf(points.v),
            bitsOf(pension.v),
            bitsOf(real.v),
            bitsOf(nominal.v)};
}

std::string describe(const EstimateInputs &in, std::int64_t points, std::int32_t record, const InsuranceRules &r)
{
    std::ostringstream o;
    o << "born " << in.BirthYear << (in.IsMale ? " man" : " woman") << ", monthly salary "
      << (in.MonthlySalaryRoubles ? *in.MonthlySalaryRoubles : in.Salary * 1000L) << ", indexation "
      << in.SalaryIndexing << ", inflation " << in.Inflation << ", year " << in.CurrentYear << ", points " << points
      << ", record " << record << "; rules " << r.Year << " " << r.PointCostKopecks << " " << r.FixedPaymentKopecks
      << " " << r.MaximumBaseRoubles << " " << r.YearPointsCapThousandths << " " << r.MinimumRecordYears << " "
      << r.MinimumPointsThousandths;
    return o.str();
}

// Random people over the whole ranges, a tenth of them with the clock anywhere
// in 1..9999 (so the powers run to thousands of factors, before and after the
// rules' year), under the 2026 figures and under random ones; and the whole
// pension beside a random funded one.
TEST(InsuranceAgainstMpfr, bitIdenticalOnRandomInputs)
{
    constexpr std::uint64_t kSeed = 41;
    std::mt19937_64 rng(kSeed);
    int failures = 0, assigned = 0, capped = 0, beforeRules = 0;
    for (int i = 0; i < 100000 && failures < 5; ++i) {
        EstimateInputs in = randomInputs(rng);
        if (uniformInt(rng, 0, 1))
            randomOwnUnits(rng, in);
        in.Inflation = uniformInt(rng, estimate::range::Inflation.min, estimate::range::Inflation.max);
        in.CurrentYear = uniformInt(rng, 0, 9) == 0 ? uniformInt(rng, 1, 9999) : uniformInt(rng, 1990, 2070);
        InsuranceRules r = kInsurance2026;
        if (uniformInt(rng, 0, 1)) {
            r = {uniformInt(rng, 2000, 2040),       uniformInt64(rng, 1, 1'000'000),
                 uniformInt64(rng, 0, 100'000'000), uniformInt64(rng, 1, 1'000'000'000),
                 uniformInt(rng, 1, 20000),         uniformInt(rng, 0, 40),
                 uniformInt(rng, 0, 100000)};
        }
        const std::int64_t points = uniformInt(rng, 0, 1) ? uniformInt64(rng, 0, 999999) : uniformInt64(rng, 0, 100000);
        const std::int32_t record = uniformInt(rng, 0, 60);

        const auto got = estimate::ComputeInsurance(in, InsuranceInputs{points, record}, r);
        const Reference want = reference(in, points, record, r);
        assigned += want.status == InsuranceStatus::Assigned;
        capped += Decompose(got.PointsPerYear) ==
                  Decompose(estimate::detail::fromInt(r.YearPointsCapThousandths) / estimate::detail::fromInt(1000));
        beforeRules += in.CurrentYear < r.Year;
        const bool same = got.Status == want.status && got.Year == want.year && got.RecordYears == want.record &&
                          Decompose(got.PointsPerYear) == want.perYear && Decompose(got.Points) == want.points &&
                          Decompose(got.InRulesYear) == want.inRulesYear && Decompose(got.Real) == want.real &&
                          Decompose(got.Nominal) == want.nominal;
        // The whole pension beside a funded one of random kopecks.
        const std::int64_t fundedKopecks[] = {uniformInt64(rng, 0, 1'000'000'000), uniformInt64(rng, 0, 1'000'000'000)};
        const bool paidAtOnce = uniformInt(rng, 0, 3) == 0;
        Mp wholeWant[2];
        for (int m = 0; m < 2; ++m) {
            Mp insurancePart;
            if (want.status == InsuranceStatus::Assigned)
                mpfr_set_uj_2exp(insurancePart.v, (m ? want.real : want.nominal).significand,
                                 (m ? want.real : want.nominal).exponent - 63, MPFR_RNDN);
            if (!paidAtOnce) {
                setWhole(wholeWant[m].v, fundedKopecks[m]);
                mpfr_div_ui(wholeWant[m].v, wholeWant[m].v, 100, MPFR_RNDN);
            }
            mpfr_add(wholeWant[m].v, insurancePart.v, wholeWant[m].v, MPFR_RNDN);
        }
        const auto whole = estimate::ComputeWholePension(
            in, got, estimate::detail::fromInt(fundedKopecks[0]) / estimate::detail::fromInt(100),
            estimate::detail::fromInt(fundedKopecks[1]) / estimate::detail::fromInt(100), paidAtOnce);
        const bool sameWhole =
            Decompose(whole.Nominal) == bitsOf(wholeWant[0].v) && Decompose(whole.Real) == bitsOf(wholeWant[1].v);
        if (!same || !sameWhole) {
            ++failures;
            ADD_FAILURE() << "seed " << kSeed << ", input #" << i << " (" << describe(in, points, record, r)
                          << "): status " << static_cast<int>(got.Status) << " vs " << static_cast<int>(want.status)
                          << ", points " << ::describe(Decompose(got.Points)) << " vs " << ::describe(want.points)
                          << ", real " << ::describe(Decompose(got.Real)) << " vs " << ::describe(want.real)
                          << ", nominal " << ::describe(Decompose(got.Nominal)) << " vs " << ::describe(want.nominal)
                          << (sameWhole ? "" : "; the whole pension differs");
        }
    }
    // The sample reaches each branch often.
    EXPECT_GT(assigned, 10000);
    EXPECT_GT(capped, 1000);
    EXPECT_GT(beforeRules, 10000);
}

}  // namespace
