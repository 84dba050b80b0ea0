// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ledger window's two views of the years: the table and the chart.

#include "ui/ledger/ledgerchart.h"

#include <QChartView>
#include <QTableView>

#include <vector>

// The table: Tab and Ctrl+Tab leave it (the arrow keys move inside), and its
// columns share out the width beyond what their contents need; where the
// width is short the headings break between their words first.
class LedgerTable : public QTableView {
    Q_OBJECT
public:
    explicit LedgerTable(QWidget *parent = nullptr);
    // The width that shows every column whole, and the height that shows
    // every row at a width, frame included.
    int naturalWidth() const;
    int naturalHeight(int width) const;
    void fitColumns();
    void setModel(QAbstractItemModel *model) override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void measure() const;
    int headingMargins() const;
    int headingHeight(int lines) const;

    mutable std::vector<int> m_needed, m_neededWrapped;
};

// Shows the year under the pointer with both amounts, as in the table.
class LedgerChartView : public QChartView {
    Q_OBJECT
public:
    explicit LedgerChartView(LedgerChart *chart, QWidget *parent = nullptr);
    LedgerChart *ledgerChart() const { return m_chart; }
    // What hovering at a point of the view shows ("" off the plot).
    QString hoverText(QPoint position);

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    LedgerChart *m_chart;
};
