// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/texts.h"

#include "estimate/estimate.h"
#include "estimate/handcalc.h"
#include "estimate/note_template.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace estimate {

namespace {

// The templates. A {{name}} is a figure of WorkingFigures, NoteFigures or the
// function that fills it.
namespace tpl {

constexpr std::string_view kInputsPerson = "{{who}} {{born}} года рождения; уже внесено {{made}}";
constexpr std::string_view kInputsSalary = "; зарплата {{salary}} в месяц, индексация {{indexation}} в год";
constexpr std::string_view kInputsRates = "; доходность фонда {{yield}} в год; инфляция {{inflation}} в год";
constexpr std::string_view kInputsPeriod = ". Расчёт с {{year}} года до выхода на пенсию в {{retirement_year}} году.";
constexpr std::string_view kInputsPeriodNone =
    ". Расчёт от {{year}} года; пенсионный возраст наступил в {{retirement_year}} году.";

constexpr std::string_view kRoundingNominal =
    "Правило округления: зарплата, сумма взносов и обязательства — точные значения расчёта, округлённые до "
    "копейки (итоги последней строки те же, что в главном окне), а взнос и доход фонда — разности этих "
    "округлённых итогов, поэтому каждая строка сходится при сложении копейка в копейку, а произведение "
    "показанной зарплаты на ставку или обязательств на доходность может отличаться от показанного взноса или "
    "дохода на копейку-две (у сумм от 10¹⁶ ₽, показанных 18 значащими цифрами, — и больше).";
constexpr std::string_view kRoundingToday =
    "Правило округления: сумма взносов и обязательства в ценах {{year}} года — точные значения расчёта, делённые на "
    "уровень цен своего года и округлённые до копейки (итоги последней строки — итоги в ценах {{year}} года); "
    "взносы и доход фонда в этих ценах не показаны, и разности соседних строк не обязаны складываться в "
    "показанные суммы.";

constexpr std::string_view kChartDescription =
    "С {{first_year}} по {{last_year}} год сумма взносов {{sum_change}}, обязательства — до {{liability_money}}.";
constexpr std::string_view kChartSumGrows = "растёт с {{opening_money}} до {{sum_payment_money}}";
// In today's money, where prices outgrow the contributions.
constexpr std::string_view kChartSumFalls = "снижается с {{opening_money}} до {{sum_payment_money}}";
// No contributions, in nominal money.
constexpr std::string_view kChartSumStays = "остаётся {{sum_payment_money}}";

constexpr std::string_view kNothingProjected =
    "Пенсионный возраст наступил в {{retirement_year}} году, поэтому по годам рассчитывать нечего: сумма "
    "взносов и обязательства равны уже внесённому, {{opening_money}}.";

// The working.
constexpr std::string_view kPension = "<b>Пенсия</b> = обязательства ÷ {{months}} месяцев = {{liability}} ÷ {{months}} = {{pension}}.";
constexpr std::string_view kPensionByHand =
    " По показанным обязательствам вышло бы {{pension_by_hand}}: пенсия делится из точных обязательств, а не из "
    "округлённых.";
constexpr std::string_view kNothingProjectedNominal =
    "Пенсионный возраст наступает в {{retirement_year}} году, а расчёт ведётся от {{year}} года: лет для "
    "расчёта не осталось, поэтому сумма взносов и обязательства равны уже внесённому: {{made_product}}{{opening}}.";
constexpr std::string_view kContribution =
    "<b>Взнос за год</b> = зарплата за год × ставка ({{rate_low}} до {{first_year_high}} года, {{rate_high}} с "
    "{{first_year_high}} года). Зарплата первого года: {{salary_product}}{{first_salary}}; каждый "
    "следующий год она умножается на {{salary_growth}}. В {{last_year}} году: {{contribution_product}}.";
constexpr std::string_view kSumOfContributions = "<b>Сумма взносов</b> = уже внесено + взносы всех лет";
constexpr std::string_view kSumOfContributionsFigures = ": {{opening}} + {{contributions}} = {{sum_payment}}";
constexpr std::string_view kSumOfLastYear =
    ". За {{last_year}} год: {{sum_before}} + {{contribution}} {{equals}} {{last_sum_payment}}.";
constexpr std::string_view kLiabilityWithContribution =
    "<b>Обязательства на конец года</b> = обязательства на начало года × {{yield_growth}} + взнос года, то есть "
    "начало + доход фонда ({{yield}} от начала) + взнос. В {{last_year}} году: доход фонда {{income_product}}; "
    "{{liability_before}} + {{fund_income}} + {{contribution}} {{equals}} {{last_liability}}.";
constexpr std::string_view kNoContributions =
    "<b>Взносы</b> из зарплаты начисляются только родившимся в {{first_birth_year}} году и позже, поэтому сумма "
    "взносов остаётся равной уже внесённому: {{opening}}.";
constexpr std::string_view kLiabilityGrowthOnly =
    "<b>Обязательства на конец года</b> = обязательства на начало года × {{yield_growth}}, то есть начало + доход "
    "фонда ({{yield}} от начала). В {{last_year}} году: доход фонда {{income_product}}; {{liability_before}} + "
    "{{fund_income}} {{equals}} {{last_liability}}.";
constexpr std::string_view kProduct = "{{amount}} × {{rate}} = {{exact}}";
constexpr std::string_view kProductRounded = " ≈ {{rounded}}";
constexpr std::string_view kProductApproximate = "{{amount}} × {{rate}} ≈ {{shown}}";
constexpr std::string_view kAsInTable = ", как в таблице";
constexpr std::string_view kNotAsInTable =
    "; в таблице {{shown}} — {{what}}, на {{miss}} коп. {{direction}} из‑за округления";
constexpr std::string_view kContributionIs = "разность показанных сумм взносов {{last_sum_payment}} − {{sum_before}}";
constexpr std::string_view kIncomeIs = "разность показанных обязательств за вычетом взноса";

// The working in today's money.
constexpr std::string_view kPriceLevel =
    "<b>Уровень цен</b> d: в {{year}} году 1, каждый следующий год умножается на {{inflation_growth}} (инфляция "
    "{{inflation}} в год).";
constexpr std::string_view kTodayNothingProjected =
    "Лет для расчёта не осталось, поэтому делить не на что: суммы те же, что в рублях того года.";
constexpr std::string_view kTodayDivided =
    "<b>В ценах {{year}} года</b> = сумма того года ÷ d того года. В {{last_year}} году d ≈ {{price_level}}: сумма "
    "взносов {{nominal_sum_payment}} ÷ d = {{sum_payment}}; обязательства {{nominal_liability}} ÷ d = "
    "{{liability}}.";

// What a hand calculator finds.
constexpr std::string_view kCheck = "<b>Проверка на калькуляторе.</b> ";
constexpr std::string_view kCheckAllAdd = "Во всех {{rows}} строках сложение сходится копейка в копейку.";
constexpr std::string_view kCheckSomeAdd =
    "В {{addable}} строках из {{rows}} сложение сходится копейка в копейку; в остальных суммы показаны в "
    "экспоненциальной форме, без копеек, и сходятся лишь приближённо.";
constexpr std::string_view kCheckProductsMatch =
    " Произведения по показанным числам совпадают с таблицей во всех строках.";
constexpr std::string_view kCheckContributions =
    "зарплата × ставка даёт показанный взнос в {{matching}} строках из {{products}}";
constexpr std::string_view kCheckIncome =
    "обязательства на начало года × доходность дают показанный доход фонда в {{matching}} строках из {{products}}";
constexpr std::string_view kCheckProducts = " Произведения по показанным числам: {{parts}}. В остальных строках "
                                            "они расходятся с таблицей не больше чем на {{largest_miss}} коп. — из‑за "
                                            "округления, по правилу, написанному над таблицей.";

// The 2026 rules.
constexpr std::string_view kRules2026Savings = "новых взносов нет, уже внесённое растёт на {{yield}} в год до "
                                               "{{retirement_year}} года: накопления {{savings_money}}";
constexpr std::string_view kRules2026SavingsNone = "накопления — уже внесённые {{savings_money}}";
constexpr std::string_view kRules2026Pension =
    ", пенсия — {{savings}} ÷ {{months_2026}} = {{pension_money}} в месяц. {{months_2026}} месяцев — период выплаты "
    "2026 года; период для года вашего выхода на пенсию ещё не известен.";
constexpr std::string_view kRules2026AtOnce =
    " Такая пенсия не больше порога {{threshold}} в месяц: по правилам 2026 года накопления выплатили бы сразу, "
    "одной суммой.";

constexpr std::string_view kInflation =
    "<p><b>Инфляция</b> для сумм в ценах года расчёта по умолчанию {{inflation_default}}&nbsp;% в год — цель "
    "Банка России по инфляции, действующая с 2017 года; это цель, а не прогноз. Суммы в ценах года расчёта — суммы "
    "каждого года, разделённые на рост цен с года расчёта. <i>Источник: cbr.ru, раздел «Денежно-кредитная "
    "политика» (цель по инфляции).</i></p>";

}  // namespace tpl

constexpr std::string_view kNbsp = "\u00A0";

std::string fill(std::string_view text, const TemplateFigures &figures) { return FillTemplate(text, figures); }

std::string htmlEscaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A number or an amount that must not break across lines. Qt's HTML parser
// turns U+202F (the digit grouping) into an ordinary space, except where
// white space is kept as written.
std::string nobreak(std::string_view text)
{
    return "<span style=\"white-space:pre\">" + htmlEscaped(text) + "</span>";
}

std::string percent(long long value) { return std::to_string(value) + std::string(kNbsp) + "%"; }

std::string thousands(long long value)
{
    return std::to_string(value) + std::string(kNbsp) + std::string(ScaleWordOf(3)) + std::string(kRoubleSign);
}

// (percent / 100) + 1 as a person writes it: 8 -> "1,08".
std::string growthText(int percentValue, DecimalSeparator separator)
{
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, "%02d", percentValue % 100);
    return std::to_string(1 + percentValue / 100) + std::string(separator.utf8()) + fraction;
}

