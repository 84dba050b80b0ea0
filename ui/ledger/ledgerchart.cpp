// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgerchart.h"

#include "estimate/texts.h"

#include <QCategoryAxis>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The largest amount a linear axis shows; above it the scale is logarithmic.
constexpr int kLinearLimitPower = 12;

double log10Of(const estimate::Extended &v)
{
    const estimate::ExtendedBits b = estimate::Decompose(v);
    if (b.kind != estimate::ExtendedBits::Kind::Finite || b.negative)
        return -1;
    return (std::log2(static_cast<double>(b.significand)) + b.exponent - 63) * std::log10(2.0);
}

// 1, 2, 5, 10, 20, 25, 50, 100, ...: the first step that leaves at most
// `most` multiples in [from, to].
long long yearStep(long long from, long long to, int most)
{
    static constexpr std::array<long long, 4> kMantissas{1, 2, 25, 5};
    for (long long scale = 1;; scale *= 10)
        for (long long m : kMantissas) {
            const long long step = m == 25 ? 25 * scale / 10 : m * scale;
            if (step == 0)
                continue;
            const long long first = (from + step - 1) / step * step;
            if (first > to || (to - first) / step + 1 <= most)
                return step;
        }
}

// A nice step (1, 2, 2.5 or 5 times a power of ten) for at most about
// `most` steps up to top, and the decimals its multiples need.
struct Step {
    double value;
    int decimals;
};
Step amountStep(double top, int most)
{
    const double raw = top / std::max(1, most);
    for (int power = static_cast<int>(std::floor(std::log10(raw)));; ++power)
        for (int tenths : {10, 20, 25, 50}) {
            const double value = tenths / 10.0 * std::pow(10.0, power);
            if (value >= raw)
                return {value, std::max(0, (tenths == 25 ? 1 : 0) - power)};
        }
}

// The largest nice value (1, 2, 2.5 or 5 times a power of ten) not above x.
Step niceAtMost(double x)
{
    for (int power = static_cast<int>(std::floor(std::log10(x)));; --power)
        for (int tenths : {50, 25, 20, 10}) {
            const double value = tenths / 10.0 * std::pow(10.0, power);
            if (value <= x * (1 + 1e-12))
                return {value, std::max(0, (tenths == 25 ? 1 : 0) - power)};
        }
}

// The amount axis: labelled at multiples of a nice step, its top just above
// the data (the data's top rounded up to about a twentieth), not at the next
// label, which can be twice the data when there is room for few labels.
struct AmountScale {
    Step step;
    double top;
};
AmountScale amountScale(double top, int most)
{
    const double fine = amountStep(top, 20).value;
    const double axisTop = std::ceil(top / fine - 1e-9) * fine;
    Step step = amountStep(top, most);
    // Room for one step only: a label still falls inside the axis.
    if (step.value > axisTop * (1 + 1e-12))
        step = niceAtMost(axisTop);
    return {step, axisTop};
}

