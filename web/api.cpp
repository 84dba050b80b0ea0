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
#include "estimate/pds.h"
#include "estimate/pdstexts.h"
#include "estimate/texts.h"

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

// A chart's point as JSON: an amount past a double's range is written 1e999,
// which JSON reads as infinity (printf's "inf" is no JSON).
void appendPoint(std::string &out, bool first, std::int64_t year, const estimate::Extended &a, const estimate::Extended &b)
{
    const auto number = [](double d) {
        char text[32];
        if (!std::isfinite(d))
            return std::string("1e999");
        std::snprintf(text, sizeof text, "%.17g", d);
        return std::string(text);
    };
    out += first ? "[" : ",[";
    out += std::to_string(year) + ',' + number(estimate::ApproximateDouble(a)) + ',' + number(estimate::ApproximateDouble(b)) + ']';
}

void appendPlot(std::string &out, const estimate::Ledger &ledger, bool real)
{
    for (std::size_t r = 0; r < ledger.Rows.size(); ++r) {
        const auto &row = ledger.Rows[r];
        appendPoint(out, r == 0, row.Year, real ? row.RealSumPayment : row.SumPayment, real ? row.RealLiability : row.Liability);
    }
}

std::string g_json;

EstimateInputs inputsOf(int born, int isMale, int made, int salary, int indexation, int yield, int year, int inflation,
                        double savingsKopecks, double monthlySalary)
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
    // 2^53: past it a double no longer holds every whole number (and a cast of
    // a larger one would be undefined).
    constexpr double kExactUpTo = 9007199254740992.0;
    if (savingsKopecks >= 0 && savingsKopecks < kExactUpTo)
        in.SavingsKopecks = static_cast<std::int64_t>(savingsKopecks);
    if (monthlySalary >= 0 && monthlySalary < kExactUpTo)
        in.MonthlySalaryRoubles = static_cast<std::int64_t>(monthlySalary);
    return in;
}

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

// An open object of a list: {"key", "caption", "unit", and what follows.
void appendCaptioned(std::string &out, bool first, std::string_view key, std::string_view caption,
                     std::string_view unit)
{
    out += first ? "{\"key\":" : ",{\"key\":";
    appendString(out, key);
    out += ",\"caption\":";
    appendString(out, caption);
    out += ",\"unit\":";
    appendString(out, unit);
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
    appendString(out, estimate::RulesInForceHtml(shown, sep));
    out += ",\"rounding\":";
    appendString(out, estimate::RoundingRule(money, in.CurrentYear));
    for (const auto &[name, part] : {std::pair{"table", estimate::LedgerPart::Table},
                                     {"chart", estimate::LedgerPart::Chart},
                                     {"working_title", estimate::LedgerPart::Working}}) {
        out += ",\"";
        out += name;
        out += "\":";
        appendString(out, estimate::PartHeading(part, money, in.CurrentYear));
    }
    out += ",\"chart_title\":";
    appendString(out, std::string(estimate::kChartName) + ", " + estimate::MoneyCaption(money, in.CurrentYear));
    out += ",\"chart_description\":";
    appendString(out, estimate::ChartDescription(shown, sep));
    if (money == estimate::Money::Nominal) {
        out += ",\"inputs\":";
        appendString(out, estimate::InputsLine(shown));
        out += ",\"nothing_projected\":";
        appendString(out, shown.nothingProjected() ? estimate::NothingProjectedSentence(shown, sep) : std::string());
    }
    out += '}';
}

// The words of the page that no calculation changes, inside its "texts":
// ,"titles":{...},"scale_words":{...}
// The headline amounts as the page shows them, grouped by a narrow no-break
// space: "result", "real" and "payout2026", each a list of texts.
void appendShownAmounts(std::string &o, const estimate::Ledger &ledger, estimate::DecimalSeparator sep)
{
    const auto grouped = [sep](const estimate::Extended &v) { return estimate::FormatAmount(v, sep, estimate::kDigitGroup); };
    const estimate::Payout &payout = ledger.Payout;
    o += "\"result\":";
    appendTexts(o, {grouped(ledger.Result.SumPayment), grouped(ledger.Result.Liability), grouped(ledger.Result.Pension)});
    o += ",\"real\":";
    appendTexts(o, {grouped(ledger.RealResult.SumPayment), grouped(ledger.RealResult.Liability),
                    grouped(ledger.RealResult.Pension)});
    o += ",\"payout2026\":";
    appendTexts(o, {grouped(payout.Savings), grouped(payout.Pension), grouped(payout.RealSavings), grouped(payout.RealPension)});
}