std::string grouped(Kopecks k, DecimalSeparator separator) { return FormatKopecks(k, separator, kDigitGroup); }

// The price level as a person reads it: four decimals, a half rounded up.
std::string priceLevelText(const Extended &d, DecimalSeparator separator)
{
    // Every digit of the double (at most 1074 after the point), then rounded
    // here: printf would round a half to even. Its decimal point is the C
    // locale's, whatever that is: the digits are taken either side of it.
    constexpr int kExactDecimals = 1080;
    std::string text(320 + kExactDecimals, '\0');
    text.resize(static_cast<std::size_t>(
        std::snprintf(text.data(), text.size(), "%.*f", kExactDecimals, ApproximateDouble(d))));
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    const std::size_t point = text.find_first_not_of("0123456789", sign);
    if (point == sign || point == std::string::npos)  // beyond a double: "inf", as printf writes it
        return text;
    std::string whole = text.substr(0, point);
    std::string fraction = text.substr(text.find_first_of("0123456789", point), 5);
    bool up = fraction[4] >= '5';
    fraction.resize(4);
    for (std::size_t i = fraction.size(); up && i-- > 0;) {
        up = fraction[i] == '9';
        fraction[i] = up ? '0' : static_cast<char>(fraction[i] + 1);
    }
    for (std::size_t i = whole.size(); up && i-- > sign;) {
        up = whole[i] == '9';
        whole[i] = up ? '0' : static_cast<char>(whole[i] + 1);
    }
    if (up)
        whole.insert(sign, 1, '1');
    return whole + std::string(separator.utf8()) + fraction;
}

