// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An estimate's row as the command line writes it, in CSV (through the core's
// writer) and in JSON; JSON strings; and a text table aligned by characters
// rather than bytes (the headings are Cyrillic).

#include "cli/fields.h"
#include "estimate/csv.h"
#include "estimate/estimate.h"
#include "estimate/insurance.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// An estimate's columns, in CSV and JSON: the inputs by their keys (made and
// salary empty when given in roubles), the rules, then the three results under
// estimate::kResults' keys, the same in today's money (their keys after
// kRealPrefix), and the payout under the rules in force in the calculation
// year: the year whose figures those are, how the savings are paid, the pension.
inline constexpr std::string_view kRealPrefix = "real_";
inline constexpr std::size_t kAmountColumnCount = 2 * estimate::kResults.size();
// The amount columns' keys: kResults', then the same after kRealPrefix.
const std::array<std::string, kAmountColumnCount> &amountColumns();
inline constexpr std::array<std::string_view, 3> kPayoutColumns{"rules_year", "paid_at_once", "pension_in_force"};
// Then the statement's points and record as given (the points empty, or null
// in JSON, when not given), and the insurance part (estimate::kInsuranceKeys),
// empty without the points.
inline constexpr std::array<Field, 2> kInsuranceFields{Field::Points, Field::Record};
// With --pds, the comparison with the long-term savings programme, for the
// person's own choice (--move): its inputs (move as yes or no, in JSON true or
// false), the amounts, the first payout year, and the amounts in today's money.
inline constexpr std::array<Field, 4> kPdsFields{Field::PdsMonthly, Field::Income, Field::TaxRate, Field::Move};
inline constexpr std::array<std::string_view, 8> kPdsColumns{
    "keep_balance", "pds_balance", "pds_own", "pds_cofinancing", "pds_investment_income", "pds_refunds",
    "pds_first_payout_year", "pds_pension"};
inline constexpr std::array<std::string_view, 7> kRealPdsColumns{
    "real_keep_balance", "real_pds_balance", "real_pds_own", "real_pds_cofinancing", "real_pds_investment_income",
    "real_pds_refunds", "real_pds_pension"};
// What the ledger adds to its columns: its totals in today's money.
using estimate::kRealLedgerColumns;

// An estimate's inputs and amounts: as they will be, and in the prices of the
// calculation year.
struct Amounts {
    Entries entries;
    RulesKey rulesKey;               // as given; empty: the estimate's own
    estimate::EstimateRules rules;   // the key's for the calculation year
    estimate::RulesInForce inForce;  // of the calculation year: the payout's
    estimate::EstimateResult nominal, real;
    estimate::Payout payout;
    // The insurance pension and the whole pension, under the same year's figures.
    estimate::InsuranceEstimate insurance;
    estimate::WholePension whole;
    std::optional<estimate::PdsComparison> pds;  // with --pds
};
Amounts computeAmounts(const Entries &entries, const RulesKey &rules, bool withPds);

// The rules' key as the output echoes it: as given, or "2002".
std::string_view rulesKey(const Amounts &amounts);

// The heading row: the columns, after `first` when it is given ("line").
void appendEstimateHeading(estimate::CsvWriter &csv, bool withPds, std::string_view first = {});
// The row's fields (after whatever the caller wrote first), and its end.
void appendEstimateRow(estimate::CsvWriter &csv, const Amounts &amounts, estimate::DecimalSeparator separator);
// The members of the estimate's JSON object, without its braces:
// "born":1967,"sex":"m",...,"pension":"5365.01".
void appendEstimateJson(std::string &out, const Amounts &amounts, estimate::DecimalSeparator separator);

// The text as a JSON string, quotes included; or appended to `out`.
std::string jsonString(std::string_view text);
void appendJsonString(std::string &out, std::string_view text);
// Characters of UTF-8 text, as a terminal shows them.
std::size_t characters(std::string_view s);
// Columns padded to their widest cell, every cell right-aligned.
std::string textTable(const std::vector<std::vector<std::string>> &rows);

}  // namespace cli
