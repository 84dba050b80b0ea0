// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The core's C interface for the web page: the description of the inputs (so
// the page takes its bounds, defaults and rules from here), and one call that
// runs the estimate, the ledger and the 2026-rules estimate and hands back
// their texts as JSON. Every amount is FormatAmount's text; the page never
// computes or rounds an amount itself.
#include "estimate/amount.h"
#include "estimate/csv.h"
#include "estimate/estimate.h"
#include "estimate/inputs.h"
#include "estimate/ledger.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>

namespace {

using estimate::EstimateInputs;
using estimate::kInputs;

// The inputs the page shows: the main window's six and the year of the
// calculation (inflation waits for today's money).
constexpr int kInputCount = 7;
static_assert(kInputs[kInputCount - 1].input == estimate::Input::Year);

const estimate::InputDescription *input(int i) { return i >= 0 && i < kInputCount ? &kInputs[static_cast<std::size_t>(i)] : nullptr; }

// string_view fields of the description, as C strings that outlive the call.
const char *text(std::string_view v)
{
    static std::string held[4];
    static int next = 0;
    std::string &h = held[next++ % 4];
    h.assign(v);
    return h.c_str();
}

estimate::Ledger g_ledger;  // the last calculation, for its CSV

void appendText(std::string &out, const std::string &text)
{
    out += '"';
    out += text;  // digits, signs, the separator, 'E': nothing to escape
    out += '"';
}

std::string g_json;

}  // namespace

extern "C" {

// The description of the inputs (estimate/inputs.h). The sex is 1 for a man,
// 0 for a woman; the year's initial value is 0: the page takes the clock's
// year, as the window does.
int pe_input_count() { return kInputCount; }
const char *pe_input_key(int i) { return input(i) ? text(input(i)->key) : ""; }
const char *pe_input_caption(int i) { return input(i) ? text(input(i)->caption) : ""; }
const char *pe_input_unit(int i) { return input(i) ? text(input(i)->unit) : ""; }
int pe_input_min(int i) { return input(i) ? input(i)->range.min : 0; }
int pe_input_max(int i) { return input(i) ? input(i)->range.max : 0; }
int pe_input_default(int i)
{
    return !input(i) || input(i)->input == estimate::Input::Year ? 0 : input(i)->range.initial;
}

// The rules of the inputs.
int pe_earliest_birth_year(int isMale) { return estimate::EarliestBirthYear(isMale != 0); }
int pe_first_birth_year_with_salary() { return estimate::kFirstBirthYearWithSalary; }
int pe_retirement_year(int born, int isMale)
{
    EstimateInputs in;
    in.BirthYear = born;
    in.IsMale = isMale != 0;
    return static_cast<int>(estimate::RetirementYear(in));
}

// The ledger's columns: machine key and Russian heading, as every view has them.
int pe_ledger_column_count() { return static_cast<int>(estimate::kLedgerColumnCount); }
const char *pe_ledger_key(int i)
{
    return i >= 0 && i < pe_ledger_column_count() ? estimate::kLedgerColumns[static_cast<std::size_t>(i)].key : "";
}
const char *pe_ledger_heading(int i)
{
    return i >= 0 && i < pe_ledger_column_count() ? estimate::kLedgerColumns[static_cast<std::size_t>(i)].heading : "";
}

// The estimate for bounded inputs, as JSON:
//   {"result": [sum, liability, pension], "months": 228, "opening": text,
//    "first_salary": text, "ledger": [[8 texts], ...], "plot": [[year, sum, liability], ...],
//    "rules2026": {"liability": text, "pension": text, "months": 270, "paid_at_once": bool}}
// The text stays valid until the next call.
const char *pe_calculate(int born, int isMale, int made, int salary, int indexation, int yield, int year,
                         std::uint32_t separator)
{
    EstimateInputs in;
    in.BirthYear = born;
    in.IsMale = isMale != 0;
    in.SumPrimaryPayment = made;
    in.Salary = salary;
    in.SalaryIndexing = indexation;
    in.Yield = yield;
    in.CurrentYear = year;
    const auto sep = estimate::DecimalSeparator::FromCodePoint(separator).value_or(estimate::DecimalSeparator::Comma);

    g_ledger = estimate::ComputeLedger(in);
    const estimate::Ledger &ledger = g_ledger;
    const auto rows = estimate::FormatLedger(ledger, sep);
    const estimate::EstimateResult today = estimate::ComputeEstimate(in, estimate::kRules2026);

    std::string &o = g_json;
    o.clear();
    o += "{\"result\":[";
    appendText(o, estimate::FormatAmount(ledger.Result.SumPayment, sep));
    o += ',';
    appendText(o, estimate::FormatAmount(ledger.Result.Liability, sep));
    o += ',';
    appendText(o, estimate::FormatAmount(ledger.Result.Pension, sep));
    o += "],\"months\":" + std::to_string(ledger.Rules.PayoutMonths);
    o += ",\"opening\":";
    appendText(o, estimate::FormatAmount(ledger.OpeningBalance, sep));
    o += ",\"first_salary\":";
    appendText(o, ledger.Rows.empty() ? std::string() : estimate::FormatAmount(ledger.Rows.front().Salary, sep));
    o += ",\"ledger\":[";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        o += r ? ",[" : "[";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (c)
                o += ',';
            appendText(o, rows[r][c]);
        }
        o += ']';
    }
    o += "],\"plot\":[";
    for (std::size_t r = 0; r < ledger.Rows.size(); ++r) {
        const auto &row = ledger.Rows[r];
        char cell[96];
        std::snprintf(cell, sizeof cell, "%s[%lld,%.17g,%.17g]", r ? "," : "", static_cast<long long>(row.Year),
                      estimate::ApproximateDouble(row.SumPayment), estimate::ApproximateDouble(row.Liability));
        o += cell;
    }
    const bool paidAtOnce = estimate::PaidAtOnceIn2026(today.Liability);
    o += "],\"rules2026\":{\"liability\":";
    appendText(o, estimate::FormatAmount(today.Liability, sep));
    o += ",\"pension\":";
    appendText(o, estimate::FormatAmount(today.Pension, sep));
    o += ",\"months\":" + std::to_string(estimate::kRules2026.PayoutMonths);
    o += paidAtOnce ? ",\"paid_at_once\":true}}" : ",\"paid_at_once\":false}}";
    return o.c_str();
}

// The last calculation's ledger as the desktop saves it: a BOM, Russian
// headings, ';' between fields beside the decimal comma, CRLF.
const char *pe_ledger_csv()
{
    g_json = estimate::LedgerCsv(g_ledger, estimate::CsvDialect::Spreadsheet(estimate::DecimalSeparator::Comma),
                                 estimate::LedgerCsvHeading::Russian);
    return g_json.c_str();
}

}  // extern "C"
