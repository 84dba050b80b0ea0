// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Итоги": the results in both moneys, as the PDF's box gives them: the
// estimate's own rules, then the answer under the rules in force beside them
// (the savings at retirement, the monthly pension, and how it is paid), and
// the insurance and the whole pension; under them, what the insurance
// pension still needs or why it is not assigned.

#include "ui/ledger/ledgerpresentation.h"

#include <QGroupBox>

class QGridLayout;
class QLabel;

class ResultsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ResultsBox(QWidget *parent = nullptr);
    void showFor(const LedgerPresentation &p);
    // The text of row `row` and column `column` (0 the caption, 1 in each
    // year's roubles, 2 in today's money).
    QString cellText(int row, int column) const;
    int rowCount() const;
    // The sentence under the amounts; "" when there is none.
    QString noteText() const;

private:
    QGridLayout *m_grid;
    QLabel *m_note;
};
