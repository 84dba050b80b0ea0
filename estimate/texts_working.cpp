// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The working: the formulas with the table's own numbers, and what a hand
// calculator finds over the table.

#include "estimate/handcalc.h"
#include "estimate/texts.h"
#include "estimate/texts_common.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace estimate {

namespace {

namespace tpl {

// The working.
constexpr std::string_view kPension = "<b>Пенсия</b> = обязательства ÷ {{months}} месяцев = {{liability}} ÷ {{months}} = {{pension}}.";
// Added to the pension item only when dividing the shown liability gives another kopeck than the
// shown pension; the leading space joins it to the sentence before.
constexpr std::string_view kPensionByHand =
    " По показанным обязательствам вышло бы {{pension_by_hand}}: пенсия делится из точных обязательств, а не из "
    "округлённых.";
// {{made_product}} already ends in " = ", or is empty when the savings were entered exactly, so
// nothing may be put between it and {{opening}}. The salary product in kContribution works the
// same way.
constexpr std::string_view kNothingProjectedNominal =
    "Пенсионный возраст {{reached}} в {{retirement_year}} году, а расчёт ведётся с {{year}} года: лет для "
    "расчёта не осталось, поэтому сумма взносов и обязательства равны уже внесённому: {{made_product}}{{opening}}.";
constexpr std::string_view kContribution =
    "<b>Взнос за год</b> = зарплата за год × ставка ({{rate_low}} до {{first_year_high}} года, {{rate_high}} с "
    "{{first_year_high}} года). Зарплата первого года: {{salary_product}}{{first_salary}}; каждый "
    "следующий год она умножается на {{salary_growth}}. В {{last_year}} году: {{contribution_product}}.";
// The sum's item is made of three pieces. The middle one, with the figures, is left out when the
// opening or final sum has no kopecks to subtract, and the first and last must still read as one
// sentence without it.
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
// Used when some figure of the last year is shown without kopecks. There is then no exact product
// to set against the table, so the shown result follows directly after "≈".
constexpr std::string_view kProductApproximate = "{{amount}} × {{rate}} ≈ {{shown}}";
constexpr std::string_view kAsInTable = ", как в таблице";
constexpr std::string_view kNotAsInTable =
    "; в таблице {{shown}} — {{what}}, на {{miss}} коп. {{direction}} из‑за округления";
// The only reason text with placeholders of its own. It is filled before it goes into {{what}},
// whereas kIncomeIs can be passed on as it is.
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
constexpr std::string_view kCheckAllAdd = "Во всех {{rows}} {{rows_word}} сложение сходится копейка в копейку.";
constexpr std::string_view kCheckOneAdds = "В единственной строке сложение сходится копейка в копейку.";
constexpr std::string_view kCheckSomeAdd =
    "В {{addable}} {{addable_word}} из {{rows}} сложение сходится копейка в копейку; в остальных суммы показаны в "
    "экспоненциальной форме, без копеек, и сходятся лишь приближённо.";
constexpr std::string_view kCheckProductsMatch =
    " Произведения по показанным числам совпадают с таблицей во всех строках.";
// The two product phrases begin in lower case and have no full stop, because they are joined by ";
// " and set into {{parts}} after a colon.
constexpr std::string_view kCheckContributions =
    "зарплата × ставка даёт показанный взнос в {{matching}} {{matching_word}} из {{products}}";
constexpr std::string_view kCheckIncome =
    "обязательства на начало года × доходность дают показанный доход фонда в {{matching}} {{matching_word}} из "
    "{{products}}";
constexpr std::string_view kCheckProducts = " Произведения по показанным числам: {{parts}}. В остальных строках "
                                            "они расходятся с таблицей не больше чем на {{largest_miss}} коп. — из‑за "
                                            "округления, по правилу, написанному над таблицей.";

}  // namespace tpl

// The price level as a person reads it: four decimals, a half rounded up.
std::string priceLevelText(const Extended &d, DecimalSeparator separator)
{
    // Every digit of the double (at most 1074 after the point), then rounded
    // here: printf would round a half to even. Its decimal point is the C
    // locale's, whatever that is: the digits are taken either side of it.
    constexpr int kExactDecimals = 1080;
    // Room for the largest double: 309 digits before the point, a sign, the point and the
    // terminating null fit in the 320. snprintf returns the length without the null, and the
    // resize cuts the string to it.
    std::string text(320 + kExactDecimals, '\0');
    text.resize(static_cast<std::size_t>(
        std::snprintf(text.data(), text.size(), "%.*f", kExactDecimals, ApproximateDouble(d))));
    const std::size_t sign = text.starts_with('-') ? 1 : 0;
    // The first character that is not a digit marks the decimal point, whatever it is in the
    // locale. If it stands where the first digit should be, the text is "inf" or the like and is
    // returned unchanged.
    const std::size_t point = text.find_first_not_of("0123456789", sign);
    if (point == sign || point == std::string::npos)  // beyond a double: "inf", as printf writes it
        return text;
    std::string whole = text.substr(0, point);
    // Searching for the next digit steps over a point of any length in bytes. Five decimals are
    // taken: four to keep and one to round by.
    std::string fraction = text.substr(text.find_first_of("0123456789", point), 5);
    // The fifth digit alone settles it, as the digits are exact: 5 or more means at least a half.
    // So 1.03125 has the decimals 03125 and becomes 1,0313, where rounding a half to even would
    // give 1,0312.
    bool up = fraction[4] >= '5';
    fraction.resize(4);
    // The carry runs leftwards and stops at the first digit that is not 9: for 1.29996, 2999
    // becomes 3000. If all four are nines, up is still set afterwards and the whole part takes the
    // carry.
    for (std::size_t i = fraction.size(); up && i-- > 0;) {
        up = fraction[i] == '9';
        fraction[i] = up ? '0' : static_cast<char>(fraction[i] + 1);
    }
    // The loop ends at sign, so a leading minus is not treated as a digit.
    for (std::size_t i = whole.size(); up && i-- > sign;) {
        up = whole[i] == '9';
        whole[i] = up ? '0' : static_cast<char>(whole[i] + 1);
    }
    // Still carrying here means the whole part was all nines and is now zeros: 9.99996 has become
    // 0 and 0000, and the 1 put in after any sign makes it 10,0000.
    if (up)
        whole.insert(sign, 1, '1');
    return whole + std::string(separator.utf8()) + fraction;
}

// Items go in unescaped, since they are finished HTML from the templates above; plain text would
// have to be escaped by the caller.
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
    // How far the rounded product is from the table, as a distance without direction; comparison()
    // finds the direction from rounded.
    long long missKopecks = 0;
    Kopecks rounded;
};

