// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/pdstexts.h"

#include "estimate/amount.h"

#include <string_view>

namespace estimate {

namespace {

// The comparison: what the estimate itself does, with a source where it
// leans on a fact.
constexpr std::string_view kSameSum =
    "<li>При одной доходности варианты 1 и 4 дают одну и ту же сумму: сам перевод меняет не сумму, а то, "
    "как и когда её можно получить (формы и сроки выплат), и гарантию. Сумму меняют доходность фонда, свои взносы "
    "и софинансирование.</li>";
constexpr std::string_view kCofinancingTiming =
    "<li>Софинансирование на деле приходит на следующий год после взносов; в расчёте оно учтено в том же году, когда "
    "уплачены взносы. <i>Источник: finance.rambler.ru (29.08.2025).</i></li>";
constexpr std::string_view kIllustration =
    "<li>Пенсия в таблице — итог ÷ {{months}} месяцев (срок выплаты накопительной пенсии в {{months_year}} году), "
    "только для примера: размер пожизненной выплаты из ПДС устанавливает фонд. <i>Источник: {{months_source}}.</i></li>";
constexpr std::string_view kKeptAtOnce =
    "<li>Если оставить накопления без ПДС (вариант 1), ежемесячной пенсии из них не будет: пенсия не больше порога, "
    "и накопления выплатят сразу, одной суммой; «Пенсия в месяц» этого варианта — только для сравнения.</li>";
constexpr std::string_view kFirstPayout =
    "<li>Выплаты из ПДС при вступлении в {{year}} году возможны с {{first_payout_year}} года.</li>";

// The programme, as the sources state it.
constexpr std::string_view kRules =
    "<li>Перевод необратим: накопления уплачиваются в ПДС одним взносом участника, и накопительная пенсия из них "
    "больше не формируется. Накопления переходят на следующий год; если они в СФР или другом фонде, их сначала "
    "переводят в НПФ, который ведёт ПДС. Если накопления пробыли в прежнем фонде меньше 5 лет, перевод может "
    "лишить их инвестиционного дохода. <i>Источники: Федеральный закон от 25.12.2023 № 632-ФЗ; vtbnpf.ru; 76.ru "
    "(26.11.2025); vc.ru (2025).</i></li>"
    "<li>Гарантия: если фонд прекратит работу до начала выплат, переведённые накопления и софинансирование с "
    "доходом гарантированы полностью, свои взносы с доходом — до {{own_guarantee}}. "
    "<i>Источники: {{guarantee_source}}.</i></li>"
    "<li>Выплаты: единовременно, срочные (ежемесячно, не меньше 5 лет) или пожизненные ежемесячные. "
    "<i>Источники: vtbnpf.ru; sravni.ru.</i></li>"
    "<li>Начать выплаты можно через {{years_to_payout}} лет участия или с {{woman_age}} лет (женщины) и "
    "{{man_age}} лет (мужчины), что наступит раньше; в особых жизненных ситуациях — раньше. "
    "<i>Источники: {{payout_start_source}}.</i></li>"
    "<li>Софинансирование: до {{cofinancing_cap}} в год в течение {{cofinancing_years}} лет после вступления и "
    "первого своего взноса, если своих взносов за год не меньше {{cofinancing_floor}}. При среднем доходе до "
    "{{band_1}} в месяц — 1\u00A0₽ на {{ratio_1}} своих взносов, до {{band_2}} — 1\u00A0₽ на {{ratio_2}}, "
    "выше — 1\u00A0₽ на {{ratio_above}}. Переведённые накопления своими взносами не считаются. "
    "<i>Источники: {{cofinancing_source}}.</i></li>"
    "<li>Социальный налоговый вычет — со своих взносов до {{deduction_limit}} в год: при ставке 13\u00A0% это до "
    "{{refund_13}} в год, при 15\u00A0% — до {{refund_15}}. <i>Источники: {{deduction_source}}.</i></li>"
    "<li>Цифры программы — {{pds_year}} года.{{pds_year_sentence}}</li>";

// A figure is never broken between lines: Qt's layout breaks at U+202F.
std::string nobreak(const std::string &text) { return NoBreakHtml(text); }

std::string roubles(std::int64_t value)
{
    return nobreak(GroupDigits(std::to_string(value), kDigitGroup) + std::string(kRoubleSign));
}

// 2 800 000 -> "2,8 млн ₽".
std::string millions(std::int64_t value, DecimalSeparator separator)
{
    std::string text = std::to_string(value / 1000000);
    if (const std::int64_t tenths = value / 100000 % 10)
        text += std::string(separator.utf8()) + std::to_string(tenths);
    return nobreak(text + "\u00A0млн" + std::string(kRoubleSign));
}

}  // namespace

std::string_view PdsLead()
{
    return "Программа долгосрочных сбережений (ПДС): накопления можно перевести в негосударственный фонд, который "
           "ведёт ПДС, и платить туда свои взносы; государство добавляет софинансирование. Четыре варианта рядом, с "
           "вашими числами; накопления и доходность фонда — из расчёта выше.";
}

std::string PdsTableHeading(const PdsComparison &c, Money money)
{
    return "К " + std::to_string(c.RetirementYear) + " году (год выхода на пенсию), " +
           MoneyCaption(money, c.CalculationYear);
}

std::string PdsChartHeading(const PdsComparison &c, Money money)
{
    return "Накопления и счёт ПДС на конец каждого года, " + MoneyCaption(money, c.CalculationYear);
}

// The way's number never on a line of its own.
std::string_view PdsKeptAtOnceNote()
{
    return "Пенсии в месяц по этому варианту не будет: она не больше порога, и накопления выплатят сразу, одной суммой.";
}
std::string_view PdsKeptLineName() { return "Накопления, если их оставить (вариант\u00A01)"; }
std::string PdsAccountLineName(std::size_t way)
{
    return "Счёт ПДС при вашем выборе (вариант\u00A0" + std::to_string(way) + ")";
}

std::string PdsIncomeHint(const PdsRules &rules)
{
    const CofinancingBands &b = rules.Bands;
    const auto r = [](std::int64_t v) {
        return GroupDigits(std::to_string(v), kDigitGroup) + std::string(kRoubleSign);
    };
    return "От него зависит софинансирование: до " + r(b.bands[0].incomeUpTo) + " — 1\u00A0₽ на " +
           r(b.bands[0].ownPerRouble) + " взносов, до " + r(b.bands[1].incomeUpTo) + " — 1\u00A0₽ на " +
           r(b.bands[1].ownPerRouble) + ", выше — 1\u00A0₽ на " + r(b.ownPerRoubleAbove) + ", не больше " +
           r(rules.CofinancingCap) + " в год в течение " + std::to_string(rules.CofinancingYears) +
           "\u00A0лет, если своих взносов за год не меньше " + r(rules.CofinancingMinimumOwn) + ".";
}

std::string PdsReachedSentence(const PdsComparison &c)
{
    return "Год выхода на пенсию (" + std::to_string(c.RetirementYear) + ") уже наступил: сравнивать нечего.";
}

std::string PdsFactsHtml(const PdsComparison &c, DecimalSeparator separator)
{
    const PdsRules &rules = c.Rules;
    const RulesInForce &in = c.InForce;
    const auto source = [](std::string_view text) { return HtmlEscaped(text); };
    std::string yearSentence = RulesYearSentence(in);
    if (in.PdsCofinancingCap.earliest)
        yearSentence = " Более ранних в расчёте нет.";
    else if (!yearSentence.empty())
        yearSentence = " " + yearSentence;
    const TemplateFigures figures{
        {"months", std::to_string(rules.PayoutMonths)},
        {"months_year", std::to_string(in.PayoutMonths.year)},
        {"months_source", source(in.PayoutMonths.source)},
        {"year", std::to_string(c.CalculationYear)},
        {"first_payout_year", std::to_string(c.FirstPayoutYear)},
        {"own_guarantee", millions(rules.OwnContributionsGuarantee, separator)},
        {"guarantee_source", source(in.PdsOwnGuarantee.source)},
        {"years_to_payout", std::to_string(rules.YearsToPayout)},
        {"payout_start_source", source(in.PdsYearsToPayout.source)},
        {"woman_age", std::to_string(RetirementAge(false))},
        {"man_age", std::to_string(RetirementAge(true))},
        {"cofinancing_cap", roubles(rules.CofinancingCap)},
        {"cofinancing_years", std::to_string(rules.CofinancingYears)},
        {"cofinancing_floor", roubles(rules.CofinancingMinimumOwn)},
        {"band_1", roubles(rules.Bands.bands[0].incomeUpTo)},
        {"ratio_1", roubles(rules.Bands.bands[0].ownPerRouble)},
        {"band_2", roubles(rules.Bands.bands[1].incomeUpTo)},
        {"ratio_2", roubles(rules.Bands.bands[1].ownPerRouble)},
        {"ratio_above", roubles(rules.Bands.ownPerRoubleAbove)},
        {"cofinancing_source", source(in.PdsCofinancingBands.source)},
        {"deduction_limit", roubles(rules.DeductionLimit)},
        {"refund_13", roubles(rules.DeductionLimit * 13 / 100)},
        {"refund_15", roubles(rules.DeductionLimit * 15 / 100)},
        {"deduction_source", source(in.PdsDeductionLimit.source)},
        {"pds_year", std::to_string(in.PdsCofinancingCap.year)},
        {"pds_year_sentence", HtmlEscaped(yearSentence)},
    };
    std::string html = "<ul>";
    if (c.Years > 0)
        for (std::string_view item : {kSameSum, kCofinancingTiming, kIllustration, c.KeptPaidAtOnce ? kKeptAtOnce : "", kFirstPayout})
            html += FillTemplate(item, figures);
    html += FillTemplate(kRules, figures);
    return html + "</ul>";
}

}  // namespace estimate