void appendFixedTexts(std::string &out)
{
    out += ",\"titles\":{\"ledger\":";
    appendString(out, estimate::kLedgerTitle);
    out += ",\"note\":";
    appendString(out, estimate::NoteTitle());
    out += ",\"rules2026\":";
    appendString(out, estimate::RulesInForceTitle(estimate::RulesFor(estimate::NewestRulesYear())));
    out += "},\"scale_words\":{";
    for (const estimate::ScaleWord &w : estimate::kScaleWords) {
        if (out.back() != '{')
            out += ',';
        out += '"' + std::to_string(w.power) + "\":";
        appendString(out, w.word);
    }
    out += '}';
}

// The results in pe_description's order: the estimate's, then those under the rules of 2026.
constexpr int kResultCount = static_cast<int>(estimate::kResults.size() + estimate::kResultsInForce.size());
struct ResultText {
    std::string_view key, caption, unit;
};
ResultText resultText(int i)
{
    if (i < 0 || i >= kResultCount)
        return {};
    const auto at = static_cast<std::size_t>(i);
    if (at < estimate::kResults.size())
        return {estimate::kResults[at].key, estimate::kResults[at].caption, estimate::kResults[at].unit};
    const estimate::ResultInForceDescription &d = estimate::kResultsInForce[at - estimate::kResults.size()];
    return {d.key, d.caption, d.unit};
}

}  // namespace