// The rate is in tenths of a per cent, so 6 % is passed as 60. The product is worked in exact
// decimal form from the shown amount, the way a reader would do it, and not from the ledger's
// unrounded values; otherwise the working would not match a calculator.
Product handProduct(DecimalSeparator separator, Kopecks amount, long long rateTenths, Kopecks shownResult)
{
    const handcalc::Wide exact = handcalc::timesTenths(amount, rateTenths);
    Product r;
    r.rounded = handcalc::roundToKopecks(exact);
    const std::string exactText = handcalc::format(exact, separator.utf8(), kDigitGroup);
    const std::string roundedText = grouped(r.rounded, separator);
    r.text = fill(tpl::kProduct, {{"amount", nobreak(grouped(amount, separator))},
                                  {"rate", rateText(rateTenths, separator)},
                                  {"exact", nobreak(exactText)}});
    // The texts are compared, so a product that already reads as whole kopecks is not followed by
    // an "≈" with the same number again.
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
    // The kopecks are read without a test, so callers must pass a figure that has them;
    // WorkingFigures gets here only under inKopecks. The direction is the table's against the
    // calculator's: 33 558,74 shown for a product of 33 558,73 reads "на 1 коп. больше".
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
    // Figures in exponential form have no kopecks, and no reader could check such a division to
    // the kopeck, so the remark is then left out.
    if (shown.liability.kopecks && shown.pension.kopecks) {
        const Kopecks byHand = handcalc::dividedBy(*shown.liability.kopecks, c.ledger.Rules.PayoutMonths);
        if (byHand != *shown.pension.kopecks)
            item += fill(tpl::kPensionByHand, {{"pension_by_hand", nobreak(grouped(byHand, separator))}});
    }
    return item;
}

