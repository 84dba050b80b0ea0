// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The core's C interface for the web page: the description of the inputs (so
// the page takes its bounds, defaults and rules from here), and one call that
// runs the estimate, the ledger and the 2026-rules estimate and hands back
// their texts as JSON. Every amount is FormatAmount's text; the page never
// computes or rounds an amount itself.
#include "estimate/estimate.h"
#include "estimate/ledger.h"
#include "estimate/projection.h"

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>

namespace {

using estimate::EstimateInputs;

// One input of the main window. Until the core carries its own description of
// the inputs, the bounds the window guarantees (estimate/estimate.h) are
// stated here, the defaults and the rules are read from the core.
struct InputDescription {
    const char *key;
    const char *caption;  // the main window's caption, one line
    const char *unit;
    int min, max, byDefault;
};

const EstimateInputs kDefaults{};

const InputDescription kInputs[] = {
    {"born", "Год рождения", "", 1953, 2005, kDefaults.BirthYear},
    {"sex", "Пол", "", 0, 1, kDefaults.IsMale ? 0 : 1},  // 0 man, 1 woman
    {"made", "Первоначальная сумма взносов, в т. р.", "тыс. руб.", 0, 99, kDefaults.SumPrimaryPayment},
    {"salary", "Средний размер зарплаты, в т. р.", "тыс. руб. в месяц", 1, 99, kDefaults.Salary},
    {"indexation", "Индексация зарплаты", "% в год", 1, 99, kDefaults.SalaryIndexing},
    {"yield", "Доходность фонда", "% в год", 1, 99, kDefaults.Yield},
    {"year", "Год расчёта", "", 1, 9999, 0},  // 0: the year of the clock, as the window takes it
};
constexpr int kInputCount = sizeof kInputs / sizeof kInputs[0];
constexpr int kWomenEarliestBirthYear = 1957;

const InputDescription *input(int i) { return i >= 0 && i < kInputCount ? &kInputs[i] : nullptr; }

// Plotting only: the nearest double, never shown as an amount.
double approximately(const estimate::Extended &v)
{
    const estimate::ExtendedBits b = estimate::Decompose(v);
    if (b.kind != estimate::ExtendedBits::Kind::Finite)
        return 0;
    const double m = std::ldexp(static_cast<double>(b.significand), b.exponent - 63);
    return b.negative ? -m : m;
}

void appendText(std::string &out, const std::string &text)
{
    out += '"';
    out += text;  // digits, signs, the separator, 'E': nothing to escape
    out += '"';
}

std::string g_json;

}  // namespace

extern "C" {

int pe_input_count() { return kInputCount; }
const char *pe_input_key(int i) { return input(i) ? input(i)->key : ""; }
const char *pe_input_caption(int i) { return input(i) ? input(i)->caption : ""; }
const char *pe_input_unit(int i) { return input(i) ? input(i)->unit : ""; }
int pe_input_min(int i) { return input(i) ? input(i)->min : 0; }
int pe_input_max(int i) { return input(i) ? input(i)->max : 0; }
int pe_input_default(int i) { return input(i) ? input(i)->byDefault : 0; }

// The rules of the main window's inputs.
int pe_earliest_birth_year(int isMale) { return isMale ? kInputs[0].min : kWomenEarliestBirthYear; }
int pe_first_birth_year_with_salary() { return static_cast<int>(estimate::detail::kFirstBirthYearWithSalary); }
int pe_retirement_year(int born, int isMale)
{
    return born + static_cast<int>(isMale ? estimate::detail::kRetirementAgeMan : estimate::detail::kRetirementAgeWoman);
}

// The ledger's columns: machine key and Russian heading, as every view has them.
int pe_ledger_column_count() { return static_cast<int>(estimate::kLedgerColumnCount); }
const char *pe_ledger_key(int i)
{
    return i >= 0 && i < pe_ledger_column_count() ? estimate::kLedgerColumns[static_cast<std::size_t>(i)].key : "";
}
const char *pe_ledger_heading(int i)
{
    return i >= 0 && i < pe_ledger_column_count() ? estimate::kLedgerColumns[static_cast<std::size_t>(i)].heading : "";
}

// The estimate for bounded inputs, as JSON:
//   {"result": [sum, liability, pension], "months": 228, "opening": text,
//    "first_salary": text, "ledger": [[8 texts], ...], "plot": [[year, sum, liability], ...],
//    "rules2026": {"liability": text, "pension": text, "months": 270, "paid_at_once": bool}}
// The text stays valid until the next call.
const char *pe_calculate(int born, int isMale, int made, int salary, int indexation, int yield, int year,
                         std::uint32_t separator)
{
    EstimateInputs in;
    in.BirthYear = born;
    in.IsMale = isMale != 0;
    in.SumPrimaryPayment = made;
    in.Salary = salary;
    in.SalaryIndexing = indexation;
    in.Yield = yield;
    in.CurrentYear = year;
    const char32_t sep = separator;

    const estimate::Ledger ledger = estimate::ComputeLedger(in);
    const auto rows = estimate::FormatLedger(ledger, sep);
    const estimate::EstimateResult today = estimate::ComputeEstimate(in, estimate::kRules2026);

    std::string &o = g_json;
    o.clear();
    o += "{\"result\":[";
    appendText(o, estimate::FormatAmount(ledger.Result.SumPayment, sep));
    o += ',';
    appendText(o, estimate::FormatAmount(ledger.Result.Liability, sep));
    o += ',';
    appendText(o, estimate::FormatAmount(ledger.Result.Pension, sep));
    o += "],\"months\":" + std::to_string(ledger.Rules.PayoutMonths);
    o += ",\"opening\":";
    appendText(o, estimate::FormatAmount(ledger.OpeningBalance, sep));
    o += ",\"first_salary\":";
    appendText(o, ledger.Rows.empty() ? std::string() : estimate::FormatAmount(ledger.Rows.front().Salary, sep));
    o += ",\"ledger\":[";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        o += r ? ",[" : "[";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (c)
                o += ',';
            appendText(o, rows[r][c]);
        }
        o += ']';
    }
    o += "],\"plot\":[";
    for (std::size_t r = 0; r < ledger.Rows.size(); ++r) {
        const auto &row = ledger.Rows[r];
        char cell[96];
        std::snprintf(cell, sizeof cell, "%s[%lld,%.17g,%.17g]", r ? "," : "", static_cast<long long>(row.Year),
                      approximately(row.SumPayment), approximately(row.Liability));
        o += cell;
    }
    // The 2026 rules pay at once what would give at most 10 % of the 2026
    // subsistence minimum (1628.80 a month): savings up to 1628.80 x 270.
    const bool paidAtOnce = !(estimate::Extended(439776) < today.Liability);
    o += "],\"rules2026\":{\"liability\":";
    appendText(o, estimate::FormatAmount(today.Liability, sep));
    o += ",\"pension\":";
    appendText(o, estimate::FormatAmount(today.Pension, sep));
    o += ",\"months\":" + std::to_string(estimate::kRules2026.PayoutMonths);
    o += paidAtOnce ? ",\"paid_at_once\":true}}" : ",\"paid_at_once\":false}}";
    return o.c_str();
}

}  // extern "C"