std::string orderedList(const std::vector<std::string> &items)
{
    std::string out = "<ol>";
    for (const std::string &item : items)
        out += "<li>" + item + "</li>";
    return out + "</ol>";
}

// A product worked on a hand calculator from the shown amount, against the
// figure the table shows for it.
struct Product {
    std::string text;    // "559 312,13 × 6 % = 33 558,7278 ≈ 33 558,73"
    bool exact = false;  // the table shows what the calculator rounds to
    long long missKopecks = 0;
    Kopecks rounded;
};

Product handProduct(DecimalSeparator separator, Kopecks amount, int rate, Kopecks shownResult)
{
    const handcalc::Wide exact = handcalc::timesPercent(amount, rate);
    Product r;
    r.rounded = handcalc::roundToKopecks(exact);
    const std::string exactText = handcalc::format(exact, separator.utf8(), kDigitGroup);
    const std::string roundedText = grouped(r.rounded, separator);
    r.text = fill(tpl::kProduct, {{"amount", nobreak(grouped(amount, separator))},
                                  {"rate", percent(rate)},
                                  {"exact", nobreak(exactText)}});
    if (exactText != roundedText)
        r.text += fill(tpl::kProductRounded, {{"rounded", nobreak(roundedText)}});
    r.missKopecks = handcalc::kopecksApart(r.rounded, shownResult);
    r.exact = r.missKopecks == 0;
    return r;
}