std::string checkParagraph(const HandCheck &c)
{
    // Without rows there is nothing to check, and the empty result also keeps a sentence about
    // "all 0 rows" from being written.
    if (c.rows == 0)
        return {};
    std::string text(tpl::kCheck);
    const int addable = c.rows - c.longFormRows;
    // "в 1 строке", "в 21 строке", "в 5 строках".
    const auto rowsWord = [](long long n) { return std::string(countWord(n, "строке", "строках", "строках")); };
    const TemplateFigures counts{{"rows", std::to_string(c.rows)}, {"rows_word", rowsWord(c.rows)},
                                 {"addable", std::to_string(addable)}, {"addable_word", rowsWord(addable)}};
    // The order of the tests matters: a single row in exponential form must get the "some add"
    // wording, 0 of 1, before the count of one row would claim that it adds up exactly.
    text += fill(addable < c.rows ? tpl::kCheckSomeAdd : c.rows == 1 ? tpl::kCheckOneAdds : tpl::kCheckAllAdd, counts);
    const int products = c.contributionProducts + c.incomeProducts;
    const int misses = c.contributionMisses + c.incomeMisses;
    // This has to precede the test for misses: with no products there are no misses either, and
    // the text would claim a match that was not checked.
    if (products == 0)
        return text;
    if (misses == 0)
        return text + std::string(tpl::kCheckProductsMatch);
    std::string parts;
    // A person without contributions has no such products, and the sentence then speaks of the
    // fund's income alone. Matches are products less misses: 30 products with 4 misses read "в 26
    // строках из 30".
    if (c.contributionProducts > 0)
        parts = fill(tpl::kCheckContributions,
                     {{"matching", std::to_string(c.contributionProducts - c.contributionMisses)},
                      {"matching_word", rowsWord(c.contributionProducts - c.contributionMisses)},
                      {"products", std::to_string(c.contributionProducts)}}) +
                "; ";
    parts += fill(tpl::kCheckIncome, {{"matching", std::to_string(c.incomeProducts - c.incomeMisses)},
                                      {"matching_word", rowsWord(c.incomeProducts - c.incomeMisses)},
                                      {"products", std::to_string(c.incomeProducts)}});
    return text + fill(tpl::kCheckProducts, {{"parts", parts}, {"largest_miss", std::to_string(c.largestMissKopecks)}});
}

}  // namespace

