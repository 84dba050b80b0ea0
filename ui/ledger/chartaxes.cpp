// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/chartaxes.h"

#include "estimate/texts.h"
#include "ui/ledger/ledgerpresentation.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QLegend>

#include <algorithm>
#include <array>
#include <cmath>

namespace chartaxes {

namespace {

// The largest amount a linear axis shows; above it the scale is logarithmic:
// a linear one would flatten every earlier year to the axis.
constexpr int kLinearLimitPower = 12;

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
        out += c == QLatin1Char('-') ? QStringLiteral("⁻") : QString(digits[c.digitValue()]);
    return out;
}

// A tick of the logarithmic axis, every one a power of ten ("10⁰", "10³",
// "10¹⁸"): past a trillion there are no words a person reads, and one axis
// must not mix words with powers.
QString decadeLabel(int power) { return QStringLiteral("10") + superscript(power); }

}  // namespace

double log10Of(const estimate::Extended &value)
{
    const estimate::ExtendedBits b = estimate::Decompose(value);
    if (b.kind != estimate::ExtendedBits::Kind::Finite || b.negative)
        return -1;
    return (std::log2(static_cast<double>(b.significand)) + b.exponent - 63) * std::log10(2.0);
}

Scale Scale::forTop(double topLog)
{
    Scale s;
    s.logarithmic = topLog >= kLinearLimitPower;
    // Thousands from 2 000 on, millions from 2 000 000 on: "1 400 тыс." reads
    // better than "1,4 млн", "5 млн" better than "5 000 тыс.".
    if (!s.logarithmic)
        for (int power : {3, 6, 9})
            if (topLog >= power + std::log10(2.0))
                s.unitPower = power;
    return s;
}

double Scale::plotted(const estimate::Extended &value) const
{
    if (logarithmic)
        return log10Of(value);
    return estimate::ApproximateDouble(value) / std::pow(10.0, unitPower);
}

QString Scale::title() const
{
    if (logarithmic)
        return QStringLiteral("₽, лог. шкала");
    const std::string_view word = estimate::ScaleWordOf(unitPower);
    return word.empty() ? QStringLiteral("₽")
                        : QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())) +
                              LedgerPresentation::kCurrency;
}

void placeAxes(QChart &chart, QCategoryAxis &years, QCategoryAxis &amounts)
{
    for (QCategoryAxis *axis : {&years, &amounts}) {
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setTruncateLabels(false);
    }
    years.setTitleText(QStringLiteral("год"));
    chart.addAxis(&years, Qt::AlignBottom);
    chart.addAxis(&amounts, Qt::AlignLeft);
}

void setTicks(QCategoryAxis &years, QCategoryAxis &amounts, const QRectF &plot, long long first, long long last,
              const Scale &scale, double top, const QString &separator)
{
    // Labels are replaced, not added to: the axis keeps them by name.
    for (QCategoryAxis *axis : {&years, &amounts})
        for (const QString &label : axis->categoriesLabels())
            axis->remove(label);

    const QFontMetricsF metrics(years.labelsFont());
    // A year and twice its width of space between labels.
    const int mostYears =
        std::max(2, static_cast<int>(plot.width() / (metrics.horizontalAdvance(QStringLiteral("00000")) * 1.6)));
    const long long step = yearStep(first, last, mostYears);
    const double padding = first == last ? 1 : 0;
    years.setMin(static_cast<double>(first) - padding);
    years.setMax(static_cast<double>(last) + padding);
    years.setStartValue(static_cast<double>(first) - padding);
    for (long long year = (first + step - 1) / step * step; year <= last; year += step)
        years.append(QString::number(year), static_cast<double>(year));

    const int mostAmounts = std::max(2, static_cast<int>(plot.height() / (metrics.height() * 2.2)));
    amounts.setMin(0);
    amounts.setStartValue(0);
    if (scale.logarithmic) {
        const int topDecade = static_cast<int>(std::ceil(top));
        int decadeStep = 1;
        while (topDecade / decadeStep + 1 > mostAmounts)
            decadeStep = decadeStep < 3 ? decadeStep + 1 : decadeStep / 3 * 3 + 3;
        amounts.setMax(std::max(topDecade, 1));
        for (int d = 0; d <= topDecade; d += decadeStep)
            amounts.append(decadeLabel(d), d);
        return;
    }
    const AmountScale axis = amountScale(top > 0 ? top : 1, mostAmounts - 1);
    const int count = static_cast<int>(std::floor(axis.top / axis.step.value + 1e-9));
    amounts.setMax(axis.top);
    for (int i = 0; i <= count; ++i)
        amounts.append(grouped(i * axis.step.value, axis.step.decimals, separator), i * axis.step.value);
}

void dressForPaper(QChart &chart, const QRectF &source)
{
    // Fonts in pixels: the scene is painted scaled, and a size in points
    // would be taken at the printer's resolution on top of that.
    const auto pixels = [](double px, bool bold = false) {
        QFont font = QGuiApplication::font();
        font.setPixelSize(qRound(px));
        font.setBold(bold);
        return font;
    };
    for (QAbstractAxis *axis : chart.axes()) {
        axis->setLabelsFont(pixels(11));
        axis->setTitleFont(pixels(11, true));
    }
    chart.legend()->setFont(pixels(12));
    chart.setDropShadowEnabled(false);
    chart.setMargins(QMargins(0, 4, 4, 0));
    chart.setGeometry(source);
}

void settleForPaper(QChart &chart, const std::function<void()> &updateTicks)
{
    // Twice: the ticks chosen for the plot change the labels' room. The
    // legend lays out its markers in a layout of its own, which no event
    // loop runs here: without it the markers of the later lines stay hidden.
    for (int i = 0; i < 2; ++i) {
        if (chart.legend()->layout())
            chart.legend()->layout()->activate();
        if (chart.layout())
            chart.layout()->activate();
        updateTicks();
    }
}

}  // namespace chartaxes
