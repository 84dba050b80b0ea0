// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Prints, for N pseudo-random entries over the whole input ranges, the exact
// bits and the texts of the three amounts, nominal and in today's money; then,
// from a second stream (so the columns before stay as they were), the same
// entry in a person's own units with its 2026-rules payout, and for every
// fourth the ПДС comparison's bits; last, from a third stream, the insurance
// pension and the whole pension for the entry (half of them with the salary
// in thousands, most in a calculation year of their own) under the 2026
// figures. Two builds (native and
// software Extended) must print the same lines.
#include "estimate/estimate.h"
#include "estimate/insurance.h"
#include "estimate/pds.h"
#include "random_inputs.h"

#include <cstdio>
#include <cstdlib>

// The insurance figures of 2026, from the rules table.
const estimate::InsuranceRules kInsurance2026 = estimate::InsuranceRulesOf(estimate::RulesFor(2026));

int main(int argc, char *argv[])
{
    const long count = argc > 1 ? std::atol(argv[1]) : 100000;
    std::mt19937_64 rng(7), own(28), insurance(41), tenths(75);
    const auto bits = [](const estimate::Extended &v) {
        const auto b = estimate::Decompose(v);
        std::printf("%d:%016llx:%d ", static_cast<int>(b.kind), static_cast<unsigned long long>(b.significand),
                    b.exponent);
    };
    for (long i = 0; i < count; ++i) {
        estimate::EstimateInputs in = randomInputs(rng);
        in.Inflation = static_cast<int>(rng() % 100);  // the engine's output is the same everywhere
        const auto r = estimate::ComputeEstimate(in);
        const auto real = estimate::ComputeEstimateInTodaysMoney(in);
        for (const auto *amount : {&r.SumPayment, &r.Liability, &r.Pension, &real.SumPayment, &real.Liability,
                                   &real.Pension}) {
            const auto b = estimate::Decompose(*amount);
            std::printf("%d:%016llx:%d %s ", static_cast<int>(b.kind), static_cast<unsigned long long>(b.significand),
                        b.exponent, estimate::FormatAmount(*amount, U',').c_str());
        }
        randomOwnUnits(own, in);
        const auto mine = estimate::ComputeEstimate(in);
        const auto payout = estimate::ComputePayout(in);
        std::printf("| ");
        for (const auto *amount : {&mine.SumPayment, &mine.Liability, &mine.Pension, &payout.Savings, &payout.Pension,
                                   &payout.RealSavings, &payout.RealPension}) {
            bits(*amount);
            std::printf("%s ", estimate::FormatAmount(*amount, U',').c_str());
        }
        std::printf("%d", payout.PaidAtOnce ? 1 : 0);
        if (i % 4 == 0) {
            const estimate::PdsInputs pds{uniformInt64(own, 0, estimate::range::PdsMonthly.max),
                                          uniformInt64(own, 0, 300000), estimate::kTaxRates[uniformInt(own, 0, 4)],
                                          uniformInt(own, 0, 1) == 1};
            std::printf(" |");
            for (const auto &column : estimate::ComparePds(in, pds).Columns) {
                std::printf(" ");
                const auto &a = column.Nominal;
                for (const auto *amount : {&a.Total, &a.Account, &a.Own, &a.Cofinancing, &a.InvestmentIncome,
                                           &a.Refunds, &a.Pension, &column.Real.Total})
                    bits(*amount);
            }
        }
        // Nine in ten with a clock of their own near the rules' year, so that
        // the powers from it stay short; the funded pension is then that
        // year's (the payout does not depend on the salary).
        estimate::EstimateInputs person = in;
        if (insurance() % 2 == 0)
            person.MonthlySalaryRoubles.reset();
        const bool sameYear = insurance() % 10 == 0;
        if (!sameYear)
            person.CurrentYear = uniformInt(insurance, 1990, 2070);
        const auto funded = sameYear ? payout : estimate::ComputePayout(person);
        const std::int64_t mostPoints = insurance() % 2 ? estimate::range::Points.max : 100000;
        const estimate::InsuranceInputs statement{uniformInt64(insurance, 0, mostPoints),
                                                  uniformInt(insurance, 0, estimate::range::Record.max)};
        const auto e = estimate::ComputeInsurance(person, statement, kInsurance2026);
        const auto whole =
            estimate::ComputeWholePension(person, e, funded.Pension, funded.RealPension, funded.PaidAtOnce);
        std::printf(" || %d %lld %lld ", static_cast<int>(e.Status), static_cast<long long>(e.Year),
                    static_cast<long long>(e.RecordYears));
        bits(e.PointsPerYear);
        bits(e.Points);
        for (const auto *amount : {&e.InRulesYear, &e.Real, &e.Nominal}) {
            bits(*amount);
            std::printf("%s ", estimate::FormatAmount(*amount, U',').c_str());
        }
        bits(whole.Nominal);
        bits(whole.Real);
        // Rates with one decimal, from a stream of their own.
        estimate::EstimateInputs rates = in;
        rates.IndexationTenths = uniformInt(tenths, 10, 990);
        rates.YieldTenths = uniformInt(tenths, 10, 990);
        rates.InflationTenths = uniformInt(tenths, 0, 990);
        const auto answers = estimate::ComputeAnswers(rates);
        std::printf(" |||");
        for (const auto *amount : {&answers.Nominal.SumPayment, &answers.Nominal.Liability, &answers.Nominal.Pension,
                                   &answers.Real.Liability, &answers.Real.Pension, &answers.Payout.Pension,
                                   &answers.Payout.Threshold})
            bits(*amount);
        std::printf("\n");
    }
}
