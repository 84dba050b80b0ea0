// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The words around the ledger's numbers, for every front end: the line that
// repeats the inputs, the rounding rule, the working with the table's own
// numbers, the 2026-rules paragraph, the note on the rules and its inflation
// paragraph. Each is a template with {{name}} where a figure goes (texts.cpp,
// note.html), filled here; the desktop and the page show the same UTF-8 HTML
// fragments. Amounts are grouped by kDigitGroup and each is kept on one line.

#include "estimate/ledger.h"
#include "estimate/separator.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace estimate {

// The figures a template's {{name}}s stand for.
using TemplateFigures = std::vector<std::pair<std::string, std::string>>;
// {{name}} replaced by its figure; names without one are left and listed.
std::string FillTemplate(std::string_view text, const TemplateFigures &figures,
                         std::vector<std::string> *unfilled = nullptr);

// Which money the ledger's views show: the roubles of each year, or the
// prices of the calculation year.
enum class Money { Nominal, Today };
// "в рублях того года" or "в ценах 2026 года".
std::string MoneyCaption(Money money, std::int64_t calculationYear);
// A 2026 result with the rules named after it, for a line or a row of its
// own: "Пенсия по правилам 2026 года".
std::string Rules2026Caption(Result2026 result);

// The titles of the ledger's view and of its parts, as the window, its
// document and the page head them.
inline constexpr std::string_view kLedgerTitle = "Расчёт по годам";
inline constexpr std::string_view kNoteTitle = "О правилах расчёта (декабрь 2026)";
enum class LedgerPart { Table, Chart, Working };
std::string_view PartTitle(LedgerPart part);
// A part in the money it shows: "По годам, в ценах 2026 года".
std::string PartHeading(LedgerPart part, Money money, std::int64_t calculationYear);

// One calculation as the ledger shows it, in numbers: in today's money the
// rows' running totals are the real ones.
struct ShownCalculation {
    struct Results {
        ShownFigure sumPayment, liability, pension;
    };
    Ledger ledger;
    Money money = Money::Nominal;
    std::vector<ShownLedgerRow> rows;
    ShownFigure opening;
    Results nominal, real, nominal2026, real2026;
    bool paidAtOnce2026 = false;

    const Results &results(Money m) const { return m == Money::Today ? real : nominal; }
    const Results &results2026(Money m) const { return m == Money::Today ? real2026 : nominal2026; }
    const Results &shown() const { return results(money); }
    bool nothingProjected() const { return rows.empty(); }
};
ShownCalculation ShowCalculation(const EstimateInputs &inputs, Money money);
ShownFigure Shown(const Extended &amount);

// The word for a power of a thousand that shortens an amount ("15 тыс. ₽", a
// chart's "1,5 млн"): for 3, 6, 9 and 12; "" for any other power.
struct ScaleWord {
    int power;
    std::string_view word;
};
inline constexpr std::array<ScaleWord, 4> kScaleWords{{{3, "тыс."}, {6, "млн"}, {9, "млрд"}, {12, "трлн"}}};
std::string_view ScaleWordOf(int power);

// An amount for people: grouped, with the rouble sign when asked.
std::string GroupedText(const ShownFigure &figure, DecimalSeparator separator);
std::string MoneyText(const ShownFigure &figure, DecimalSeparator separator);

// The inputs that apply, in one line of plain text: the salary is left out
// for those born before 1967, the salary and the yield when nothing is
// projected.
std::string InputsLine(const ShownCalculation &c);
// The rounding rule of the money shown, one sentence of plain text.
std::string RoundingRule(Money money, std::int64_t calculationYear);
// Plain text in place of the table and the chart when nothing is projected.
std::string NothingProjectedSentence(const ShownCalculation &c, DecimalSeparator separator);
// The chart's name, for those who can't see it, and the chart in one
// sentence of plain text: its years and where its lines end, in the money
// shown; the sentence above when nothing is projected.
inline constexpr std::string_view kChartName = "График суммы взносов и обязательств";
std::string ChartDescription(const ShownCalculation &c, DecimalSeparator separator);

// "расчёт-1970-м": a name for a saved calculation that says whose it is.
std::string CalculationName(const EstimateInputs &inputs);

// The figures the working's templates name, for the money shown.
TemplateFigures WorkingFigures(const ShownCalculation &c, DecimalSeparator separator);
// The formulas with the table's own numbers (those of its last row) and, in
// nominal money, what a hand calculator finds over the table: an <ol> and a <p>.
std::string WorkingHtml(const ShownCalculation &c, DecimalSeparator separator);

// What a hand calculator finds over the whole table.
struct HandCheck {
    int rows = 0;
    int sumsAddUp = 0;                                     // sum before + contribution = sum after
    int liabilitiesAddUp = 0;                              // liabilities before + income + contribution = after
    int contributionProducts = 0, contributionMisses = 0;  // salary x rate vs contribution
    int incomeProducts = 0, incomeMisses = 0;              // liabilities before x yield vs income
    long long largestMissKopecks = 0;
    int longFormRows = 0;  // rows with an amount shown without kopecks
};
HandCheck CheckByHand(const ShownCalculation &c);

// The same estimate under the rules of 2026, with its assumptions: a <p>.
std::string Rules2026Html(const ShownCalculation &c, DecimalSeparator separator);

// The note on the rules as of December 2026 (note.html), its figures filled
// in from the rules, then the inflation paragraph.
TemplateFigures NoteFigures(DecimalSeparator separator);
std::string_view NoteTemplate();
std::string NoteHtml(DecimalSeparator separator);
std::string InflationHtml();

}  // namespace estimate
