// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An estimate's row as the command line writes it, in CSV (through the core's
// writer) and in JSON; JSON strings; and a text table aligned by characters
// rather than bytes (the headings are Cyrillic).

#include "estimate/csv.h"
#include "estimate/estimate.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// An estimate's columns, in CSV and JSON: the inputs by their keys, then the
// three amounts, then the same in today's money.
inline constexpr std::array<std::string_view, 6> kAmountColumns{
    "sum_payment", "liability", "pension", "real_sum_payment", "real_liability", "real_pension"};
// What the ledger adds to its columns: its totals in today's money.
using estimate::kRealLedgerColumns;

// An estimate's amounts: as they will be, and in the prices of the
// calculation year.
struct Amounts {
    estimate::EstimateResult nominal, real;
};
Amounts computeAmounts(const estimate::EstimateInputs &in, const estimate::EstimateRules &rules);

// The heading row: the columns, after `first` when it is given ("line").
void appendEstimateHeading(estimate::CsvWriter &csv, std::string_view first = {});
// The row's fields (after whatever the caller wrote first), and its end.
void appendEstimateRow(estimate::CsvWriter &csv, const estimate::EstimateInputs &in, const Amounts &amounts);
// The members of the estimate's JSON object, without its braces:
// "born":1967,"sex":"m",...,"pension":"5365.01".
void appendEstimateJson(std::string &out, const estimate::EstimateInputs &in, const Amounts &amounts,
                        estimate::DecimalSeparator separator);

// The text as a JSON string, quotes included.
std::string jsonString(std::string_view text);
// Columns padded to their widest cell, every cell right-aligned.
std::string textTable(const std::vector<std::vector<std::string>> &rows);

}  // namespace cli