// ", как в таблице" or why the table shows another kopeck.
std::string comparison(DecimalSeparator separator, const Product &product, const ShownFigure &shownFigure,
                       const std::string &whatItIs)
{
    if (product.exact)
        return std::string(tpl::kAsInTable);
    const bool more = product.rounded < *shownFigure.kopecks;
    return fill(tpl::kNotAsInTable, {{"shown", nobreak(GroupedText(shownFigure, separator))},
                                     {"what", whatItIs},
                                     {"miss", std::to_string(product.missKopecks)},
                                     {"direction", more ? "больше" : "меньше"}});
}

std::string pensionItem(const ShownCalculation &c, const TemplateFigures &figures, DecimalSeparator separator)
{
    std::string item = fill(tpl::kPension, figures);
    const ShownCalculation::Results &shown = c.shown();
    if (shown.liability.kopecks && shown.pension.kopecks) {
        const Kopecks byHand = handcalc::dividedBy(*shown.liability.kopecks, c.ledger.Rules.PayoutMonths);
        if (byHand != *shown.pension.kopecks)
            item += fill(tpl::kPensionByHand, {{"pension_by_hand", nobreak(grouped(byHand, separator))}});
    }
    return item;
}

std::string checkParagraph(const HandCheck &c)
{
    if (c.rows == 0)
        return {};
    std::string text(tpl::kCheck);
    const int addable = c.rows - c.longFormRows;
    const TemplateFigures counts{{"rows", std::to_string(c.rows)}, {"addable", std::to_string(addable)}};
    text += fill(addable == c.rows ? tpl::kCheckAllAdd : tpl::kCheckSomeAdd, counts);
    const int products = c.contributionProducts + c.incomeProducts;
    const int misses = c.contributionMisses + c.incomeMisses;
    if (products == 0)
        return text;
    if (misses == 0)
        return text + std::string(tpl::kCheckProductsMatch);
    std::string parts;
    if (c.contributionProducts > 0)
        parts = fill(tpl::kCheckContributions,
                     {{"matching", std::to_string(c.contributionProducts - c.contributionMisses)},
                      {"products", std::to_string(c.contributionProducts)}}) +
                "; ";
    parts += fill(tpl::kCheckIncome, {{"matching", std::to_string(c.incomeProducts - c.incomeMisses)},
                                      {"products", std::to_string(c.incomeProducts)}});
    return text + fill(tpl::kCheckProducts, {{"parts", parts}, {"largest_miss", std::to_string(c.largestMissKopecks)}});
}

}  // namespace

std::string FillTemplate(std::string_view text, const TemplateFigures &figures, std::vector<std::string> *unfilled)
{
    const auto isNameChar = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; };
    std::string out;
    std::size_t from = 0;
    for (std::size_t open = text.find("{{"); open != std::string_view::npos; open = text.find("{{", open + 1)) {
        std::size_t end = open + 2;
        while (end < text.size() && isNameChar(text[end]))
            ++end;
        if (end == open + 2 || text.substr(end, 2) != "}}")
            continue;
        const std::string_view name = text.substr(open + 2, end - open - 2);
        out.append(text, from, open - from);
        const auto figure =
            std::find_if(figures.begin(), figures.end(), [name](const auto &f) { return f.first == name; });
        if (figure != figures.end()) {
            out += figure->second;
        } else {
            out.append(text, open, end + 2 - open);
            if (unfilled)
                unfilled->emplace_back(name);
        }
        from = end + 2;
        open = end + 1;
    }
    out.append(text, from);
    return out;
}

