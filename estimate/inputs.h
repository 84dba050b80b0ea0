// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The inputs of an estimate and the rules that tie them together, written
// once. The window's layout, the command line, the ledger's texts, the web page
// and the tests all read their bounds, defaults and rules from here.

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace estimate {

// The whole numbers an input may take, and the value it starts with (for an
// amount with kopecks, in kopecks).
struct InputRange {
    std::int64_t min, max, initial;
};

// The sex as a number, where an input or a call takes one.
inline constexpr std::int32_t kSexWoman = 0, kSexMan = 1;
constexpr bool IsMan(std::int32_t sex) { return sex != kSexWoman; }

namespace range {
inline constexpr InputRange Born{1953, 2005, 1967};   // a woman's earliest: kEarliestBirthYearWoman
inline constexpr InputRange Sex{kSexWoman, kSexMan, kSexMan};
inline constexpr InputRange Made{0, 99, 15};          // thousands of roubles already paid in
inline constexpr InputRange Salary{1, 99, 15};        // thousands of roubles a month
inline constexpr InputRange Indexation{1, 99, 8};     // per cent a year
inline constexpr InputRange Yield{1, 99, 8};          // per cent a year
inline constexpr InputRange Year{1, 9999, 2005};      // front ends start at the local year instead
inline constexpr InputRange Inflation{0, 99, 4};      // per cent a year; the Bank of Russia's target

// In a person's own units, for the front ends that are ours (the command line
// and the web page); the main window keeps the ranges above.
inline constexpr InputRange Savings{0, 999'999'999'999, 1'500'000};  // kopecks: 0..9 999 999 999,99 roubles
inline constexpr InputRange MonthlySalary{1, 99'999'999, 15'000};     // whole roubles a month

// The long-term savings programme (ПДС).
inline constexpr InputRange PdsMonthly{0, 9'999'999, 0};     // own contribution, whole roubles a month
inline constexpr InputRange Income{0, 999'999'999, 100'000};  // average monthly income, whole roubles
inline constexpr InputRange TaxRate{13, 22, 13};             // per cent, one of kTaxRates
inline constexpr InputRange Move{0, 1, 0};                   // 1: the savings are moved into the programme

// The insurance pension, from a statement of the personal account.
inline constexpr InputRange Points{0, 999'999, 0};  // thousandths: 0..999,999 points; none by default
inline constexpr InputRange Record{0, 60, 0};       // whole years of insurance record so far
}  // namespace range

// The income-tax rates the deduction may be worked out at.
inline constexpr std::array<std::int32_t, 5> kTaxRates{13, 15, 18, 20, 22};
constexpr bool IsTaxRate(std::int64_t percent)
{
    for (const std::int32_t rate : kTaxRates)
        if (rate == percent)
            return true;
    return false;
}

// Roubles in thousands, as the main window enters the savings and the salary.
inline constexpr std::int64_t kRoublesPerThousand = 1000;
inline constexpr std::int64_t kKopecksPerRouble = 100;

inline constexpr std::int32_t kEarliestBirthYearWoman = 1957;

// Outside the ranges the integer steps are done in 64 bits (no overflow on any
// input) and the formulas hold unchanged, except that at most
// kMaxProjectedYears years are projected.
struct EstimateInputs {
    std::int32_t BirthYear = range::Born.initial;
    bool IsMale = IsMan(range::Sex.initial);
    std::int32_t SumPrimaryPayment = range::Made.initial;  // thousands of roubles already paid in
    std::int32_t Salary = range::Salary.initial;           // thousands of roubles a month
    std::int32_t SalaryIndexing = range::Indexation.initial;
    std::int32_t Yield = range::Yield.initial;
    std::int32_t CurrentYear = range::Year.initial;
    std::int32_t Inflation = range::Inflation.initial;      // for amounts in today's money
    // In a person's own units, where a front end has them: each, when set,
    // takes the place of its counterpart in thousands above.
    std::optional<std::int64_t> SavingsKopecks = std::nullopt;        // the savings already paid in, in kopecks
    std::optional<std::int64_t> MonthlySalaryRoubles = std::nullopt;  // the salary, whole roubles a month
    // The rates in tenths of a per cent, where a front end takes one decimal:
    // each, when set, takes the place of its whole per cent above.
    std::optional<std::int32_t> IndexationTenths = std::nullopt;
    std::optional<std::int32_t> YieldTenths = std::nullopt;
    std::optional<std::int32_t> InflationTenths = std::nullopt;
};

constexpr std::int64_t Roubles(std::int32_t thousands) { return std::int64_t{thousands} * kRoublesPerThousand; }

// The savings in kopecks and the monthly salary in roubles, from whichever
// form of each the inputs carry.
constexpr std::int64_t SavingsKopecks(const EstimateInputs &in)
{
    return in.SavingsKopecks ? *in.SavingsKopecks
                             : std::int64_t{in.SumPrimaryPayment} * kRoublesPerThousand * kKopecksPerRouble;
}
constexpr std::int64_t MonthlySalaryRoubles(const EstimateInputs &in)
{
    return in.MonthlySalaryRoubles ? *in.MonthlySalaryRoubles : std::int64_t{in.Salary} * kRoublesPerThousand;
}
// The rates in tenths of a per cent, from whichever form each the inputs
// carry; in 64 bits, so that any whole per cent has its tenths.
inline constexpr std::int32_t kTenthsPerPercent = 10;
constexpr std::int64_t IndexationTenths(const EstimateInputs &in)
{
    return in.IndexationTenths ? *in.IndexationTenths : std::int64_t{in.SalaryIndexing} * kTenthsPerPercent;
}
constexpr std::int64_t YieldTenths(const EstimateInputs &in)
{
    return in.YieldTenths ? *in.YieldTenths : std::int64_t{in.Yield} * kTenthsPerPercent;
}
constexpr std::int64_t InflationTenths(const EstimateInputs &in)
{
    return in.InflationTenths ? *in.InflationTenths : std::int64_t{in.Inflation} * kTenthsPerPercent;
}

enum class Input {
    Born, Sex, Made, Salary, Indexation, Yield, Year, Inflation,
    Savings, MonthlySalary,
    PdsMonthly, Income, TaxRate, Move,
    Points, Record,
};

struct InputDescription {
    Input input;
    std::string_view key;      // machine name: command-line option, CSV column, URL fragment
    std::string_view caption;  // Russian, on one line
    std::string_view unit;     // Russian, empty when none
    std::string_view what;     // English, for the command line's help and messages
    InputRange range;
    std::int32_t EstimateInputs::*member;  // null for the sex (a flag, IsMale) and the inputs below kInputs
    int decimals = 0;                      // 2: an amount with kopecks, its range in kopecks
    std::optional<Input> alternativeTo = std::nullopt;  // the same input in the main window's units
    // The decimals the front ends that are ours take (the main window takes
    // whole numbers): 1 for a rate, whose value is then in tenths of a per
    // cent (EstimateInputs' ...Tenths), its range still in whole per cent.
    int ownDecimals = 0;
};

// In the order the command line and the CSV columns use.
inline constexpr std::array<InputDescription, 8> kInputs{{
    {Input::Born, "born", "Год рождения", "", "year of birth", range::Born, &EstimateInputs::BirthYear},
    {Input::Sex, "sex", "Пол", "", "sex", range::Sex, nullptr},
    {Input::Made, "made", "Первоначальная сумма взносов", "т. р.", "sum already paid in (thousands of roubles)",
     range::Made, &EstimateInputs::SumPrimaryPayment},
    {Input::Salary, "salary", "Средний размер зарплаты", "т. р.", "salary (thousands of roubles a month)",
     range::Salary, &EstimateInputs::Salary},
    {Input::Indexation, "indexation", "Индексация зарплаты", "%", "salary indexation (per cent)",
     range::Indexation, &EstimateInputs::SalaryIndexing, 0, std::nullopt, 1},
    {Input::Yield, "yield", "Доходность фонда", "%", "fund yield (per cent)", range::Yield, &EstimateInputs::Yield, 0,
     std::nullopt, 1},
    {Input::Year, "year", "Год расчёта", "", "current year", range::Year, &EstimateInputs::CurrentYear},
    {Input::Inflation, "inflation", "Инфляция", "%", "inflation (per cent)", range::Inflation,
     &EstimateInputs::Inflation, 0, std::nullopt, 1},
}};

// The savings and the salary in a person's own units, each an alternative to
// its counterpart in kInputs; a front end takes one form of each, not both.
inline constexpr std::array<InputDescription, 2> kOwnUnitInputs{{
    {Input::Savings, "savings", "Пенсионные накопления", "₽", "pension savings (roubles and kopecks)",
     range::Savings, nullptr, 2, Input::Made},
    {Input::MonthlySalary, "monthly_salary", "Зарплата в месяц", "₽", "salary (roubles a month)",
     range::MonthlySalary, nullptr, 0, Input::Salary},
}};

// The long-term savings programme's inputs.
inline constexpr std::array<InputDescription, 4> kPdsInputs{{
    {Input::PdsMonthly, "pds_monthly", "Свой взнос в ПДС в месяц", "₽", "own contribution to the programme (roubles a month)",
     range::PdsMonthly, nullptr},
    {Input::Income, "income", "Средний доход в месяц", "₽", "average monthly income (roubles)", range::Income,
     nullptr},
    {Input::TaxRate, "tax_rate", "Ставка НДФЛ для вычета", "%", "income-tax rate for the deduction (13, 15, 18, 20 or 22)",
     range::TaxRate, nullptr},
    {Input::Move, "move", "Перевести накопления в ПДС", "", "whether the savings are moved into the programme (yes or no)",
     range::Move, nullptr},
}};

// The insurance pension's: the points and the record a statement of the
// personal account (выписка из ИЛС) gives; the points with up to three
// decimals, their range in thousandths.
inline constexpr std::array<InputDescription, 2> kInsuranceInputs{{
    {Input::Points, "points", "Пенсионные баллы", "", "pension points so far", range::Points,
     nullptr, 3},
    {Input::Record, "record", "Страховой стаж", "лет", "insurance record so far (years)", range::Record,
     nullptr},
}};

constexpr const InputDescription &Describe(Input input)
{
    auto i = static_cast<std::size_t>(input);
    if (i < kInputs.size())
        return kInputs[i];
    i -= kInputs.size();
    if (i < kOwnUnitInputs.size())
        return kOwnUnitInputs[i];
    i -= kOwnUnitInputs.size();
    if (i < kPdsInputs.size())
        return kPdsInputs[i];
    return kInsuranceInputs[i - kPdsInputs.size()];
}
static_assert(Describe(Input::Inflation).input == Input::Inflation && Describe(Input::Savings).input == Input::Savings &&
              Describe(Input::Move).input == Input::Move && Describe(Input::Record).input == Input::Record);

// Whether a value lies in the input's range (and, for the tax rate, is one of
// the rates).
constexpr bool InRange(const InputDescription &d, std::int64_t value)
{
    if (value < d.range.min || value > d.range.max)
        return false;
    return d.input != Input::TaxRate || IsTaxRate(value);
}

// An amount as a person writes it: "312 456,78", "312456.78", "1 000".
enum class MoneyError { None, Empty, NotANumber, TooManyDecimals, Negative, TooLarge };
struct ParsedMoney {
    std::optional<std::int64_t> value;  // in units of 10^-decimals: kopecks for decimals 2
    MoneyError error = MoneyError::None;
};
// Digits, at most one decimal comma or point followed by at most `decimals`
// digits, and single spaces (U+0020, U+00A0, U+202F) between the digits
// before it, however grouped; surrounding white space and a trailing rouble
// sign ignored. TooLarge past 10^15 units, before any range is applied.
ParsedMoney ParseMoney(std::string_view text, int decimals);

// Why a field refuses what is typed, as the window and the page say it. In
// the ranges' words "{min}" and "{max}" stand for the bounds, grouped as the
// front end groups them.
struct RefusalDescription {
    std::string_view key;  // machine name, for the page
    std::string_view text;
};
inline constexpr std::array<RefusalDescription, 9> kRefusals{{
    {"negative", "Сумма не может быть отрицательной."},
    {"whole_roubles", "Целое число рублей, без копеек."},
    {"digits_only", "Только цифры."},  // a field that takes nothing else
    {"range", "Допустимо от {min} до {max}."},
    {"money_range", "Допустимо от {min} до {max}\u00A0₽."},
    {"whole_number", "Целое число, без дробной части."},  // a rate or year typed with a comma or point
    // The pension points, as a statement writes them.
    {"three_decimals", "Не больше трёх знаков после запятой."},
    {"decimal_number", "Только цифры и одна запятая или точка."},
    // A rate, as people write it.
    {"one_decimal", "Не больше одного знака после запятой."},
}};
enum class Refusal { Negative, WholeRoubles, DigitsOnly, Range, MoneyRange, WholeNumber, ThreeDecimals, DecimalNumber,
                     OneDecimal };
constexpr std::string_view RefusalText(Refusal r) { return kRefusals[static_cast<std::size_t>(r)].text; }
// A range's refusal with its bounds in place.
std::string RangeRefusal(bool money, std::string_view min, std::string_view max);

// The results, as every front end names them.
enum class Result { SumPayment, Liability, Pension };
struct ResultDescription {
    Result result;
    std::string_view key;      // machine name: CSV column, JSON field (real_ before it in today's money)
    std::string_view caption;  // Russian, on one line
    std::string_view unit;     // Russian, as the inputs' units are: "₽", "₽ в месяц"
    // A person's words for it, where the caption is a term of the trade (the
    // page shows the caption beneath as a hint); empty: the caption.
    std::string_view label = {};
};
inline constexpr std::array<ResultDescription, 3> kResults{{
    {Result::SumPayment, "sum_payment", "Сумма взносов", "₽", "Сколько внесено"},
    {Result::Liability, "liability", "Величина обязательств", "₽", "Сколько накопится к пенсии"},
    {Result::Pension, "pension", "Ожидаемый размер пенсии", "₽ в месяц", "Пенсия в месяц"},
}};
constexpr const ResultDescription &Describe(Result result) { return kResults[static_cast<std::size_t>(result)]; }

// The same savings under the rules in force in the calculation year, paid
// out as those rules say: the results shown under RulesInForceTitle()
// ("По правилам N года"; captions standing on their own; after a colon
// they start in lower case).
enum class ResultInForce { Savings, Pension, Payout };
struct ResultInForceDescription {
    ResultInForce result;
    std::string_view key;      // machine name
    std::string_view caption;  // Russian, on one line
    std::string_view unit;     // Russian; none for how it is paid, a text
    std::string_view name;     // Russian, where the rules are named after it (RulesInForceCaption)
};
inline constexpr std::array<ResultInForceDescription, 3> kResultsInForce{{
    {ResultInForce::Savings, "savings_in_force", "Накопления к выходу на пенсию", "₽", "Накопления"},
    {ResultInForce::Pension, "pension_in_force", "Пенсия", "₽ в месяц", "Пенсия"},
    {ResultInForce::Payout, "payout_in_force", "Выплата", "", "Выплата"},
}};
constexpr const ResultInForceDescription &Describe(ResultInForce result)
{
    return kResultsInForce[static_cast<std::size_t>(result)];
}

// The rules.

// A woman's year of birth starts later than a man's.
constexpr std::int32_t EarliestBirthYear(bool isMale) { return isMale ? range::Born.min : kEarliestBirthYearWoman; }

// Contributions are charged on the salary only for those born in this year or later.
inline constexpr std::int32_t kFirstBirthYearWithSalary = 1967;
constexpr bool SalaryCounts(std::int64_t birthYear) { return birthYear >= kFirstBirthYearWithSalary; }

constexpr std::int64_t RetirementAge(bool isMale) { return isMale ? 60 : 55; }
// The first year not projected: the year the retirement age is reached.
constexpr std::int64_t RetirementYear(const EstimateInputs &in)
{
    return std::int64_t{in.BirthYear} + RetirementAge(in.IsMale);
}

// The contribution rates, in per cent of the yearly salary: each charged from
// its year on, until the next; the first from any year before. The projection
// and every text read this table.
struct ContributionRate {
    std::int64_t fromYear;
    int percent;
};
inline constexpr std::array<ContributionRate, 2> kContributionRates{{
    {std::numeric_limits<std::int64_t>::min(), 4},
    {2008, 6},
}};
inline constexpr std::int64_t kFirstYearOfHigherRate = kContributionRates[1].fromYear;
// The index in kContributionRates of the rate charged in a year.
constexpr std::size_t ContributionRateIndex(std::int64_t year)
{
    std::size_t i = 0;
    while (i + 1 < kContributionRates.size() && year >= kContributionRates[i + 1].fromYear)
        ++i;
    return i;
}
constexpr int ContributionRatePercent(std::int64_t year) { return kContributionRates[ContributionRateIndex(year)].percent; }

// Months the liabilities are divided into for the monthly pension, under this
// estimate's own rules.
inline constexpr std::int32_t kPayoutMonths = 228;

}  // namespace estimate
