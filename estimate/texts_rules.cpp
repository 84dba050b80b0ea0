// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The words on the rules: the answer under the rules in force, the year whose
// figures it uses, the one-payment threshold, and the note with its sources.
// Every figure comes from the rules table.

#include "estimate/estimate.h"
#include "estimate/note_template.h"
#include "estimate/texts.h"
#include "estimate/texts_common.h"

#include <set>

namespace estimate {

namespace {

namespace tpl {

// RulesInForceCaption cuts this title at its first space and puts a lower-case "по" in front of
// the rest. The template must therefore keep "По" as its first word, followed by an ordinary space
// and not a no-break one.
constexpr std::string_view kTitle = "По правилам {{year}} года";
constexpr std::string_view kNotYetKnown =
    "Значения на {{calculation_year}} год ещё не известны; использованы значения {{year}} года.";
constexpr std::string_view kBeforeTable =
    "Правил ранее {{year}} года в расчёте нет; использованы значения {{year}} года.";

// The three savings phrases start in lower case because they run on from the bold title, and have
// no full stop because the price caption and kPension still follow them.
constexpr std::string_view kSavingsGrowOnly = "новых взносов нет, уже внесённое растёт на {{yield}} в год до "
                                              "{{retirement_year}} года: накопления {{savings_money}}";
constexpr std::string_view kSavingsWithContributions =
    "взносы ещё поступают, как в расчёте выше: накопления к {{retirement_year}} году {{savings_money}}";
constexpr std::string_view kSavingsNone = "накопления — уже внесённые {{savings_money}}";
constexpr std::string_view kPension = ", пенсия — {{savings}} ÷ {{months}} = {{pension_money}} в месяц.";
constexpr std::string_view kPeriodUnknown =
    " {{months}} месяцев — период выплаты {{months_year}} года; период для года вашего выхода на пенсию ещё не "
    "известен.";

// This text is filled as plain text and escaped as a whole later, in RulesInForceHtml. Hence the
// no-break space is written as a character here and not as an entity: an entity's ampersand would
// be escaped and shown to the reader.
constexpr std::string_view kThreshold =
    "Накопления выплачивают сразу, одной суммой, если пенсия не больше порога — {{share}}\u00A0% прожиточного "
    "минимума пенсионера, {{threshold_base}} в месяц в {{threshold_year}} году; считаем, что порог растёт вместе с "
    "ценами, на {{inflation}} в год, и в {{retirement_year}} году это {{threshold}} ({{real_threshold}} в ценах "
    "{{year}} года).";
constexpr std::string_view kAtOnce = "Такая пенсия не больше порога: накопления выплатили бы сразу, одной суммой.";
constexpr std::string_view kMonthly = "Такая пенсия больше порога: её платили бы ежемесячно, пожизненно.";

constexpr std::string_view kNoteTitle = "О правилах расчёта ({{checked}})";
constexpr std::string_view kContinuedWhy =
    "Это не то, что вы получите: для накопительной пенсии зарплата и её индексация роли не играют, потому что с "
    "{{moratorium_year}} года новые взносы на неё не формируются (мораторий), растёт только то, что уже накоплено. "
    "Ниже — расчёт этой программы, как если бы взносы шли до выхода на пенсию.";

// Unlike the sentences above, this is ready HTML with its own tags and entities. It goes into the
// note as it stands and must not pass through HtmlEscaped.
constexpr std::string_view kInflation =
    "<p><b>Инфляция</b> для сумм в ценах года расчёта по умолчанию {{inflation_default}}&nbsp;% в год — цель "
    "Банка России по инфляции, действующая с 2017 года; это цель, а не прогноз. Суммы в ценах года расчёта — суммы "
    "каждого года, разделённые на рост цен с года расчёта. <i>Источник: cbr.ru, раздел «Денежно-кредитная "
    "политика» (цель по инфляции).</i></p>";

}  // namespace tpl

std::string yearText(std::int64_t year) { return std::to_string(year); }

// With kopecks false the fraction is dropped only when it is zero, so no money is hidden: 1500
// roubles read "1 500 ₽", but 1500 roubles 50 kopecks keep their ",50".
std::string roublesText(Kopecks k, DecimalSeparator separator, bool kopecks)
{
    std::string text = grouped(k, separator);
    // The cut takes off two digits and the separator, whose length is asked for in bytes because
    // it is UTF-8 text and need not be a single byte.
    if (!kopecks && k.Cents == 0)
        text.resize(text.size() - 2 - separator.utf8().size());
    return text + std::string(kRoubleSign);
}

// Splits a count of kopecks into roubles and the rest: 1234567 becomes 12345 roubles and 67
// kopecks. The remainder is below 100 in size, so the narrowing cast loses nothing.
Kopecks kopecksOf(std::int64_t kopecks) { return {kopecks / 100, static_cast<std::int32_t>(kopecks % 100)}; }

// "228 месяцев действовали до 2015 года, 234 — в 2016 году, ..., 264 — в
// 2021–2024 годах": the rows that give a period, runs of one value together.
std::string payoutHistory(const RulesTable &table)
{
    // Both ends are inclusive, so a value given for a single year has from equal to to.
    struct Run {
        std::int32_t from, to, months;
    };
    std::vector<Run> runs;
    for (const RulesRow &row : table.rows) {
        if (!row.payoutMonths.given)
            continue;
        // A run grows only if the value is the same and the year is the very next one. With 264
        // given for 2021, 2022, 2023 and 2024 the result is one run, 2021–2024; a year without a
        // given value in between would split it in two. This relies on the table's rows going up
        // by year.
        if (!runs.empty() && runs.back().months == row.payoutMonths.value && runs.back().to + 1 == row.year)
            runs.back().to = row.year;
        else
            runs.push_back({row.year, row.year, row.payoutMonths.value});
    }
    std::string text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run &r = runs[i];
        const std::string months = std::to_string(r.months);
        // The wording takes the last year before the second run: a first run of 2015 alone
        // followed by one from 2016 gives "до 2015 года". With no second run there is no such year
        // to name, so a lone run takes the general form below.
        if (i == 0 && runs.size() > 1 && r.from == r.to) {
            // The first row stands for every year before the next one's.
            text += months + " месяцев действовали до " + yearText(runs[1].from - 1) + " года";
            continue;
        }
        // The word "месяцев" is written with the first value only; later values follow as ", 234 —
        // в 2016 году". The first run gets no comma, so the text can be put straight into a
        // sentence.
        text += i == 0 ? months + " месяцев — " : ", " + months + " — ";
        text += r.from == r.to ? "в " + yearText(r.from) + " году"
                               : "в " + yearText(r.from) + "–" + yearText(r.to) + " годах";
    }
    return text;
}

// The sources of one value, each once, in the table's order.
template <typename T>
std::string sourcesOf(const RulesTable &table, Given<T> RulesRow::*member)
{
    std::string text;
    // The set holds views, not copies, which is enough because the table outlives the call. It
    // only answers whether a source was seen; the order of the text comes from the walk over the
    // rows, not from the set's sorting.
    std::set<std::string_view> seen;
    for (const RulesRow &row : table.rows) {
        const Given<T> &v = row.*member;
        // The given test must stand before the insert: a row without a value would otherwise mark
        // its source as seen and keep it out of the text when a later row does give a value from
        // it.
        if (v.given && seen.insert(v.source).second)
            text += (text.empty() ? "" : "; ") + std::string(v.source);
    }
    return text;
}

}  // namespace

