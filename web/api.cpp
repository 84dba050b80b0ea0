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
#include "estimate/pds.h"

#include <algorithm>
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
// calculation and the inflation for today's money (kInputs), the savings and
// salary in a person's own units, and the long-term savings programme's.
constexpr int kInputCount = static_cast<int>(kInputs.size() + estimate::kOwnUnitInputs.size() + estimate::kPdsInputs.size());
static_assert(static_cast<int>(estimate::Input::Move) == kInputCount - 1);

const estimate::InputDescription *input(int i)
{
    return i >= 0 && i < kInputCount ? &estimate::Describe(static_cast<estimate::Input>(i)) : nullptr;
}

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

EstimateInputs inputsOf(int born, int isMale, int made, int salary, int indexation, int yield, int year, int inflation,
                        double savingsKopecks, double monthlySalary)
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
    // 2^53: past it a double no longer holds every whole number (and a cast of
    // a larger one would be undefined).
    constexpr double kExactUpTo = 9007199254740992.0;
    if (savingsKopecks >= 0 && savingsKopecks < kExactUpTo)
        in.SavingsKopecks = static_cast<std::int64_t>(savingsKopecks);
    if (monthlySalary >= 0 && monthlySalary < kExactUpTo)
        in.MonthlySalaryRoubles = static_cast<std::int64_t>(monthlySalary);
    return in;
}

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
// Bounds and defaults as doubles: the savings' range in kopecks passes 2^31
// (and stays far below 2^53). For an input with decimals they are in units of
// 10^-decimals; the alternative is the key of the same input in thousands.
double pe_input_min(int i) { return input(i) ? static_cast<double>(input(i)->range.min) : 0; }
double pe_input_max(int i) { return input(i) ? static_cast<double>(input(i)->range.max) : 0; }
double pe_input_default(int i)
{
    return !input(i) || input(i)->input == estimate::Input::Year ? 0 : static_cast<double>(input(i)->range.initial);
}
int pe_input_decimals(int i) { return input(i) ? input(i)->decimals : 0; }
const char *pe_input_alternative(int i)
{
    return input(i) && input(i)->alternativeTo ? text(estimate::Describe(*input(i)->alternativeTo).key) : "";
}
int pe_is_tax_rate(int percent) { return estimate::IsTaxRate(percent); }

