// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One calculation as every view of the ledger shows it, held as numbers (the
// core's shown figures, in kopecks): the table, the chart, the working, the
// results, the PDF, the print and the clipboard all take their figures from
// here and turn them into text themselves; nothing reads a shown text back.

#include "estimate/insurance.h"
#include "estimate/ledger.h"
#include "estimate/separator.h"
#include "estimate/texts.h"

#include <QString>

#include <optional>
#include <vector>

class LedgerPresentation {
public:
    // How an amount is written: plain for files and the clipboard (what a
    // spreadsheet reads as a number), grouped for people (the window, the PDF
    // and the print), with a narrow no-break space between each three digits.
    enum class Style { Plain, Grouped };
    static const QString kGroup;     // U+202F
    static const QString kCurrency;  // "₽" after a no-break space

    // Which money the table, the chart and the working show: the roubles of
    // each year, or the prices of the calculation year (the core's real
    // amounts, the running totals only: the core divides nothing else).
    using Money = estimate::Money;

    LedgerPresentation() = default;  // nothing calculated yet
    // With the points and the record of a statement, the whole pension too.
    LedgerPresentation(const estimate::EstimateInputs &inputs, estimate::DecimalSeparator separator,
                       Money money = Money::Nominal, const estimate::InsuranceInputs &insurance = {});

    Money shownMoney() const { return m_money; }
    bool todaysMoney() const { return m_money == Money::Today; }
    // The columns shown, in order: all of them in nominal money; the year, the
    // age and the two running totals in today's money.
    const std::vector<estimate::LedgerColumn> &columns() const { return m_columns; }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    estimate::LedgerColumn column(int index) const { return m_columns.at(static_cast<std::size_t>(index)); }
    // "в рублях того года" or "в ценах 2027 года".
    QString moneyCaption() const { return moneyCaption(m_money); }
    QString moneyCaption(Money money) const;

    // What the core's texts are filled from.
    const estimate::ShownCalculation &shownCalculation() const { return m_shown; }
    const estimate::EstimateInputs &inputs() const { return m_shown.ledger.Inputs; }
    const estimate::Ledger &ledger() const { return m_shown.ledger; }
    const std::vector<estimate::ShownLedgerRow> &rows() const { return m_shown.rows; }
    int rowCount() const { return static_cast<int>(m_shown.rows.size()); }
    // The retirement year has come: nothing is projected.
    bool nothingProjected() const { return m_shown.nothingProjected(); }
    estimate::DecimalSeparator decimalSeparator() const { return m_separator; }
    QString separator() const;
    long long retirementYear() const { return estimate::RetirementYear(inputs()); }

    // The three amounts of the last row in the money shown (in nominal money
    // the main window's).
    const estimate::ShownFigure &opening() const { return m_shown.opening; }
    const estimate::ShownFigure &sumPayment() const { return results(m_money).sumPayment; }
    const estimate::ShownFigure &liability() const { return results(m_money).liability; }
    const estimate::ShownFigure &pension() const { return results(m_money).pension; }
    // The same estimate under the rules in force in the calculation year, and
    // whether its savings would be paid at once.
    const estimate::ShownFigure &pensionInForce() const { return resultsInForce(m_money).pension; }
    // Both moneys, whichever is shown: the PDF carries both.
    using Results = estimate::ShownCalculation::Results;
    const Results &results(Money money) const { return m_shown.results(money); }
    const Results &resultsInForce(Money money) const { return m_shown.resultsInForce(money); }
    bool paidAtOnce() const { return m_shown.paidAtOnce; }
    // How the savings are paid under the rules in force: "сразу, одной выплатой"
    // or "ежемесячно, пожизненно" (the core's words).
    QString payoutFormInForce() const;

    // The whole pension: the funded one under the rules in force, the
    // insurance pension from the statement's points and record, and the two
    // together, in both moneys.
    const estimate::InsuranceInputs &insuranceInputs() const { return m_insurance; }
    const estimate::WholeAnswer &wholeAnswer() const { return m_whole; }

    QString text(const estimate::ShownFigure &figure, Style style) const;
    QString text(const estimate::Kopecks &amount, Style style) const;
    // "1 234,56 ₽": the amount grouped, with the currency.
    QString roubles(const estimate::ShownFigure &figure) const { return text(figure, Style::Grouped) + kCurrency; }
    static QString heading(estimate::LedgerColumn column);
    // A cell of the table; "" where a growth-only row has no salary, rate or
    // contribution.
    QString cell(int row, estimate::LedgerColumn column, Style style) const;
    // The figure behind an amount's cell; nothing for the year, the age, the
    // rate and an empty cell.
    std::optional<estimate::ShownFigure> figure(int row, estimate::LedgerColumn column) const;

    static estimate::ShownFigure shown(const estimate::Extended &amount);

private:
    estimate::ShownCalculation m_shown;
    estimate::DecimalSeparator m_separator;
    Money m_money = Money::Nominal;
    std::vector<estimate::LedgerColumn> m_columns;
    estimate::InsuranceInputs m_insurance;
    estimate::WholeAnswer m_whole{};
};
