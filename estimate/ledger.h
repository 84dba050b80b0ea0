// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The estimate year by year: one row per projected year, from the same stepping
// routine as ComputeEstimate, so the ledger's last running totals are, bit for
// bit, the SumPayment and Liability that the main window shows.

#include "estimate/amount.h"
#include "estimate/estimate.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace estimate {

struct LedgerRow {
    std::int64_t Year;        // the calendar year projected
    std::int64_t Age;         // the age reached in it: Year - BirthYear
    bool HasContribution;     // false: growth only (!SalaryCounts, or no new contributions)
    Extended Salary;          // the yearly salary the contribution is charged on
    int RatePercent;          // ContributionRatePercent(Year); 0 without contribution
    Extended Contribution;    // Salary * rate, one rounding
    Extended SumPayment;      // running total of contributions at the year's end
    Extended FundIncome;      // (liabilities before * growth) - liabilities before
    Extended Liability;       // liabilities at the year's end
    // In the prices of the calculation year (ComputeEstimateInTodaysMoney):
    Extended PriceLevel;      // d(Year): 1 in the first row, times g each year after
    Extended RealSumPayment;  // SumPayment / PriceLevel, one rounding
    Extended RealLiability;   // Liability / PriceLevel, one rounding
};

struct Ledger {
    EstimateInputs Inputs;
    EstimateRules Rules;
    RulesInForce InForce;     // of the calculation year: the payout's
    Extended OpeningBalance;  // the savings already paid in: both totals before the first row
    std::vector<LedgerRow> Rows;  // empty when the retirement year is not after the current year
    EstimateResult Result;    // equal, bit for bit, to ComputeEstimate(Inputs, Rules)
    EstimateResult RealResult;  // equal, bit for bit, to ComputeEstimateInTodaysMoney(Inputs, Rules)
    estimate::Payout Payout;    // equal, bit for bit, to ComputePayout(Inputs), from the same pass
};

Ledger ComputeLedger(const EstimateInputs &inputs, const EstimateRules &rules, const RulesInForce &inForce);
inline Ledger ComputeLedger(const EstimateInputs &inputs, const EstimateRules &rules = {})
{
    return ComputeLedger(inputs, rules, RulesFor(inputs.CurrentYear));
}

// The columns, in the order every view of the ledger uses: the window's table,
// its copy and CSV, and the command line.
enum class LedgerColumn { Year, Age, Salary, Rate, Contribution, SumPayment, FundIncome, Liability };
inline constexpr std::size_t kLedgerColumnCount = 8;
struct LedgerColumnName {
    const char *key;      // machine name: CSV and JSON
    const char *heading;  // Russian heading, UTF-8
};
inline constexpr std::array<LedgerColumnName, kLedgerColumnCount> kLedgerColumns{{
    {"year", "Год"},
    {"age", "Возраст"},
    {"salary", "Зарплата за год"},
    {"rate", "Ставка, %"},
    {"contribution", "Взнос"},
    {"sum_payment", "Сумма взносов"},
    {"fund_income", "Доход фонда"},
    {"liability", "Обязательства"},
}};

// A figure as the ledger shows it: whole kopecks, or from 10^18 on (where
// FormatAmount gives the long form) the exact value.
struct ShownFigure {
    std::optional<Kopecks> kopecks;
    Extended value;
};
std::string FormatFigure(const ShownFigure &figure, DecimalSeparator separator, std::string_view group = {});

// A row as shown, in numbers; every view of the ledger is made from these.
//
// Running totals, liabilities and the salary are the exact values rounded to
// kopecks, so the last row shows exactly the main window's amounts. Each row
// also adds up on a hand calculator, in the kopecks shown:
//     sum before + contribution = sum after
//     liabilities before + fund income + contribution = liabilities after
// To make that hold, the contribution and the fund income shown are those
// differences of the shown totals (as an accountant plugs a rounded line)
// rather than their own exact values rounded. Below 10^16 the contribution
// differs from its own rounding by one kopeck at most, the income by two
// (three shown amounts, each off by up to half a kopeck); from 10^16 on the
// shown totals are coarser, and so are these. A growth-only row has no salary,
// rate or contribution. Where a total is shown in the long form there are no
// kopecks to reconcile: the contribution and income are their exact values.
struct ShownLedgerRow {
    std::int64_t Year;
    std::int64_t Age;
    bool HasContribution;
    int RatePercent;  // 0 without contribution
    ShownFigure Salary, Contribution, SumPayment, FundIncome, Liability;
};
std::vector<ShownLedgerRow> ShowLedger(const Ledger &ledger);

// Keys of the year's totals in today's money, where a view adds them after
// the columns above (CSV, JSON).
inline constexpr std::array<std::string_view, 2> kRealLedgerColumns{"real_sum_payment", "real_liability"};

using LedgerRowText = std::array<std::string, kLedgerColumnCount>;

// The shown rows as text, amounts in FormatAmount's form with the given
// separator; rate "4" or "6"; a growth-only row leaves salary, rate and
// contribution empty.
// `group` between the digits' groups of amounts, as FormatFigure's.
std::vector<LedgerRowText> FormatLedger(const Ledger &ledger, DecimalSeparator separator, std::string_view group = {});
// The same for a separator not yet checked; one that DecimalSeparator refuses
// gives the point.
std::vector<LedgerRowText> FormatLedger(const Ledger &ledger, char32_t decimalSeparator);

}  // namespace estimate
