// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/output.h"

#include "cli/fields.h"
#include "estimate/amount.h"

#include <algorithm>
#include <charconv>

namespace cli {

void appendEstimateHeading(estimate::CsvWriter &csv, std::string_view first)
{
    if (!first.empty())
        csv.field(first);
    for (Field f : kFields)
        csv.field(fieldName(f));
    for (std::string_view key : kAmountColumns)
        csv.field(key);
    csv.endRow();
}

Amounts computeAmounts(const estimate::EstimateInputs &in, const estimate::EstimateRules &rules)
{
    return {estimate::ComputeEstimate(in, rules), estimate::ComputeEstimateInTodaysMoney(in, rules)};
}

namespace {

std::array<const estimate::Extended *, kAmountColumns.size()> amountsOf(const Amounts &a)
{
    return {&a.nominal.SumPayment, &a.nominal.Liability, &a.nominal.Pension,
            &a.real.SumPayment,    &a.real.Liability,    &a.real.Pension};
}

}  // namespace

void appendEstimateRow(estimate::CsvWriter &csv, const estimate::EstimateInputs &in, const Amounts &amounts)
{
    for (Field f : kFields) {
        if (const auto member = estimate::Describe(f).member)
            csv.number(in.*member);
        else
            csv.field(sexText(in.IsMale));
    }
    for (const estimate::Extended *amount : amountsOf(amounts))
        csv.amount(*amount);
    csv.endRow();
}

void appendEstimateJson(std::string &out, const estimate::EstimateInputs &in, const Amounts &amounts,
                        estimate::DecimalSeparator separator)
{
    char digits[16];
    bool first = true;
    for (Field f : kFields) {
        out += first ? "\"" : ",\"";
        first = false;
        out += fieldName(f);
        out += "\":";
        if (const auto member = estimate::Describe(f).member) {
            const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, in.*member);
            out.append(digits, end);
        } else {
            out += '"';
            out += sexText(in.IsMale);
            out += '"';
        }
    }
    const auto values = amountsOf(amounts);
    for (std::size_t i = 0; i < kAmountColumns.size(); ++i) {
        out += ",\"";
        out += kAmountColumns[i];
        out += "\":";
        out += jsonString(estimate::FormatAmount(*values[i], separator));
    }
}

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

namespace {

std::size_t characters(std::string_view s)
{
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string textTable(const std::vector<std::vector<std::string>> &rows)
{
    std::vector<std::size_t> widths;
    for (const auto &row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], characters(row[c]));
    }
    std::string out;
    for (const auto &row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c)
                line += "  ";
            line.append(widths[c] - characters(row[c]), ' ');
            line += row[c];
        }
        out += line + '\n';
    }
    return out;
}

}  // namespace cli
