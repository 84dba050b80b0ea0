// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/handcalc.h"

#include "estimate/inputs.h"

namespace estimate::handcalc {

namespace {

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

std::string digitsOf(Wide n)
{
    if (n == 0)
        return "0";
    std::string digits;
    for (; n > 0; n /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    return digits;
}

}  // namespace

Wide timesPercent(Kopecks amount, int percent) { return wide(amount) * percent; }

Kopecks roundToKopecks(Wide tenThousandths) { return fromWide(roundedQuotient(tenThousandths, 100)); }

Kopecks dividedBy(Kopecks amount, int divisor)
{
    return fromWide(roundedQuotient(wide(amount), divisor));
}

long long kopecksApart(Kopecks a, Kopecks b)
{
    const Wide d = wide(a) - wide(b);
    return static_cast<long long>(d < 0 ? -d : d);
}

std::string format(Wide amount, std::string_view separator, std::string_view group)
{
    const bool negative = amount < 0;
    const Wide magnitude = negative ? -amount : amount;
    std::string fraction = digitsOf(magnitude % 10000);
    fraction.insert(0, 4 - fraction.size(), '0');
    if (fraction.ends_with("00"))
        fraction.resize(2);
    else if (fraction.ends_with('0'))
        fraction.resize(3);
    std::string text = GroupDigits(digitsOf(magnitude / 10000), group);
    text += separator;
    text += fraction;
    return negative && magnitude != 0 ? '-' + text : text;
}

}  // namespace estimate::handcalc
