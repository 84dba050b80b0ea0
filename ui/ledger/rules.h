// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules the ledger's texts quote, read from the core where it states
// them; the two facts of the 2026 law that only the note uses are stated here
// until the core carries them beside kRules2026.

#include "estimate/estimate.h"
#include "estimate/projection.h"
#include "ui/ledger/shown.h"

namespace rules {

inline constexpr int kRetirementAgeMan = static_cast<int>(estimate::detail::kRetirementAgeMan);
inline constexpr int kRetirementAgeWoman = static_cast<int>(estimate::detail::kRetirementAgeWoman);
inline constexpr int kFirstBirthYearWithSalary = static_cast<int>(estimate::detail::kFirstBirthYearWithSalary);
inline constexpr int kFirstYearOfHigherRate = static_cast<int>(estimate::detail::kFirstYearOfHigherRate);
inline constexpr int kPayoutMonths = estimate::EstimateRules{}.PayoutMonths;
// The earliest years of birth the estimate takes (those with a funded part),
// until the core's description of the inputs states them.
inline constexpr int kEarliestBirthYearMan = 1953;
inline constexpr int kEarliestBirthYearWoman = 1957;
inline constexpr int kPayoutMonths2026 = estimate::kRules2026.PayoutMonths;

// The contribution rate of a year, in per cent (the core charges 0.04 and 0.06).
constexpr int ratePercent(int year) { return year >= kFirstYearOfHigherRate ? 6 : 4; }

inline constexpr int retirementAge(bool isMale) { return isMale ? kRetirementAgeMan : kRetirementAgeWoman; }

// 2026: the pensioner's subsistence minimum, and the share of it at or under
// which the funded pension is paid at once as a lump sum (Government Decree
// of 27.03.2024 No. 383).
inline constexpr int kSubsistenceMinimum2026 = 16288;
inline constexpr int kLumpSumSharePercent = 10;

// 1628,80 a month.
inline shown::Kopecks lumpSumThreshold2026()
{
    return shown::roundToKopecks(shown::timesPercent({kSubsistenceMinimum2026, 0}, kLumpSumSharePercent));
}
// The savings that give that pension over the 2026 payout period: 439776,00.
inline shown::Kopecks lumpSumSavings2026()
{
    return shown::roundToKopecks(shown::timesPercent(lumpSumThreshold2026(), kPayoutMonths2026 * 100));
}

}  // namespace rules
