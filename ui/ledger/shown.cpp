// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/shown.h"

#include <string>

namespace shown {

namespace {

constexpr std::int64_t kKopecksPerRouble = 100;

Wide wide(Kopecks k) { return Wide(k.Roubles) * kKopecksPerRouble + k.Cents; }

Kopecks fromWide(Wide kopecks)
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

QString grouped(const QString &digits, const QString &group)
{
    if (group.isEmpty())
        return digits;
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += group;
        out += digits[i];
    }
    return out;
}

}  // namespace

std::optional<Kopecks> kopecksOf(const estimate::Extended &amount)
{
    // FormatAmount decides the kopecks (its 18-digit stage is part of the
    // rule); its text is read here once. The core will give these numbers
    // directly.
    const std::string text = estimate::FormatAmount(amount, U'.');
    const bool negative = !text.empty() && text[0] == '-';
    const std::size_t point = text.find('.');
    if (text.find_first_not_of("-0123456789.") != std::string::npos || point == std::string::npos ||
        text.size() - point != 3)
        return std::nullopt;
    Wide k = 0;
    for (char c : text)
        if (c >= '0' && c <= '9')
            k = k * 10 + (c - '0');
    return fromWide(negative ? -k : k);
}

Figure figureOf(const estimate::Extended &amount) { return {kopecksOf(amount), amount}; }

std::vector<Row> showLedger(const estimate::Ledger &ledger)
{
    std::vector<Row> rows;
    rows.reserve(ledger.Rows.size());
    std::optional<Kopecks> sumBefore = kopecksOf(ledger.OpeningBalance);
    std::optional<Kopecks> liabilityBefore = sumBefore;
    for (const estimate::LedgerRow &r : ledger.Rows) {
        Row row{r.Year, r.Age, r.HasContribution, r.RatePercent, {}, {}, figureOf(r.SumPayment), {},
                figureOf(r.Liability)};
        const std::optional<Kopecks> &sumAfter = row.SumPayment.kopecks;
        const std::optional<Kopecks> &liabilityAfter = row.Liability.kopecks;
        std::optional<Kopecks> paid;  // the contribution as the running totals show it
        if (sumAfter && sumBefore)
            paid = *sumAfter - *sumBefore;
        if (r.HasContribution) {
            row.Salary = figureOf(r.Salary);
            row.Contribution = paid ? Figure{paid, r.Contribution} : figureOf(r.Contribution);
        }
        row.FundIncome = paid && liabilityAfter && liabilityBefore
                             ? Figure{*liabilityAfter - *liabilityBefore - *paid, r.FundIncome}
                             : figureOf(r.FundIncome);
        sumBefore = sumAfter;
        liabilityBefore = liabilityAfter;
        rows.push_back(row);
    }
    return rows;
}

Wide timesPercent(Kopecks amount, int percent) { return wide(amount) * percent; }

Kopecks roundToKopecks(Wide tenThousandths) { return fromWide(roundedQuotient(tenThousandths, 100)); }

Kopecks dividedBy(Kopecks amount, int divisor) { return fromWide(roundedQuotient(wide(amount), divisor)); }

QString formatKopecks(Kopecks amount, const QString &separator, const QString &group)
{
    return formatTenThousandths(wide(amount) * 100, separator, group);
}

QString formatFigure(const Figure &figure, char32_t separator, const QString &group)
{
    if (figure.kopecks)
        return formatKopecks(*figure.kopecks, separatorText(separator), group);
    return QString::fromStdString(estimate::FormatAmount(figure.value, separator));
}

QString formatTenThousandths(Wide amount, const QString &separator, const QString &group)
{
    const bool negative = amount < 0;
    const Wide magnitude = negative ? -amount : amount;
    QString fraction = digitsOf(magnitude % 10000).rightJustified(4, QLatin1Char('0'));
    if (fraction.endsWith(QLatin1String("00")))
        fraction.chop(2);
    else if (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    const QString text = grouped(digitsOf(magnitude / 10000), group) + separator + fraction;
    return negative && magnitude != 0 ? QLatin1Char('-') + text : text;
}

QString separatorText(char32_t separator) { return QString::fromUcs4(&separator, 1); }

}  // namespace shown