std::string MoneyCaption(Money money, std::int64_t calculationYear)
{
    return money == Money::Today ? "в ценах " + std::to_string(calculationYear) + " года" : "в рублях того года";
}

std::string Rules2026Caption(Result2026 result)
{
    // The title after its first word, whose capital would be wrong here.
    return std::string(Describe(result).name) + " по" + std::string(kRules2026Title.substr(kRules2026Title.find(' ')));
}

std::string_view ScaleWordOf(int power)
{
    for (const ScaleWord &w : kScaleWords)
        if (w.power == power)
            return w.word;
    return {};
}

std::string_view PartTitle(LedgerPart part)
{
    // In LedgerPart's order.
    static constexpr std::array<std::string_view, 3> kTitles{"По годам", "График", "Как это рассчитано"};
    return kTitles[static_cast<std::size_t>(part)];
}

std::string PartHeading(LedgerPart part, Money money, std::int64_t calculationYear)
{
    return std::string(PartTitle(part)) + ", " + MoneyCaption(money, calculationYear);
}

ShownFigure Shown(const Extended &amount) { return {ShownKopecks(amount), amount}; }

namespace {

ShownCalculation::Results shownResults(const EstimateResult &r)
{
    return {Shown(r.SumPayment), Shown(r.Liability), Shown(r.Pension)};
}

}  // namespace

ShownCalculation ShowCalculation(const EstimateInputs &inputs, Money money)
{
    ShownCalculation c;
    c.ledger = ComputeLedger(inputs);
    c.money = money;
    c.rows = ShowLedger(c.ledger);
    c.opening = Shown(c.ledger.OpeningBalance);
    c.nominal = shownResults(c.ledger.Result);
    c.real = shownResults(c.ledger.RealResult);
    const EstimateResult r2026 = ComputeEstimate(inputs, kRules2026);
    c.nominal2026 = shownResults(r2026);
    c.real2026 = shownResults(ComputeEstimateInTodaysMoney(inputs, kRules2026));
    c.paidAtOnce2026 = PaidAtOnceIn2026(r2026.Liability);
    if (money == Money::Today) {
        // The real running totals, each rounded on its own: their differences
        // are not shown, so nothing is plugged.
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            c.rows[i].SumPayment = Shown(c.ledger.Rows[i].RealSumPayment);
            c.rows[i].Liability = Shown(c.ledger.Rows[i].RealLiability);
        }
    }
    return c;
}

std::string GroupedText(const ShownFigure &figure, DecimalSeparator separator)
{
    return FormatFigure(figure, separator, kDigitGroup);
}

std::string MoneyText(const ShownFigure &figure, DecimalSeparator separator)
{
    return GroupedText(figure, separator) + std::string(kRoubleSign);
}

std::string InputsLine(const ShownCalculation &c)
{
    const EstimateInputs &in = c.ledger.Inputs;
    TemplateFigures figures{
        {"who", in.IsMale ? "Мужчина" : "Женщина"},
        {"born", std::to_string(in.BirthYear)},
        {"made", in.SavingsKopecks ? MoneyText(Shown(c.ledger.OpeningBalance), DecimalSeparator::Comma)
                                   : thousands(in.SumPrimaryPayment)},
        {"salary", in.MonthlySalaryRoubles ? GroupDigits(std::to_string(*in.MonthlySalaryRoubles), kDigitGroup) + std::string(kRoubleSign)
                                           : thousands(in.Salary)},
        {"indexation", percent(in.SalaryIndexing)},
        {"yield", percent(in.Yield)},
        {"inflation", percent(in.Inflation)},
        {"year", std::to_string(in.CurrentYear)},
        {"retirement_year", std::to_string(RetirementYear(in))},
    };
    std::string line = fill(tpl::kInputsPerson, figures);
    if (!c.nothingProjected()) {
        if (SalaryCounts(in.BirthYear))
            line += fill(tpl::kInputsSalary, figures);
        line += fill(tpl::kInputsRates, figures);
    }
    return line + fill(c.nothingProjected() ? tpl::kInputsPeriodNone : tpl::kInputsPeriod, figures);
}

