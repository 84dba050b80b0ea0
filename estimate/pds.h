// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Keep the pension savings, or move them into the long-term savings programme
// (ПДС)? The same projection as the estimate's, yearly from the calculation
// year Y0 to the year before the retirement year P (n = P - Y0 years), every
// operation one Extended rounding to nearest-even:
//   kept savings      K = savings;                 each year K = K * m
//   the account       B = savings if moved, else 0; each year t = 0 .. n-1
//                     B = (B * m + own) + cofinancing(t)
//   own               = contribution a month * 12 (exact)
//   cofinancing(t)    = min(36000, own / k) when t < 10 and own >= 2000, else 0;
//                       k = 1, 2 or 4 by the monthly income (exact: a power of two)
//   refund, each year = (min(own, 400000) * tax rate, exact) / 100, paid to
//                       the person, not into the account; summed year by year
// with m = yield / 100 + 1 formed as the estimate forms it, so K is the 2026
// rules' savings bit for bit. The real co-financing arrives the year after
// the contributions; the projection credits it in the same year.

#include "estimate/estimate.h"
#include "estimate/inputs.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace estimate {

struct PdsInputs {
    std::int64_t MonthlyContribution = range::PdsMonthly.initial;  // own, whole roubles a month
    std::int64_t Income = range::Income.initial;                   // average monthly income, whole roubles
    std::int32_t TaxRate = static_cast<std::int32_t>(range::TaxRate.initial);  // one of kTaxRates
    bool Move = range::Move.initial != 0;                           // the savings are moved into the account
};

// The programme's rules as of 2026.
inline constexpr std::int64_t kCofinancingYears = 10;          // from joining
inline constexpr std::int64_t kCofinancingMinimumOwn = 2000;   // own roubles a year that earn any
inline constexpr std::int64_t kCofinancingCap = 36000;         // roubles a year
inline constexpr std::int64_t kDeductionLimit = 400000;        // own roubles a year the deduction counts
inline constexpr std::int64_t kYearsToPayout = 15;             // in the programme before payouts may start
inline constexpr std::int64_t kOwnContributionsGuarantee = 2800000;  // roubles, with their income
struct CofinancingBand {
    std::int64_t incomeUpTo;    // average monthly income, roubles, at most
    std::int64_t ownPerRouble;  // own roubles for one rouble of co-financing
};
inline constexpr std::array<CofinancingBand, 2> kCofinancingBands{{{80000, 1}, {150000, 2}}};
inline constexpr std::int64_t kOwnPerRoubleAbove = 4;
constexpr std::int64_t OwnPerCofinancedRouble(std::int64_t income)
{
    for (const CofinancingBand &band : kCofinancingBands)
        if (income <= band.incomeUpTo)
            return band.ownPerRouble;
    return kOwnPerRoubleAbove;
}

// The four ways compared, in the comparison's order.
enum class PdsChoice { Keep, KeepAndContribute, MoveAndContribute, MoveOnly };
struct PdsChoiceDescription {
    PdsChoice choice;
    bool moved;
    bool contributes;
    std::string_view caption;  // Russian
};
inline constexpr std::array<PdsChoiceDescription, 4> kPdsChoices{{
    {PdsChoice::Keep, false, false, "Оставить накопления, без ПДС"},
    {PdsChoice::KeepAndContribute, false, true, "Оставить накопления и платить взносы в ПДС"},
    {PdsChoice::MoveAndContribute, true, true, "Перевести накопления в ПДС и платить взносы"},
    {PdsChoice::MoveOnly, true, false, "Только перевести накопления в ПДС"},
}};

// The way the person's own inputs describe: Move, and a contribution or none.
constexpr const PdsChoiceDescription &ChosenWay(const PdsInputs &pds)
{
    for (const PdsChoiceDescription &way : kPdsChoices)
        if (way.moved == pds.Move && way.contributes == (pds.MonthlyContribution > 0))
            return way;
    return kPdsChoices[0];
}

struct PdsAmounts {
    Extended Kept;              // pension savings left where they are, grown (K), 0 when moved
    Extended Account;           // the programme's account (B)
    Extended Total;             // Kept + Account
    Extended Pension;           // Total / 270: an illustration; the fund sets the real payout
    Extended AccountPension;    // Account / 270: the programme's part alone, as illustrated
    Extended MovedWithGrowth;   // the moved savings grown (K when moved, else 0)
    Extended Own;               // own contributions paid in
    Extended Cofinancing;       // the state's co-financing
    Extended InvestmentIncome;  // ((Account - MovedWithGrowth) - Own) - Cofinancing
    Extended Refunds;           // the tax refunds' total, paid to the person
};

struct PdsColumn {
    PdsChoiceDescription choice;
    PdsAmounts Nominal;
    // In the prices of the calculation year: each amount divided by the price
    // level of the last projected year (as ComputeEstimateInTodaysMoney), and
    // the pension the divided total over the months. With nothing projected,
    // equal to Nominal.
    PdsAmounts Real;
};

struct PdsComparison {
    std::int64_t CalculationYear;  // Y0, when the person would join
    std::int64_t Years;            // n = P - Y0 (at most kMaxProjectedYears); nothing projected when <= 0
    std::int64_t RetirementYear;   // P
    std::int64_t FirstPayoutYear;  // min(Y0 + 15, P)
    std::array<PdsColumn, 4> Columns;  // in kPdsChoices' order
    // The column the person's own inputs describe (Move, and a contribution or none).
    const PdsColumn &Chosen(const PdsInputs &pds) const;
};

PdsComparison ComparePds(const EstimateInputs &inputs, const PdsInputs &pds);

// The comparison's amounts as every front end lists them, top to bottom:
// a machine key, the Russian caption, and whether it is a part of the total
// (shown indented).
struct PdsAmountDescription {
    std::string_view key;
    std::string_view caption;
    Extended PdsAmounts::*amount;
    bool part;
};
inline constexpr std::array<PdsAmountDescription, 9> kPdsAmounts{{
    {"total", "Всего к выходу на пенсию", &PdsAmounts::Total, false},
    {"kept", "накопления, оставленные в фонде", &PdsAmounts::Kept, true},
    {"account", "счёт ПДС", &PdsAmounts::Account, true},
    {"moved_with_growth", "в нём переведённые накопления с доходом", &PdsAmounts::MovedWithGrowth, true},
    {"own", "в нём свои взносы", &PdsAmounts::Own, true},
    {"cofinancing", "в нём софинансирование государства", &PdsAmounts::Cofinancing, true},
    {"investment_income", "в нём инвестиционный доход на взносы", &PdsAmounts::InvestmentIncome, true},
    {"refunds", "Налоговые вычеты за все годы (возвращают вам, не на счёт)", &PdsAmounts::Refunds, false},
    {"pension", "Пенсия в месяц: итог ÷ 270, для примера", &PdsAmounts::Pension, false},
}};

// At the end of each projected year: K (the savings if kept, whatever the
// choice) and B (the account of the person's own choice), and both in the
// prices of the calculation year (each divided by that year's price level,
// one rounding; the last year's are the comparison's Real amounts).
struct PdsYear {
    std::int64_t Year;
    Extended Kept, Account;
    Extended RealKept, RealAccount;
};
std::vector<PdsYear> PdsBalances(const EstimateInputs &inputs, const PdsInputs &pds);

}  // namespace estimate
