// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgerpresentation.h"

using estimate::LedgerColumn;

const QString LedgerPresentation::kGroup = QString::fromUtf8(estimate::kDigitGroup);
const QString LedgerPresentation::kCurrency = QString::fromUtf8(estimate::kRoubleSign);

namespace {

std::string groupOf(LedgerPresentation::Style style)
{
    return std::string(style == LedgerPresentation::Style::Grouped ? estimate::kDigitGroup : std::string_view());
}

}  // namespace

estimate::ShownFigure LedgerPresentation::shown(const estimate::Extended &amount) { return estimate::Shown(amount); }

LedgerPresentation::LedgerPresentation(const estimate::EstimateInputs &inputs, estimate::DecimalSeparator separator,
                                       Money money, const estimate::InsuranceInputs &insurance)
    : m_shown(estimate::ShowCalculation(inputs, money)), m_separator(separator), m_money(money), m_insurance(insurance),
      m_whole(estimate::ComputeWholeAnswer(inputs, insurance, estimate::RulesFor(inputs.CurrentYear)))
{
    if (money == Money::Nominal) {
        for (std::size_t c = 0; c < estimate::kLedgerColumnCount; ++c)
            m_columns.push_back(static_cast<LedgerColumn>(c));
        return;
    }
    m_columns = {LedgerColumn::Year, LedgerColumn::Age, LedgerColumn::SumPayment, LedgerColumn::Liability};
}

QString LedgerPresentation::payoutFormInForce() const
{
    return QString::fromUtf8(estimate::PayoutFormCaption(paidAtOnce()));
}

QString LedgerPresentation::moneyCaption(Money money) const
{
    return QString::fromStdString(estimate::MoneyCaption(money, inputs().CurrentYear));
}

QString LedgerPresentation::separator() const
{
    const std::string_view utf8 = m_separator.utf8();
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString LedgerPresentation::text(const estimate::ShownFigure &figure, Style style) const
{
    return QString::fromStdString(estimate::FormatFigure(figure, m_separator, groupOf(style)));
}

QString LedgerPresentation::text(const estimate::Kopecks &amount, Style style) const
{
    return QString::fromStdString(estimate::FormatKopecks(amount, m_separator, groupOf(style)));
}

QString LedgerPresentation::heading(LedgerColumn column)
{
    return QString::fromUtf8(estimate::kLedgerColumns[static_cast<std::size_t>(column)].heading);
}

std::optional<estimate::ShownFigure> LedgerPresentation::figure(int row, LedgerColumn column) const
{
    const estimate::ShownLedgerRow &r = m_shown.rows.at(static_cast<std::size_t>(row));
    switch (column) {
    case LedgerColumn::Salary:
        return r.HasContribution && !todaysMoney() ? std::optional(r.Salary) : std::nullopt;
    case LedgerColumn::Contribution:
        return r.HasContribution && !todaysMoney() ? std::optional(r.Contribution) : std::nullopt;
    case LedgerColumn::SumPayment:
        return r.SumPayment;
    case LedgerColumn::FundIncome:
        return todaysMoney() ? std::nullopt : std::optional(r.FundIncome);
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
    const estimate::ShownLedgerRow &r = m_shown.rows.at(static_cast<std::size_t>(row));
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
    const std::optional<estimate::ShownFigure> f = figure(row, column);
    return f ? text(*f, style) : QString();
}
