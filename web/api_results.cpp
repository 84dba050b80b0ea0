// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The results of an estimate: the amounts the page shows first (pe_results),
// and with them the ledger, today's money, the rules in force and the words
// around them (pe_calculate). Every amount is FormatAmount's text; the page
// never computes, rounds or words an amount itself.
#include "web/api.h"

#include "estimate/amount.h"
#include "estimate/estimate.h"
#include "estimate/ledger.h"
#include "estimate/texts.h"

#include <utility>

namespace {

using estimate::JsonWriter;

// kResults' amounts in their order, each written by `text`.
template <class Text>
void results(JsonWriter &w, const estimate::EstimateResult &r, Text text)
{
    w.beginArray();
    for (const estimate::ResultDescription &d : estimate::kResults)
        w.value(text(estimate::AmountOf(r, d.result)));
    w.endArray();
}

// The headline amounts as the page shows them, grouped by a narrow no-break
// space: "result", "real" and "payout" (savings, pension, the same in today's money).
void shownAmounts(JsonWriter &w, const estimate::Ledger &ledger, estimate::DecimalSeparator sep)
{
    const auto grouped = [sep](const estimate::Extended &v) { return estimate::FormatAmount(v, sep, estimate::kDigitGroup); };
    const estimate::Payout &payout = ledger.Payout;
    w.key("shown").beginObject();
    w.key("result");
    results(w, ledger.Result, grouped);
    w.key("real");
    results(w, ledger.RealResult, grouped);
    w.key("payout").beginArray();
    for (const estimate::Extended *v : {&payout.Savings, &payout.Pension, &payout.RealSavings, &payout.RealPension})
        w.value(grouped(*v));
    w.endArray().endObject();
}

// The titles and the words the page shows with every calculation: "titles"
// (the rules' title names the year whose figures are used), "rules_year",
// "rules_sentence" (empty when the year's own figures are known),
// "threshold_sentence", "continued_why" (why the estimate with contributions
// going on is not what one gets) and "scale_words".
void fixedTexts(JsonWriter &w, const estimate::Ledger &ledger, estimate::DecimalSeparator sep)
{
    const estimate::RulesInForce &rules = ledger.InForce;
    w.key("titles").beginObject();
    w.key("ledger").value(estimate::kLedgerTitle).key("note").value(estimate::NoteTitle());
    w.key("rules_in_force").value(estimate::RulesInForceTitle(rules));
    w.endObject();
    w.key("rules_year").value(rules.Year);
    w.key("rules_sentence").value(estimate::RulesYearSentence(rules));
    w.key("threshold_sentence").value(estimate::ThresholdSentence(ledger.Inputs, rules, ledger.Payout, sep));
    w.key("continued_why").value(estimate::ContinuedWhySentence());
    w.key("scale_words").beginObject();
    for (const estimate::ScaleWord &s : estimate::kScaleWords)
        w.key(std::to_string(s.power)).value(s.word);
    w.endObject();
}

// The words around the amounts in one money: what the page shows beside its
// table, its chart and its working.
void moneyTexts(JsonWriter &w, const estimate::EstimateInputs &in, estimate::Money money, estimate::DecimalSeparator sep)
{
    const estimate::ShownCalculation shown = estimate::ShowCalculation(in, money);
    w.beginObject();
    w.key("money").value(estimate::MoneyCaption(money, in.CurrentYear));
    w.key("working").value(estimate::WorkingHtml(shown, sep));
    w.key("rules_in_force").value(estimate::RulesInForceHtml(shown, sep));
    w.key("rounding").value(estimate::RoundingRule(money, in.CurrentYear));
    for (const auto &[name, part] : {std::pair{"table", estimate::LedgerPart::Table},
                                     {"chart", estimate::LedgerPart::Chart},
                                     {"working_title", estimate::LedgerPart::Working}})
        w.key(name).value(estimate::PartHeading(part, money, in.CurrentYear));
    w.key("chart_title").value(std::string(estimate::kChartName) + ", " + estimate::MoneyCaption(money, in.CurrentYear));
    w.key("chart_description").value(estimate::ChartDescription(shown, sep));
    if (money == estimate::Money::Nominal) {
        w.key("inputs").value(estimate::InputsLine(shown));
        w.key("nothing_projected").value(shown.nothingProjected() ? estimate::NothingProjectedSentence(shown, sep) : std::string());
    }
    w.endObject();
}

}  // namespace

