// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The entries, as estimate/inputs.h describes them, with one message per
// broken rule. Shared by the options of a single estimate and the columns of a
// batch.

#include "estimate/estimate.h"
#include "estimate/inputs.h"
#include "estimate/insurance.h"
#include "estimate/pds.h"
#include "estimate/separator.h"

#include <optional>
#include <string>
#include <string_view>

namespace cli {

using Field = estimate::Input;
// Everything a person's options or a batch row give, beside the rules.
struct Entries {
    estimate::EstimateInputs in;
    estimate::PdsInputs pds;
    estimate::InsuranceInputs insurance;  // the points none unless given
};
// The inputs an estimate's row repeats in its output.
inline constexpr Field kFields[] = {Field::Born, Field::Sex,  Field::Made,    Field::Salary,
                                    Field::Indexation, Field::Yield, Field::Year, Field::Inflation,
                                    Field::Savings,    Field::MonthlySalary};
// The order entries are set in: the sex first, as the year of birth's lower
// bound depends on it. Every input there is, each an option and a batch
// column, in the order of their Field's values after the first two.
inline constexpr Field kSettingOrder[] = {Field::Sex,        Field::Born,    Field::Made,    Field::Salary,
                                          Field::Indexation, Field::Yield,   Field::Year,    Field::Inflation,
                                          Field::Savings,    Field::MonthlySalary, Field::PdsMonthly, Field::Income,
                                          Field::TaxRate,    Field::Move,   Field::Points,  Field::Record};
inline constexpr std::size_t kFieldCount = std::size(kSettingOrder);
// The comparison with the long-term savings programme's inputs, read with --pds.
constexpr bool isPds(Field field) { return field >= Field::PdsMonthly && field <= Field::Move; }
// The insurance pension's, from a statement: optional, the points none unless given.
constexpr bool isInsurance(Field field) { return field == Field::Points || field == Field::Record; }
// The savings or the salary in a person's own units, or in the window's
// thousands: one form of each is given, not both.
constexpr std::optional<Field> alternativeOf(Field field)
{
    for (const estimate::InputDescription &own : estimate::kOwnUnitInputs) {
        if (own.input == field)
            return own.alternativeTo;
        if (own.alternativeTo == field)
            return own.input;
    }
    return std::nullopt;
}
constexpr bool isOwnUnit(Field field)
{
    for (const estimate::InputDescription &own : estimate::kOwnUnitInputs)
        if (own.input == field)
            return true;
    return false;
}
// An amount of roubles (the savings, the salary in roubles, the programme's
// contribution and the income), read as a person writes it: "100 000".
constexpr bool isRoubles(Field field) { return estimate::Describe(field).unit == "₽"; }
// A batch may leave these columns out, or a cell of them empty: the row then
// takes the option's value, or its default. The savings and the salary are
// needed in one form or the other.
constexpr bool isOptional(Field field)
{
    return field == Field::Year || field == Field::Inflation || isPds(field) || isOwnUnit(field) || isInsurance(field);
}
// The option's name without its dashes: the key with '-' for '_'.
std::string optionName(Field field);

// The option and the batch column that choose the rules, by their key.
inline constexpr std::string_view kRulesName = "rules";
// The rules an estimate follows, by their key as given (estimate::FindRules:
// "2002", "in-force" or a year of the rules table); resolved for the row's
// calculation year. Empty: the estimate's own.
using RulesKey = std::string;
// Sets the rules from their key; on failure names the keys.
std::optional<std::string> setRules(RulesKey &rules, std::string_view text);
// The projection's rules the key names for a calculation year.
estimate::EstimateRules resolveRules(const RulesKey &rules, std::int64_t calculationYear);

// "born", "sex", ...: the option without its dashes and the batch column.
constexpr std::string_view fieldName(Field field) { return estimate::Describe(field).key; }
// The option's help: what it is, its bounds and its default (the year's is
// this year).
std::string fieldHelp(Field field);

// Sets one entry from its text; on failure says which rule it breaks, e.g.
// "for a woman the earliest year of birth is 1957". The year of birth's lower
// bound depends on the sex, so check Born after Sex (checkBirthYear).
std::optional<std::string> setField(Entries &entries, Field field, std::string_view text);
std::optional<std::string> checkBirthYear(const estimate::EstimateInputs &inputs);

// An amount of kopecks as "312456.78", with the separator: written at `out`,
// which has room for estimate::kAmountTextCapacity bytes, or as a string.
std::string_view writeKopecks(char *out, std::int64_t kopecks, estimate::DecimalSeparator separator);
std::string kopecksText(std::int64_t kopecks, estimate::DecimalSeparator separator);

// The sex as written in output: "m" or "f".
inline const char *sexText(bool isMale) { return isMale ? "m" : "f"; }
// The choice to move the savings as written in output and in --move's default.
inline const char *moveText(bool move) { return move ? "yes" : "no"; }

}  // namespace cli
