// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Which money the table, the chart and the working show, and the inflation
// that makes today's money (kept across calculations in the session).

#include "ui/ledger/ledgerpresentation.h"

#include <QWidget>

class QLabel;
class QRadioButton;
class QSpinBox;

class MoneyBar : public QWidget {
    Q_OBJECT
public:
    explicit MoneyBar(QWidget *parent = nullptr);

    LedgerPresentation::Money shownMoney() const;
    // In tenths of a per cent (EstimateInputs::InflationTenths).
    int inflation() const;
    // "в ценах 2027 года": the calculation year in the caption.
    void setCalculationYear(int year);

    QRadioButton *nominalButton() const { return m_nominalButton; }
    QRadioButton *todayButton() const { return m_todayButton; }
    QSpinBox *inflationBox() const { return m_inflation; }
    // Why the last keystroke in the inflation box was refused; "" when it was taken.
    QString inflationNote() const;

signals:
    void changed();

private:
    QRadioButton *m_nominalButton;
    QRadioButton *m_todayButton;
    QSpinBox *m_inflation;
    QLabel *m_inflationNote;
};
