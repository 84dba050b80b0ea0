// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgerchart.h"

#include "ui/ledger/chartaxes.h"

#include <QCategoryAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>

#include <algorithm>
#include <array>
#include <cmath>

using chartaxes::log10Of;

namespace {

// The running totals in the money the presentation shows.
const estimate::Extended &sumOf(const LedgerPresentation &p, const estimate::LedgerRow &row)
{
    return p.todaysMoney() ? row.RealSumPayment : row.SumPayment;
}
const estimate::Extended &liabilityOf(const LedgerPresentation &p, const estimate::LedgerRow &row)
{
    return p.todaysMoney() ? row.RealLiability : row.Liability;
}

// Kept scenarios: colours apart from the two lines of the calculation shown.
const std::array<QColor, 4> kScenarioColours{QColor(0x2a, 0x9d, 0x3f), QColor(0x8e, 0x3c, 0xb0),
                                             QColor(0xb0, 0x2a, 0x4a), QColor(0x60, 0x60, 0x60)};
QColor scenarioColour(int i) { return kScenarioColours[static_cast<std::size_t>(i) % kScenarioColours.size()]; }

// How far a one-year level reaches to each side of its year.
constexpr double kOneYearHalfWidth = 0.4;

}  // namespace

LedgerChart::LedgerChart(QGraphicsItem *parent)
    : QChart(parent), m_sums(new QLineSeries(this)), m_liabilities(new QLineSeries(this)),
      m_mark(new QScatterSeries(this)), m_years(new QCategoryAxis(this)), m_amounts(new QCategoryAxis(this))
{
    legend()->setAlignment(Qt::AlignBottom);
    legend()->setShowToolTips(true);
    // A piece of each line: solid for the calculation shown, dashed for the kept ones.
    legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    setBackgroundRoundness(0);
    m_sums->setName(LedgerPresentation::heading(estimate::LedgerColumn::SumPayment));
    m_liabilities->setName(LedgerPresentation::heading(estimate::LedgerColumn::Liability));
    m_mark->setMarkerSize(9);
    m_mark->setColor(Qt::white);
    m_mark->setBorderColor(Qt::black);
    for (QAbstractSeries *s : std::initializer_list<QAbstractSeries *>{m_sums, m_liabilities, m_mark})
        addSeries(s);
    QPen sumsPen(QColor(0x1f, 0x5f, 0xbf), 2);
    QPen liabilitiesPen(QColor(0xd0, 0x60, 0x10), 2);
    m_sums->setPen(sumsPen);
    m_liabilities->setPen(liabilitiesPen);
    for (QLegendMarker *marker : legend()->markers(m_mark))
        marker->setVisible(false);

    chartaxes::placeAxes(*this, *m_years, *m_amounts);
    for (QXYSeries *s : std::initializer_list<QXYSeries *>{m_sums, m_liabilities, m_mark}) {
        s->attachAxis(m_years);
        s->attachAxis(m_amounts);
    }
    connect(this, &QChart::plotAreaChanged, this, &LedgerChart::updateTicks);
}

QString LedgerChart::keyHtml() const
{
    QString html;
    for (std::size_t i = 0; i < m_scenarios.size(); ++i)
        html += QStringLiteral("%1<span style=\"color:%2\"><b>‒ ‒ %3</b></span> %4")
                    .arg(i == 0 ? QString() : QStringLiteral("<br>"), scenarioColour(static_cast<int>(i)).name())
                    .arg(i + 1)
                    .arg(m_scenarios[i].name.toHtmlEscaped());
    return html;
}

QString LedgerChart::legendLabel(const QAbstractSeries *series) const
{
    const QList<QLegendMarker *> markers = legend()->markers(const_cast<QAbstractSeries *>(series));
    return markers.isEmpty() ? QString() : markers.front()->label();
}

double LedgerChart::plotted(const estimate::Extended &value) const { return m_scale.plotted(value); }

QString LedgerChart::amountTitle() const { return m_scale.title(); }

