// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One calculation as the ledger shows it, in numbers: the ledger, its shown
// rows and results in both moneys, and the answer under the rules in force.
// The texts are written from it; it computes, they only word.

#include "estimate/ledger.h"

#include <vector>

namespace estimate {

// Which money the ledger's views show: the roubles of each year, or the
// prices of the calculation year.
enum class Money { Nominal, Today };

// In today's money the rows' running totals are the real ones.
struct ShownCalculation {
    struct Results {
        ShownFigure sumPayment, liability, pension;
    };
    Ledger ledger;
    Money money = Money::Nominal;
    std::vector<ShownLedgerRow> rows;
    ShownFigure opening;
    Results nominal, real, nominalInForce, realInForce;
    bool paidAtOnce = false;  // under the rules in force (ledger.Payout)
    ShownFigure threshold, realThreshold;  // the one-payment threshold grown to the retirement year

    const Results &results(Money m) const { return m == Money::Today ? real : nominal; }
    const Results &resultsInForce(Money m) const { return m == Money::Today ? realInForce : nominalInForce; }
    const Results &shown() const { return results(money); }
    const RulesInForce &inForce() const { return ledger.InForce; }
    bool nothingProjected() const { return rows.empty(); }
};
ShownCalculation ShowCalculation(const EstimateInputs &inputs, Money money);
ShownCalculation ShowCalculation(const EstimateInputs &inputs, Money money, const RulesInForce &inForce);
ShownFigure Shown(const Extended &amount);

// What a hand calculator finds over the whole table.
struct HandCheck {
    int rows = 0;
    int sumsAddUp = 0;                                     // sum before + contribution = sum after
    int liabilitiesAddUp = 0;                              // liabilities before + income + contribution = after
    int contributionProducts = 0, contributionMisses = 0;  // salary x rate vs contribution
    int incomeProducts = 0, incomeMisses = 0;              // liabilities before x yield vs income
    long long largestMissKopecks = 0;
    int longFormRows = 0;  // rows with an amount shown without kopecks
};
HandCheck CheckByHand(const ShownCalculation &c);

}  // namespace estimate
