// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/pdschart.h"

#include "estimate/pdstexts.h"
#include "ui/ledger/chartaxes.h"

#include <QCategoryAxis>
#include <QLegend>
#include <QLineSeries>

#include <algorithm>

using chartaxes::log10Of;

PdsChart::PdsChart(QGraphicsItem *parent)
    : QChart(parent), m_kept(new QLineSeries(this)), m_account(new QLineSeries(this)), m_years(new QCategoryAxis(this)),
      m_amounts(new QCategoryAxis(this))
{
    legend()->setAlignment(Qt::AlignBottom);
    setBackgroundRoundness(0);
    addSeries(m_kept);
    addSeries(m_account);
    // The colours of the ledger's chart, so the savings read alike in both.
    m_kept->setPen(QPen(QColor(0xd0, 0x60, 0x10), 2));
    m_account->setPen(QPen(QColor(0x2a, 0x9d, 0x3f), 2));
    chartaxes::placeAxes(*this, *m_years, *m_amounts);
    for (QLineSeries *s : {m_kept, m_account}) {
        s->attachAxis(m_years);
        s->attachAxis(m_amounts);
    }
    connect(this, &QChart::plotAreaChanged, this, &PdsChart::updateTicks);
}

double PdsChart::plotted(const estimate::Extended &value) const { return m_scale.plotted(value); }

void PdsChart::setBalances(const LedgerPresentation &p, const estimate::PdsInputs &pds)
{
    m_balances = estimate::PdsBalances(p.inputs(), pds);
    m_separator = p.separator();
    const bool today = p.todaysMoney();
    const auto keptOf = [today](const estimate::PdsYear &y) -> const estimate::Extended & {
        return today ? y.RealKept : y.Kept;
    };
    const auto accountOf = [today](const estimate::PdsYear &y) -> const estimate::Extended & {
        return today ? y.RealAccount : y.Account;
    };

    m_kept->setName(
        QString::fromUtf8(estimate::PdsKeptLineName().data(), qsizetype(estimate::PdsKeptLineName().size())));
    m_account->setName(QString::fromStdString(
        estimate::PdsAccountLineName(std::size_t(&estimate::ChosenWay(pds) - estimate::kPdsChoices.data() + 1))));

    double topLog = -1;
    for (const estimate::PdsYear &y : m_balances)
        topLog = std::max({topLog, log10Of(keptOf(y)), log10Of(accountOf(y))});
    m_scale = chartaxes::Scale::forTop(topLog);
    m_firstYear = m_balances.empty() ? p.inputs().CurrentYear : m_balances.front().Year;
    m_lastYear = m_balances.empty() ? m_firstYear : m_balances.back().Year;

    m_top = 0;
    const auto points = [&](auto of) {
        QList<QPointF> list;
        for (const estimate::PdsYear &y : m_balances) {
            // Nothing to draw for zero on a logarithmic scale.
            if (m_scale.logarithmic && !(estimate::Extended(0) < of(y)))
                continue;
            list.append({static_cast<double>(y.Year), plotted(of(y))});
            m_top = std::max(m_top, list.back().y());
        }
        return list;
    };
    m_kept->replace(points(keptOf));
    m_account->replace(points(accountOf));
    // Without the programme there is no account: no line at nought, nor its name.
    m_account->setVisible(estimate::ChosenWay(pds).choice != estimate::PdsChoice::Keep);
    const bool fewPoints = m_balances.size() <= 40;
    m_kept->setPointsVisible(fewPoints);
    m_account->setPointsVisible(fewPoints);
    m_amounts->setTitleText(m_scale.title());
    m_ticksFor = {};
    updateTicks();
}

void PdsChart::updateTicks()
{
    const QRectF plot = plotArea();
    if (plot.size() == m_ticksFor && !m_ticksFor.isEmpty())
        return;
    m_ticksFor = plot.size();
    chartaxes::setTicks(*m_years, *m_amounts, plot, m_firstYear, m_lastYear, m_scale, m_top, m_separator);
}
