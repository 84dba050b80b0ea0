// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/insurancetexts.h"

#include "estimate/shown.h"
#include "estimate/texts.h"
#include "estimate/texts_common.h"

namespace estimate {

namespace {

namespace tpl {

// Turns a computed WholeAnswer into Russian text: a plain sentence on the whole pension, and an
// HTML block that shows the working behind the insurance part. The wording sits in templates with
// {{name}} marks. figuresOf formats the answer's numbers into one list of names and texts, and
// fill puts them into the template that the insurance status and the years select. Words decides
// whether amounts are wrapped for HTML, so both outputs draw on the same figures. A template
// nested in another, such as the shortfall, is filled first and then handed to the outer one as a
// figure.
constexpr std::string_view kHint =
    "Баллы и стаж — в выписке из индивидуального лицевого счёта (ИЛС): на Госуслугах, в клиентской службе СФР "
    "или в МФЦ; баллы пересчитывают раз в год, после 1 января.";
constexpr std::string_view kNeedsPoints =
    "Для страховой пенсии нужны ваши пенсионные баллы и стаж из выписки ИЛС; без них видна только накопительная "
    "часть.";
constexpr std::string_view kBadInput = "Баллы или стаж вне допустимых пределов: страховая пенсия не рассчитана.";

// The three funded openings end without a full stop, because the text added after them either
// continues the sentence with a semicolon or closes it with kWithoutInsurance.
constexpr std::string_view kFundedMonthly =
    "В ценах {{year}} года: с {{funded_year}} года — накопительная пенсия {{funded}} в месяц";
constexpr std::string_view kFundedAtOnce =
    "В ценах {{year}} года: в {{funded_year}} году накопления выплатят сразу, одной суммой, {{savings}}";
// The funded pension's age reached before the calculation year.
constexpr std::string_view kFundedAtOncePast =
    "В ценах {{year}} года: накопления выплачивают сразу, одной суммой (возраст наступил в {{funded_year}} году), "
    "{{savings}}";
constexpr std::string_view kWhole = "; с {{insurance_year}} года — страховая {{insurance}} и вся пенсия {{whole}} в месяц.";
constexpr std::string_view kNotAssigned =
    "; к {{insurance_year}} году {{shortfall}}, и по этим правилам страховая пенсия в этом возрасте не назначается.";
// What falls short of the minimums, and only that.
constexpr std::string_view kRecordShort = "стаж будет {{record_years}}, а нужно не меньше {{minimum_record_years}}";
constexpr std::string_view kPointsShort = "баллов будет {{points}}, а нужно не меньше {{minimum_points_words}}";
constexpr std::string_view kBothShort = "стаж будет {{record_years}}, баллов — {{points}}, а нужно не меньше "
                                        "{{minimum_record_years}} и {{minimum_points_words}}";
// The same when the age was reached before the calculation year: the
// statement's figures against that year's minimums.
constexpr std::string_view kNotAssignedPast =
    "; возраст страховой пенсии наступил в {{insurance_year}} году: {{shortfall}}, и по этим правилам страховая "
    "пенсия не назначается.";
// The past wordings name {{insurance_year}} themselves, so they must be filled from the full list
// of figures before they go into the outer template.
constexpr std::string_view kRecordShortPast =
    "по выписке стаж {{record_years}}, а в {{insurance_year}} году нужно было не меньше {{minimum_record_years}}";
constexpr std::string_view kPointsShortPast =
    "по выписке баллов {{points}}, а в {{insurance_year}} году нужно было не меньше {{minimum_points_words}}";
constexpr std::string_view kBothShortPast = "по выписке стаж {{record_years}}, баллов — {{points}}, а в "
                                            "{{insurance_year}} году нужно было не меньше {{minimum_record_years}} и "
                                            "{{minimum_points_words}}";
// Closes the funded opening when a separate remark follows it; kWhole and the two kNotAssigned
// texts bring their own punctuation instead.
constexpr std::string_view kWithoutInsurance = ". ";

constexpr std::string_view kAssigned =
    "<b>Страховая пенсия</b> с {{insurance_year}} года: {{real}} в месяц в ценах {{year}} года ({{nominal}} в "
    "рублях {{insurance_year}} года).";
constexpr std::string_view kNotAssignedHtml = "<b>Страховая пенсия</b> в {{insurance_year}} году не назначается: {{shortfall}}.";

constexpr std::string_view kAge =
    "<b>Возраст</b> страховой пенсии для {{who}} {{born}} года рождения — {{age}}: пенсия с {{insurance_year}} года "
    "(накопительная — с {{funded_year}}). <i>Источник: {{age_source}}.</i>";
constexpr std::string_view kPointsPerYear =
    "<b>Баллы за год</b> = 10 × зарплата за год ÷ предельная база, не больше {{cap}}. Предельная база "
    "{{base_rules}} в {{rules_year}} году, выросшая вместе с зарплатой до {{year}} года, — {{base}}: 10 × "
    "{{salary_year}} ÷ {{base}} ≈ {{per_year}}{{capped}}. <i>Источник: {{base_source}}.</i>";
// Goes into kPointsPerYear at {{capped}}, right after the yearly points. It holds a mark of its
// own, {{cap}}, and so is filled before it is inserted.
constexpr std::string_view kCapped = ", то есть {{cap}}";
constexpr std::string_view kPointsAtQ =
    "<b>Баллы к {{insurance_year}} году</b> = {{points_now}} + {{years}} × {{per_year}} ≈ {{points}}; стаж "
    "{{record_now}} + {{years}} = {{record_years}} (нужно не меньше {{minimum_record_years}} и "
    "{{minimum_points_words}}). <i>Источник: {{minimum_source}}.</i>";
// Used only for an assigned pension, since the other outcomes have no monthly amount to derive.
constexpr std::string_view kPension =
    "<b>Пенсия</b> = баллы × стоимость балла + фиксированная выплата = {{points}} × {{cost}} + {{fixed}} ≈ "
    "{{in_rules_year}} в месяц в ценах {{rules_year}} года; в ценах {{year}} года {{real}}. "
    "<i>Источник: {{cost_source}}.</i>";
constexpr std::string_view kIndexation =
    "Стоимость балла и фиксированная выплата считаются растущими вместе с ценами, на {{inflation}} в год.";

}  // namespace tpl

std::string yearText(std::int64_t y) { return std::to_string(y); }

// An amount kept on one line in HTML, plain in plain text.
struct Words {
    DecimalSeparator separator;
    // True passes each amount through nobreak; false returns the text as it is, for the plain
    // sentence.
    bool html;
    std::string keep(const std::string &text) const { return html ? nobreak(text) : text; }
    std::string money(const Extended &amount) const { return keep(MoneyText(Shown(amount), separator)); }
    std::string kopecks(std::int64_t k) const
    {
        // Splits a whole count of kopecks: 15649 becomes 156 roubles and 49 kopecks. The exact
        // value stays empty because the kopecks already say everything.
        return keep(MoneyText(ShownFigure{Kopecks{k / 100, static_cast<std::int32_t>(k % 100)}, {}}, separator));
    }
    // Whole roubles without their kopecks: a salary, a base.
    std::string roubles(std::int64_t r) const
    {
        return keep(GroupDigits(std::to_string(r), kDigitGroup) + std::string(kRoubleSign));
    }
    // Rounds to whole roubles from the kopecks as shown, not from the exact amount, with half a
    // rouble going up: 2759 roubles 50 kopecks gives 2760, and 49 kopecks gives 2759.
    std::string roundedRoubles(const Extended &amount) const
    {
        const ShownFigure f = Shown(amount);
        // A figure without kopecks is too large to be held in them, so its long form is shown and
        // no rounding to roubles is tried.
        if (!f.kopecks)
            return keep(MoneyText(f, separator));
        return roubles(f.kopecks->Roubles + (f.kopecks->Cents >= 50 ? 1 : 0));
    }
};

// Points as the statement writes them, two decimals of the exact value.
std::string pointsText(const Extended &points, DecimalSeparator separator)
{
    return GroupedText(Shown(points), separator);
}

// Writes a count of thousandths as a decimal without trailing zeros, in integer arithmetic so that
// no digit is lost: 28500 gives 28 and a 5 after the separator, 30000 gives plain 30. Expects a
// count of zero or more.
std::string thousandthsText(std::int64_t thousandths, DecimalSeparator separator)
{
    std::string text = std::to_string(thousandths / 1000);
    if (std::int64_t rest = thousandths % 1000) {
        // Adding 1000 and dropping the first digit keeps the leading zeros: a rest of 50 becomes
        // 1050, then 050, and finally 05. Without this 28050 would read as 28.5.
        std::string digits = std::to_string(1000 + rest).substr(1);
        // The loop cannot empty the string, because a rest other than zero has at least one digit
        // that is not zero.
        while (digits.ends_with('0'))
            digits.pop_back();
        text += std::string(separator.utf8()) + digits;
    }
    return text;
}

// "65 лет", "61 год", "60 лет и 6 месяцев".
std::string ageText(std::int64_t months)
{
    // Whole years come first and the months follow only if some are left: 726 months is 60 years
    // and 6 months, while 780 is 65 years with nothing added.
    std::string text = yearsText(months / 12);
    if (const std::int64_t rest = months % 12)
        text += " и " + std::to_string(rest) + " " + std::string(countWord(rest, "месяц", "месяца", "месяцев"));
    return text;
}

// A minimum of points after "не меньше": "30 баллов", "21 балла", "28,5 балла".
std::string pointsGenitive(const std::string &text)
{
    // Anything but a digit, such as the separator in "28,5", marks a fraction, and a fraction
    // takes "балла" whatever its digits are. The test also leaves only digits for std::stoll
    // below; the text must not be empty, and thousandthsText never returns an empty one.
    if (text.find_first_not_of("0123456789") != std::string::npos)
        return text + " балла";
    // After "не меньше" the noun is in the genitive, so only numbers like 21 take the singular,
    // and the forms for few and for many are the same word.
    return text + " " + std::string(countWord(std::stoll(text), "балла", "баллов", "баллов"));
}

// Picks the wording and returns it with its marks still unfilled. The points wording is what
// remains when the record is not short, so both callers ask for it only when the status is
// NotAssigned.
std::string_view shortfallOf(const InsuranceEstimate &e, bool past)
{
    if (past)
        return e.RecordShort && e.PointsShort ? tpl::kBothShortPast
               : e.RecordShort               ? tpl::kRecordShortPast
                                             : tpl::kPointsShortPast;
    return e.RecordShort && e.PointsShort ? tpl::kBothShort : e.RecordShort ? tpl::kRecordShort : tpl::kPointsShort;
}

TemplateFigures figuresOf(const EstimateInputs &in, const InsuranceInputs &insurance, const WholeAnswer &a,
                          const Words &w)
{
    const DecimalSeparator separator = w.separator;
    const InsuranceEstimate &e = a.Insurance;
    const InsuranceRules &r = a.Rules;
    // These names must match the marks in the templates above, so a new mark needs an entry here
    // or in InsuranceHtml. The list is built in full for any status, and the chosen template uses
    // what it needs. The amount e.Real appears under two names because kWhole and kAssigned call
    // it differently.
    return {
        {"year", yearText(in.CurrentYear)},
        {"funded_year", yearText(a.Whole.FundedYear)},
        {"funded", w.money(a.Whole.FundedReal)},
        {"savings", w.money(a.Funded.RealSavings)},
        {"insurance_year", yearText(e.Year)},
        {"insurance", w.money(e.Real)},
        {"whole", w.money(a.Whole.Real)},
        {"real", w.money(e.Real)},
        {"nominal", w.money(e.Nominal)},
        {"in_rules_year", w.money(e.InRulesYear)},
        {"record_years", yearsText(e.RecordYears)},
        {"record_now", std::to_string(insurance.RecordYears)},
        {"points", pointsText(e.Points, separator)},
        {"points_now", thousandthsText(insurance.PointsThousandths.value_or(0), separator)},
        {"per_year", pointsText(e.PointsPerYear, separator)},
        {"years", std::to_string(e.ProjectedYears)},
        {"minimum_record_years", yearsGenitive(r.MinimumRecordYears)},
        {"minimum_points_words", pointsGenitive(thousandthsText(r.MinimumPointsThousandths, separator))},
        {"cap", thousandthsText(r.YearPointsCapThousandths, separator)},
        {"rules_year", yearText(r.Year)},
        {"cost", w.kopecks(r.PointCostKopecks)},
        {"fixed", w.kopecks(r.FixedPaymentKopecks)},
        {"inflation", rateText(InflationTenths(in), separator)},
    };
}

}  // namespace

std::string_view InsurancePointsHint() { return tpl::kHint; }

std::string InsurancePensionLabel(std::int64_t insuranceYear) { return "Страховая пенсия с " + std::to_string(insuranceYear) + " года"; }
std::string WholePensionLabel(std::int64_t insuranceYear) { return "Вся пенсия с " + std::to_string(insuranceYear) + " года"; }

std::string WholePensionSentence(const EstimateInputs &in, const WholeAnswer &a, DecimalSeparator separator)
{
    // Empty insurance inputs are enough here: figuresOf reads them only for record_now and
    // points_now, and no template of this sentence has those marks.
    const TemplateFigures f = figuresOf(in, {}, a, Words{separator, false});
    // An age reached in the calculation year itself still counts as ahead; only an earlier year
    // takes the past wording.
    const bool fundedPast = a.Whole.FundedYear < in.CurrentYear;
    std::string text = fill(!a.Funded.PaidAtOnce ? tpl::kFundedMonthly : fundedPast ? tpl::kFundedAtOncePast : tpl::kFundedAtOnce, f);
    // There is no default branch, so a compiler can warn about a status left out. The two
    // bad-input statuses break out to the return at the end.
    switch (a.Insurance.Status) {
    case InsuranceStatus::Assigned: return text + fill(tpl::kWhole, f);
    case InsuranceStatus::NotAssigned: {
        const bool past = a.Insurance.Year < in.CurrentYear;
        // The shortfall is filled from the full list and then becomes a figure itself; the outer
        // template has just these two marks.
        const TemplateFigures why{{"shortfall", fill(shortfallOf(a.Insurance, past), f)},
                                  {"insurance_year", yearText(a.Insurance.Year)}};
        return text + fill(past ? tpl::kNotAssignedPast : tpl::kNotAssigned, why);
    }
    case InsuranceStatus::NotGiven: return text + fill(tpl::kWithoutInsurance, f) + std::string(tpl::kNeedsPoints);
    case InsuranceStatus::BadPoints:
    case InsuranceStatus::BadRecord: break;
    }
    return text + fill(tpl::kWithoutInsurance, f) + std::string(tpl::kBadInput);
}

std::string InsuranceHtml(const EstimateInputs &in, const InsuranceInputs &insurance, const WholeAnswer &a,
                          const RulesInForce &inForce, DecimalSeparator separator)
{
    const InsuranceEstimate &e = a.Insurance;
    const Words w{separator, true};
    // Not const, because the working further down needs more figures, which are added once the
    // status is known to have a result.
    TemplateFigures f = figuresOf(in, insurance, a, w);
    std::string html = "<p>";
    switch (e.Status) {
    case InsuranceStatus::Assigned: html += fill(tpl::kAssigned, f); break;
    case InsuranceStatus::NotAssigned:
        html += fill(tpl::kNotAssignedHtml,
                     {{"insurance_year", yearText(e.Year)}, {"shortfall", fill(shortfallOf(e, e.Year < in.CurrentYear), f)}});
        break;
    // Fixed plain texts are escaped before they join the HTML. The templates with tags are not, so
    // that their markup survives.
    case InsuranceStatus::NotGiven: html += HtmlEscaped(tpl::kNeedsPoints) + " " + HtmlEscaped(tpl::kHint); break;
    case InsuranceStatus::BadPoints:
    case InsuranceStatus::BadRecord: html += HtmlEscaped(tpl::kBadInput); break;
    }
    html += "</p>";
    // Without usable points and record there is no working to show, so the result is the single
    // paragraph already closed above.
    if (e.Status != InsuranceStatus::Assigned && e.Status != InsuranceStatus::NotAssigned)
        return html;

    // The same yearly salary that the working prints after "10 ×".
    const std::int64_t yearlySalary = MonthlySalaryRoubles(in) * 12;
    f.emplace_back("who", in.IsMale ? "мужчины" : "женщины");
    f.emplace_back("born", yearText(in.BirthYear));
    f.emplace_back("age", ageText(InsuranceAgeMonths(in.BirthYear, in.IsMale)));
    // The sources are escaped here because fill puts them inside templates that carry tags.
    f.emplace_back("age_source", HtmlEscaped(kInsuranceAgesSource));
    f.emplace_back("base_rules", w.roubles(a.Rules.MaximumBaseRoubles));
    f.emplace_back("base", w.roundedRoubles(e.MaximumBase));
    f.emplace_back("salary_year", w.roubles(yearlySalary));
    // The inner template takes {{cap}} from the entries already in the list. When the cap is not
    // reached an empty text is entered, so the mark has an entry in both cases.
    f.emplace_back("capped", e.Capped ? fill(tpl::kCapped, f) : std::string());
    f.emplace_back("base_source", HtmlEscaped(inForce.InsuranceMaximumBase.source));
    // The minimums depend on the year the insurance pension starts, so their source comes from
    // that year's rules, while the base and the point's cost cite the rules passed in.
    f.emplace_back("minimum_source", HtmlEscaped(RulesFor(e.Year).InsuranceMinimumRecordYears.source));
    f.emplace_back("cost_source", HtmlEscaped(inForce.InsurancePointCostKopecks.source));
    html += "<ol>";
    // These three steps explain a refusal as well as a pension, so both outcomes show them.
    for (std::string_view item : {tpl::kAge, tpl::kPointsPerYear, tpl::kPointsAtQ})
        html += "<li>" + fill(item, f) + "</li>";
    if (e.Status == InsuranceStatus::Assigned)
        html += "<li>" + fill(tpl::kPension, f) + "</li>";
    // Opens the last paragraph; the assumptions follow in it, each after a space, and the return
    // closes it.
    html += "</ol><p>" + fill(tpl::kIndexation, f);
    for (std::string_view assumption : kInsuranceAssumptions)
        html += " " + HtmlEscaped(assumption);
    return html + "</p>";
}

}  // namespace estimate
