// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Оставить или перевести в ПДС": the person's own contribution, income, tax
// rate and choice, and the core's four-way comparison (estimate/pds.h) for the
// calculation shown, in the money the money bar shows, with the balances
// year by year (pdschart.h) and the words beside them, the programme's rules
// with their sources (estimate/pdstexts.h). The savings, the yield and the
// retirement year are the calculation's; the panel recalculates on every
// change of its own inputs. The outputs read its inputs for the PDF and CSV.

#include "estimate/pds.h"
#include "ui/ledger/ledgerpresentation.h"

#include <QGroupBox>

#include <memory>

class PdsChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QSpinBox;

class PdsPanel : public QGroupBox {
    Q_OBJECT
public:
    // The table's rows, top to bottom.
    enum Row { Total, Kept, Account, Moved, Own, Cofinancing, InvestmentIncome, Refunds, Pension, RowCount };

    explicit PdsPanel(QWidget *parent = nullptr);
    void showFor(std::shared_ptr<const LedgerPresentation> presentation);

    estimate::PdsInputs pdsInputs() const;
    const estimate::PdsComparison &comparison() const { return m_comparison; }
    // The amount shown in `row` for the way `column` (0..3, kPdsChoices' order);
    // "" when nothing is projected.
    QString cellText(Row row, int column) const;
    QString headingText(int column) const;
    QString rowCaption(Row row) const;
    bool tableShown() const;
    QString reachedText() const;
    QString tableHeading() const;

    QSpinBox *monthlyBox() const { return m_monthly; }
    QSpinBox *incomeBox() const { return m_income; }
    // Why the last keystroke in the box was refused; "" when it was taken.
    QString monthlyNote() const;
    QString incomeNote() const;
    QComboBox *taxRateBox() const { return m_taxRate; }
    QCheckBox *moveBox() const { return m_move; }
    PdsChart *chart() const { return m_chart; }
    QChartView *chartView() const { return m_chartView; }
    // The names of the chart's lines, each in its line's colour.
    QString chartKey() const;
    // The facts as shown: the core's HTML.
    QString factsText() const;
    QLabel *factsLabel() const { return m_facts; }

private:
    void recalculate();

    std::shared_ptr<const LedgerPresentation> m_presentation;
    estimate::PdsComparison m_comparison{};
    QSpinBox *m_monthly;
    QSpinBox *m_income;
    QLabel *m_monthlyNote = nullptr;
    QLabel *m_incomeNote = nullptr;
    QComboBox *m_taxRate;
    QCheckBox *m_move;
    QLabel *m_heading;
    QWidget *m_table;
    QGridLayout *m_grid;
    QLabel *m_reached;
    QLabel *m_chartHeading;
    PdsChart *m_chart;
    QChartView *m_chartView;
    QLabel *m_chartKey = nullptr;
    QLabel *m_facts;
};
