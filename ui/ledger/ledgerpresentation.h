// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One calculation as every view of the ledger shows it, held as numbers: the
// table, the chart, the working, the results, the PDF, the print, the CSV and
// the clipboard all take their figures from here and turn them into text
// themselves; nothing reads a shown text back.

#include "estimate/ledger.h"
#include "ui/ledger/shown.h"

#include <QString>
#include <QStringList>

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

    LedgerPresentation() = default;  // nothing calculated yet
    LedgerPresentation(const estimate::EstimateInputs &inputs, char32_t decimalSeparator);

    const estimate::EstimateInputs &inputs() const { return m_ledger.Inputs; }
    const estimate::Ledger &ledger() const { return m_ledger; }
    const std::vector<shown::Row> &rows() const { return m_rows; }
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // The retirement year has come: nothing is projected.
    bool nothingProjected() const { return m_rows.empty(); }
    char32_t decimalSeparator() const { return m_separator; }
    QString separator() const { return shown::separatorText(m_separator); }
    int retirementYear() const;

    // The main window's three amounts, which are the last row's.
    const shown::Figure &opening() const { return m_opening; }
    const shown::Figure &sumPayment() const { return m_sumPayment; }
    const shown::Figure &liability() const { return m_liability; }
    const shown::Figure &pension() const { return m_pension; }
    // The same estimate under the rules of 2026 (no new contributions,
    // 270 months), and whether its savings would be paid at once.
    const shown::Figure &liability2026() const { return m_liability2026; }
    const shown::Figure &pension2026() const { return m_pension2026; }
    bool paidAtOnce2026() const { return m_paidAtOnce2026; }

    QString text(const shown::Figure &figure, Style style) const;
    QString money(const shown::Figure &figure) const { return text(figure, Style::Grouped) + kCurrency; }
    QString number(long long value, Style style) const;
    QString heading(estimate::LedgerColumn column) const;
    // A cell of the table; "" where a growth-only row has no salary, rate or
    // contribution.
    QString cell(int row, estimate::LedgerColumn column, Style style) const;
    // The figure behind an amount's cell; nothing for the year, the age, the
    // rate and an empty cell.
    std::optional<shown::Figure> figure(int row, estimate::LedgerColumn column) const;
    static bool isAmount(estimate::LedgerColumn column);

private:
    estimate::Ledger m_ledger;
    std::vector<shown::Row> m_rows;
    char32_t m_separator = U'.';
    shown::Figure m_opening, m_sumPayment, m_liability, m_pension, m_liability2026, m_pension2026;
    bool m_paidAtOnce2026 = false;
};
