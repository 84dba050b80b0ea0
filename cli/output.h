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
// three amounts.
inline constexpr std::array<std::string_view, 3> kAmountColumns{"sum_payment", "liability", "pension"};

// The heading row: the columns, after `first` when it is given ("line").
void appendEstimateHeading(estimate::CsvWriter &csv, std::string_view first = {});
// The row's fields (after whatever the caller wrote first), and its end.
void appendEstimateRow(estimate::CsvWriter &csv, const estimate::EstimateInputs &in,
                       const estimate::EstimateResult &result);
// The members of the estimate's JSON object, without its braces:
// "born":1967,"sex":"m",...,"pension":"5365.01".
void appendEstimateJson(std::string &out, const estimate::EstimateInputs &in, const estimate::EstimateResult &result,
                        estimate::DecimalSeparator separator);

// The text as a JSON string, quotes included.
std::string jsonString(std::string_view text);
// Columns padded to their widest cell, every cell right-aligned.
std::string textTable(const std::vector<std::vector<std::string>> &rows);

}  // namespace cli
