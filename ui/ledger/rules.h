// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Two facts of the 2026 law that only the note and the 2026 estimate's
// sentence use, until the core states them beside kRules2026.

#include "estimate/estimate.h"
#include "ui/ledger/handcalc.h"

namespace rules2026 {

// The pensioner's subsistence minimum in 2026, whole roubles, and the share of
// it at or under which the funded pension is paid at once as a lump sum
// (Government Decree of 27.03.2024 No. 383).
inline constexpr int kSubsistenceMinimum = 16288;
inline constexpr int kLumpSumSharePercent = 10;

// 1628,80 a month.
inline estimate::Kopecks lumpSumThreshold()
{
    return handcalc::roundToKopecks(handcalc::timesPercent({kSubsistenceMinimum, 0}, kLumpSumSharePercent));
}
// The savings that give that pension over the 2026 payout period: 439776,00.
inline estimate::Kopecks lumpSumSavings()
{
    return handcalc::roundToKopecks(handcalc::timesPercent(lumpSumThreshold(), estimate::kRules2026.PayoutMonths * 100));
}

}  // namespace rules2026