// The figures are gathered in stages, and which names exist depends on the case: the common ones
// come first, then either those for today's money or those for the last year's working. A template
// may use only names set on its own path, so a new placeholder must be added on each path that
// fills it.
TemplateFigures WorkingFigures(const ShownCalculation &c, DecimalSeparator separator)
{
    const EstimateInputs &in = c.ledger.Inputs;
    const auto g = [separator](const ShownFigure &f) { return nobreak(GroupedText(f, separator)); };
    const ShownCalculation::Results &shown = c.shown();
    // These hold even without any rows. A salary entered in roubles, say 50000, gives "50 000 × 12
    // = ", with the separator and two zeros cut off; one entered as 50 thousands shows its
    // conversion to roubles before the × 12.
    TemplateFigures f{
        {"year", std::to_string(in.CurrentYear)},
        {"retirement_year", std::to_string(RetirementYear(in))},
        {"reached", std::string(reachedWord(RetirementYear(in), in.CurrentYear))},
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
        {"salary_growth", growthText(IndexationTenths(in), separator)},
        {"yield", rateText(YieldTenths(in), separator)},
        {"yield_growth", growthText(YieldTenths(in), separator)},
        {"inflation", rateText(InflationTenths(in), separator)},
        {"inflation_growth", growthText(InflationTenths(in), separator)},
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
    // Must stay ahead of rows.back(), which is undefined on an empty vector.
    if (c.nothingProjected())
        return f;

    const auto &rows = c.rows;
    const ShownLedgerRow &last = rows.back();
    f.emplace_back("last_year", std::to_string(last.Year));
    if (c.money == Money::Today) {
        // The ledger's own row is used here because it holds the nominal sums and the price level;
        // the shown rows hold what the table displays in the chosen money. The results after the
        // division come from the common figures above.
        const LedgerRow &exact = c.ledger.Rows.back();
        f.emplace_back("price_level", priceLevelText(exact.PriceLevel, separator));
        f.emplace_back("nominal_sum_payment", g(Shown(exact.SumPayment)));
        f.emplace_back("nominal_liability", g(Shown(exact.Liability)));
        return f;
    }

    // The year before the last, or the opening balance when only one year is projected. Both sum
    // and liability start from that same opening amount.
    const ShownFigure &sumBefore = rows.size() > 1 ? rows[rows.size() - 2].SumPayment : c.opening;
    const ShownFigure &liabilityBefore = rows.size() > 1 ? rows[rows.size() - 2].Liability : c.opening;
    // A year without a contribution counts as zero roubles here, so that its absence does not make
    // inKopecks false and force the approximate wording.
    const ShownFigure paid = last.HasContribution ? last.Contribution : ShownFigure{Kopecks{}, {}};
    // True when each figure of the last year's working has kopecks. It guards the optional values
    // read below and also picks "=" or "≈", so a figure newly read there has to be added to this
    // condition. The salary matters only if there is a contribution.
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
    // WorkingHtml repeats this condition before it uses {{contributions}}; the two must change
    // together, or the template would ask for a figure that was not set. The difference of the
    // shown totals equals the sum of the yearly contributions, as those are themselves differences
    // of rounded totals.
    if (c.opening.kopecks && shown.sumPayment.kopecks)
        f.emplace_back("contributions", nobreak(grouped(*shown.sumPayment.kopecks - *c.opening.kopecks, separator)));

    // The fund's income of the last year, as a hand calculator gives it.
    if (inKopecks) {
        // The income is checked from the shown liability at the start of the year, the number a
        // reader can find in the table, or the opening balance for a single year.
        const Product product = handProduct(separator, *liabilityBefore.kopecks, YieldTenths(in), *last.FundIncome.kopecks);
        f.emplace_back("income_product",
                       product.text + comparison(separator, product, last.FundIncome, std::string(tpl::kIncomeIs)));
    } else {
        f.emplace_back("income_product", fill(tpl::kProductApproximate, {{"amount", g(liabilityBefore)},
                                                                         {"rate", rateText(YieldTenths(in), separator)},
                                                                         {"shown", g(last.FundIncome)}}));
    }
    if (last.HasContribution) {
        if (inKopecks) {
            // RatePercent is in whole per cent while handProduct takes tenths, hence the factor: 6
            // becomes 60. Without it the product would be ten times too small.
            const Product product =
                handProduct(separator, *last.Salary.kopecks, last.RatePercent * kTenthsPerPercent,
                            *last.Contribution.kopecks);
            // The reason text is filled from f itself, so last_sum_payment and sum_before must
            // have been added before this point.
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
    // In today's money the list is the price level, the division by it and the pension. It returns
    // before the yearly formulas, whose figures WorkingFigures does not set in this case, and has
    // no check paragraph.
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
    // The last row decides the wording for the whole list, because the worked numbers are that
    // year's. Without a contribution, the salary and sum items give way to one saying why the sum
    // stays the same.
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
    // Only this path, nominal money with years projected, ends in the calculator check; the items
    // must be complete by now, with the pension last, since the list numbers them in the order
    // they were added.
    return orderedList(items) + "<p>" + checkParagraph(CheckByHand(c)) + "</p>";
}

}  // namespace estimate
