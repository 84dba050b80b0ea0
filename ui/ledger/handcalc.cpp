// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/handcalc.h"

namespace handcalc {

namespace {

constexpr int kKopecksPerRouble = 100;

Wide wide(estimate::Kopecks k) { return Wide(k.Roubles) * kKopecksPerRouble + k.Cents; }

estimate::Kopecks fromWide(Wide kopecks)
{
    // Floor division keeps 0 <= Cents < 100 for negative amounts too.
    Wide roubles = kopecks / kKopecksPerRouble;
    Wide cents = kopecks % kKopecksPerRouble;
    if (cents < 0) {
        cents += kKopecksPerRouble;
        --roubles;
    }
    return {static_cast<std::int64_t>(roubles), static_cast<std::int32_t>(cents)};
}

// n / d to the nearest whole number, halves away from zero (d > 0).
Wide roundedQuotient(Wide n, Wide d)
{
    const Wide magnitude = ((n < 0 ? -n : n) * 2 + d) / (2 * d);
    return n < 0 ? -magnitude : magnitude;
}

QString digitsOf(Wide n)
{
    if (n == 0)
        return QStringLiteral("0");
    QString digits;
    for (; n > 0; n /= 10)
        digits.prepend(QChar(u'0' + static_cast<int>(n % 10)));
    return digits;
}

}  // namespace

Wide timesPercent(estimate::Kopecks amount, int percent) { return wide(amount) * percent; }

estimate::Kopecks roundToKopecks(Wide tenThousandths) { return fromWide(roundedQuotient(tenThousandths, 100)); }

estimate::Kopecks dividedBy(estimate::Kopecks amount, int divisor)
{
    return fromWide(roundedQuotient(wide(amount), divisor));
}

long long kopecksApart(estimate::Kopecks a, estimate::Kopecks b)
{
    const Wide d = wide(a) - wide(b);
    return static_cast<long long>(d < 0 ? -d : d);
}

QString format(Wide amount, const QString &separator, const QString &group)
{
    const bool negative = amount < 0;
    const Wide magnitude = negative ? -amount : amount;
    QString fraction = digitsOf(magnitude % 10000).rightJustified(4, QLatin1Char('0'));
    if (fraction.endsWith(QLatin1String("00")))
        fraction.chop(2);
    else if (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    const QString whole = digitsOf(magnitude / 10000);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += group;
        grouped += whole[i];
    }
    const QString text = grouped + separator + fraction;
    return negative && magnitude != 0 ? QLatin1Char('-') + text : text;
}

}  // namespace handcalc
