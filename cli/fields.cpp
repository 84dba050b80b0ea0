// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/fields.h"
#include "cli/i18n.h"

#include "estimate/amount.h"

#include <algorithm>

#include <iconv.h>

namespace cli {
namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A cell that is not UTF-8 is Windows-1251, as Russian Excel saves its CSV: its
// letters and its no-break space (0xA0) between digit groups, through glibc's
// iconv. The text as it is when it is UTF-8, or can't be converted.
std::string_view utf8Of(std::string_view text, std::string &buffer)
{
    bool valid = true;
    for (std::size_t i = 0; i < text.size() && valid;)
        valid = estimate::NextCodePoint(text, i) >= 0;
    if (valid)
        return text;
    const iconv_t cd = iconv_open("UTF-8", "WINDOWS-1251");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return text;
    buffer.assign(text.size() * 3, '\0');  // a byte of it is at most three of UTF-8
    char *in = const_cast<char *>(text.data()), *out = buffer.data();
    std::size_t inLeft = text.size(), outLeft = buffer.size();
    const bool done = iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!done)
        return text;
    buffer.resize(buffer.size() - outLeft);
    return buffer;
}

// Latin and Russian capitals as small letters, the rest as it is: "ДА" as "да".
std::string lowered(std::string_view utf8)
{
    std::string out(utf8);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto &c = reinterpret_cast<unsigned char &>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c - 'A' + 'a');
        } else if (c == 0xD0 && i + 1 < out.size()) {
            auto &next = reinterpret_cast<unsigned char &>(out[i + 1]);
            if (next >= 0x90 && next <= 0x9F)  // А..П
                next = static_cast<unsigned char>(next + 0x20);
            else if (next >= 0xA0 && next <= 0xAF)  // Р..Я
                c = 0xD1, next = static_cast<unsigned char>(next - 0x20);
            else if (next == 0x81)  // Ё
                c = 0xD1, next = 0x91;
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string optionName(Field field)
{
    std::string name(fieldName(field));
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

std::string_view writeKopecks(char *out, std::int64_t kopecks, estimate::DecimalSeparator separator)
{
    std::int64_t roubles = kopecks / 100, cents = kopecks % 100;
    if (cents < 0)
        cents += 100, --roubles;
    const char *end = estimate::WriteKopecks(out, {roubles, static_cast<std::int32_t>(cents)}, separator);
    return {out, static_cast<std::size_t>(end - out)};
}

std::string kopecksText(std::int64_t kopecks, estimate::DecimalSeparator separator)
{
    char text[estimate::kAmountTextCapacity];
    return std::string(writeKopecks(text, kopecks, separator));
}

namespace {

// A bound as the input is written: kopecks as roubles.
std::string boundText(const estimate::InputDescription &d, std::int64_t bound)
{
    if (d.decimals == 3) {
        std::string text = std::to_string(bound / 1000);
        if (bound % 1000)
            text += "." + std::to_string(1000 + bound % 1000).substr(1);
        return text;
    }
    return d.decimals == 2 ? kopecksText(bound, estimate::DecimalSeparator::Point) : std::to_string(bound);
}

std::string taxRates(const std::string &orWord = " or ")
{
    std::string rates;
    for (std::size_t i = 0; i < estimate::kTaxRates.size(); ++i)
        rates += (i == 0 ? std::string() : i + 1 == estimate::kTaxRates.size() ? orWord : ", ") +
                 std::to_string(estimate::kTaxRates[i]);
    return rates;
}

std::string rangeProblem(const estimate::InputDescription &d)
{
    if (d.input == Field::TaxRate)
        return tr("the tax rate is %1", {taxRates(tr(" or "))});
    return tr("the %1 is from %2 to %3", {tr(d.what.data()), boundText(d, d.range.min), boundText(d, d.range.max)});
}

}  // namespace

std::string fieldHelp(Field field)
{
    const estimate::InputDescription &d = estimate::Describe(field);
    if (field == Field::Sex)
        return tr("m or f (also м or ж) (default %1)", {sexText(estimate::IsMan(d.range.initial))});
    if (field == Field::Move)
        return tr("move the savings into the programme: yes or no (also да or нет) (default no)");
    if (field == Field::TaxRate)
        return tr("income-tax rate for the deduction: %1 (default %2)",
                  {taxRates(tr(" or ")), std::to_string(d.range.initial)});
    std::string help = tr("%1: %2..%3", {tr(d.what.data()), boundText(d, d.range.min), boundText(d, d.range.max)});
    if (field == Field::Born)
        help += tr(", %1..%2 for a woman",
                   {std::to_string(estimate::EarliestBirthYear(false)), std::to_string(d.range.max)});
    if (isRoubles(field))
        help += d.decimals ? tr(", a decimal comma or point and spaces between digit groups allowed")
                           : tr(", spaces between digit groups allowed");
    if (d.ownDecimals == 1)
        help += tr(", one decimal allowed (7.5 or 7,5)");
    if (d.decimals == 3)
        help += tr(", up to three decimals, as the statement of the personal account gives them");
    if (d.alternativeTo)
        return help + tr("; instead of --%1", {optionName(*d.alternativeTo)});
    return help + tr(" (default %1)", {field == Field::Year ? tr("this year") : boundText(d, d.range.initial)});
}

std::optional<std::string> setField(Entries &entries, Field field, std::string_view text)
{
    estimate::EstimateInputs &in = entries.in;
    text = trimmed(text);
    std::string converted;
    text = utf8Of(text, converted);
    if (field == Field::Sex || field == Field::Move) {
        // In either case, Latin or Russian.
        const std::string word = lowered(text);
        if (field == Field::Sex) {
            if (word == "m" || word == "м")
                in.IsMale = true;
            else if (word == "f" || word == "ж")
                in.IsMale = false;
            else
                return tr("the sex is m or f (м or ж)");
        } else {
            if (word == "yes" || word == "да")
                entries.pds.Move = true;
            else if (word == "no" || word == "нет")
                entries.pds.Move = false;
            else
                return tr("move is yes or no (да or нет)");
        }
        return std::nullopt;
    }
    const estimate::InputDescription &d = estimate::Describe(field);
    std::int64_t value = 0;
    if (d.ownDecimals == 1) {
        // A rate: digits, then at most one decimal after a comma or a point.
        std::int64_t tenths = 0;
        std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-');
        const bool negative = i && text[0] == '-';
        std::size_t digits = 0, decimals = 0;
        bool point = false;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if ((c == ',' || c == '.') && !point && digits > 0) {
                point = true;
            } else if (c >= '0' && c <= '9') {
                if (point && ++decimals > 1)
                    return tr("the %1 has at most one decimal", {tr(d.what.data())});
                tenths = std::min<std::int64_t>(tenths * 10 + (c - '0'), std::int64_t{1} << 40);
                digits += !point;
            } else {
                return tr("the %1 is a number such as 7.5", {tr(d.what.data())});
            }
        }
        if (digits == 0 || (point && decimals == 0))
            return tr("the %1 is a number such as 7.5", {tr(d.what.data())});
        if (!point)
            tenths *= 10;
        if (negative)
            tenths = -tenths;
        if (tenths < d.range.min * estimate::kTenthsPerPercent || tenths > d.range.max * estimate::kTenthsPerPercent)
            return rangeProblem(d);
        in.*d.member = static_cast<std::int32_t>(tenths / estimate::kTenthsPerPercent);
        std::optional<std::int32_t> &own = field == Field::Indexation ? in.IndexationTenths
                                           : field == Field::Yield    ? in.YieldTenths
                                                                      : in.InflationTenths;
        own = static_cast<std::int32_t>(tenths);
        return std::nullopt;
    }
    if (field == Field::Points) {
        // Points as a statement writes them, up to three decimals.
        const estimate::ParsedMoney points = estimate::ParseMoney(text, d.decimals);
        using estimate::MoneyError;
        if (points.error == MoneyError::TooManyDecimals)
            return tr("the %1 has at most three decimals", {tr(d.what.data())});
        if (points.error != MoneyError::None && points.error != MoneyError::TooLarge &&
            points.error != MoneyError::Negative)
            return tr("the %1 is a number such as 54.321", {tr(d.what.data())});
        if (!points.value || !estimate::InRange(d, *points.value))
            return rangeProblem(d);
        entries.insurance.PointsThousandths = *points.value;
        return std::nullopt;
    }
    if (isRoubles(field)) {
        // An amount as a person writes it, through the core's one parser.
        const estimate::ParsedMoney money = estimate::ParseMoney(text, d.decimals);
        using estimate::MoneyError;
        if (money.error == MoneyError::Empty || money.error == MoneyError::NotANumber)
            return tr("the %1 is an amount such as %2", {tr(d.what.data()), d.decimals ? "312 456,78" : "100 000"});
        if (money.error == MoneyError::TooManyDecimals)
            return tr(d.decimals ? "the %1 has at most two decimals" : "the %1 is whole roubles", {tr(d.what.data())});
        if (!money.value || !estimate::InRange(d, *money.value))
            return rangeProblem(d);
        value = *money.value;
    } else {
        // One sign at most, then digits only: "+-1" and "1e3" are not numbers.
        std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-');
        const bool negative = i && text[0] == '-';
        if (i == text.size())
            return tr("the %1 is a whole number", {tr(d.what.data())});
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9')
                return tr("the %1 is a whole number", {tr(d.what.data())});
            value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::int64_t{1} << 40);
        }
        if (negative)
            value = -value;
        if (!estimate::InRange(d, value))
            return rangeProblem(d);
    }
    switch (field) {
    case Field::Savings:
        in.SavingsKopecks = value;
        break;
    case Field::MonthlySalary:
        in.MonthlySalaryRoubles = value;
        break;
    case Field::PdsMonthly:
        entries.pds.MonthlyContribution = value;
        break;
    case Field::Income:
        entries.pds.Income = value;
        break;
    case Field::TaxRate:
        entries.pds.TaxRate = static_cast<std::int32_t>(value);
        break;
    case Field::Record:
        entries.insurance.RecordYears = static_cast<std::int32_t>(value);
        break;
    default:
        in.*d.member = static_cast<std::int32_t>(value);
    }
    return std::nullopt;
}

std::optional<std::string> setRules(RulesKey &rules, std::string_view text)
{
    const std::string_view key = trimmed(text);
    // Whether the name is one the rules know does not hang on the year.
    if (estimate::FindEstimateRules(key, estimate::FirstRulesYear())) {
        rules = std::string(key);
        return std::nullopt;
    }
    return tr("the rules are %1, %2 or a year from %3 to %4",
              {std::string(estimate::kOwnRulesKey), std::string(estimate::kInForceRulesKey),
               std::to_string(estimate::FirstRulesYear()), std::to_string(estimate::NewestRulesYear())});
}

estimate::EstimateRules resolveRules(const RulesKey &rules, std::int64_t calculationYear)
{
    if (rules.empty())
        return {};
    return estimate::FindEstimateRules(rules, calculationYear).value_or(estimate::EstimateRules{});
}

std::optional<std::string> checkBirthYear(const estimate::EstimateInputs &in)
{
    if (in.BirthYear < estimate::EarliestBirthYear(in.IsMale))
        return tr("for a woman the earliest year of birth is %1", {std::to_string(estimate::EarliestBirthYear(false))});
    return std::nullopt;
}

}  // namespace cli
