// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/pds.h"

#include "estimate/estimate.h"
#include "estimate/projection.h"

#include <algorithm>

namespace estimate {

namespace {

using detail::fromInt;

// The account of one choice, stepped year by year; visit(year, K, B) after each.
template <typename Visit>
PdsAmounts project(const EstimateInputs &in, const PdsInputs &pds, const PdsRules &rules, bool moved,
                   bool contributes, std::int64_t years, Visit &&visit)
{
    const Extended m = detail::growthFactor(YieldTenths(in));
    const Extended savings = detail::openingBalance(in);
    const Extended zero = fromInt(0);
    const std::int64_t ownYearly = contributes ? pds.MonthlyContribution * 12 : 0;
    const Extended own = fromInt(ownYearly);
    const bool cofinanced = ownYearly >= rules.CofinancingMinimumOwn;
    const Extended cofinancing =
        cofinanced ? std::min(fromInt(rules.CofinancingCap), own / fromInt(OwnPerCofinancedRouble(rules.Bands, pds.Income)))
                   : zero;
    const Extended refund =
        fromInt(std::min(ownYearly, rules.DeductionLimit) * pds.TaxRate) / fromInt(100);

    PdsAmounts a{};
    Extended kept = savings;
    Extended account = moved ? savings : zero;
    a.Own = a.Cofinancing = a.Refunds = zero;
    for (std::int64_t t = 0; t < years; ++t) {
        kept *= m;
        account = account * m + own;
        const bool cofinancedYear = cofinanced && t < rules.CofinancingYears;
        if (cofinancedYear)
            account += cofinancing;
        if (ownYearly > 0) {
            a.Own += own;
            a.Refunds += refund;
        }
        if (cofinancedYear)
            a.Cofinancing += cofinancing;
        visit(in.CurrentYear + t, kept, account);
    }
    a.Kept = moved ? zero : kept;
    a.Account = account;
    a.Total = a.Kept + a.Account;
    a.Pension = a.Total / fromInt(rules.PayoutMonths);
    a.AccountPension = a.Account / fromInt(rules.PayoutMonths);
    a.MovedWithGrowth = moved ? kept : zero;
    a.InvestmentIncome = a.Account - a.MovedWithGrowth - a.Own - a.Cofinancing;
    return a;
}

PdsAmounts divided(const PdsAmounts &n, const Extended &d, std::int32_t payoutMonths)
{
    PdsAmounts r;
    r.Kept = n.Kept / d;
    r.Account = n.Account / d;
    r.Total = n.Total / d;
    r.Pension = r.Total / fromInt(payoutMonths);
    r.AccountPension = r.Account / fromInt(payoutMonths);
    r.MovedWithGrowth = n.MovedWithGrowth / d;
    r.Own = n.Own / d;
    r.Cofinancing = n.Cofinancing / d;
    r.InvestmentIncome = n.InvestmentIncome / d;
    r.Refunds = n.Refunds / d;
    return r;
}

}  // namespace

const PdsColumn &PdsComparison::Chosen(const PdsInputs &pds) const
{
    return Columns[static_cast<std::size_t>(&ChosenWay(pds) - kPdsChoices.data())];
}

PdsComparison ComparePds(const EstimateInputs &in, const PdsInputs &pds, const RulesInForce &inForce)
{
    const PdsRules rules = inForce.Pds();
    [[maybe_unused]] detail::FpuGuard fpu;
    const std::int64_t years = detail::projectedYears(in);
    PdsComparison c{};
    c.CalculationYear = in.CurrentYear;
    c.Years = years;
    c.RetirementYear = RetirementYear(in);
    c.FirstPayoutYear = std::min<std::int64_t>(std::int64_t{in.CurrentYear} + rules.YearsToPayout, c.RetirementYear);
    c.InForce = inForce;
    c.Rules = rules;

    detail::PriceLevel level(InflationTenths(in));
    for (std::int64_t y = 1; y < years; ++y)
        level.nextYear();
    for (std::size_t i = 0; i < kPdsChoices.size(); ++i) {
        const PdsChoiceDescription &choice = kPdsChoices[i];
        PdsColumn &column = c.Columns[i];
        column.choice = choice;
        column.Nominal = project(in, pds, rules, choice.moved, choice.contributes, years,
                                 [](std::int64_t, const Extended &, const Extended &) {});
        column.Real = years > 0 ? divided(column.Nominal, level.current(), rules.PayoutMonths) : column.Nominal;
    }
    // The payout's own verdict: the savings kept are the payout's savings.
    c.KeptPaidAtOnce = ComputePayout(in, inForce).PaidAtOnce;
    return c;
}

std::vector<PdsYear> PdsBalances(const EstimateInputs &in, const PdsInputs &pds, const PdsRules &rules)
{
    [[maybe_unused]] detail::FpuGuard fpu;
    const std::int64_t years = detail::projectedYears(in);
    std::vector<PdsYear> out;
    out.reserve(static_cast<std::size_t>(std::max<std::int64_t>(years, 0)));
    detail::PriceLevel level(InflationTenths(in));
    project(in, pds, rules, ChosenWay(pds).moved, ChosenWay(pds).contributes, years,
            [&out, &level](std::int64_t year, const Extended &kept, const Extended &account) {
                if (!out.empty())
                    level.nextYear();
                out.push_back({year, kept, account, kept / level.current(), account / level.current()});
            });
    return out;
}

std::string PdsAmountCaption(const PdsAmountDescription &amount, const PdsRules &rules)
{
    std::string caption(amount.caption);
    constexpr std::string_view mark = "{{months}}";
    if (const std::size_t at = caption.find(mark); at != std::string::npos)
        caption.replace(at, mark.size(), std::to_string(rules.PayoutMonths));
    return caption;
}

}  // namespace estimate