extern "C" {

// The estimate for bounded inputs, as JSON:
//   {"result": [sum, liability, pension], "months": 228, "opening": text,
//    "first_salary": text, "ledger": [[8 texts], ...], "plot": [[year, sum, liability], ...],
//    "real": [sum, liability, pension] in the prices of the calculation year,
//    "real_ledger": [[year, age, price level, sum, liability], ...], "real_plot": [...],
//    "rules_in_force": {"liability": text, "pension": text, "months": the period in force, "paid_at_once": bool},
//    "payout": {"savings": text, "pension": text, "paid_at_once": bool, "how": text,
//               "real_savings": text, "real_pension": text},
//    "texts": {"nominal": {...}, "today": {...}}: each {"money": "в рублях того года", "working": HTML,
//             "rules_in_force": HTML, "rounding": text, "table", "chart", "working_title": the parts'
//             headings ("По годам, в рублях того года"), "chart_title", "chart_description": for a screen
//             reader}, the nominal one also {"inputs": text, "nothing_projected": text, "" while years are
//             projected}, "titles": {"ledger", "note", "rules_in_force": the titles the page's parts stand
//             under}, "scale_words": {"3": "тыс.", "6": "млн", ...}: what shortens an amount on the chart's axis},
//    "file_name": "расчёт-1970-м", for a saved file,
//    "shown": {"result": [3 texts], "real": [3 texts], "payout": [savings, pension, real_savings,
//              real_pension]}: the same amounts grouped, as the page shows them}
// The ledgers' amounts are grouped by a narrow no-break space.
const char *pe_calculate(int born, int isMale, int made, int salary, int indexation, int yield, int year,
                         int inflation, std::uint32_t separator, double savingsKopecks, double monthlySalary)
{
    const estimate::EstimateInputs in = web::InputsOf(born, isMale, made, salary, indexation, yield, year, inflation,
                                                      savingsKopecks, monthlySalary);
    const auto sep = web::SeparatorOf(separator);
    const estimate::Ledger ledger = estimate::ComputeLedger(in);
    const estimate::Payout &payout = ledger.Payout;
    const auto amount = [sep](const estimate::Extended &v) { return estimate::FormatAmount(v, sep); };
    const auto grouped = [sep](const estimate::Extended &v) { return estimate::FormatAmount(v, sep, estimate::kDigitGroup); };

    JsonWriter w;
    w.beginObject().key("result");
    results(w, ledger.Result, amount);
    w.key("months").value(ledger.Rules.PayoutMonths);
    w.key("opening").value(amount(ledger.OpeningBalance));
    w.key("first_salary").value(ledger.Rows.empty() ? std::string() : amount(ledger.Rows.front().Salary));
    w.key("ledger").beginArray();
    for (const estimate::LedgerRowText &row : estimate::FormatLedger(ledger, sep, estimate::kDigitGroup)) {
        w.beginArray();
        for (const std::string &cell : row)
            w.value(cell);
        w.endArray();
    }
    w.endArray().key("plot").beginArray();
    for (const estimate::LedgerRow &row : ledger.Rows)
        web::Point(w, row.Year, row.SumPayment, row.Liability);
    w.endArray().key("real");
    results(w, ledger.RealResult, amount);
    w.key("real_ledger").beginArray();
    for (const estimate::LedgerRow &row : ledger.Rows) {
        w.beginArray().value(std::to_string(row.Year)).value(std::to_string(row.Age)).value(amount(row.PriceLevel));
        w.value(grouped(row.RealSumPayment)).value(grouped(row.RealLiability)).endArray();
    }
    w.endArray().key("real_plot").beginArray();
    for (const estimate::LedgerRow &row : ledger.Rows)
        web::Point(w, row.Year, row.RealSumPayment, row.RealLiability);
    w.endArray();
    w.key("rules_in_force").beginObject();
    w.key("liability").value(amount(payout.Savings)).key("pension").value(amount(payout.Pension));
    w.key("months").value(ledger.InForce.PayoutMonths.value).key("paid_at_once").value(payout.PaidAtOnce);
    w.endObject();
    w.key("payout").beginObject();
    w.key("savings").value(amount(payout.Savings)).key("pension").value(amount(payout.Pension));
    w.key("paid_at_once").value(payout.PaidAtOnce).key("how").value(estimate::PayoutFormCaption(payout.PaidAtOnce));
    w.key("real_savings").value(amount(payout.RealSavings)).key("real_pension").value(amount(payout.RealPension));
    w.endObject();
    w.key("texts").beginObject().key("nominal");
    moneyTexts(w, in, estimate::Money::Nominal, sep);
    w.key("today");
    moneyTexts(w, in, estimate::Money::Today, sep);
    fixedTexts(w, ledger, sep);
    w.endObject();
    w.key("file_name").value(estimate::CalculationName(in));
    shownAmounts(w, ledger, sep);
    w.endObject();
    return web::Hand(w.take());
}

// The part of pe_calculate's JSON that the page shows first, for the same
// inputs: {"shown": {...}, "payout": {"paid_at_once", "how"},
// "texts": {"nominal": {"inputs", "money"}, "today": {"money"}, "titles", "scale_words"}}.
// One pass and a dozen amounts, where pe_calculate also words the working in
// both moneys; the page asks for that once these are painted.
const char *pe_results(int born, int isMale, int made, int salary, int indexation, int yield, int year, int inflation,
                       std::uint32_t separator, double savingsKopecks, double monthlySalary)
{
    const estimate::EstimateInputs in = web::InputsOf(born, isMale, made, salary, indexation, yield, year, inflation,
                                                      savingsKopecks, monthlySalary);
    const auto sep = web::SeparatorOf(separator);
    estimate::ShownCalculation c;
    c.ledger = estimate::ComputeLedger(in);
    c.rows = estimate::ShowLedger(c.ledger);  // whether any year is projected
    const estimate::Payout &payout = c.ledger.Payout;
    JsonWriter w;
    w.beginObject();
    shownAmounts(w, c.ledger, sep);
    w.key("payout").beginObject();
    w.key("paid_at_once").value(payout.PaidAtOnce).key("how").value(estimate::PayoutFormCaption(payout.PaidAtOnce));
    w.endObject();
    w.key("texts").beginObject();
    w.key("nominal").beginObject().key("inputs").value(estimate::InputsLine(c));
    w.key("money").value(estimate::MoneyCaption(estimate::Money::Nominal, in.CurrentYear)).endObject();
    w.key("today").beginObject().key("money").value(estimate::MoneyCaption(estimate::Money::Today, in.CurrentYear)).endObject();
    fixedTexts(w, c.ledger, sep);
    w.endObject().endObject();
    return web::Hand(w.take());
}

}  // extern "C"