QString unitName(int power)
{
    const std::string_view word = estimate::ScaleWordOf(power);
    return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

QString superscript(int n)
{
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString out;
    for (QChar c : QString::number(n))
        out += c == QLatin1Char('-') ? QStringLiteral("⁻") : QString(digits[c.digitValue()]);
    return out;
}

// A tick of the logarithmic axis, every one a power of ten ("10⁰", "10³",
// "10¹⁸"): past a trillion there are no words a person reads, and one axis
// must not mix words with powers.
QString decadeLabel(int power) { return QStringLiteral("10") + superscript(power); }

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

    for (QCategoryAxis *axis : {m_years, m_amounts}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setTruncateLabels(false);
    }
    m_years->setTitleText(QStringLiteral("год"));
    addAxis(m_years, Qt::AlignBottom);
    addAxis(m_amounts, Qt::AlignLeft);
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

double LedgerChart::plotted(const estimate::Extended &value) const
{
    if (m_logarithmic)
        return log10Of(value);
    return estimate::ApproximateDouble(value) / std::pow(10.0, m_unitPower);
}

QString LedgerChart::amountTitle() const
{
    if (m_logarithmic)
        return QStringLiteral("₽, лог. шкала");
    const QString unit = unitName(m_unitPower);
    return unit.isEmpty() ? QStringLiteral("₽") : unit + LedgerPresentation::kCurrency;
}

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
    m_logarithmic = topLog >= kLinearLimitPower;
    m_unitPower = 0;
    // Thousands from 2 000 on, millions from 2 000 000 on: "1 400 тыс." reads
    // better than "1,4 млн", "5 млн" better than "5 000 тыс.".
    if (!m_logarithmic)
        for (int power : {3, 6, 9})
            if (topLog >= power + std::log10(2.0))
                m_unitPower = power;

    m_top = 0;
    double bottom = 0;
    const bool oneYear = m_firstYear == m_lastYear;
    auto points = [&](const LedgerPresentation &of, bool sums) {
        QList<QPointF> list;
        for (const estimate::LedgerRow &row : of.ledger().Rows) {
            const estimate::Extended &value = sums ? sumOf(of, row) : liabilityOf(of, row);
            // Nothing to draw for zero on a logarithmic scale.
            if (m_logarithmic && !(estimate::Extended(0) < value))
                continue;
            const double y = plotted(value);
            const double year = static_cast<double>(row.Year);
            // One year alone is a level across that year, not a lone dot.
            if (oneYear)
                list << QPointF(year - kOneYearHalfWidth, y) << QPointF(year + kOneYearHalfWidth, y);
            else
                list.append({year, y});
            m_top = std::max(m_top, y);
            bottom = std::min(bottom, y);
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
        // ("…, доход 5 %", "…, доход 7 %") would be cut alike. The key under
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
    const LedgerPresentation &p = *m_presentation;

    // Labels are replaced, not added to: the axis keeps them by name.
    for (QCategoryAxis *axis : {m_years, m_amounts})
        for (const QString &label : axis->categoriesLabels())
            axis->remove(label);

    const QFontMetricsF metrics(m_years->labelsFont());
    const long long first = m_firstYear;
    const long long last = m_lastYear;
    // A year and twice its width of space between labels.
    const int mostYears =
        std::max(2, static_cast<int>(plot.width() / (metrics.horizontalAdvance(QStringLiteral("00000")) * 1.6)));
    const long long step = yearStep(first, last, mostYears);
    const double padding = first == last ? 1 : 0;
    m_years->setMin(static_cast<double>(first) - padding);
    m_years->setMax(static_cast<double>(last) + padding);
    m_years->setStartValue(static_cast<double>(first) - padding);
    for (long long year = (first + step - 1) / step * step; year <= last; year += step)
        m_years->append(QString::number(year), static_cast<double>(year));

    const int mostAmounts = std::max(2, static_cast<int>(plot.height() / (metrics.height() * 2.2)));
    if (m_logarithmic) {
        const int topDecade = static_cast<int>(std::ceil(m_top));
        int decadeStep = 1;
        while (topDecade / decadeStep + 1 > mostAmounts)
            decadeStep = decadeStep < 3 ? decadeStep + 1 : decadeStep / 3 * 3 + 3;
        m_amounts->setMin(0);
        m_amounts->setMax(std::max(topDecade, 1));
        m_amounts->setStartValue(0);
        for (int d = 0; d <= topDecade; d += decadeStep)
            m_amounts->append(decadeLabel(d), d);
    } else {
        const AmountScale scale = amountScale(m_top > 0 ? m_top : 1, mostAmounts - 1);
        const double stepValue = scale.step.value;
        const int decimals = scale.step.decimals;
        const int count = static_cast<int>(std::floor(scale.top / stepValue + 1e-9));
        m_amounts->setMin(0);
        m_amounts->setMax(scale.top);
        m_amounts->setStartValue(0);
        for (int i = 0; i <= count; ++i) {
            const double value = i * stepValue;
            QString text = QString::number(value, 'f', decimals);
            const qsizetype point = text.indexOf(QLatin1Char('.'));
            QString whole = point < 0 ? text : text.left(point);
            QString grouped;
            for (qsizetype k = 0; k < whole.size(); ++k) {
                if (k > 0 && (whole.size() - k) % 3 == 0)
                    grouped += LedgerPresentation::kGroup;
                grouped += whole[k];
            }
            if (point >= 0)
                grouped += p.separator() + text.mid(point + 1);
            m_amounts->append(grouped, value);
        }
    }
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
        if (!m_logarithmic || estimate::Extended(0) < *value)
            m_mark->append(static_cast<double>(r.Year), plotted(*value));
}
