// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ledger as shown, in numbers: every amount as the whole kopecks the
// table shows. Until the core gives these itself, they are made here, in one
// place, and every view of the ledger takes them from here.
//
// The rule (the core's): the running totals, the liabilities and the salary
// are the exact values rounded to kopecks, so the last row is the main
// window's; the contribution and the fund income shown are the differences
// of the shown totals, so each row adds up in the kopecks shown:
//     sum before + contribution = sum after
//     liabilities before + fund income + contribution = liabilities after
// From 10^18 on an amount has no kopecks (the long form); such a figure
// carries only its exact value.

#include "estimate/ledger.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

namespace shown {

// Roubles * 100 + Cents, 0 <= Cents < 100 (-0.01 is -1 rouble and 99).
struct Kopecks {
    std::int64_t Roubles = 0;
    std::int32_t Cents = 0;

    friend Kopecks operator-(Kopecks a, Kopecks b)
    {
        Kopecks r{a.Roubles - b.Roubles, a.Cents - b.Cents};
        if (r.Cents < 0) {
            r.Cents += 100;
            --r.Roubles;
        }
        return r;
    }
    friend Kopecks operator+(Kopecks a, Kopecks b) { return a - (Kopecks{} - b); }
    friend auto operator<=>(const Kopecks &, const Kopecks &) = default;
};

struct Figure {
    std::optional<Kopecks> kopecks;  // nothing in the long form
    estimate::Extended value;
};

struct Row {
    std::int64_t Year;
    std::int64_t Age;
    bool HasContribution;
    int RatePercent;  // 0 without contribution
    Figure Salary, Contribution, SumPayment, FundIncome, Liability;
};

// The kopecks FormatAmount shows for the amount; nothing for the long form.
std::optional<Kopecks> kopecksOf(const estimate::Extended &amount);
Figure figureOf(const estimate::Extended &amount);
std::vector<Row> showLedger(const estimate::Ledger &ledger);

// Exact arithmetic on shown amounts, for the working: a hand calculator's
// product of kopecks and a whole percent, in ten-thousandths of a rouble.
__extension__ typedef __int128 Wide;
Wide timesPercent(Kopecks amount, int percent);  // 1/10000 rouble
// Half a kopeck or more rounds away from zero, as a person rounds.
Kopecks roundToKopecks(Wide tenThousandths);
// amount / divisor to the nearest kopeck, half a kopeck away from zero.
Kopecks dividedBy(Kopecks amount, int divisor);

// Texts of numbers. `group` is put between each three digits of the roubles
// ("" for none); the long form is never grouped.
QString formatKopecks(Kopecks amount, const QString &separator, const QString &group = {});
QString formatFigure(const Figure &figure, char32_t separator, const QString &group = {});
// A hand calculator's result, trailing zeros after the kopecks dropped:
// 33558,7278; 105000,00.
QString formatTenThousandths(Wide amount, const QString &separator, const QString &group = {});
QString separatorText(char32_t separator);

}  // namespace shown