std::string RoundingRule(Money money, std::int64_t calculationYear)
{
    if (money == Money::Nominal)
        return std::string(tpl::kRoundingNominal);
    return fill(tpl::kRoundingToday, {{"year", std::to_string(calculationYear)}});
}

std::string NothingProjectedSentence(const ShownCalculation &c, DecimalSeparator separator)
{
    return fill(tpl::kNothingProjected, {{"retirement_year", std::to_string(RetirementYear(c.ledger.Inputs))},
                                         {"opening_money", MoneyText(c.opening, separator)}});
}

std::string ChartDescription(const ShownCalculation &c, DecimalSeparator separator)
{
    if (c.nothingProjected())
        return NothingProjectedSentence(c, separator);
    const std::string opening = MoneyText(c.opening, separator), sum = MoneyText(c.shown().sumPayment, separator);
    const std::string_view change = opening == sum                                 ? tpl::kChartSumStays
                                    : c.shown().sumPayment.value < c.opening.value ? tpl::kChartSumFalls
                                                                                   : tpl::kChartSumGrows;
    TemplateFigures f{{"first_year", std::to_string(c.rows.front().Year)},
                      {"last_year", std::to_string(c.rows.back().Year)},
                      {"opening_money", opening},
                      {"sum_payment_money", sum},
                      {"liability_money", MoneyText(c.shown().liability, separator)}};
    f.emplace_back("sum_change", fill(change, f));
    return fill(tpl::kChartDescription, f);
}

std::string CalculationName(const EstimateInputs &inputs)
{
    return "расчёт-" + std::to_string(inputs.BirthYear) + (inputs.IsMale ? "-м" : "-ж");
}

HandCheck CheckByHand(const ShownCalculation &c)
{
    HandCheck check;
    const int yield = c.ledger.Inputs.Yield;
    std::optional<Kopecks> sumBefore = c.opening.kopecks, liabilityBefore = sumBefore;
    for (const ShownLedgerRow &r : c.rows) {
        ++check.rows;
        const auto &sum = r.SumPayment.kopecks, &liability = r.Liability.kopecks, &income = r.FundIncome.kopecks;
        const std::optional<Kopecks> paid = r.HasContribution ? r.Contribution.kopecks : std::optional(Kopecks{});
        if (!(sum && liability && income && paid && sumBefore && liabilityBefore)) {
            ++check.longFormRows;
        } else {
            check.sumsAddUp += *sumBefore + *paid == *sum;
            check.liabilitiesAddUp += *liabilityBefore + *income + *paid == *liability;
            if (r.HasContribution && r.Salary.kopecks) {
                ++check.contributionProducts;
                const long long miss = handcalc::kopecksApart(
                    handcalc::roundToKopecks(handcalc::timesPercent(*r.Salary.kopecks, r.RatePercent)), *paid);
                check.contributionMisses += miss != 0;
                check.largestMissKopecks = std::max(check.largestMissKopecks, miss);
            }
            ++check.incomeProducts;
            const long long miss = handcalc::kopecksApart(
                handcalc::roundToKopecks(handcalc::timesPercent(*liabilityBefore, yield)), *income);
            check.incomeMisses += miss != 0;
            check.largestMissKopecks = std::max(check.largestMissKopecks, miss);
        }
        sumBefore = sum;
        liabilityBefore = liability;
    }
    return check;
}

