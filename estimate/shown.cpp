// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/shown.h"

#include "estimate/handcalc.h"

#include <algorithm>
#include <optional>

namespace estimate {

// Turns an estimate into the figures a reader sees, then redoes the sums on those figures as a
// hand calculator would. ShowCalculation builds the ledger and its rows, then runs the estimate
// again under the rules in force for a second set of results. CheckByHand works from the finished
// rows alone, in order, since each is checked against the totals of the one before.
ShownFigure Shown(const Extended &amount) { return {ShownKopecks(amount), amount}; }

namespace {

ShownCalculation::Results shownResults(const EstimateResult &r)
{
    return {Shown(r.SumPayment), Shown(r.Liability), Shown(r.Pension)};
}

}  // namespace

ShownCalculation ShowCalculation(const EstimateInputs &inputs, Money money)
{
    return ShowCalculation(inputs, money, RulesFor(inputs.CurrentYear));
}

ShownCalculation ShowCalculation(const EstimateInputs &inputs, Money money, const RulesInForce &inForce)
{
    ShownCalculation c;
    c.ledger = ComputeLedger(inputs, {}, inForce);
    c.money = money;
    c.rows = ShowLedger(c.ledger);
    c.opening = Shown(c.ledger.OpeningBalance);
    c.nominal = shownResults(c.ledger.Result);
    c.real = shownResults(c.ledger.RealResult);
    // Only the results of this second run are kept; the rows and the opening balance stay those of
    // the ledger computed above.
    const EstimateAnswers inForceAnswers = ComputeAnswers(inputs, inForce.Estimate(), inForce);
    c.nominalInForce = shownResults(inForceAnswers.Nominal);
    c.realInForce = shownResults(inForceAnswers.Real);
    c.paidAtOnce = c.ledger.Payout.PaidAtOnce;
    c.threshold = Shown(c.ledger.Payout.Threshold);
    c.realThreshold = Shown(c.ledger.Payout.RealThreshold);
    // Contributions and income in the rows stay nominal, so CheckByHand's sums are meaningful only
    // for Money::Nominal.
    if (money == Money::Today) {
        // The real running totals, each rounded on its own: their differences
        // are not shown, so nothing is plugged.
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            c.rows[i].SumPayment = Shown(c.ledger.Rows[i].RealSumPayment);
            c.rows[i].Liability = Shown(c.ledger.Rows[i].RealLiability);
        }
    }
    return c;
}

HandCheck CheckByHand(const ShownCalculation &c)
{
    HandCheck check;
    const long long yield = YieldTenths(c.ledger.Inputs);
    // Both running totals start from the one opening balance. An empty optional means the amount
    // is shown without kopecks.
    std::optional<Kopecks> sumBefore = c.opening.kopecks, liabilityBefore = sumBefore;
    for (const ShownLedgerRow &r : c.rows) {
        ++check.rows;
        const auto &sum = r.SumPayment.kopecks, &liability = r.Liability.kopecks, &income = r.FundIncome.kopecks;
        const std::optional<Kopecks> paid = r.HasContribution ? r.Contribution.kopecks : std::optional(Kopecks{});
        // A total without kopecks also rules out the following row, which would start from it.
        if (!(sum && liability && income && paid && sumBefore && liabilityBefore)) {
            ++check.longFormRows;
        } else {
            // The comparison adds 1 or 0: 10000 + 600 kopecks against a shown 10600 counts as one
            // that adds up.
            check.sumsAddUp += *sumBefore + *paid == *sum;
            check.liabilitiesAddUp += *liabilityBefore + *income + *paid == *liability;
            if (r.HasContribution && r.Salary.kopecks) {
                ++check.contributionProducts;
                const long long miss = handcalc::kopecksApart(
                    handcalc::roundToKopecks(handcalc::timesTenths(*r.Salary.kopecks, r.RatePercent * kTenthsPerPercent)), *paid);
                check.contributionMisses += miss != 0;
                check.largestMissKopecks = std::max(check.largestMissKopecks, miss);
            }
            ++check.incomeProducts;
            const long long miss = handcalc::kopecksApart(
                handcalc::roundToKopecks(handcalc::timesTenths(*liabilityBefore, yield)), *income);
            check.incomeMisses += miss != 0;
            check.largestMissKopecks = std::max(check.largestMissKopecks, miss);
        }
        // Carried over even from a skipped row, so that the next is never compared with an older
        // total.
        sumBefore = sum;
        liabilityBefore = liability;
    }
    return check;
}

}  // namespace estimate
