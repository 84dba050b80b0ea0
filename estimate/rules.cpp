// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "estimate/rules.h"

#include <algorithm>
#include <charconv>

namespace estimate {

namespace {

// Generated from estimate/rules.json: kRulesRows and kRulesChecked. A row
// names only the values its sources give; the rest are left not given.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "estimate/rules_table.inc"
#pragma GCC diagnostic pop

// Lives as long as the program, so BuiltInRules can hand out a reference. The lookups below take
// the table as a parameter and do not read this object directly.
const RulesTable kBuiltIn{kRulesRows, kRulesChecked};

// The latest row at or before the year that gives the value; else the first
// that gives it, marked as such. A value no row gives stays empty (year 0).
template <typename T>
InForce<T> lookUp(std::span<const RulesRow> rows, Given<T> RulesRow::*member, std::int64_t year)
{
    InForce<T> found;
    // Depends on rows in ascending order of year: each match at or before the year overwrites the
    // previous one, so the last one stands. With a value given in 2024 and 2026 only, 2025 gets
    // the 2024 value, and 2023 gets the 2024 value marked as the earliest.
    for (const RulesRow &row : rows) {
        const Given<T> &value = row.*member;
        // Tested before the year, so a row that is silent on this value neither ends the search
        // nor hides an older row that gives it.
        if (!value.given)
            continue;
        if (row.year > year) {
            // A later row is used only when nothing earlier was found; year 0 serves as the sign
            // of that. Either way the search ends here, since the rows after it are later still.
            if (found.year == 0)
                found = {value.value, row.year, value.source, true};
            break;
        }
        found = {value.value, row.year, value.source, false};
    }
    return found;
}

}  // namespace

const RulesTable &BuiltInRules() { return kBuiltIn; }

// This and NewestRulesYear read the ends of the table, so they need at least one row and ascending
// years.
std::int32_t FirstRulesYear(const RulesTable &table) { return table.rows.front().year; }
std::int32_t NewestRulesYear(const RulesTable &table) { return table.rows.back().year; }

// Asks for a row of exactly this year. A year between the first and the newest may have none, and
// RulesFor still answers for it from older rows.
bool HasRulesYear(std::int64_t year, const RulesTable &table)
{
    return std::any_of(table.rows.begin(), table.rows.end(), [year](const RulesRow &r) { return r.year == year; });
}

// Each value is looked up on its own, so one result can combine rows of several years; every value
// carries its own year and source for that reason.
RulesInForce RulesFor(std::int64_t calculationYear, const RulesTable &table)
{
    const std::span<const RulesRow> rows = table.rows;
    RulesInForce r;
    r.CalculationYear = calculationYear;
    r.Checked = table.checked;
    // Judged by the years of the table's rows alone. A year that counts as Known can still hold a
    // value that is missing or taken from a later row.
    r.Coverage = calculationYear > NewestRulesYear(table)  ? RulesCoverage::NotYetKnown
                 : calculationYear < FirstRulesYear(table) ? RulesCoverage::BeforeTable
                                                           : RulesCoverage::Known;
    r.NewContributions = lookUp(rows, &RulesRow::newContributions, calculationYear);
    r.PayoutMonths = lookUp(rows, &RulesRow::payoutMonths, calculationYear);
    r.SubsistenceMinimum = lookUp(rows, &RulesRow::subsistenceMinimum, calculationYear);
    r.LumpSumSharePercent = lookUp(rows, &RulesRow::lumpSumSharePercent, calculationYear);
    r.PdsCofinancingCap = lookUp(rows, &RulesRow::pdsCofinancingCap, calculationYear);
    r.PdsCofinancingYears = lookUp(rows, &RulesRow::pdsCofinancingYears, calculationYear);
    r.PdsCofinancingMinimumOwn = lookUp(rows, &RulesRow::pdsCofinancingMinimumOwn, calculationYear);
    r.PdsCofinancingBands = lookUp(rows, &RulesRow::pdsCofinancingBands, calculationYear);
    r.PdsDeductionLimit = lookUp(rows, &RulesRow::pdsDeductionLimit, calculationYear);
    r.PdsOwnGuarantee = lookUp(rows, &RulesRow::pdsOwnGuarantee, calculationYear);
    r.PdsYearsToPayout = lookUp(rows, &RulesRow::pdsYearsToPayout, calculationYear);
    r.InsurancePointCostKopecks = lookUp(rows, &RulesRow::insurancePointCostKopecks, calculationYear);
    r.InsuranceFixedPaymentKopecks = lookUp(rows, &RulesRow::insuranceFixedPaymentKopecks, calculationYear);
    r.InsuranceMaximumBase = lookUp(rows, &RulesRow::insuranceMaximumBase, calculationYear);
    r.InsuranceYearPointsCapThousandths = lookUp(rows, &RulesRow::insuranceYearPointsCapThousandths, calculationYear);
    r.InsuranceMinimumRecordYears = lookUp(rows, &RulesRow::insuranceMinimumRecordYears, calculationYear);
    r.InsuranceMinimumPointsThousandths = lookUp(rows, &RulesRow::insuranceMinimumPointsThousandths, calculationYear);

    // The newest year a value in force comes from; before the table, its first.
    std::int32_t year = 0;
    // Skips values no row gives (year 0) and those borrowed from a later row. For calculation year
    // 2026 with values from 2024, 2025 and 2027, the result is 2025. A value added to RulesInForce
    // must be added to this list as well, or its year won't count.
    for (const std::int32_t y :
         {r.NewContributions.year, r.PayoutMonths.year, r.SubsistenceMinimum.year, r.LumpSumSharePercent.year,
          r.PdsCofinancingCap.year, r.PdsCofinancingYears.year, r.PdsCofinancingMinimumOwn.year,
          r.PdsCofinancingBands.year, r.PdsDeductionLimit.year, r.PdsOwnGuarantee.year, r.PdsYearsToPayout.year,
          r.InsurancePointCostKopecks.year, r.InsuranceFixedPaymentKopecks.year, r.InsuranceMaximumBase.year,
          r.InsuranceYearPointsCapThousandths.year, r.InsuranceMinimumRecordYears.year,
          r.InsuranceMinimumPointsThousandths.year})
        if (y != 0 && y <= calculationYear)
            year = std::max(year, y);
    r.Year = year != 0 ? year : FirstRulesYear(table);
    return r;
}

PdsRules RulesInForce::Pds() const
{
    // Filled by position, so the order must match the members of PdsRules. Several are plain
    // numbers, and a swap could compile unnoticed. Years and sources are left behind; PdsFactsHtml
    // reads them from RulesInForce.
    return {PdsCofinancingCap.value, PdsCofinancingYears.value, PdsCofinancingMinimumOwn.value,
            PdsCofinancingBands.value, PdsDeductionLimit.value, PdsOwnGuarantee.value,
            PdsYearsToPayout.value, PayoutMonths.value};
}

namespace {

// The year a key names: the calculation year for "in-force", a year of the
// table, or 0 for the estimate's own; -1 for a name the rules don't know.
std::int64_t yearOfKey(std::string_view key, std::int64_t calculationYear, const RulesTable &table)
{
    // Compared before any parsing, so the estimate's own rules are found whatever years the table
    // covers.
    if (key == kOwnRulesKey)
        return 0;
    if (key == kInForceRulesKey)
        return calculationYear;
    std::int64_t year = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), year);
    // The whole key must be a number: "2025x" stops before the end, and an empty key is an error.
    // The range is checked, not the presence of a row, so a year in a gap is accepted. The
    // calculation year returned above isn't held to this range.
    if (error != std::errc() || end != key.data() + key.size() || year < FirstRulesYear(table) ||
        year > NewestRulesYear(table))
        return -1;
    return year;
}

}  // namespace

