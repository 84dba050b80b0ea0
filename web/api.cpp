// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The core's C interface for the web page: the description of the inputs (so
// the page takes its bounds, defaults and rules from here), the rules' figures
// the note is filled with, and one call that runs the estimate, the ledger,
// today's money and the 2026-rules estimate and hands back their texts as
// JSON. Every amount is FormatAmount's text; the page never computes or rounds
// an amount itself.
#include "estimate/amount.h"
#include "estimate/csv.h"
#include "estimate/estimate.h"
#include "estimate/inputs.h"
#include "estimate/ledger.h"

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

// An amount of the rules as the desktop's note shows it: grouped by a narrow
// no-break space, the kopecks only where there are any (or asked for), and
// the rouble sign after a no-break space.
std::string noteMoney(estimate::Kopecks k, bool kopecks)
{
    std::string t = estimate::FormatKopecks(k, estimate::DecimalSeparator::Comma, "\u202F");
    if (!kopecks && k.Cents == 0)
        t.resize(t.size() - 3);
    return t + "\u00A0\u20BD";
}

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

// The rules' figures the note's {{name}} placeholders stand for, as a JSON
// object of texts: the same names and the same texts as the desktop's note.
const char *pe_note_figures()
{
    using namespace estimate;
    const int lastLowYear = static_cast<int>(kFirstYearOfHigherRate - 1);
    const long long threshold = static_cast<long long>(kSubsistenceMinimum2026) * kLumpSumSharePercent;  // kopecks
    const std::pair<const char *, std::string> figures[] = {
        {"rate_low", std::to_string(ContributionRatePercent(lastLowYear))},
        {"rate_high", std::to_string(ContributionRatePercent(kFirstYearOfHigherRate))},
        {"last_year_low", std::to_string(lastLowYear)},
        {"first_year_high", std::to_string(kFirstYearOfHigherRate)},
        {"first_birth_year", std::to_string(kFirstBirthYearWithSalary)},
        {"last_birth_year_without", std::to_string(kFirstBirthYearWithSalary - 1)},
        {"earliest_birth_year_man", std::to_string(EarliestBirthYear(true))},
        {"earliest_birth_year_woman", std::to_string(EarliestBirthYear(false))},
        {"months", std::to_string(kPayoutMonths)},
        {"months_2026", std::to_string(kRules2026.PayoutMonths)},
        {"age_man", std::to_string(RetirementAge(true))},
        {"age_woman", std::to_string(RetirementAge(false))},
        {"lump_sum_share", std::to_string(kLumpSumSharePercent)},
        {"subsistence_minimum", noteMoney({kSubsistenceMinimum2026, 0}, false)},
        {"threshold", noteMoney({threshold / 100, static_cast<std::int32_t>(threshold % 100)}, true)},
        {"savings_limit", noteMoney({kLumpSumLimit2026, 0}, false)},
    };
    std::string &o = g_json;
    o = "{";
    for (const auto &[name, value] : figures) {
        if (o.size() > 1)
            o += ',';
        appendText(o, name);
        o += ':';
        appendText(o, value);
    }
    o += '}';
    return o.c_str();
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
//    "real": [sum, liability, pension] in the prices of the calculation year,
//    "real_ledger": [[year, age, price level, sum, liability], ...], "real_plot": [...],
//    "rules2026": {"liability": text, "pension": text, "months": 270, "paid_at_once": bool}}
// The text stays valid until the next call.
const char *pe_calculate(int born, int isMale, int made, int salary, int indexation, int yield, int year,
                         int inflation, std::uint32_t separator)
{
    EstimateInputs in;
    in.BirthYear = born;
    in.IsMale = isMale != 0;
    in.SumPrimaryPayment = made;
    in.Salary = salary;
    in.SalaryIndexing = indexation;
    in.Yield = yield;
    in.CurrentYear = year;
    in.Inflation = inflation;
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