std::string RulesInForceTitle(const RulesInForce &inForce)
{
    return fill(tpl::kTitle, {{"year", yearText(inForce.Year)}});
}

std::string RulesInForceCaption(ResultInForce result, const RulesInForce &inForce)
{
    // The title after its first word, whose capital would be wrong here.
    const std::string title = RulesInForceTitle(inForce);
    // substr starts at the space itself, so none is added after "по": "По правилам 2026 года"
    // turns into the result's name followed by " по правилам 2026 года".
    return std::string(Describe(result).name) + " по" + title.substr(title.find(' '));
}

std::string RulesYearSentence(const RulesInForce &inForce)
{
    const TemplateFigures f{{"calculation_year", yearText(inForce.CalculationYear)}, {"year", yearText(inForce.Year)}};
    // When the calculation year is covered by the table there is nothing to explain and the result
    // is empty. RulesInForceHtml tests for that before adding a space and the sentence.
    switch (inForce.Coverage) {
    case RulesCoverage::NotYetKnown: return fill(tpl::kNotYetKnown, f);
    case RulesCoverage::BeforeTable: return fill(tpl::kBeforeTable, f);
    case RulesCoverage::Known: break;
    }
    return {};
}

std::string ThresholdSentence(const ShownCalculation &c, DecimalSeparator separator)
{
    return ThresholdSentence(c.ledger.Inputs, c.inForce(), c.ledger.Payout, separator);
}

