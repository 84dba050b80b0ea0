// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/ledger.h"

#include "estimate/projection.h"


namespace estimate {

namespace {

// Today's money divides by the price level the pass keeps alongside, which is
// already the year's when the year is visited.
struct KeepYears {
    static constexpr bool kKeepsYears = true;
    const EstimateInputs &in;
    std::vector<LedgerRow> &rows;
    const detail::PriceLevel &level;
    void operator()(const detail::YearStep &s)
    {
        const Extended &d = level.current();
        rows.push_back({s.year, s.year - in.BirthYear, s.withContribution, s.salary, s.ratePercent, s.contribution,
                        s.after.SumPayment, s.grown - s.liabilityBefore, s.after.Liability, d,
                        s.after.SumPayment / d, s.after.Liability / d});
    }
};

}  // namespace

Ledger ComputeLedger(const EstimateInputs &in, const EstimateRules &rules, const RulesInForce &inForce)
{
    [[maybe_unused]] detail::FpuGuard fpu;
    Ledger ledger{in, rules, inForce, detail::openingBalance(in), {}, {}, {}, {}};

    ledger.Rows.reserve(static_cast<std::size_t>(std::max<std::int64_t>(detail::projectedYears(in), 0)));
    detail::Alongside along(in);
    KeepYears keep{in, ledger.Rows, along.level};
    ledger.Result = detail::Project(in, rules, keep, along);
    const Extended months = detail::fromInt(rules.PayoutMonths);
    ledger.Result.Pension = ledger.Result.Liability / months;
    ledger.RealResult = ledger.Result;
    if (!ledger.Rows.empty()) {
        ledger.RealResult.SumPayment = ledger.Rows.back().RealSumPayment;
        ledger.RealResult.Liability = ledger.Rows.back().RealLiability;
        ledger.RealResult.Pension = ledger.RealResult.Liability / months;
    }
    ledger.Payout = detail::PayoutFrom(in, inForce, detail::payoutSavings(in, rules, inForce, ledger.Result, along),
                                       along.level.current(), !ledger.Rows.empty());
    return ledger;
}

std::string FormatFigure(const ShownFigure &figure, DecimalSeparator separator, std::string_view group)
{
    return figure.kopecks ? FormatKopecks(*figure.kopecks, separator, group)
                          : FormatAmount(figure.value, separator, group);
}

std::vector<ShownLedgerRow> ShowLedger(const Ledger &ledger)
{
    const auto shown = [](const Extended &v) { return ShownFigure{ShownKopecks(v), v}; };
    std::vector<ShownLedgerRow> out;
    out.reserve(ledger.Rows.size());
    ShownFigure sumBefore = shown(ledger.OpeningBalance);
    ShownFigure liabilityBefore = sumBefore;
    for (const LedgerRow &row : ledger.Rows) {
        ShownLedgerRow r{row.Year, row.Age, row.HasContribution, row.RatePercent, shown(row.Salary),
                         ShownFigure{std::nullopt, row.Contribution}, shown(row.SumPayment),
                         ShownFigure{std::nullopt, row.FundIncome}, shown(row.Liability)};
        std::optional<Kopecks> paid;  // the contribution as the running totals show it
        if (r.SumPayment.kopecks && sumBefore.kopecks)
            paid = *r.SumPayment.kopecks - *sumBefore.kopecks;
        r.Contribution.kopecks = paid;
        if (paid && r.Liability.kopecks && liabilityBefore.kopecks)
            r.FundIncome.kopecks = *r.Liability.kopecks - *liabilityBefore.kopecks - *paid;
        sumBefore = r.SumPayment;
        liabilityBefore = r.Liability;
        out.push_back(r);
    }
    return out;
}

std::vector<LedgerRowText> FormatLedger(const Ledger &ledger, char32_t decimalSeparator)
{
    return FormatLedger(ledger, DecimalSeparator::FromCodePoint(decimalSeparator).value_or(DecimalSeparator{}));
}

std::vector<LedgerRowText> FormatLedger(const Ledger &ledger, DecimalSeparator separator, std::string_view group)
{
    std::vector<LedgerRowText> out;
    out.reserve(ledger.Rows.size());
    for (const ShownLedgerRow &row : ShowLedger(ledger)) {
        LedgerRowText t;
        auto cell = [&t](LedgerColumn c) -> std::string & { return t[static_cast<std::size_t>(c)]; };
        cell(LedgerColumn::Year) = std::to_string(row.Year);
        cell(LedgerColumn::Age) = std::to_string(row.Age);
        if (row.HasContribution) {
            cell(LedgerColumn::Salary) = FormatFigure(row.Salary, separator, group);
            cell(LedgerColumn::Rate) = std::to_string(row.RatePercent);
            cell(LedgerColumn::Contribution) = FormatFigure(row.Contribution, separator, group);
        }
        cell(LedgerColumn::SumPayment) = FormatFigure(row.SumPayment, separator, group);
        cell(LedgerColumn::FundIncome) = FormatFigure(row.FundIncome, separator, group);
        cell(LedgerColumn::Liability) = FormatFigure(row.Liability, separator, group);
        out.push_back(std::move(t));
    }
    return out;
}

}  // namespace estimate