// An amount as a person types it ("312 456,78"), read by the core's one
// parser: {"value": N} in units of 10^-decimals (below 2^53), or
// {"error": "empty" | "not_a_number" | "too_many_decimals" | "negative" | "too_large"}.
const char *pe_parse_money(const char *textIn, int decimals)
{
    const estimate::ParsedMoney parsed = estimate::ParseMoney(textIn ? textIn : "", decimals);
    std::string &o = g_json;
    if (parsed.value) {
        o = "{\"value\":" + std::to_string(*parsed.value) + "}";
    } else {
        static constexpr const char *kErrors[] = {"", "empty", "not_a_number", "too_many_decimals", "negative",
                                                  "too_large"};
        o = std::string("{\"error\":\"") + kErrors[static_cast<int>(parsed.error)] + "\"}";
    }
    return o.c_str();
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
//    "rules2026": {"liability": text, "pension": text, "months": 270, "paid_at_once": bool},
//    "payout2026": {"savings": text, "pension": text, "paid_at_once": bool, "how": text,
//                   "real_savings": text, "real_pension": text}}
// savingsKopecks and monthlySalary, whole numbers below 2^53 (a double
// carries them exactly), take the place of made and salary when not negative.
// The text stays valid until the next call.
const char *pe_calculate(int born, int isMale, int made, int salary, int indexation, int yield, int year,
                         int inflation, std::uint32_t separator, double savingsKopecks, double monthlySalary)
{
    EstimateInputs in = inputsOf(born, isMale, made, salary, indexation, yield, year, inflation, savingsKopecks,
                                 monthlySalary);
    const auto sep = estimate::DecimalSeparator::FromCodePoint(separator).value_or(estimate::DecimalSeparator::Comma);
    g_ledger = estimate::ComputeLedger(in);
    const estimate::Ledger &ledger = g_ledger;
    const auto rows = estimate::FormatLedger(ledger, sep);
    const estimate::EstimateResult rules2026 = estimate::ComputeEstimate(in, estimate::kRules2026);
    const estimate::Payout2026 payout = estimate::ComputePayout2026(in);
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
    o += "],\"rules2026\":{\"liability\":";
    appendText(o, estimate::FormatAmount(rules2026.Liability, sep));
    o += ",\"pension\":";
    appendText(o, estimate::FormatAmount(rules2026.Pension, sep));
    o += ",\"months\":" + std::to_string(estimate::kRules2026.PayoutMonths);
    o += payout.PaidAtOnce ? ",\"paid_at_once\":true}" : ",\"paid_at_once\":false}";
    o += ",\"payout2026\":{\"savings\":";
    appendText(o, amount(payout.Savings));
    o += ",\"pension\":";
    appendText(o, amount(payout.Pension));
    o += payout.PaidAtOnce ? ",\"paid_at_once\":true" : ",\"paid_at_once\":false";
    o += ",\"how\":";
    appendText(o, std::string(estimate::PayoutFormCaption(payout.PaidAtOnce)));
    o += ",\"real_savings\":";
    appendText(o, amount(payout.RealSavings));
    o += ",\"real_pension\":";
    appendText(o, amount(payout.RealPension));
    o += "}}";
    return o.c_str();
}

// Keep the savings or move them into ПДС, as JSON:
//   {"years": n, "retirement_year": P, "first_payout_year": Y, "columns": [
//      {"key": "keep"|"keep_contribute"|"move_contribute"|"move", "caption": text, "moved": bool,
//       "contributes": bool, "nominal": {amounts}, "real": {amounts}}, ... four],
//    "chosen": index, "balances": [[year, K, B], ...] (approximate, for a chart)}
// with amounts {"kept","account","total","pension","moved_with_growth","own","cofinancing",
// "investment_income","refunds"} as the core's texts. The inputs as pe_calculate's, then the
// programme's; the text stays valid until the next call.
const char *pe_pds(int born, int isMale, int made, int yield, int year, int inflation, std::uint32_t separator,
                   double savingsKopecks, double monthlyContribution, double income, int taxRate, int move)
{
    const EstimateInputs in = inputsOf(born, isMale, made, estimate::range::Salary.initial, estimate::range::Indexation.initial,
                                       yield, year, inflation, savingsKopecks, -1);
    const auto sep = estimate::DecimalSeparator::FromCodePoint(separator).value_or(estimate::DecimalSeparator::Comma);
    estimate::PdsInputs pds;
    pds.MonthlyContribution = static_cast<std::int64_t>(std::clamp(monthlyContribution, 0.0, 1e15));
    pds.Income = static_cast<std::int64_t>(std::clamp(income, 0.0, 1e15));
    pds.TaxRate = taxRate;
    pds.Move = move != 0;
    const estimate::PdsComparison c = estimate::ComparePds(in, pds);
    static constexpr const char *kKeys[] = {"keep", "keep_contribute", "move_contribute", "move"};
    const auto amounts = [sep](std::string &o, const estimate::PdsAmounts &a) {
        const std::pair<const char *, const estimate::Extended *> fields[] = {
            {"kept", &a.Kept}, {"account", &a.Account}, {"total", &a.Total}, {"pension", &a.Pension},
            {"moved_with_growth", &a.MovedWithGrowth}, {"own", &a.Own}, {"cofinancing", &a.Cofinancing},
            {"investment_income", &a.InvestmentIncome}, {"refunds", &a.Refunds}};
        o += '{';
        for (const auto &[name, value] : fields) {
            if (o.back() != '{')
                o += ',';
            appendText(o, name);
            o += ':';
            appendText(o, estimate::FormatAmount(*value, sep));
        }
        o += '}';
    };
    std::string &o = g_json;
    o = "{\"years\":" + std::to_string(c.Years) + ",\"retirement_year\":" + std::to_string(c.RetirementYear) +
        ",\"first_payout_year\":" + std::to_string(c.FirstPayoutYear) + ",\"columns\":[";
    int chosen = 0;
    for (std::size_t i = 0; i < c.Columns.size(); ++i) {
        const estimate::PdsColumn &column = c.Columns[i];
        if (&column == &c.Chosen(pds))
            chosen = static_cast<int>(i);
        o += i ? ",{\"key\":" : "{\"key\":";
        appendText(o, kKeys[i]);
        o += ",\"caption\":";
        appendText(o, std::string(column.choice.caption));
        o += column.choice.moved ? ",\"moved\":true" : ",\"moved\":false";
        o += column.choice.contributes ? ",\"contributes\":true,\"nominal\":" : ",\"contributes\":false,\"nominal\":";
        amounts(o, column.Nominal);
        o += ",\"real\":";
        amounts(o, column.Real);
        o += '}';
    }
    o += "],\"chosen\":" + std::to_string(chosen) + ",\"balances\":[";
    bool first = true;
    for (const estimate::PdsYear &y : estimate::PdsBalances(in, pds)) {
        char cell[96];
        std::snprintf(cell, sizeof cell, "%s[%lld,%.17g,%.17g]", first ? "" : ",", static_cast<long long>(y.Year),
                      estimate::ApproximateDouble(y.Kept), estimate::ApproximateDouble(y.Account));
        o += cell;
        first = false;
    }
    o += "]}";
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
