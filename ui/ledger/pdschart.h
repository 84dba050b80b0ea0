// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ПДС balances year by year (estimate::PdsBalances): the savings if kept
// (K) and the programme's account of the person's own choice (B), in the
// money the presentation shows. Whole years along the bottom; amounts in the
// unit a person reads, and beyond a trillion roubles a logarithmic scale, as
// the ledger's chart (chartaxes.h). The panel and the printed document each
// hold one.

#include "estimate/pds.h"
#include "ui/ledger/chartaxes.h"
#include "ui/ledger/ledgerpresentation.h"

#include <QChart>

#include <vector>

class QCategoryAxis;
class QLineSeries;

class PdsChart : public QChart {
    Q_OBJECT
public:
    explicit PdsChart(QGraphicsItem *parent = nullptr);

    void setBalances(const LedgerPresentation &p, const estimate::PdsInputs &pds);
    const std::vector<estimate::PdsYear> &balances() const { return m_balances; }

    QLineSeries *kept() const { return m_kept; }
    QLineSeries *account() const { return m_account; }
    QCategoryAxis *yearAxis() const { return m_years; }
    QCategoryAxis *amountAxis() const { return m_amounts; }
    bool logarithmic() const { return m_scale.logarithmic; }
    // Where a value is drawn on the amount axis, in its unit (or its decimal
    // logarithm on the logarithmic scale).
    double plotted(const estimate::Extended &value) const;

    // Ticks for the plot area's current size; called again when it changes.
    void updateTicks();

private:
    std::vector<estimate::PdsYear> m_balances;
    QLineSeries *m_kept;
    QLineSeries *m_account;
    QCategoryAxis *m_years;
    QCategoryAxis *m_amounts;
    QString m_separator = QStringLiteral(",");
    long long m_firstYear = 0, m_lastYear = 0;
    chartaxes::Scale m_scale;
    double m_top = 0;
    QSizeF m_ticksFor;
};
