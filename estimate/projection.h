// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The year-by-year projection, written once. ComputeEstimate runs it with a
// visitor that keeps nothing; the ledger with one that keeps every year. Both
// therefore step through the very same rounded operations. Internal to the
// estimate library.

#include "estimate/estimate.h"
#include "estimate/extended_ops.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace estimate::detail {

// One projected year as the visitor sees it, after the year's steps.
struct YearStep {
    std::int64_t year;
    bool withContribution;
    const Extended &salary;        // the yearly salary the contribution was charged on
    int ratePercent;               // ContributionRatePercent(year); 0 when !withContribution
    const Extended &contribution;  // zero when !withContribution
    const Extended &liabilityBefore;
    const Extended &grown;         // liabilityBefore * fund growth, one rounding
    const EstimateResult &after;   // SumPayment and Liability at the year's end
};

// The visitor's kKeepsYears says whether it looks at the years at all; when it
// doesn't, no copies are made and the loop is ComputeEstimate's alone.
struct KeepNoYears {
    static constexpr bool kKeepsYears = false;
    void operator()(const YearStep &) const {}
};

// (tenths of a per cent / 1000) + 1, rounded after each of the two
// operations. For a whole per cent p the quotient is 10p / 1000, the nearest
// Extended to p / 100: the factor (p / 100) + 1 as it always was, bit for bit.
inline Extended growthFactor(std::int64_t tenths)
{
    return fromInt(tenths) / fromInt(1000) + fromInt(1);
}

// The price level of each projected year after the first: d(Y + 1) = d(Y) * g.
class PriceLevel {
public:
    explicit PriceLevel(std::int64_t inflationTenths) : m_growth(growthFactor(inflationTenths)) {}
    const Extended &current() const { return m_level; }
    void nextYear() { m_level *= m_growth; }

private:
    Extended m_growth;
    Extended m_level = fromInt(1);
};

// What is already paid in, in roubles: the kopecks divided by 100, one
// rounding (none for whole roubles, so made x 1000 gives the same bits).
inline Extended openingBalance(const EstimateInputs &in)
{
    return fromInt(SavingsKopecks(in)) / fromInt(kKopecksPerRouble);
}

// The number of projected years: retirement year - current year, at most
// kMaxProjectedYears, and nothing projected when it is not positive.
inline std::int64_t projectedYears(const EstimateInputs &in)
{
    return std::min(RetirementYear(in) - in.CurrentYear, kMaxProjectedYears);
}

// What the pass works out beside the totals, when asked (Alongside): the
// price level of the last projected year, by the very multiplications
// PriceLevel makes, and what is already paid in grown only, as the rules in
// force grow it under a moratorium.
// grow it. Each takes the operations a pass of its own would, in its order.
struct NoAlongside {
    static constexpr bool kTracks = false;
};
struct Alongside {
    static constexpr bool kTracks = true;
    explicit Alongside(const EstimateInputs &in) : level(InflationTenths(in)) {}
    PriceLevel level;   // current(): 1 when nothing is projected
    Extended grownOnly;  // the opening balance when nothing is projected
};

// The payout under the rules in force, from the savings it pays and the
// price level of the pass (estimate.cpp).
Payout PayoutFrom(const EstimateInputs &in, const RulesInForce &inForce, const Extended &savings,
                  const Extended &priceLevel, bool projected);
// The savings the rules in force pay: what is already paid in grown only, or
// with contributions where those rules still form them.
Extended payoutSavings(const EstimateInputs &in, const EstimateRules &rules, const RulesInForce &inForce,
                       const EstimateResult &nominal, const Alongside &along);

// Fills SumPayment and Liability; the caller divides by the payout period.
template <typename Visitor, typename Along = NoAlongside>
EstimateResult Project(const EstimateInputs &in, const EstimateRules &rules, Visitor &&visit,
                       [[maybe_unused]] Along &&along = NoAlongside{})
{
    constexpr bool tracks = std::remove_reference_t<Along>::kTracks;
    constexpr bool keeps = std::remove_reference_t<Visitor>::kKeepsYears;
    const Extended fundGrowth = growthFactor(YieldTenths(in));
    const Extended salaryGrowth = growthFactor(IndexationTenths(in));
    Extended yearlySalary = fromInt(MonthlySalaryRoubles(in) * 12);

    const Extended alreadyPaid = openingBalance(in);
    EstimateResult r{alreadyPaid, alreadyPaid, {}};
    [[maybe_unused]] Extended before, grown;
    const Extended zero = fromInt(0);
    // percent / 100, one rounding: the nearest Extended to each rate, worked
    // out once for the rates there are.
    std::array<Extended, kContributionRates.size()> rates;
    for (std::size_t i = 0; i < rates.size(); ++i)
        rates[i] = fromInt(kContributionRates[i].percent) / fromInt(100);

    const std::int64_t years = projectedYears(in);
    const bool withContribution = rules.NewContributions && SalaryCounts(in.BirthYear);
    if constexpr (tracks)
        along.grownOnly = alreadyPaid;
    std::size_t rate = ContributionRateIndex(in.CurrentYear);
    for (std::int64_t y = in.CurrentYear, end = in.CurrentYear + std::max<std::int64_t>(years, 0); y < end; ++y) {
        if constexpr (tracks) {
            if (y != in.CurrentYear)
                along.level.nextYear();
            along.grownOnly *= fundGrowth;
        }
        if constexpr (keeps)
            before = r.Liability;
        if (withContribution) {
            if (rate + 1 < rates.size() && y >= kContributionRates[rate + 1].fromYear)
                ++rate;
            const Extended contribution = yearlySalary * rates[rate];
            r.SumPayment += contribution;
            r.Liability *= fundGrowth;  // last year's liabilities earn this year's yield,
            if constexpr (keeps)
                grown = r.Liability;
            r.Liability += contribution;  // this year's contribution none yet
            if constexpr (keeps)
                visit(YearStep{y, true, yearlySalary, kContributionRates[rate].percent, contribution, before, grown, r});
            yearlySalary *= salaryGrowth;
        } else {
            r.Liability *= fundGrowth;
            if constexpr (keeps)
                visit(YearStep{y, false, zero, 0, zero, before, r.Liability, r});
        }
    }
    return r;
}

}  // namespace estimate::detail
