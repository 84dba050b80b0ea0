// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The core's C interface for the web page: the description of the inputs and
// the results (so the page takes its bounds, defaults, rules and captions from
// here), the note filled from the rules, and one call that runs the estimate,
// the ledger, today's money and the 2026-rules estimate and hands back their
// amounts and the words around them (estimate/texts.h) as JSON. Every amount
// is FormatAmount's text; the page never computes, rounds or words an amount
// itself.
#include "estimate/amount.h"
#include "estimate/csv.h"
#include "estimate/estimate.h"
#include "estimate/inputs.h"
#include "estimate/ledger.h"
#include "estimate/texts.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace {

using estimate::EstimateInputs;
using estimate::kInputs;

// The inputs the page shows: the main window's six, the year of the
// calculation and the inflation for today's money.
constexpr int kInputCount = 8;
static_assert(kInputs[kInputCount - 2].input == estimate::Input::Year);
static_assert(kInputs[kInputCount - 1].input == estimate::Input::Inflation);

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

void appendTexts(std::string &out, std::initializer_list<std::string> texts)
{
    out += '[';
    bool first = true;
    for (const auto &t : texts) {
        if (!first)
            out += ',';
        first = false;
        appendText(out, t);
    }
    out += ']';
}

void appendPlot(std::string &out, const estimate::Ledger &ledger, bool real)
{
    for (std::size_t r = 0; r < ledger.Rows.size(); ++r) {
        const auto &row = ledger.Rows[r];
        char cell[96];
        std::snprintf(cell, sizeof cell, "%s[%lld,%.17g,%.17g]", r ? "," : "", static_cast<long long>(row.Year),
                      estimate::ApproximateDouble(real ? row.RealSumPayment : row.SumPayment),
                      estimate::ApproximateDouble(real ? row.RealLiability : row.Liability));
        out += cell;
    }
}

std::string g_json;

// A JSON string of any UTF-8 text: the texts' HTML has quotes, the note line breaks.
void appendString(std::string &out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

estimate::DecimalSeparator separatorOf(std::uint32_t codePoint)
{
    return estimate::DecimalSeparator::FromCodePoint(codePoint).value_or(estimate::DecimalSeparator::Comma);
}

// The words around the amounts in one money: what the page shows beside its
// table, its chart and its working.
void appendTexts(std::string &out, const estimate::EstimateInputs &in, estimate::Money money,
                 estimate::DecimalSeparator sep)
{
    const estimate::ShownCalculation shown = estimate::ShowCalculation(in, money);
    out += "{\"money\":";
    appendString(out, estimate::MoneyCaption(money, in.CurrentYear));
    out += ",\"working\":";
    appendString(out, estimate::WorkingHtml(shown, sep));
    out += ",\"rules2026\":";
    appendString(out, estimate::Rules2026Html(shown, sep));
    out += ",\"rounding\":";
    appendString(out, estimate::RoundingRule(money, in.CurrentYear));
    if (money == estimate::Money::Nominal) {
        out += ",\"inputs\":";
        appendString(out, estimate::InputsLine(shown));
        out += ",\"nothing_projected\":";
        appendString(out, shown.nothingProjected() ? estimate::NothingProjectedSentence(shown, sep) : std::string());
    }
    out += '}';
}

}  // namespace

