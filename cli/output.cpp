// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/output.h"

#include "cli/fields.h"
#include "estimate/amount.h"

#include <algorithm>
#include <charconv>

namespace cli {

void appendEstimateHeading(estimate::CsvWriter &csv, bool withPds, std::string_view first)
{
    if (!first.empty())
        csv.field(first);
    for (Field f : kFields) {
        csv.field(fieldName(f));
        if (f == Field::Inflation)
            csv.field(kRulesName);
    }
    for (const std::string &key : amountColumns())
        csv.field(key);
    for (std::string_view key : kPayoutColumns)
        csv.field(key);
    for (Field f : kInsuranceFields)
        csv.field(fieldName(f));
    for (std::string_view key : estimate::kInsuranceKeys)
        csv.field(key);
    if (withPds) {
        for (Field f : kPdsFields)
            csv.field(fieldName(f));
        for (std::string_view key : kPdsColumns)
            csv.field(key);
        for (std::string_view key : kRealPdsColumns)
            csv.field(key);
    }
    csv.endRow();
}

const std::array<std::string, kAmountColumnCount> &amountColumns()
{
    static const std::array<std::string, kAmountColumnCount> keys = [] {
        std::array<std::string, kAmountColumnCount> k;
        for (std::size_t i = 0; i < estimate::kResults.size(); ++i) {
            k[i] = estimate::kResults[i].key;
            k[estimate::kResults.size() + i] = std::string(kRealPrefix) + k[i];
        }
        return k;
    }();
    return keys;
}

Amounts computeAmounts(const Entries &entries, const RulesKey &rules, bool withPds)
{
    const estimate::RulesInForce inForce = estimate::RulesFor(entries.in.CurrentYear);
    const estimate::EstimateRules projection = resolveRules(rules, entries.in.CurrentYear);
    // One pass over the years for both moneys and the payout in force.
    const estimate::EstimateAnswers answers = estimate::ComputeAnswers(entries.in, projection, inForce);
    Amounts a{entries, rules, projection, inForce, answers.Nominal, answers.Real, answers.Payout, {}, {}, std::nullopt};
    // Without the points only the funded part and the years are known.
    a.insurance = estimate::ComputeInsurance(entries.in, entries.insurance, estimate::InsuranceRulesFor(entries.in, inForce));
    a.whole = estimate::ComputeWholePension(entries.in, a.insurance, answers.Payout.Pension, answers.Payout.RealPension,
                                            answers.Payout.PaidAtOnce);
    if (withPds)
        a.pds = estimate::ComparePds(entries.in, entries.pds, inForce);
    return a;
}

std::string_view rulesKey(const Amounts &amounts)
{
    return amounts.rulesKey.empty() ? estimate::kOwnRulesKey : std::string_view(amounts.rulesKey);
}

namespace {

// In amountColumns()' order.
std::array<const estimate::Extended *, kAmountColumnCount> amountsOf(const Amounts &a)
{
    std::array<const estimate::Extended *, kAmountColumnCount> values;
    for (std::size_t i = 0; i < estimate::kResults.size(); ++i) {
        values[i] = &estimate::AmountOf(a.nominal, estimate::kResults[i].result);
        values[estimate::kResults.size() + i] = &estimate::AmountOf(a.real, estimate::kResults[i].result);
    }
    return values;
}

// One of a column's amounts, nominal and real, in kPdsColumns' order less the year.
std::array<const estimate::Extended *, kRealPdsColumns.size()> pdsAmountsOf(const estimate::PdsComparison &c,
                                                                            const estimate::PdsInputs &pds,
                                                                            bool real)
{
    const estimate::PdsAmounts &keep = real ? c.Columns[0].Real : c.Columns[0].Nominal;
    const estimate::PdsColumn &chosen = c.Chosen(pds);
    const estimate::PdsAmounts &own = real ? chosen.Real : chosen.Nominal;
    return {&keep.Kept, &own.Account, &own.Own, &own.Cofinancing, &own.InvestmentIncome, &own.Refunds, &own.AccountPension};
}

// A field's value: a number, a text, an amount text, or nothing (the
// thousands' form when the roubles' was given). The text is in `room` or static.
enum class Kind { Number, Text, Amount, Tenths, None };
struct Value {
    Kind kind;
    std::int64_t number = 0;
    std::string_view text = {};
};
using Room = std::array<char, estimate::kAmountTextCapacity>;
Value valueOf(Field f, const Amounts &a, estimate::DecimalSeparator separator, Room &room)
{
    const estimate::EstimateInputs &in = a.entries.in;
    switch (f) {
    case Field::Sex:
        return {Kind::Text, 0, sexText(in.IsMale)};
    case Field::Made:
        return in.SavingsKopecks ? Value{Kind::None} : Value{Kind::Number, in.SumPrimaryPayment};
    case Field::Salary:
        return in.MonthlySalaryRoubles ? Value{Kind::None} : Value{Kind::Number, in.Salary};
    case Field::Savings:
        return {Kind::Amount, 0, writeKopecks(room.data(), estimate::SavingsKopecks(in), separator)};
    case Field::MonthlySalary:
        return {Kind::Number, estimate::MonthlySalaryRoubles(in)};
    case Field::Indexation:
        return {Kind::Tenths, estimate::IndexationTenths(in)};
    case Field::Yield:
        return {Kind::Tenths, estimate::YieldTenths(in)};
    case Field::Inflation:
        return {Kind::Tenths, estimate::InflationTenths(in)};
    default:
        return {Kind::Number, in.*estimate::Describe(f).member};
    }
}

// The amount's text, in `room`.
std::string_view amountText(Room &room, const estimate::Extended &amount, estimate::DecimalSeparator separator)
{
    const char *end = estimate::WriteAmount(room.data(), amount, separator);
    return {room.data(), static_cast<std::size_t>(end - room.data())};
}

// The points as a statement writes them, "54.321", in `room`.
std::string_view thousandthsText(Room &room, std::int64_t thousandths, std::string_view separator)
{
    char *end = std::to_chars(room.data(), room.data() + room.size(), thousandths / 1000).ptr;
    if (const std::int64_t rest = thousandths % 1000) {
        for (const char c : separator)
            *end++ = c;
        char digits[3] = {static_cast<char>('0' + rest / 100), static_cast<char>('0' + rest / 10 % 10),
                          static_cast<char>('0' + rest % 10)};
        int n = 3;
        while (n > 1 && digits[n - 1] == '0')
            --n;
        for (int i = 0; i < n; ++i)
            *end++ = digits[i];
    }
    return {room.data(), static_cast<std::size_t>(end - room.data())};
}

// The insurance part's cells, in estimate::kInsuranceKeys' order.
struct InsuranceCells {
    bool given = false;  // points given and in range
    std::int64_t year = 0, record = 0;
    bool assigned = false;
    std::array<const estimate::Extended *, 4> amounts{};  // the pension, its real, the whole, its real
};
InsuranceCells insuranceCells(const Amounts &a)
{
    using estimate::InsuranceStatus;
    const InsuranceStatus status = a.insurance.Status;
    InsuranceCells c;
    c.given = a.entries.insurance.PointsThousandths &&
              (status == InsuranceStatus::Assigned || status == InsuranceStatus::NotAssigned);
    c.year = a.insurance.Year;
    c.record = a.insurance.RecordYears;
    c.assigned = status == InsuranceStatus::Assigned;
    c.amounts = {&a.insurance.Nominal, &a.insurance.Real, &a.whole.Nominal, &a.whole.Real};
    return c;
}

// A rate in tenths as a person writes it, "7.5", in `room`; a whole per cent
// as the number alone.
std::string_view tenthsText(Room &room, std::int64_t tenths, std::string_view separator)
{
    std::string_view whole = std::string_view(room.data(), static_cast<std::size_t>(
        std::to_chars(room.data(), room.data() + room.size(), tenths / 10).ptr - room.data()));
    char *end = room.data() + whole.size();
    for (const char c : separator)
        *end++ = c;
    *end++ = static_cast<char>('0' + tenths % 10);
    return {room.data(), static_cast<std::size_t>(end - room.data())};
}

}  // namespace

void appendEstimateRow(estimate::CsvWriter &csv, const Amounts &amounts, estimate::DecimalSeparator separator)
{
    Room room;
    for (Field f : kFields) {
        const Value v = valueOf(f, amounts, separator, room);
        if (v.kind == Kind::Number || (v.kind == Kind::Tenths && v.number % 10 == 0))
            csv.number(v.kind == Kind::Tenths ? v.number / 10 : v.number);
        else if (v.kind == Kind::Tenths)
            csv.field(tenthsText(room, v.number, separator.utf8()));
        else
            csv.field(v.text);
        if (f == Field::Inflation)
            csv.field(rulesKey(amounts));
    }
    const auto amount = [&](const estimate::Extended &value) { csv.field(amountText(room, value, separator)); };
    for (const estimate::Extended *value : amountsOf(amounts))
        amount(*value);
    csv.number(amounts.inForce.Year);
    csv.field(amounts.payout.PaidAtOnce ? "true" : "false");
    amount(amounts.payout.Pension);
    const estimate::InsuranceInputs &statement = amounts.entries.insurance;
    if (statement.PointsThousandths)
        csv.field(thousandthsText(room, *statement.PointsThousandths, separator.utf8()));
    else
        csv.field({});
    csv.number(statement.RecordYears);
    const InsuranceCells cells = insuranceCells(amounts);
    if (!cells.given) {
        for (std::size_t i = 0; i < estimate::kInsuranceKeys.size(); ++i)
            csv.field({});
    } else {
        csv.number(cells.year);
        amount(amounts.insurance.Points);
        csv.number(cells.record);
        csv.field(cells.assigned ? "true" : "false");
        for (const estimate::Extended *value : cells.amounts)
            amount(*value);
    }
    if (amounts.pds) {
        const estimate::PdsInputs &pds = amounts.entries.pds;
        csv.number(pds.MonthlyContribution);
        csv.number(pds.Income);
        csv.number(pds.TaxRate);
        csv.field(moveText(pds.Move));
        const auto nominal = pdsAmountsOf(*amounts.pds, amounts.entries.pds, false);
        for (std::size_t i = 0; i < nominal.size(); ++i) {
            if (i + 1 == nominal.size())
                csv.number(amounts.pds->FirstPayoutYear);
            amount(*nominal[i]);
        }
        for (const estimate::Extended *value : pdsAmountsOf(*amounts.pds, amounts.entries.pds, true))
            amount(*value);
    }
    csv.endRow();
}

namespace {

void appendKey(std::string &out, std::string_view key, bool first = false)
{
    out += first ? "\"" : ",\"";
    out += key;
    out += "\":";
}

void appendNumber(std::string &out, std::int64_t number)
{
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

void appendAmount(std::string &out, std::string_view key, const estimate::Extended &amount,
                  estimate::DecimalSeparator separator)
{
    appendKey(out, key);
    Room room;
    appendJsonString(out, amountText(room, amount, separator));
}

}  // namespace

void appendEstimateJson(std::string &out, const Amounts &amounts, estimate::DecimalSeparator separator)
{
    Room room;
    bool first = true;
    for (Field f : kFields) {
        appendKey(out, fieldName(f), first);
        first = false;
        const Value v = valueOf(f, amounts, separator, room);
        if (v.kind == Kind::Number || (v.kind == Kind::Tenths && v.number % 10 == 0)) {
            appendNumber(out, v.kind == Kind::Tenths ? v.number / 10 : v.number);
        } else if (v.kind == Kind::Tenths) {
            out += tenthsText(room, v.number, ".");
        } else {
            if (v.kind == Kind::None)
                out += "null";
            else
                appendJsonString(out, v.text);
        }
        if (f == Field::Inflation) {
            appendKey(out, kRulesName);
            appendJsonString(out, rulesKey(amounts));
        }
    }
    const auto values = amountsOf(amounts);
    for (std::size_t i = 0; i < kAmountColumnCount; ++i)
        appendAmount(out, amountColumns()[i], *values[i], separator);
    appendKey(out, kPayoutColumns[0]);
    appendNumber(out, amounts.inForce.Year);
    appendKey(out, kPayoutColumns[1]);
    out += amounts.payout.PaidAtOnce ? "true" : "false";
    appendAmount(out, kPayoutColumns[2], amounts.payout.Pension, separator);
    const estimate::InsuranceInputs &statement = amounts.entries.insurance;
    appendKey(out, fieldName(Field::Points));
    if (statement.PointsThousandths)
        out += thousandthsText(room, *statement.PointsThousandths, ".");
    else
        out += "null";
    appendKey(out, fieldName(Field::Record));
    appendNumber(out, statement.RecordYears);
    const InsuranceCells cells = insuranceCells(amounts);
    const auto &keys = estimate::kInsuranceKeys;
    if (!cells.given) {
        for (std::string_view key : keys) {
            appendKey(out, key);
            out += "null";
        }
    } else {
        appendKey(out, keys[0]);
        appendNumber(out, cells.year);
        appendAmount(out, keys[1], amounts.insurance.Points, separator);
        appendKey(out, keys[2]);
        appendNumber(out, cells.record);
        appendKey(out, keys[3]);
        out += cells.assigned ? "true" : "false";
        for (std::size_t i = 0; i < cells.amounts.size(); ++i)
            appendAmount(out, keys[4 + i], *cells.amounts[i], separator);
    }
    if (amounts.pds) {
        const estimate::PdsInputs &pds = amounts.entries.pds;
        const std::int64_t numbers[] = {pds.MonthlyContribution, pds.Income, pds.TaxRate};
        for (std::size_t i = 0; i < std::size(numbers); ++i) {
            appendKey(out, fieldName(kPdsFields[i]));
            appendNumber(out, numbers[i]);
        }
        appendKey(out, fieldName(Field::Move));
        out += pds.Move ? "true" : "false";
        const auto nominal = pdsAmountsOf(*amounts.pds, amounts.entries.pds, false);
        for (std::size_t i = 0, k = 0; i < kPdsColumns.size(); ++i) {
            if (kPdsColumns[i] == "pds_first_payout_year") {
                appendKey(out, kPdsColumns[i]);
                appendNumber(out, amounts.pds->FirstPayoutYear);
            } else {
                appendAmount(out, kPdsColumns[i], *nominal[k++], separator);
            }
        }
        const auto real = pdsAmountsOf(*amounts.pds, amounts.entries.pds, true);
        for (std::size_t i = 0; i < kRealPdsColumns.size(); ++i)
            appendAmount(out, kRealPdsColumns[i], *real[i], separator);
    }
}

void appendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string jsonString(std::string_view text)
{
    std::string out;
    appendJsonString(out, text);
    return out;
}

std::size_t characters(std::string_view s)
{
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string textTable(const std::vector<std::vector<std::string>> &rows)
{
    std::vector<std::size_t> widths;
    for (const auto &row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], characters(row[c]));
    }
    std::string out;
    for (const auto &row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c)
                line += "  ";
            line.append(widths[c] - characters(row[c]), ' ');
            line += row[c];
        }
        out += line + '\n';
    }
    return out;
}

}  // namespace cli
