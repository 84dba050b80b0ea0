// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The chart of the running contributions against the liabilities, one point
// per row of the table at the row's year, made from the presentation. The
// window and the printed document each hold one; both pick their ticks for
// the space they have: whole years along the bottom, amounts in the unit a
// person reads ("тыс. ₽", "млн ₽", "млрд ₽"), and beyond a trillion roubles a
// logarithmic scale that says so in its title, labelled in powers of ten.
// A ledger of one year draws each amount as a level across that year.

#include "ui/ledger/chartaxes.h"
#include "ui/ledger/ledgerpresentation.h"

#include <QChart>

#include <memory>
#include <vector>

class QAbstractSeries;
class QCategoryAxis;
class QLineSeries;
class QScatterSeries;

class LedgerChart : public QChart {
    Q_OBJECT
public:
    explicit LedgerChart(QGraphicsItem *parent = nullptr);

    // The calculation shown, and the kept scenarios, each of whose
    // liabilities is drawn as a dashed line of its own, numbered in the
    // legend (see keyHtml).
    struct Scenario {
        QString name;
        std::shared_ptr<const LedgerPresentation> presentation;
    };
    void setPresentation(std::shared_ptr<const LedgerPresentation> presentation,
                         std::vector<Scenario> scenarios = {});
    const std::vector<QLineSeries *> &scenarioLines() const { return m_scenarioLines; }
    // The legend numbers the scenarios; this is the key to the numbers, each
    // in its line's colour with the scenario's whole name ("" with none).
    QString keyHtml() const;
    // What the legend writes for a series.
    QString legendLabel(const QAbstractSeries *series) const;

    bool logarithmic() const { return m_scale.logarithmic; }
    QString amountTitle() const;
    QCategoryAxis *yearAxis() const { return m_years; }
    QCategoryAxis *amountAxis() const { return m_amounts; }
    QLineSeries *sums() const { return m_sums; }
    QLineSeries *liabilities() const { return m_liabilities; }

    // The row whose year is nearest a point of the plot (chart coordinates);
    // -1 off the plot or without rows.
    int rowAt(QPointF position);
    // What hovering there shows: the year and both amounts as in the table.
    QString valuesText(int row) const;
    // Marks the row's two points; -1 clears the mark.
    void markRow(int row);

    // Ticks for the plot area's current size; called again when it changes.
    void updateTicks();

    // Where a value is drawn on the amount axis (rouble amounts, any size).
    double plotted(const estimate::Extended &value) const;

private:
    std::shared_ptr<const LedgerPresentation> m_presentation = std::make_shared<LedgerPresentation>();
    QLineSeries *m_sums;
    QLineSeries *m_liabilities;
    QScatterSeries *m_mark;
    std::vector<Scenario> m_scenarios;
    std::vector<QLineSeries *> m_scenarioLines;
    long long m_firstYear = 0, m_lastYear = 0;
    QCategoryAxis *m_years;
    QCategoryAxis *m_amounts;
    chartaxes::Scale m_scale;
    double m_top = 0;     // the largest plotted value
    QSizeF m_ticksFor;
};