TemplateFigures WorkingFigures(const ShownCalculation &c, DecimalSeparator separator)
{
    const EstimateInputs &in = c.ledger.Inputs;
    const auto g = [separator](const ShownFigure &f) { return nobreak(GroupedText(f, separator)); };
    const ShownCalculation::Results &shown = c.shown();
    TemplateFigures f{
        {"year", std::to_string(in.CurrentYear)},
        {"retirement_year", std::to_string(RetirementYear(in))},
        // How the amounts entered become roubles: thousands times 1000; an
        // amount entered in roubles is itself.
        {"made_product", in.SavingsKopecks ? std::string()
                                           : std::to_string(in.SumPrimaryPayment) + " × " +
                                                 std::to_string(kRoublesPerThousand) + " = "},
        {"salary_product", in.MonthlySalaryRoubles
                               ? nobreak(grouped({*in.MonthlySalaryRoubles, 0}, separator).substr(
                                     0, grouped({*in.MonthlySalaryRoubles, 0}, separator).size() - 2 -
                                            separator.utf8().size())) + " × 12 = "
                               : std::to_string(in.Salary) + " × " + std::to_string(kRoublesPerThousand) + " × 12 = "},
        {"salary_growth", growthText(in.SalaryIndexing, separator)},
        {"yield", percent(in.Yield)},
        {"yield_growth", growthText(in.Yield, separator)},
        {"inflation", percent(in.Inflation)},
        {"inflation_growth", growthText(in.Inflation, separator)},
        {"rate_low", percent(ContributionRatePercent(kFirstYearOfHigherRate - 1))},
        {"rate_high", percent(ContributionRatePercent(kFirstYearOfHigherRate))},
        {"first_year_high", std::to_string(kFirstYearOfHigherRate)},
        {"first_birth_year", std::to_string(kFirstBirthYearWithSalary)},
        {"months", std::to_string(c.ledger.Rules.PayoutMonths)},
        {"opening", g(c.opening)},
        {"sum_payment", g(shown.sumPayment)},
        {"liability", g(shown.liability)},
        {"pension", g(shown.pension)},
    };
    if (c.nothingProjected())
        return f;

    const auto &rows = c.rows;
    const ShownLedgerRow &last = rows.back();
    f.emplace_back("last_year", std::to_string(last.Year));
    if (c.money == Money::Today) {
        const LedgerRow &exact = c.ledger.Rows.back();
        f.emplace_back("price_level", priceLevelText(exact.PriceLevel, separator));
        f.emplace_back("nominal_sum_payment", g(Shown(exact.SumPayment)));
        f.emplace_back("nominal_liability", g(Shown(exact.Liability)));
        return f;
    }

    const ShownFigure &sumBefore = rows.size() > 1 ? rows[rows.size() - 2].SumPayment : c.opening;
    const ShownFigure &liabilityBefore = rows.size() > 1 ? rows[rows.size() - 2].Liability : c.opening;
    const ShownFigure paid = last.HasContribution ? last.Contribution : ShownFigure{Kopecks{}, {}};
    const bool inKopecks = last.SumPayment.kopecks && last.Liability.kopecks && last.FundIncome.kopecks &&
                           paid.kopecks && sumBefore.kopecks && liabilityBefore.kopecks &&
                           (!last.HasContribution || last.Salary.kopecks);
    f.emplace_back("first_salary", g(rows.front().Salary));
    f.emplace_back("sum_before", g(sumBefore));
    f.emplace_back("liability_before", g(liabilityBefore));
    f.emplace_back("contribution", g(last.Contribution));
    f.emplace_back("fund_income", g(last.FundIncome));
    f.emplace_back("last_sum_payment", g(last.SumPayment));
    f.emplace_back("last_liability", g(last.Liability));
    f.emplace_back("equals", inKopecks ? "=" : "≈");
    if (c.opening.kopecks && shown.sumPayment.kopecks)
        f.emplace_back("contributions", nobreak(grouped(*shown.sumPayment.kopecks - *c.opening.kopecks, separator)));

    // The fund's income of the last year, as a hand calculator gives it.
    if (inKopecks) {
        const Product product = handProduct(separator, *liabilityBefore.kopecks, in.Yield, *last.FundIncome.kopecks);
        f.emplace_back("income_product",
                       product.text + comparison(separator, product, last.FundIncome, std::string(tpl::kIncomeIs)));
    } else {
        f.emplace_back("income_product", fill(tpl::kProductApproximate, {{"amount", g(liabilityBefore)},
                                                                         {"rate", percent(in.Yield)},
                                                                         {"shown", g(last.FundIncome)}}));
    }
    if (last.HasContribution) {
        if (inKopecks) {
            const Product product =
                handProduct(separator, *last.Salary.kopecks, last.RatePercent, *last.Contribution.kopecks);
            f.emplace_back("contribution_product",
                           product.text + comparison(separator, product, last.Contribution,
                                                     fill(tpl::kContributionIs, f)));
        } else {
            f.emplace_back("contribution_product", fill(tpl::kProductApproximate, {{"amount", g(last.Salary)},
                                                                                   {"rate", percent(last.RatePercent)},
                                                                                   {"shown", g(last.Contribution)}}));
        }
    }
    return f;
}