void LedgerChart::setPresentation(std::shared_ptr<const LedgerPresentation> presentation,
                                  std::vector<Scenario> scenarios)
{
    m_presentation = std::move(presentation);
    m_scenarios = std::move(scenarios);
    const LedgerPresentation &p = *m_presentation;
    const estimate::Ledger &ledger = p.ledger();

    // The scale from the largest amount: liabilities never fall below the
    // contributions, but a far clock can take them past what a double holds.
    double topLog = -1;
    for (const estimate::LedgerRow &row : ledger.Rows)
        topLog = std::max({topLog, log10Of(liabilityOf(p, row)), log10Of(sumOf(p, row))});
    m_firstYear = ledger.Rows.empty() ? p.inputs().CurrentYear : ledger.Rows.front().Year;
    m_lastYear = ledger.Rows.empty() ? m_firstYear : ledger.Rows.back().Year;
    for (const Scenario &s : m_scenarios)
        for (const estimate::LedgerRow &row : s.presentation->ledger().Rows) {
            topLog = std::max(topLog, log10Of(liabilityOf(*s.presentation, row)));
            m_firstYear = std::min<long long>(m_firstYear, row.Year);
            m_lastYear = std::max<long long>(m_lastYear, row.Year);
        }
    m_scale = chartaxes::Scale::forTop(topLog);

    m_top = 0;
    const bool oneYear = m_firstYear == m_lastYear;
    auto points = [&](const LedgerPresentation &of, bool sums) {
        QList<QPointF> list;
        for (const estimate::LedgerRow &row : of.ledger().Rows) {
            const estimate::Extended &value = sums ? sumOf(of, row) : liabilityOf(of, row);
            // Nothing to draw for zero on a logarithmic scale.
            if (m_scale.logarithmic && !(estimate::Extended(0) < value))
                continue;
            const double y = plotted(value);
            const double year = static_cast<double>(row.Year);
            // One year alone is a level across that year, not a lone dot.
            if (oneYear)
                list << QPointF(year - kOneYearHalfWidth, y) << QPointF(year + kOneYearHalfWidth, y);
            else
                list.append({year, y});
            m_top = std::max(m_top, y);
        }
        return list;
    };
    m_sums->replace(points(p, true));
    m_liabilities->replace(points(p, false));
    const bool fewPoints = ledger.Rows.size() <= 60 && !oneYear;
    m_sums->setPointsVisible(fewPoints);
    m_liabilities->setPointsVisible(fewPoints);

    for (QLineSeries *line : m_scenarioLines) {
        removeSeries(line);
        delete line;
    }
    m_scenarioLines.clear();
    for (std::size_t i = 0; i < m_scenarios.size(); ++i) {
        auto *line = new QLineSeries(this);
        line->setName(m_scenarios[i].name);
        QPen pen(scenarioColour(static_cast<int>(i)), 2, Qt::DashLine);
        line->setPen(pen);
        line->replace(points(*m_scenarios[i].presentation, false));
        addSeries(line);
        line->attachAxis(m_years);
        line->attachAxis(m_amounts);
        // The legend shows its number: names that differ only at their end
        // ("…, доходность 5 %", "…, доходность 7 %") would be cut alike. The key under
        // the chart gives the number's full name.
        for (QLegendMarker *marker : legend()->markers(line))
            marker->setLabel(QString::number(i + 1));
        m_scenarioLines.push_back(line);
    }
    m_mark->clear();
    m_amounts->setTitleText(amountTitle());
    m_ticksFor = {};
    updateTicks();
}

void LedgerChart::updateTicks()
{
    const QRectF plot = plotArea();
    if (plot.size() == m_ticksFor && !m_ticksFor.isEmpty())
        return;
    m_ticksFor = plot.size();
    chartaxes::setTicks(*m_years, *m_amounts, plot, m_firstYear, m_lastYear, m_scale, m_top,
                        m_presentation->separator());
}

int LedgerChart::rowAt(QPointF position)
{
    const auto &rows = m_presentation->ledger().Rows;
    if (rows.empty() || !plotArea().adjusted(-4, -4, 4, 4).contains(position))
        return -1;
    const double year = mapToValue(position, m_sums).x();
    const double index = std::round(year - static_cast<double>(rows.front().Year));
    return static_cast<int>(std::clamp(index, 0.0, static_cast<double>(rows.size() - 1)));
}

QString LedgerChart::valuesText(int row) const
{
    const LedgerPresentation &p = *m_presentation;
    if (row < 0 || row >= p.rowCount())
        return {};
    const estimate::ShownLedgerRow &r = p.rows()[static_cast<std::size_t>(row)];
    return QStringLiteral("%1 год\n%2: %3\n%4: %5")
        .arg(r.Year)
        .arg(LedgerPresentation::heading(estimate::LedgerColumn::SumPayment), p.roubles(r.SumPayment),
             LedgerPresentation::heading(estimate::LedgerColumn::Liability), p.roubles(r.Liability));
}

void LedgerChart::markRow(int row)
{
    m_mark->clear();
    const auto &rows = m_presentation->ledger().Rows;
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return;
    const estimate::LedgerRow &r = rows[static_cast<std::size_t>(row)];
    for (const estimate::Extended *value : {&sumOf(*m_presentation, r), &liabilityOf(*m_presentation, r)})
        if (!m_scale.logarithmic || estimate::Extended(0) < *value)
            m_mark->append(static_cast<double>(r.Year), plotted(*value));
}
