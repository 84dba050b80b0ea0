// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words around the ledger's table and chart: the inputs line, the
// rounding rule, the chart in a sentence, the parts' titles.

#include "estimate/texts.h"
#include "estimate/texts_common.h"

namespace estimate {

namespace {

namespace tpl {

// The inputs line is glued from these fragments without separators, so each later one brings its
// own "; " or ". ". Moving or rewording one must keep that leading punctuation.
constexpr std::string_view kInputsPerson = "{{who}} {{born}} года рождения; уже внесено {{made}}";
constexpr std::string_view kInputsSalary = "; зарплата {{salary}} в месяц, индексация {{indexation}} в год";
constexpr std::string_view kInputsRates = "; доходность фонда {{yield}} в год; инфляция {{inflation}} в год";
constexpr std::string_view kInputsPeriod = ". Расчёт с {{year}} года до выхода на пенсию в {{retirement_year}} году.";
// Stands in for kInputsPeriod when no years are projected. There are then no rates before it, so
// it follows the birth year and the amount already paid in directly.
constexpr std::string_view kInputsPeriodNone =
    ". Расчёт с {{year}} года; пенсионный возраст {{reached}} в {{retirement_year}} году.";

// The one or two kopecks in this text follow from the differences. Each rounded total is within
// half a kopeck of its exact value, so the difference of two can be a kopeck away from the exact
// contribution, and multiplying a shown, already rounded amount adds its own small error.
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

// {{sum_change}} takes a whole phrase, one of the three kChartSum texts, with its own amounts
// already filled in by ChartDescription.
constexpr std::string_view kChartDescription =
    "С {{first_year}} по {{last_year}} год сумма взносов {{sum_change}}, обязательства — до {{liability_money}}.";
constexpr std::string_view kChartSumGrows = "растёт с {{opening_money}} до {{sum_payment_money}}";
// In today's money, where prices outgrow the contributions.
constexpr std::string_view kChartSumFalls = "снижается с {{opening_money}} до {{sum_payment_money}}";
// No contributions, in nominal money.
constexpr std::string_view kChartSumStays = "остаётся {{sum_payment_money}}";

constexpr std::string_view kNothingProjected =
    "Пенсионный возраст {{reached}} в {{retirement_year}} году, поэтому по годам рассчитывать нечего: сумма "
    "взносов и обязательства равны уже внесённому, {{opening_money}}.";

}  // namespace tpl

}  // namespace

std::string MoneyCaption(Money money, std::int64_t calculationYear)
{
    return money == Money::Today ? "в ценах " + std::to_string(calculationYear) + " года" : "в рублях того года";
}

// A linear search by power of ten. A power missing from kScaleWords gives an empty view, so a
// caller that appends the word, as thousands() does with 3, would show the number without its
// scale.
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
    // The enum's value is used as the index with no range check. A new LedgerPart needs its title
    // here, at the same position, and a larger array size, or this reads past the end.
    return kTitles[static_cast<std::size_t>(part)];
}

std::string PartHeading(LedgerPart part, Money money, std::int64_t calculationYear)
{
    return std::string(PartTitle(part)) + ", " + MoneyCaption(money, calculationYear);
}

std::string GroupedText(const ShownFigure &figure, DecimalSeparator separator)
{
    return FormatFigure(figure, separator, kDigitGroup);
}

std::string MoneyText(const ShownFigure &figure, DecimalSeparator separator)
{
    return GroupedText(figure, separator) + std::string(kRoubleSign);
}

std::string InputsLine(const ShownCalculation &c, DecimalSeparator separator)
{
    const EstimateInputs &in = c.ledger.Inputs;
    // One set of figures serves all the fragments, whichever are used below. An amount entered
    // exactly (SavingsKopecks, MonthlySalaryRoubles) is written out in full, otherwise the entered
    // thousands are shown with their scale word: a salary of 50 reads as 50 and the word for 10³,
    // not as 50 000.
    TemplateFigures figures{
        {"who", in.IsMale ? "Мужчина" : "Женщина"},
        {"born", std::to_string(in.BirthYear)},
        {"made", in.SavingsKopecks ? MoneyText(Shown(c.ledger.OpeningBalance), separator)
                                   : thousands(in.SumPrimaryPayment)},
        {"salary", in.MonthlySalaryRoubles ? GroupDigits(std::to_string(*in.MonthlySalaryRoubles), kDigitGroup) + std::string(kRoubleSign)
                                           : thousands(in.Salary)},
        {"indexation", rateText(IndexationTenths(in), separator)},
        {"yield", rateText(YieldTenths(in), separator)},
        {"inflation", rateText(InflationTenths(in), separator)},
        {"year", std::to_string(in.CurrentYear)},
        {"retirement_year", std::to_string(RetirementYear(in))},
        {"reached", std::string(reachedWord(RetirementYear(in), in.CurrentYear))},
    };
    std::string line = fill(tpl::kInputsPerson, figures);
    if (!c.nothingProjected()) {
        // Salary and indexation are named only for birth years whose salary brings contributions.
        // For the others they would suggest an influence on the result that the calculation does
        // not give them.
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
    const EstimateInputs &in = c.ledger.Inputs;
    return fill(tpl::kNothingProjected,
                {{"retirement_year", std::to_string(RetirementYear(in))},
                 {"reached", std::string(reachedWord(RetirementYear(in), in.CurrentYear))},
                 {"opening_money", MoneyText(c.opening, separator)}});
}

std::string ChartDescription(const ShownCalculation &c, DecimalSeparator separator)
{
    // This return has to come first: the first and last rows are read below, and front() or back()
    // of an empty vector is undefined.
    if (c.nothingProjected())
        return NothingProjectedSentence(c, separator);
    const std::string opening = MoneyText(c.opening, separator), sum = MoneyText(c.shown().sumPayment, separator);
    // "Stays" is decided by the written amounts, not the values, so a difference too small to be
    // seen does not give "grows from X to X". Once the texts differ, the values decide between
    // falling and growing.
    const std::string_view change = opening == sum                                 ? tpl::kChartSumStays
                                    : c.shown().sumPayment.value < c.opening.value ? tpl::kChartSumFalls
                                                                                   : tpl::kChartSumGrows;
    TemplateFigures f{{"first_year", std::to_string(c.rows.front().Year)},
                      {"last_year", std::to_string(c.rows.back().Year)},
                      {"opening_money", opening},
                      {"sum_payment_money", sum},
                      {"liability_money", MoneyText(c.shown().liability, separator)}};
    // The phrase is filled from the figures gathered so far and then joins them under its own
    // name, so opening_money and sum_payment_money must be in f before this line.
    f.emplace_back("sum_change", fill(change, f));
    return fill(tpl::kChartDescription, f);
}

std::string CalculationName(const EstimateInputs &inputs)
{
    // The name is built from the birth year and sex alone: a man born in 1980 gives
    // "расчёт-1980-м". Two calculations that differ only in salary or rates share a name.
    return "расчёт-" + std::to_string(inputs.BirthYear) + (inputs.IsMale ? "-м" : "-ж");
}

}  // namespace estimate
