// SPDX-FileCopyrightText: 2027 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The rules in force, year by year, as data: estimate/rules.json, turned into
// a table at build time (rules.cmake). A row gives only what its sources give
// for that year; RulesFor() takes, value by value, the latest row at or before
// the calculation year that gives it, and says which year each came from, so
// every front end can name the year whose figures it uses and say when the
// calculation year's own are not yet known.

#include "estimate/inputs.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace estimate {

// The rules the projection follows. The defaults are this estimate's own and
// give its results bit for bit; other values answer "what if" questions.
struct EstimateRules {
    // false: no year brings a contribution, for anyone (a moratorium); what is
    // already paid in only grows.
    bool NewContributions = true;
    // Months the liabilities are divided into for the monthly pension.
    std::int32_t PayoutMonths = kPayoutMonths;
};

// ПДС: the state's co-financing by the participant's average monthly income.
struct CofinancingBand {
    std::int64_t incomeUpTo;    // average monthly income, roubles, at most
    std::int64_t ownPerRouble;  // own roubles for one rouble of co-financing
};
struct CofinancingBands {
    std::array<CofinancingBand, 2> bands;
    std::int64_t ownPerRoubleAbove;  // above the last band
};

// A value of a row, when its sources give one.
template <typename T>
struct Given {
    bool given = false;
    T value{};
    std::string_view source;  // as the note cites it: the site and date, or the law's number and date
};

// One year of the table. Members in rules.json's order (rules.cmake writes
// designated initializers).
struct RulesRow {
    std::int32_t year = 0;
    Given<bool> newContributions;          // funded contributions are formed
    Given<std::int32_t> payoutMonths;      // the expected payout period
    Given<std::int64_t> subsistenceMinimum;  // the pensioner's, whole roubles a month
    Given<std::int32_t> lumpSumSharePercent;  // of it: the one-payment threshold
    Given<std::int64_t> pdsCofinancingCap;         // roubles a year
    Given<std::int64_t> pdsCofinancingYears;       // from joining
    Given<std::int64_t> pdsCofinancingMinimumOwn;  // own roubles a year that earn any
    Given<CofinancingBands> pdsCofinancingBands;
    Given<std::int64_t> pdsDeductionLimit;   // own roubles a year the deduction counts
    Given<std::int64_t> pdsOwnGuarantee;     // roubles, with their income
    Given<std::int64_t> pdsYearsToPayout;    // in the programme before payouts may start
    Given<std::int64_t> insurancePointCostKopecks;
    Given<std::int64_t> insuranceFixedPaymentKopecks;  // a month
    Given<std::int64_t> insuranceMaximumBase;          // roubles a year
    Given<std::int32_t> insuranceYearPointsCapThousandths;
    Given<std::int32_t> insuranceMinimumRecordYears;
    Given<std::int32_t> insuranceMinimumPointsThousandths;
};

struct RulesTable {
    std::span<const RulesRow> rows;  // by year, ascending
    std::string_view checked;        // when the sources were last checked: "январь 2027"
};
// The table built from estimate/rules.json.
const RulesTable &BuiltInRules();

// A value as the lookup found it.
template <typename T>
struct InForce {
    T value{};
    std::int32_t year = 0;  // the row it comes from
    std::string_view source;
    // No row at or before the calculation year gives it: the first that does.
    bool earliest = false;
};

// How the calculation year stands to the table.
enum class RulesCoverage {
    Known,        // its figures, or those of an earlier year still in force
    NotYetKnown,  // later than the table's newest year: the newest figures are used
    BeforeTable,  // earlier than the table's first year: the first year's figures are used
};

struct PdsRules {
    std::int64_t CofinancingCap, CofinancingYears, CofinancingMinimumOwn;
    CofinancingBands Bands;
    std::int64_t DeductionLimit, OwnContributionsGuarantee, YearsToPayout;
    std::int32_t PayoutMonths;  // the illustration's divisor: the funded pension's period
};

struct RulesInForce {
    std::int64_t CalculationYear = 0;
    // The year whose figures these are, as the texts name it: the newest row
    // a value comes from, among those at or before the calculation year.
    std::int32_t Year = 0;
    RulesCoverage Coverage = RulesCoverage::Known;
    std::string_view Checked;

    InForce<bool> NewContributions;
    InForce<std::int32_t> PayoutMonths;
    InForce<std::int64_t> SubsistenceMinimum;
    InForce<std::int32_t> LumpSumSharePercent;
    InForce<std::int64_t> PdsCofinancingCap, PdsCofinancingYears, PdsCofinancingMinimumOwn;
    InForce<CofinancingBands> PdsCofinancingBands;
    InForce<std::int64_t> PdsDeductionLimit, PdsOwnGuarantee, PdsYearsToPayout;
    InForce<std::int64_t> InsurancePointCostKopecks, InsuranceFixedPaymentKopecks, InsuranceMaximumBase;
    InForce<std::int32_t> InsuranceYearPointsCapThousandths, InsuranceMinimumRecordYears,
        InsuranceMinimumPointsThousandths;

    EstimateRules Estimate() const { return {NewContributions.value, PayoutMonths.value}; }
    PdsRules Pds() const;
    // The one-payment threshold in its own year: the share of the minimum, in
    // kopecks a month (roubles × per cent = kopecks, exactly).
    std::int64_t ThresholdKopecks() const { return SubsistenceMinimum.value * LumpSumSharePercent.value; }
    // The threshold's year R: that of the minimum it is a share of.
    std::int32_t ThresholdYear() const { return SubsistenceMinimum.year; }
};

// The rules in force in the calculation year. A table without a row is a
// programming error (the build refuses an empty rules.json).
RulesInForce RulesFor(std::int64_t calculationYear, const RulesTable &table = BuiltInRules());

// The table's years, first and newest.
std::int32_t FirstRulesYear(const RulesTable &table = BuiltInRules());
std::int32_t NewestRulesYear(const RulesTable &table = BuiltInRules());
// Whether the table has a row of that year.
bool HasRulesYear(std::int64_t year, const RulesTable &table = BuiltInRules());

// The rules a user can choose for the estimate's projection, by name:
// "2002" (this estimate's own: the 2002 reform as it stood until 2013,
// contributions of 4 % and then 6 %, kPayoutMonths), "in-force" (those of the
// calculation year, from the table), or a year the table holds.
inline constexpr std::string_view kOwnRulesKey = "2002";
inline constexpr std::string_view kInForceRulesKey = "in-force";
struct RulesChoice {
    std::string key;      // as given: "2002", "in-force", "2019"
    std::string caption;  // Russian: "правила 2002 года", "правила 2019 года"
    EstimateRules rules;
};
// The projection's rules of that name for a calculation year, without the
// caption (allocates nothing, for a batch's every row); nothing for an
// unknown name.
std::optional<EstimateRules> FindEstimateRules(std::string_view key, std::int64_t calculationYear,
                                               const RulesTable &table = BuiltInRules());
// The choice of that name for a calculation year; nothing for an unknown name.
std::optional<RulesChoice> FindRules(std::string_view key, std::int64_t calculationYear,
                                     const RulesTable &table = BuiltInRules());

}  // namespace estimate