std::optional<EstimateRules> FindEstimateRules(std::string_view key, std::int64_t calculationYear,
                                               const RulesTable &table)
{
    const std::int64_t year = yearOfKey(key, calculationYear, table);
    if (year < 0)
        return std::nullopt;
    // Year 0 stands for the estimate's own rules, which are the default EstimateRules and need no
    // table.
    return year == 0 ? EstimateRules{} : RulesFor(year, table).Estimate();
}

std::optional<RulesChoice> FindRules(std::string_view key, std::int64_t calculationYear, const RulesTable &table)
{
    const auto caption = [](std::int64_t year) { return "правила " + std::to_string(year) + " года"; };
    if (key == kOwnRulesKey)
        return RulesChoice{std::string(key), "правила " + std::string(kOwnRulesKey) + " года", EstimateRules{}};
    if (key == kInForceRulesKey) {
        const RulesInForce r = RulesFor(calculationYear, table);
        // The caption names the year the values come from, not the one asked for: with a newest
        // row of 2026, a calculation in 2030 is captioned with 2026.
        return RulesChoice{std::string(key), caption(r.Year), r.Estimate()};
    }
    std::int64_t year = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), year);
    // Accepts the same years as yearOfKey, so a key found here is also found by FindEstimateRules;
    // a change to one test must be made in both.
    if (error != std::errc() || end != key.data() + key.size() || year < FirstRulesYear(table) ||
        year > NewestRulesYear(table))
        return std::nullopt;
    const RulesInForce r = RulesFor(year, table);
    return RulesChoice{std::string(key), caption(r.Year), r.Estimate()};
}

}  // namespace estimate