// The overload above takes these parts out of a finished calculation; this one needs only the
// inputs, the rules and the payout, so the sentence can be made without a ShownCalculation. The
// verdict at its end follows payout.PaidAtOnce and does not compare the amounts again.
std::string ThresholdSentence(const EstimateInputs &in, const RulesInForce &r, const Payout &payout,
                              DecimalSeparator separator)
{
    const TemplateFigures f{
        {"share", std::to_string(r.LumpSumSharePercent.value)},
        {"threshold_base", roublesText(kopecksOf(r.ThresholdKopecks()), separator, true)},
        {"threshold_year", yearText(r.ThresholdYear())},
        {"inflation", rateText(InflationTenths(in), separator)},
        {"retirement_year", yearText(RetirementYear(in))},
        {"threshold", MoneyText(Shown(payout.Threshold), separator)},
        {"real_threshold", MoneyText(Shown(payout.RealThreshold), separator)},
        {"year", yearText(in.CurrentYear)},
    };
    return fill(tpl::kThreshold, f) + " " + std::string(payout.PaidAtOnce ? tpl::kAtOnce : tpl::kMonthly);
}

std::string RulesInForceHtml(const ShownCalculation &c, DecimalSeparator separator)
{
    const ShownCalculation::Results &r = c.resultsInForce(c.money);
    const RulesInForce &rules = c.inForce();
    const EstimateInputs &in = c.ledger.Inputs;
    // The amounts are wrapped by nobreak here, so they are HTML already. Phrases filled from these
    // figures are added without escaping, while the title, the year's sentence and the threshold
    // are plain text and are escaped first.
    const TemplateFigures f{
        {"yield", rateText(YieldTenths(in), separator)},
        {"retirement_year", yearText(RetirementYear(in))},
        {"savings_money", nobreak(MoneyText(r.liability, separator))},
        {"savings", nobreak(GroupedText(r.liability, separator))},
        {"months", std::to_string(rules.PayoutMonths.value)},
        {"months_year", yearText(rules.PayoutMonths.year)},
        {"pension_money", nobreak(MoneyText(r.pension, separator))},
    };
    // The title runs into its sentence; whose figures are used follows it.
    std::string text = "<p><b>" + HtmlEscaped(RulesInForceTitle(rules)) + "</b> ";
    // The test for nothing projected comes first, because without years ahead neither growth nor
    // contributions can be spoken of, whatever the rules say about new contributions.
    text += fill(c.nothingProjected()              ? tpl::kSavingsNone
                 : rules.NewContributions.value ? tpl::kSavingsWithContributions
                                                 : tpl::kSavingsGrowOnly,
                 f);
    // The caption has to go in between the savings phrase and kPension, which begins with a comma:
    // "накопления X (в ценах 2026 года), пенсия — …".
    if (c.money == Money::Today)
        text += " (" + MoneyCaption(c.money, in.CurrentYear) + ")";
    text += fill(tpl::kPension, f);
    if (const std::string sentence = RulesYearSentence(rules); !sentence.empty())
        text += " " + HtmlEscaped(sentence);
    // The comparison is strict: someone retiring in the very year the payout period is given for
    // has a known period and needs no reservation.
    if (RetirementYear(in) > rules.PayoutMonths.year)
        text += fill(tpl::kPeriodUnknown, f);
    // The threshold's amounts kept on one line each.
    std::string threshold = HtmlEscaped(ThresholdSentence(c, separator));
    // Escaping comes before this loop, since the other order would turn nobreak's markup into
    // visible text. Each amount is searched for as MoneyText writes it, so it must be formatted
    // here exactly as in ThresholdSentence; an amount that is not found stays as plain text.
    for (const ShownFigure *figure : {&c.threshold, &c.realThreshold}) {
        const std::string money = MoneyText(*figure, separator);
        if (const std::size_t at = threshold.find(money); at != std::string::npos)
            threshold.replace(at, money.size(), nobreak(money));
    }
    return text + " " + threshold + "</p>";
}

std::string ContinuedWhySentence(const RulesTable &table)
{
    // The year named is the one recorded with the newest rules' value for new contributions, so an
    // update of the table changes the sentence without touching the text.
    const RulesInForce newest = RulesFor(NewestRulesYear(table), table);
    return fill(tpl::kContinuedWhy, {{"moratorium_year", yearText(newest.NewContributions.year)}});
}