extern "C" {

// The description of the inputs (estimate/inputs.h). The sex is a number
// (pe_sex_man); the year's initial value is 0: the page takes the clock's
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

int pe_sex_man() { return estimate::kSexMan; }

// The results' captions and units, in the order of pe_calculate's amounts.
int pe_result_count() { return static_cast<int>(estimate::kResults.size()); }
const char *pe_result_key(int i)
{
    return i >= 0 && i < pe_result_count() ? text(estimate::kResults[static_cast<std::size_t>(i)].key) : "";
}
const char *pe_result_caption(int i)
{
    return i >= 0 && i < pe_result_count() ? text(estimate::kResults[static_cast<std::size_t>(i)].caption) : "";
}
const char *pe_result_unit(int i)
{
    return i >= 0 && i < pe_result_count() ? text(estimate::kResults[static_cast<std::size_t>(i)].unit) : "";
}

// The note on the rules as of December 2026 with its inflation paragraph, as
// the desktop shows it: HTML, valid until the next call.
const char *pe_note_html(std::uint32_t separator)
{
    g_json = estimate::NoteHtml(separatorOf(separator));
    return g_json.c_str();
}

// The rules of the inputs.
int pe_earliest_birth_year(int isMale) { return estimate::EarliestBirthYear(isMale != 0); }
int pe_first_birth_year_with_salary() { return estimate::kFirstBirthYearWithSalary; }
int pe_retirement_year(int born, int isMale)
{
    EstimateInputs in;
    in.BirthYear = born;
    in.IsMale = estimate::IsMan(isMale);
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
//    "real": [sum, liability, pension] in the prices of the calculation year,
//    "real_ledger": [[year, age, price level, sum, liability], ...], "real_plot": [...],
//    "rules2026": {"liability": text, "pension": text, "months": 270, "paid_at_once": bool},
//    "texts": {"nominal": {...}, "today": {...}}: each {"money": "в рублях того года", "working": HTML,
//             "rules2026": HTML, "rounding": text}, the nominal one also {"inputs": text,
//             "nothing_projected": text, "" while years are projected}}
// The text stays valid until the next call.
const char *pe_calculate(int born, int isMale, int made, int salary, int indexation, int yield, int year,
                         int inflation, std::uint32_t separator)
{
    EstimateInputs in;
    in.BirthYear = born;
    in.IsMale = estimate::IsMan(isMale);
    in.SumPrimaryPayment = made;
    in.Salary = salary;
    in.SalaryIndexing = indexation;
    in.Yield = yield;
    in.CurrentYear = year;
    in.Inflation = inflation;
    const auto sep = separatorOf(separator);

    g_ledger = estimate::ComputeLedger(in);
    const estimate::Ledger &ledger = g_ledger;
    const auto rows = estimate::FormatLedger(ledger, sep);
    const estimate::EstimateResult rules2026 = estimate::ComputeEstimate(in, estimate::kRules2026);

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
    appendPlot(o, ledger, false);
    o += "],\"real\":";
    const auto amount = [sep](const estimate::Extended &v) { return estimate::FormatAmount(v, sep); };
    appendTexts(o, {amount(ledger.RealResult.SumPayment), amount(ledger.RealResult.Liability),
                    amount(ledger.RealResult.Pension)});
    o += ",\"real_ledger\":[";
    for (std::size_t r = 0; r < ledger.Rows.size(); ++r) {
        const auto &row = ledger.Rows[r];
        if (r)
            o += ',';
        appendTexts(o, {std::to_string(row.Year), std::to_string(row.Age), amount(row.PriceLevel),
                        amount(row.RealSumPayment), amount(row.RealLiability)});
    }
    o += "],\"real_plot\":[";
    appendPlot(o, ledger, true);
    const bool paidAtOnce = estimate::PaidAtOnceIn2026(rules2026.Liability);
    o += "],\"rules2026\":{\"liability\":";
    appendText(o, estimate::FormatAmount(rules2026.Liability, sep));
    o += ",\"pension\":";
    appendText(o, estimate::FormatAmount(rules2026.Pension, sep));
    o += ",\"months\":" + std::to_string(estimate::kRules2026.PayoutMonths);
    o += paidAtOnce ? ",\"paid_at_once\":true}" : ",\"paid_at_once\":false}";
    o += ",\"texts\":{\"nominal\":";
    appendTexts(o, in, estimate::Money::Nominal, sep);
    o += ",\"today\":";
    appendTexts(o, in, estimate::Money::Today, sep);
    o += "}}";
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