std::string WorkingHtml(const ShownCalculation &c, DecimalSeparator separator)
{
    const TemplateFigures f = WorkingFigures(c, separator);
    std::vector<std::string> items;
    if (c.money == Money::Today) {
        items.push_back(fill(tpl::kPriceLevel, f));
        items.push_back(fill(c.nothingProjected() ? tpl::kTodayNothingProjected : tpl::kTodayDivided, f));
        items.push_back(pensionItem(c, f, separator));
        return orderedList(items);
    }
    if (c.nothingProjected()) {
        items.push_back(fill(tpl::kNothingProjectedNominal, f));
        items.push_back(pensionItem(c, f, separator));
        return orderedList(items);
    }
    if (c.rows.back().HasContribution) {
        items.push_back(fill(tpl::kContribution, f));
        std::string total(tpl::kSumOfContributions);
        if (c.opening.kopecks && c.shown().sumPayment.kopecks)
            total += fill(tpl::kSumOfContributionsFigures, f);
        items.push_back(total + fill(tpl::kSumOfLastYear, f));
        items.push_back(fill(tpl::kLiabilityWithContribution, f));
    } else {
        items.push_back(fill(tpl::kNoContributions, f));
        items.push_back(fill(tpl::kLiabilityGrowthOnly, f));
    }
    items.push_back(pensionItem(c, f, separator));
    return orderedList(items) + "<p>" + checkParagraph(CheckByHand(c)) + "</p>";
}

std::string Rules2026Html(const ShownCalculation &c, DecimalSeparator separator)
{
    const ShownCalculation::Results &r = c.results2026(c.money);
    const TemplateFigures f{
        {"yield", percent(c.ledger.Inputs.Yield)},
        {"retirement_year", std::to_string(RetirementYear(c.ledger.Inputs))},
        {"savings_money", nobreak(MoneyText(r.liability, separator))},
        {"savings", nobreak(GroupedText(r.liability, separator))},
        {"months_2026", std::to_string(kRules2026.PayoutMonths)},
        {"pension_money", nobreak(MoneyText(r.pension, separator))},
        {"threshold", nobreak(grouped({kLumpSumThresholdKopecks2026 / 100,
                                       static_cast<std::int32_t>(kLumpSumThresholdKopecks2026 % 100)},
                                      separator) +
                              std::string(kRoubleSign))},
    };
    std::string text = "<p><b>" + std::string(kRules2026Title) + "</b> ";
    text += fill(c.nothingProjected() ? tpl::kRules2026SavingsNone : tpl::kRules2026Savings, f);
    if (c.money == Money::Today)
        text += " (" + MoneyCaption(c.money, c.ledger.Inputs.CurrentYear) + ")";
    text += fill(tpl::kRules2026Pension, f);
    if (c.paidAtOnce2026)
        text += fill(tpl::kRules2026AtOnce, f);
    return text + "</p>";
}

TemplateFigures NoteFigures(DecimalSeparator separator)
{
    const auto money = [separator](Kopecks k, bool kopecks) {
        std::string text = grouped(k, separator);
        if (!kopecks && k.Cents == 0)
            text.resize(text.size() - 2 - separator.utf8().size());
        return nobreak(text + std::string(kRoubleSign));
    };
    const std::int64_t lastLowYear = kFirstYearOfHigherRate - 1;
    return {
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
        {"subsistence_minimum", money({kSubsistenceMinimum2026, 0}, false)},
        {"threshold", money({kLumpSumThresholdKopecks2026 / 100,
                             static_cast<std::int32_t>(kLumpSumThresholdKopecks2026 % 100)},
                            true)},
        {"savings_limit", money({kLumpSumLimit2026, 0}, false)},
    };
}

std::string_view NoteTemplate() { return kNoteTemplate; }

std::string InflationHtml()
{
    return fill(tpl::kInflation, {{"inflation_default", std::to_string(range::Inflation.initial)}});
}

std::string NoteHtml(DecimalSeparator separator) { return FillTemplate(kNoteTemplate, NoteFigures(separator)) + InflationHtml(); }

}  // namespace estimate
