#include "estimate/estimate.h"

#include "estimate/extended_ops.h"

#include <algorithm>

namespace estimate {
namespace {

constexpr std::int64_t kRetirementAgeMan = 60;
constexpr std::int64_t kRetirementAgeWoman = 55;
constexpr std::int64_t kFirstBirthYearWithSalary = 1967;
constexpr std::int64_t kFirstYearOfHigherRate = 2008;
constexpr std::int64_t kMonthsOfPension = 228;

#if ESTIMATE_SOFT_EXTENDED
const Extended kRateBefore2008 = Extended::fromDecimal("0.04");
const Extended kRateFrom2008 = Extended::fromDecimal("0.06");
#else
constexpr Extended kRateBefore2008 = 0.04L;
constexpr Extended kRateFrom2008 = 0.06L;
#endif

// (percent / 100) + 1, rounded after each of the two operations.
Extended growthFactor(std::int32_t percent)
{
    return detail::fromInt(percent) / detail::fromInt(100) + detail::fromInt(1);
}

}  // namespace

EstimateResult ComputeEstimate(const EstimateInputs &in)
{
    [[maybe_unused]] detail::FpuGuard fpu;

    const Extended fundGrowth = growthFactor(in.Yield);
    const Extended salaryGrowth = growthFactor(in.SalaryIndexing);
    Extended yearlySalary = detail::fromInt(std::int64_t{in.Salary} * 1000 * 12);

    const Extended alreadyPaid = detail::fromInt(std::int64_t{in.SumPrimaryPayment} * 1000);
    EstimateResult r{alreadyPaid, alreadyPaid, {}};

    const std::int64_t retirementYear =
        std::int64_t{in.BirthYear} + (in.IsMale ? kRetirementAgeMan : kRetirementAgeWoman);
    const std::int64_t years = std::min(retirementYear - in.CurrentYear, kMaxProjectedYears);

    if (in.BirthYear >= kFirstBirthYearWithSalary) {
        for (std::int64_t y = in.CurrentYear, end = in.CurrentYear + years; y < end; ++y) {
            const Extended contribution = yearlySalary * (y < kFirstYearOfHigherRate ? kRateBefore2008 : kRateFrom2008);
            r.SumPayment += contribution;
            r.Liability *= fundGrowth;  // last year's liabilities earn this year's yield,
            r.Liability += contribution;  // this year's contribution none yet
            yearlySalary *= salaryGrowth;
        }
    } else {
        for (std::int64_t i = 0; i < years; ++i)
            r.Liability *= fundGrowth;
    }

    r.Pension = r.Liability / detail::fromInt(kMonthsOfPension);
    return r;
}

}  // namespace estimate
