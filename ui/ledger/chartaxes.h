// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The axes both ledger charts share: whole years along the bottom; amounts in
// the unit a person reads ("тыс. ₽", "млн ₽", "млрд ₽"), grouped as the table
// groups them, the axis's top just above the data; and beyond a trillion
// roubles a logarithmic scale labelled in powers of ten, which says so in its
// title. Also how either chart is set up to be painted on paper.

#include "estimate/extended.h"

#include <QRectF>
#include <QString>

#include <functional>

class QCategoryAxis;
class QChart;

namespace chartaxes {

// The decimal logarithm of a positive amount of any size; -1 for zero or less.
double log10Of(const estimate::Extended &value);

struct Scale {
    bool logarithmic = false;
    int unitPower = 0;  // amounts shown in 10^unitPower roubles

    // From the decimal logarithm of the largest amount drawn.
    static Scale forTop(double topLog);
    // Where a value is drawn on the amount axis: in the unit, or its logarithm.
    double plotted(const estimate::Extended &value) const;
    QString title() const;
};

// Years along the chart's bottom, amounts on its left, labelled at values.
void placeAxes(QChart &chart, QCategoryAxis &years, QCategoryAxis &amounts);

// Labels for a plot of this size: the years first..last, amounts from 0 to
// top (in plotted units), decimals after `separator`.
void setTicks(QCategoryAxis &years, QCategoryAxis &amounts, const QRectF &plot, long long first, long long last,
              const Scale &scale, double top, const QString &separator);

// Fonts in pixels, no shadow, the margins of the page, laid out at `source`.
void dressForPaper(QChart &chart, const QRectF &source);
// Lays the chart and its legend out as no event loop does off screen,
// choosing the ticks again for the plot that results.
void settleForPaper(QChart &chart, const std::function<void()> &updateTicks);

}  // namespace chartaxes
