// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgerpresentation.h"

#include "ui/ledger/rules.h"

using estimate::LedgerColumn;

const QString LedgerPresentation::kGroup = QStringLiteral("\u202F");
const QString LedgerPresentation::kCurrency = QStringLiteral("\u00A0₽");

LedgerPresentation::LedgerPresentation(const estimate::EstimateInputs &inputs, char32_t decimalSeparator)
    : m_ledger(estimate::ComputeLedger(inputs)), m_rows(shown::showLedger(m_ledger)), m_separator(decimalSeparator)
{
    m_opening = shown::figureOf(m_ledger.OpeningBalance);
    m_sumPayment = shown::figureOf(m_ledger.Result.SumPayment);
    m_liability = shown::figureOf(m_ledger.Result.Liability);
    m_pension = shown::figureOf(m_ledger.Result.Pension);
    const estimate::EstimateResult r2026 = estimate::ComputeEstimate(inputs, estimate::kRules2026);
    m_liability2026 = shown::figureOf(r2026.Liability);
    m_pension2026 = shown::figureOf(r2026.Pension);
    // The law compares the pension as assigned, in kopecks.
    m_paidAtOnce2026 = m_pension2026.kopecks && *m_pension2026.kopecks <= rules::lumpSumThreshold2026();
}

int LedgerPresentation::retirementYear() const
{
    return inputs().BirthYear + rules::retirementAge(inputs().IsMale);
}

QString LedgerPresentation::text(const shown::Figure &figure, Style style) const
{
    return shown::formatFigure(figure, m_separator, style == Style::Grouped ? kGroup : QString());
}

QString LedgerPresentation::number(long long value, Style style) const
{
    // Years and ages are never grouped; this is for counts and whole roubles.
    return shown::formatTenThousandths(shown::Wide(value) * 10000, QString(), style == Style::Grouped ? kGroup : QString());
}

QString LedgerPresentation::heading(LedgerColumn column) const
{
    return QString::fromUtf8(estimate::kLedgerColumns[static_cast<std::size_t>(column)].heading);
}

bool LedgerPresentation::isAmount(LedgerColumn column)
{
    return column != LedgerColumn::Year && column != LedgerColumn::Age && column != LedgerColumn::Rate;
}

std::optional<shown::Figure> LedgerPresentation::figure(int row, LedgerColumn column) const
{
    const shown::Row &r = m_rows.at(static_cast<std::size_t>(row));
    switch (column) {
    case LedgerColumn::Salary:
        return r.HasContribution ? std::optional(r.Salary) : std::nullopt;
    case LedgerColumn::Contribution:
        return r.HasContribution ? std::optional(r.Contribution) : std::nullopt;
    case LedgerColumn::SumPayment:
        return r.SumPayment;
    case LedgerColumn::FundIncome:
        return r.FundIncome;
    case LedgerColumn::Liability:
        return r.Liability;
    case LedgerColumn::Year:
    case LedgerColumn::Age:
    case LedgerColumn::Rate:
        break;
    }
    return std::nullopt;
}

QString LedgerPresentation::cell(int row, LedgerColumn column, Style style) const
{
    const shown::Row &r = m_rows.at(static_cast<std::size_t>(row));
    switch (column) {
    case LedgerColumn::Year:
        return QString::number(r.Year);
    case LedgerColumn::Age:
        return QString::number(r.Age);
    case LedgerColumn::Rate:
        return r.HasContribution ? QString::number(r.RatePercent) : QString();
    default:
        break;
    }
    const std::optional<shown::Figure> f = figure(row, column);
    return f ? text(*f, style) : QString();
}
