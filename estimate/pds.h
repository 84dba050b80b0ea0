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
//   cofinancing(t)    = min(cap, own / k) when t < the co-financed years and own
//                       >= the least own contribution, else 0; k by the monthly
//                       income's band (1, 2 or 4 today: exact, a power of two)
//   refund, each year = (min(own, deduction base) * tax rate, exact) / 100, paid to
//                       the person, not into the account; summed year by year
// with m = yield in tenths / 1000 + 1 formed as the estimate forms it, so K is the
// savings under the rules in force bit for bit, under a moratorium. The
// programme's figures and the illustration's months are those in force in
// the calculation year (RulesInForce::Pds()). The real co-financing arrives the year after
// the contributions; the projection credits it in the same year.

#include "estimate/estimate.h"
#include "estimate/inputs.h"
#include "estimate/rules.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace estimate {

struct PdsInputs {
    std::int64_t MonthlyContribution = range::PdsMonthly.initial;  // own, whole roubles a month
    std::int64_t Income = range::Income.initial;                   // average monthly income, whole roubles
    std::int32_t TaxRate = static_cast<std::int32_t>(range::TaxRate.initial);  // one of kTaxRates
    bool Move = range::Move.initial != 0;                           // the savings are moved into the account
};

// The programme's rules come from the rules in force (rules.h: PdsRules).
// Own roubles for one rouble of co-financing at an average monthly income.
constexpr std::int64_t OwnPerCofinancedRouble(const CofinancingBands &bands, std::int64_t income)
{
    for (const CofinancingBand &band : bands.bands)
        if (income <= band.incomeUpTo)
            return band.ownPerRouble;
    return bands.ownPerRoubleAbove;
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
    Extended Pension;           // Total / the months in force: an illustration; the fund sets the real payout
    Extended AccountPension;    // Account / the same: the programme's part alone, as illustrated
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
    std::int64_t FirstPayoutYear;  // min(Y0 + the years to payout, P)
    RulesInForce InForce;          // the rules in force in Y0, with their sources
    PdsRules Rules;                // InForce.Pds()
    std::array<PdsColumn, 4> Columns;  // in kPdsChoices' order
    // Kept without ПДС (the first way), the savings would be paid at once
    // under the rules in force: no monthly pension is formed from them.
    bool KeptPaidAtOnce;
    // The column the person's own inputs describe (Move, and a contribution or none).
    const PdsColumn &Chosen(const PdsInputs &pds) const;
};

PdsComparison ComparePds(const EstimateInputs &inputs, const PdsInputs &pds, const RulesInForce &inForce);
inline PdsComparison ComparePds(const EstimateInputs &inputs, const PdsInputs &pds)
{
    return ComparePds(inputs, pds, RulesFor(inputs.CurrentYear));
}

// The comparison's amounts as every front end lists them, top to bottom:
// a machine key, the Russian caption, and whether it is a part of the total
// (shown indented). A caption's {{months}} is the months in force
// (PdsAmountCaption).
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
    {"pension", "Пенсия в месяц: итог ÷ {{months}}, для примера", &PdsAmounts::Pension, false},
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
std::vector<PdsYear> PdsBalances(const EstimateInputs &inputs, const PdsInputs &pds, const PdsRules &rules);
inline std::vector<PdsYear> PdsBalances(const EstimateInputs &inputs, const PdsInputs &pds)
{
    return PdsBalances(inputs, pds, RulesFor(inputs.CurrentYear).Pds());
}
// An amount's caption with the rules' figures in place.
std::string PdsAmountCaption(const PdsAmountDescription &amount, const PdsRules &rules);

}  // namespace estimate
