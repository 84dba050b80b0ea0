// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Keep the savings or move them into ПДС: the four ways compared, the words
// beside them and the balances year by year.
#include "web/api.h"

#include "estimate/amount.h"
#include "estimate/pds.h"
#include "estimate/pdstexts.h"
#include "estimate/texts.h"

#include <algorithm>
#include <vector>

extern "C" {

// Keep the savings or move them into ПДС, as JSON:
//   {"years": n, "retirement_year": P, "first_payout_year": Y, "columns": [
//      {"caption": text, "moved": bool, "contributes": bool, "nominal": {amounts}, "real": {amounts}},
//      ... one for each way, in kPdsChoices' order],
//    "rows": [[key, caption, part], ...] (the amounts in the order shown), "facts": HTML (the words
//    beside the comparison, with their sources), "kept_paid_at_once": bool (the first way forms no
//    monthly pension: its savings are paid at once), "kept_at_once_note" (what its card says then, or
//    ""), "lead", "income_hint", "heading" (over the table, in each year's roubles) and "reached" (""
//    unless nothing is projected): plain text; "chosen": index,
//    "chart_heading", "real_chart_heading": over the chart in each money; "lines": [its two lines' names],
//    "balances": [[year, K, B], ...] (approximate, for a chart), "real_balances": the same in today's money}
// with amounts {key: text} for each of kPdsAmounts, grouped by a narrow
// no-break space. The inputs as pe_calculate's, then the programme's.
const char *pe_pds(int born, int isMale, int made, int yield, int year, int inflation, std::uint32_t separator,
                   double savingsKopecks, double monthlyContribution, double income, int taxRate, int move)
{
    const estimate::EstimateInputs in = web::InputsOf(born, isMale, made, estimate::range::Salary.initial,
                                                      estimate::range::Indexation.initial * estimate::kTenthsPerPercent,
                                                      yield, year, inflation,
                                                      savingsKopecks, -1);
    const auto sep = web::SeparatorOf(separator);
    estimate::PdsInputs pds;
    pds.MonthlyContribution = static_cast<std::int64_t>(std::clamp(monthlyContribution, 0.0, 1e15));
    pds.Income = static_cast<std::int64_t>(std::clamp(income, 0.0, 1e15));
    pds.TaxRate = taxRate;
    pds.Move = move != 0;
    const estimate::PdsComparison c = estimate::ComparePds(in, pds);

    estimate::JsonWriter w;
    const auto amounts = [&w, sep](const estimate::PdsAmounts &a) {
        w.beginObject();
        for (const estimate::PdsAmountDescription &row : estimate::kPdsAmounts)
            w.key(row.key).value(estimate::FormatAmount(a.*row.amount, sep, estimate::kDigitGroup));
        w.endObject();
    };
    w.beginObject();
    w.key("years").value(c.Years).key("retirement_year").value(c.RetirementYear);
    w.key("first_payout_year").value(c.FirstPayoutYear).key("columns").beginArray();
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < c.Columns.size(); ++i) {
        const estimate::PdsColumn &column = c.Columns[i];
        if (&column == &c.Chosen(pds))
            chosen = i;
        w.beginObject().key("caption").value(column.choice.caption);
        w.key("moved").value(column.choice.moved).key("contributes").value(column.choice.contributes);
        w.key("nominal");
        amounts(column.Nominal);
        w.key("real");
        amounts(column.Real);
        w.endObject();
    }
    w.endArray().key("rows").beginArray();
    for (const estimate::PdsAmountDescription &row : estimate::kPdsAmounts)
        w.beginArray().value(row.key).value(estimate::PdsAmountCaption(row, c.Rules)).value(row.part).endArray();
    w.endArray();
    w.key("facts").value(estimate::PdsFactsHtml(c, sep));
    w.key("kept_paid_at_once").value(c.KeptPaidAtOnce);
    w.key("kept_at_once_note").value(c.KeptPaidAtOnce ? estimate::PdsKeptAtOnceNote() : std::string_view());
    w.key("lead").value(estimate::PdsLead());
    w.key("income_hint").value(estimate::PdsIncomeHint(c.Rules));
    w.key("heading").value(estimate::PdsTableHeading(c, estimate::Money::Nominal));
    w.key("reached").value(c.Years > 0 ? std::string() : estimate::PdsReachedSentence(c));
    w.key("chart_heading").value(estimate::PdsChartHeading(c, estimate::Money::Nominal));
    w.key("real_chart_heading").value(estimate::PdsChartHeading(c, estimate::Money::Today));
    w.key("chosen").value(static_cast<std::int64_t>(chosen));
    w.key("lines").beginArray().value(estimate::PdsKeptLineName()).value(estimate::PdsAccountLineName(chosen + 1)).endArray();
    const std::vector<estimate::PdsYear> balances = estimate::PdsBalances(in, pds);
    for (const bool real : {false, true}) {
        w.key(real ? "real_balances" : "balances").beginArray();
        for (const estimate::PdsYear &y : balances)
            web::Point(w, y.Year, real ? y.RealKept : y.Kept, real ? y.RealAccount : y.Account);
        w.endArray();
    }
    w.endObject();
    return web::Hand(w.take());
}

}  // extern "C"
