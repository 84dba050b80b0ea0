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

inline constexpr std::int64_t kRetirementAgeMan = 60;
inline constexpr std::int64_t kRetirementAgeWoman = 55;
inline constexpr std::int64_t kFirstBirthYearWithSalary = 1967;
inline constexpr std::int64_t kFirstYearOfHigherRate = 2008;

#if ESTIMATE_SOFT_EXTENDED
inline const Extended kRateBefore2008 = Extended::fromDecimal("0.04");
inline const Extended kRateFrom2008 = Extended::fromDecimal("0.06");
#else
// GCC and Clang round decimal literals correctly: these are the nearest values.
inline constexpr Extended kRateBefore2008 = 0.04L;
inline constexpr Extended kRateFrom2008 = 0.06L;
#endif

// One projected year as the visitor sees it, after the year's steps.
struct YearStep {
    std::int64_t year;
    bool withContribution;
    const Extended &salary;        // the yearly salary the contribution was charged on
    bool higherRate;               // 6 % rather than 4 %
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

// (percent / 100) + 1, rounded after each of the two operations.
inline Extended growthFactor(std::int32_t percent)
{
    return fromInt(percent) / fromInt(100) + fromInt(1);
}

// The number of projected years: retirement year - current year, at most
// kMaxProjectedYears, and nothing projected when it is not positive.
inline std::int64_t projectedYears(const EstimateInputs &in)
{
    const std::int64_t retirementYear =
        std::int64_t{in.BirthYear} + (in.IsMale ? kRetirementAgeMan : kRetirementAgeWoman);
    return std::min(retirementYear - in.CurrentYear, kMaxProjectedYears);
}

// Fills SumPayment and Liability; the caller divides by the payout period.
template <typename Visitor>
EstimateResult Project(const EstimateInputs &in, const EstimateRules &rules, Visitor &&visit)
{
    constexpr bool keeps = std::remove_reference_t<Visitor>::kKeepsYears;
    const Extended fundGrowth = growthFactor(in.Yield);
    const Extended salaryGrowth = growthFactor(in.SalaryIndexing);
    Extended yearlySalary = fromInt(std::int64_t{in.Salary} * 1000 * 12);

    const Extended alreadyPaid = fromInt(std::int64_t{in.SumPrimaryPayment} * 1000);
    EstimateResult r{alreadyPaid, alreadyPaid, {}};
    [[maybe_unused]] Extended before, grown;
    const Extended zero = fromInt(0);

    const std::int64_t years = projectedYears(in);
    const bool withContribution = rules.NewContributions && in.BirthYear >= kFirstBirthYearWithSalary;
    for (std::int64_t y = in.CurrentYear, end = in.CurrentYear + std::max<std::int64_t>(years, 0); y < end; ++y) {
        if constexpr (keeps)
            before = r.Liability;
        if (withContribution) {
            const bool higher = y >= kFirstYearOfHigherRate;
            const Extended contribution = yearlySalary * (higher ? kRateFrom2008 : kRateBefore2008);
            r.SumPayment += contribution;
            r.Liability *= fundGrowth;  // last year's liabilities earn this year's yield,
            if constexpr (keeps)
                grown = r.Liability;
            r.Liability += contribution;  // this year's contribution none yet
            if constexpr (keeps)
                visit(YearStep{y, true, yearlySalary, higher, contribution, before, grown, r});
            yearlySalary *= salaryGrowth;
        } else {
            r.Liability *= fundGrowth;
            if constexpr (keeps)
                visit(YearStep{y, false, zero, false, zero, before, r.Liability, r});
        }
    }
    return r;
}

}  // namespace estimate::detail