extern "C" {

// The description of the inputs (estimate/inputs.h), the words a field
// refuses a keystroke with, and the results' captions, as one JSON text (one
// call at start-up, where a call for each field would cost the first result):
//   {"inputs": [{"key", "caption", "unit", "min", "max", "default", "decimals",
//                "alternative"}, ... in the description's order],
//    "tax_rates": [the rates a deduction may be worked out at],
//    "refusals": {key: text}, a range's words holding "{min}" and "{max}",
//    "results": [{"key", "caption", "unit"}, ...]: first the three of
//               pe_calculate's "result" in its order, then the three under the
//               rules of 2026 (savings, pension, how they are paid)}.
// Bounds and defaults are whole numbers: for an input with decimals in units
// of 10^-decimals (the savings' range in kopecks passes 2^31 and stays far
// below 2^53); "alternative" is the key of the same input in thousands, or
// "". The sex is a number (pe_sex_man); the year's default is 0: the page
// takes the clock's year, as the window does. Valid until the next call.
const char *pe_description()
{
    std::string &o = g_json;
    o = "{\"inputs\":[";
    for (int i = 0; i < kInputCount; ++i) {
        const estimate::InputDescription &d = *input(i);
        appendCaptioned(o, i == 0, d.key, d.caption, d.unit);
        o += ",\"min\":" + std::to_string(d.range.min) + ",\"max\":" + std::to_string(d.range.max);
        o += ",\"default\":" + std::to_string(d.input == estimate::Input::Year ? 0 : d.range.initial);
        o += ",\"decimals\":" + std::to_string(d.decimals) + ",\"alternative\":";
        appendString(o, d.alternativeTo ? estimate::Describe(*d.alternativeTo).key : std::string_view());
        o += '}';
    }
    o += "],\"tax_rates\":[";
    const estimate::InputRange &rates = estimate::Describe(estimate::Input::TaxRate).range;
    bool first = true;
    for (auto r = rates.min; r <= rates.max; ++r) {
        if (!estimate::IsTaxRate(r))
            continue;
        o += first ? "" : ",";
        o += std::to_string(r);
        first = false;
    }
    o += "],\"refusals\":{";
    first = true;
    for (const auto &refusal : estimate::kRefusals) {
        o += first ? "" : ",";
        appendString(o, refusal.key);
        o += ':';
        appendString(o, refusal.text);
        first = false;
    }
    o += "},\"results\":[";
    for (int i = 0; i < kResultCount; ++i) {
        const ResultText r = resultText(i);
        appendCaptioned(o, i == 0, r.key, r.caption, r.unit);
        o += '}';
    }
    o += "]}";
    return o.c_str();
}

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

int pe_sex_man() { return estimate::kSexMan; }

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
//    "payout2026": {"savings": text, "pension": text, "paid_at_once": bool, "how": text,
//                   "real_savings": text, "real_pension": text},
//    "shown": {"result": [3 texts], "real": [3 texts], "payout2026": [savings, pension, real_savings,
//              real_pension]}: the same amounts grouped, as the page shows them}
// savingsKopecks and monthlySalary, whole numbers below 2^53 (a double
// carries them exactly), take the place of made and salary when not negative.
//    "texts": {"nominal": {...}, "today": {...}}: each {"money": "в рублях того года", "working": HTML,
//             "rules2026": HTML, "rounding": text, "table", "chart", "working_title": the parts'
//             headings ("По годам, в рублях того года"), "chart_title", "chart_description": for a screen reader}, the
//             nominal one also {"inputs": text, "nothing_projected": text, "" while years are projected}, "titles":
//             {"ledger", "note", "rules2026": the titles the page's parts stand under}, "scale_words": {"3": "тыс.",
//             "6": "млн", ...}: what shortens an amount on the chart's axis},
//    "file_name": "расчёт-1970-м", for a saved file
// The text stays valid until the next call.
const char *pe_calculate(int born, int isMale, int made, int salary, int indexation, int yield, int year,
                         int inflation, std::uint32_t separator, double savingsKopecks, double monthlySalary)
{
    const EstimateInputs in = inputsOf(born, isMale, made, salary, indexation, yield, year, inflation, savingsKopecks,
                                       monthlySalary);
    const auto sep = separatorOf(separator);

    g_ledger = estimate::ComputeLedger(in);
    const estimate::Ledger &ledger = g_ledger;
    const auto rows = estimate::FormatLedger(ledger, sep);
    const estimate::Payout &payout = ledger.Payout;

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
    appendText(o, estimate::FormatAmount(payout.Savings, sep));
    o += ",\"pension\":";
    appendText(o, estimate::FormatAmount(payout.Pension, sep));
    o += ",\"months\":" + std::to_string(ledger.InForce.PayoutMonths.value);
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
    o += "},\"texts\":{\"nominal\":";
    appendTexts(o, in, estimate::Money::Nominal, sep);
    o += ",\"today\":";
    appendTexts(o, in, estimate::Money::Today, sep);
    appendFixedTexts(o);
    o += "},\"file_name\":";
    appendString(o, estimate::CalculationName(in));
    o += ",\"shown\":{";
    appendShownAmounts(o, ledger, sep);
    o += "}}";
    return o.c_str();
}

// The part of pe_calculate's JSON that the page shows first, for the same
// inputs: {"shown": {...}, "payout2026": {"paid_at_once", "how"},
// "texts": {"nominal": {"inputs", "money"}, "today": {"money"}, "titles", "scale_words"}}. One pass and a dozen amounts, where
// pe_calculate also words the working in both moneys; the page asks for that
// once these are painted. The text stays valid until the next call.
const char *pe_results(int born, int isMale, int made, int salary, int indexation, int yield, int year, int inflation,
                       std::uint32_t separator, double savingsKopecks, double monthlySalary)
{
    const EstimateInputs in = inputsOf(born, isMale, made, salary, indexation, yield, year, inflation, savingsKopecks,
                                       monthlySalary);
    const auto sep = separatorOf(separator);
    estimate::ShownCalculation c;
    c.ledger = estimate::ComputeLedger(in);
    c.rows = estimate::ShowLedger(c.ledger);  // whether any year is projected
    const estimate::Ledger &ledger = c.ledger;
    const estimate::Payout &payout = ledger.Payout;
    std::string &o = g_json;
    o = "{\"shown\":{";
    appendShownAmounts(o, ledger, sep);
    o += payout.PaidAtOnce ? "},\"payout2026\":{\"paid_at_once\":true" : "},\"payout2026\":{\"paid_at_once\":false";
    o += ",\"how\":";
    appendText(o, std::string(estimate::PayoutFormCaption(payout.PaidAtOnce)));
    o += "},\"texts\":{\"nominal\":{\"inputs\":";
    appendString(o, estimate::InputsLine(c));
    // The words around the first amounts: which money, the titles.
    o += ",\"money\":";
    appendString(o, estimate::MoneyCaption(estimate::Money::Nominal, in.CurrentYear));
    o += "},\"today\":{\"money\":";
    appendString(o, estimate::MoneyCaption(estimate::Money::Today, in.CurrentYear));
    o += '}';
    appendFixedTexts(o);
    o += "}}";
    return o.c_str();
}

// Keep the savings or move them into ПДС, as JSON:
//   {"years": n, "retirement_year": P, "first_payout_year": Y, "columns": [
//      {"key": "keep"|"keep_contribute"|"move_contribute"|"move", "caption": text, "moved": bool,
//       "contributes": bool, "nominal": {amounts}, "real": {amounts}}, ... four],
//    "rows": [[key, caption, part], ...] (the amounts in the order shown), "facts": HTML (the words
//    beside the comparison, with their sources), "lead", "income_hint", "heading" (over the table, in each year's
//    roubles) and "reached" ("" unless nothing is projected): plain text; "chosen": index,
//    "chart_heading", "real_chart_heading": over the chart in each money; "lines": [its two lines' names],
//    "balances": [[year, K, B], ...] (approximate, for a chart), "real_balances": the same in today's money}
// with amounts {"kept","account","total","pension","moved_with_growth","own","cofinancing",
// "investment_income","refunds"} as the core's texts, grouped by a narrow no-break space. The inputs as pe_calculate's, then the
// programme's; the text stays valid until the next call.
const char *pe_pds(int born, int isMale, int made, int yield, int year, int inflation, std::uint32_t separator,
                   double savingsKopecks, double monthlyContribution, double income, int taxRate, int move)
{
    const EstimateInputs in = inputsOf(born, isMale, made, estimate::range::Salary.initial, estimate::range::Indexation.initial,
                                       yield, year, inflation, savingsKopecks, -1);
    const auto sep = separatorOf(separator);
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
            appendText(o, estimate::FormatAmount(*value, sep, estimate::kDigitGroup));  // grouped, as the page shows them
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
    o += "],\"rows\":[";
    for (const estimate::PdsAmountDescription &row : estimate::kPdsAmounts) {
        o += o.back() == '[' ? "[" : ",[";
        appendText(o, std::string(row.key));
        o += ',';
        appendString(o, estimate::PdsAmountCaption(row, c.Rules));
        o += row.part ? ",true]" : ",false]";
    }
    o += "],\"facts\":";
    appendString(o, estimate::PdsFactsHtml(c, sep));
    o += ",\"lead\":";
    appendString(o, estimate::PdsLead());
    o += ",\"income_hint\":";
    appendString(o, estimate::PdsIncomeHint(c.Rules));
    o += ",\"heading\":";
    appendString(o, estimate::PdsTableHeading(c, estimate::Money::Nominal));
    o += ",\"reached\":";
    appendString(o, c.Years > 0 ? std::string() : estimate::PdsReachedSentence(c));
    o += ",\"chart_heading\":";
    appendString(o, estimate::PdsChartHeading(c, estimate::Money::Nominal));
    o += ",\"real_chart_heading\":";
    appendString(o, estimate::PdsChartHeading(c, estimate::Money::Today));
    o += ",\"chosen\":" + std::to_string(chosen) + ",\"lines\":[";
    appendString(o, std::string(estimate::PdsKeptLineName()));
    o += ',';
    appendString(o, estimate::PdsAccountLineName(std::size_t(chosen) + 1));
    const std::vector<estimate::PdsYear> balances = estimate::PdsBalances(in, pds);
    for (const bool real : {false, true}) {
        o += real ? "],\"real_balances\":[" : "],\"balances\":[";
        bool first = true;
        for (const estimate::PdsYear &y : balances) {
            appendPoint(o, first, y.Year, real ? y.RealKept : y.Kept, real ? y.RealAccount : y.Account);
            first = false;
        }
    }
    o += "]}";
    return o.c_str();
}

// The last calculation's ledger as the desktop saves it: a BOM, Russian
// headings, ';' between fields beside the decimal comma, CRLF; with the
// totals in today's money after them when asked (the page shows those).
const char *pe_ledger_csv(int withRealTotals)
{
    g_json = estimate::LedgerCsv(g_ledger, estimate::CsvDialect::Spreadsheet(estimate::DecimalSeparator::Comma),
                                 estimate::LedgerCsvHeading::Russian, withRealTotals != 0);
    return g_json.c_str();
}

}  // extern "C"