std::string NoteTitle(const RulesTable &table) { return fill(tpl::kNoteTitle, {{"checked", std::string(table.checked)}}); }

TemplateFigures NoteFigures(DecimalSeparator separator, const RulesTable &table)
{
    // Amounts leave here as HTML kept on one line; the second argument says whether zero kopecks
    // are written out.
    const auto money = [separator](Kopecks k, bool kopecks) { return nobreak(roublesText(k, separator, kopecks)); };
    const std::int64_t lastLowYear = kFirstYearOfHigherRate - 1;
    const RulesInForce newest = RulesFor(NewestRulesYear(table), table);
    // The months in force in the minimum's own year, for the largest savings paid at once.
    const RulesInForce atMinimum = RulesFor(newest.ThresholdYear(), table);
    // The monthly threshold stays in whole kopecks so that the limit is an exact integer product:
    // 150012 kopecks over 264 months give 39603168, that is 396 031,68 roubles. At 150000 the
    // product ends in two zeros and the limit is shown as 396 000 without kopecks.
    const std::int64_t threshold = newest.ThresholdKopecks();
    // Savings / months at most the threshold: savings at most threshold × months, in kopecks.
    const std::int64_t limitKopecks = threshold * atMinimum.PayoutMonths.value;
    // Sources are plain text from the table and are escaped, as the note is HTML. The "unknown"
    // years are the newest given year plus one. Note that months is the constant kPayoutMonths,
    // while months_in_force is the table's value for the subsistence minimum's year; the two may
    // differ.
    return {
        {"checked", std::string(table.checked)},
        {"rate_low", std::to_string(ContributionRatePercent(lastLowYear))},
        {"rate_high", std::to_string(ContributionRatePercent(kFirstYearOfHigherRate))},
        {"last_year_low", std::to_string(lastLowYear)},
        {"first_year_high", std::to_string(kFirstYearOfHigherRate)},
        {"first_birth_year", std::to_string(kFirstBirthYearWithSalary)},
        {"last_birth_year_without", std::to_string(kFirstBirthYearWithSalary - 1)},
        {"earliest_birth_year_man", std::to_string(EarliestBirthYear(true))},
        {"earliest_birth_year_woman", std::to_string(EarliestBirthYear(false))},
        {"moratorium_year", yearText(newest.NewContributions.year)},
        {"moratorium_sources", HtmlEscaped(std::string(newest.NewContributions.source))},
        {"months", std::to_string(kPayoutMonths)},
        {"payout_history", payoutHistory(table)},
        {"payout_sources", HtmlEscaped(sourcesOf(table, &RulesRow::payoutMonths))},
        {"payout_unknown_year", yearText(newest.PayoutMonths.year + 1)},
        {"months_in_force", std::to_string(atMinimum.PayoutMonths.value)},
        {"age_man", std::to_string(RetirementAge(true))},
        {"age_woman", std::to_string(RetirementAge(false))},
        {"lump_sum_share", std::to_string(newest.LumpSumSharePercent.value)},
        {"share_source", HtmlEscaped(std::string(newest.LumpSumSharePercent.source))},
        {"minimum_year", yearText(newest.SubsistenceMinimum.year)},
        {"minimum_unknown_year", yearText(newest.SubsistenceMinimum.year + 1)},
        {"subsistence_minimum", money(kopecksOf(newest.SubsistenceMinimum.value * kKopecksPerRouble), false)},
        {"threshold", money(kopecksOf(threshold), true)},
        {"savings_limit", money(kopecksOf(limitKopecks), limitKopecks % 100 != 0)},
        {"minimum_source", HtmlEscaped(std::string(newest.SubsistenceMinimum.source))},
    };
}

std::string_view NoteTemplate() { return kNoteTemplate; }

std::string InflationHtml()
{
    // The percentage is read from the input's own initial value, so the note cannot name another
    // default than range::Inflation holds.
    return fill(tpl::kInflation, {{"inflation_default", std::to_string(range::Inflation.initial)}});
}

std::string NoteHtml(DecimalSeparator separator, const RulesTable &table)
{
    // The inflation paragraph is appended after the filling, because it has its own placeholder,
    // which NoteFigures does not supply.
    return FillTemplate(kNoteTemplate, NoteFigures(separator, table)) + InflationHtml();
}

}  // namespace estimate
