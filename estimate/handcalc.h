// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a person with a hand calculator gets from the shown amounts: exact
// products of kopecks and whole percents (at most four decimals), and the
// roundings a person makes. The working quotes these beside the table's own
// figures.

#include "estimate/amount.h"

#include <string>
#include <string_view>

namespace estimate::handcalc {

// Ten-thousandths of a rouble: a product of kopecks and a whole percent is
// exact in them. 128 bits: kopecks of amounts up to 10^18 times 100.
__extension__ typedef __int128 Wide;

Wide timesPercent(Kopecks amount, int percent);
// Half a kopeck or more rounds away from zero, as a person rounds.
Kopecks roundToKopecks(Wide tenThousandths);
// amount / divisor to the nearest kopeck, half a kopeck away from zero.
Kopecks dividedBy(Kopecks amount, int divisor);
long long kopecksApart(Kopecks a, Kopecks b);

// "33 558,7278", "105 000,00": the calculator's digits, zeros after the
// kopecks dropped; `group` between each three digits of the roubles.
std::string format(Wide tenThousandths, std::string_view separator, std::string_view group = {});

}  // namespace estimate::handcalc
