// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/pdschart.h"

#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QLegend>
#include <QLineSeries>

#include <algorithm>
#include <cmath>

namespace {

// Above 10^12 roubles the scale is logarithmic: a linear one would flatten
// every earlier year to the axis.
constexpr int kLinearLimitPower = 12;

double log10Of(const estimate::Extended &v)
{
    const estimate::ExtendedBits b = estimate::Decompose(v);
    if (b.kind != estimate::ExtendedBits::Kind::Finite || b.negative || b.significand == 0)
        return -1;
    return (std::log2(static_cast<double>(b.significand)) + b.exponent - 63) * std::log10(2.0);
}

QString unitTitle(int power)
{
    switch (power) {
    case 3:
        return QStringLiteral("тыс.") + LedgerPresentation::kCurrency;
    case 6:
        return QStringLiteral("млн") + LedgerPresentation::kCurrency;
    case 9:
        return QStringLiteral("млрд") + LedgerPresentation::kCurrency;
    default:
        return QStringLiteral("₽");
    }
}

// The first of 1, 2, 5 x 10^k that leaves at most `most` labelled years.
long long yearStep(long long from, long long to, int most)
{
    for (long long scale = 1;; scale *= 10)
        for (long long m : {1, 2, 5}) {
            const long long step = m * scale;
            if ((to - from) / step + 1 <= most)
                return step;
        }
}

// A step of 1, 2, 2.5 or 5 x 10^k for at most about `most` steps up to top,
// and the decimals its multiples need.
std::pair<double, int> amountStep(double top, int most)
{
    const double raw = top / std::max(1, most);
    for (int power = static_cast<int>(std::floor(std::log10(raw)));; ++power)
        for (int tenths : {10, 20, 25, 50}) {
            const double value = tenths / 10.0 * std::pow(10.0, power);
            if (value >= raw)
                return {value, std::max(0, (tenths == 25 ? 1 : 0) - power)};
        }
}

QString grouped(double value, int decimals, const QString &separator)
{
    const QString text = QString::number(value, 'f', decimals);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    QString out;
    for (qsizetype k = 0; k < whole.size(); ++k) {
        if (k > 0 && (whole.size() - k) % 3 == 0)
            out += LedgerPresentation::kGroup;
        out += whole[k];
    }
    return point < 0 ? out : out + separator + text.mid(point + 1);
}

QString superscript(int n)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString out;
    for (QChar c : QString::number(n))
        out += digits[c.digitValue()];
    return out;
}

}  // namespace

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
    for (QCategoryAxis *axis : {m_years, m_amounts}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setTruncateLabels(false);
    }
    m_years->setTitleText(QStringLiteral("год"));
    addAxis(m_years, Qt::AlignBottom);
    addAxis(m_amounts, Qt::AlignLeft);
    for (QLineSeries *s : {m_kept, m_account}) {
        s->attachAxis(m_years);
        s->attachAxis(m_amounts);
    }
    connect(this, &QChart::plotAreaChanged, this, &PdsChart::updateTicks);
}

double PdsChart::plotted(const estimate::Extended &value) const
{
    if (m_logarithmic)
        return log10Of(value);
    return estimate::ApproximateDouble(value) / std::pow(10.0, m_unitPower);
}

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

    m_kept->setName(QStringLiteral("Накопления, если их оставить (вариант 1)"));
    m_account->setName(QStringLiteral("Счёт ПДС при вашем выборе (вариант %1)")
                           .arg(&estimate::ChosenWay(pds) - estimate::kPdsChoices.data() + 1));

    double topLog = -1;
    for (const estimate::PdsYear &y : m_balances)
        topLog = std::max({topLog, log10Of(keptOf(y)), log10Of(accountOf(y))});
    m_logarithmic = topLog >= kLinearLimitPower;
    m_unitPower = 0;
    // Thousands from 2 000 on, millions from 2 000 000 on, as the ledger's chart.
    if (!m_logarithmic)
        for (int power : {3, 6, 9})
            if (topLog >= power + std::log10(2.0))
                m_unitPower = power;
    m_firstYear = m_balances.empty() ? p.inputs().CurrentYear : m_balances.front().Year;
    m_lastYear = m_balances.empty() ? m_firstYear : m_balances.back().Year;

    m_top = 0;
    const auto points = [&](auto of) {
        QList<QPointF> list;
        for (const estimate::PdsYear &y : m_balances) {
            // Nothing to draw for zero on a logarithmic scale.
            if (m_logarithmic && !(estimate::Extended(0) < of(y)))
                continue;
            list.append({static_cast<double>(y.Year), plotted(of(y))});
            m_top = std::max(m_top, list.back().y());
        }
        return list;
    };
    m_kept->replace(points(keptOf));
    m_account->replace(points(accountOf));
    const bool fewPoints = m_balances.size() <= 40;
    m_kept->setPointsVisible(fewPoints);
    m_account->setPointsVisible(fewPoints);
    m_amounts->setTitleText(m_logarithmic ? QStringLiteral("₽, лог. шкала") : unitTitle(m_unitPower));
    m_ticksFor = {};
    updateTicks();
}

void PdsChart::updateTicks()
{
    const QRectF plot = plotArea();
    if (plot.size() == m_ticksFor && !m_ticksFor.isEmpty())
        return;
    m_ticksFor = plot.size();
    // Labels are replaced, not added to: the axis keeps them by name.
    for (QCategoryAxis *axis : {m_years, m_amounts})
        for (const QString &label : axis->categoriesLabels())
            axis->remove(label);

    const QFontMetricsF metrics(m_years->labelsFont());
    const int mostYears =
        std::max(2, static_cast<int>(plot.width() / (metrics.horizontalAdvance(QStringLiteral("00000")) * 1.6)));
    const long long step = yearStep(m_firstYear, m_lastYear, mostYears);
    const double padding = m_firstYear == m_lastYear ? 1 : 0;
    m_years->setMin(static_cast<double>(m_firstYear) - padding);
    m_years->setMax(static_cast<double>(m_lastYear) + padding);
    m_years->setStartValue(static_cast<double>(m_firstYear) - padding);
    for (long long year = (m_firstYear + step - 1) / step * step; year <= m_lastYear; year += step)
        m_years->append(QString::number(year), static_cast<double>(year));

    const int mostAmounts = std::max(2, static_cast<int>(plot.height() / (metrics.height() * 2.2)));
    m_amounts->setMin(0);
    m_amounts->setStartValue(0);
    if (m_logarithmic) {
        const int topDecade = std::max(1, static_cast<int>(std::ceil(m_top)));
        const int decadeStep = std::max(1, (topDecade + mostAmounts - 1) / mostAmounts);
        m_amounts->setMax(topDecade);
        for (int d = 0; d <= topDecade; d += decadeStep)
            m_amounts->append(QStringLiteral("10") + superscript(d), d);
        return;
    }
    const double top = m_top > 0 ? m_top : 1;
    const auto [stepValue, decimals] = amountStep(top, mostAmounts - 1);
    const int count = static_cast<int>(std::ceil(top / stepValue - 1e-9));
    m_amounts->setMax(count * stepValue);
    for (int i = 0; i <= count; ++i)
        m_amounts->append(grouped(i * stepValue, decimals, m_separator), i * stepValue);
}
