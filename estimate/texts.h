// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The words around the ledger's numbers, for every front end: the line that
// repeats the inputs, the rounding rule, the working with the table's own
// numbers, the paragraph on the rules in force, the note on the rules and its
// inflation paragraph. Each is a template with {{name}} where a figure goes
// (texts_*.cpp by subject, note.html), filled from a ShownCalculation and the
// rules table; the desktop and the page show the same UTF-8 HTML fragments. Amounts are grouped by kDigitGroup and each is kept on one line.

#include "estimate/ledger.h"
#include "estimate/rules.h"
#include "estimate/separator.h"
#include "estimate/shown.h"
#include "estimate/template.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace estimate {

// "в рублях того года" or "в ценах 2027 года".
std::string MoneyCaption(Money money, std::int64_t calculationYear);

// The rules in force as every front end names them: "По правилам 2025 года",
// the year being that of the figures used (RulesInForce::Year).
std::string RulesInForceTitle(const RulesInForce &inForce);
// A result under them, for a line or a row of its own: "Пенсия по правилам 2025 года".
std::string RulesInForceCaption(ResultInForce result, const RulesInForce &inForce);
// When the calculation year's own figures are not in the table, the one
// sentence that says whose are used, in the same words everywhere (plain
// text); empty when they are.
//   2030 with figures up to 2028 -> "Значения на 2030 год ещё не известны; использованы значения 2028 года."
std::string RulesYearSentence(const RulesInForce &inForce);
// How the savings are paid and the assumption it rests on, one sentence each
// (plain text): the threshold in its year, grown with prices to the
// retirement year, in both moneys, then the verdict.
std::string ThresholdSentence(const EstimateInputs &inputs, const RulesInForce &inForce, const Payout &payout,
                              DecimalSeparator separator);
std::string ThresholdSentence(const ShownCalculation &c, DecimalSeparator separator);

// Why the estimate as if contributions had gone on is not what a person
// gets: since when none are formed (the table's moratorium year). Plain text.
std::string ContinuedWhySentence(const RulesTable &table = BuiltInRules());

// The titles of the ledger's view and of its parts, as the window, its
// document and the page head them.
inline constexpr std::string_view kLedgerTitle = "Расчёт по годам";
// "О правилах расчёта (январь 2027)": when its sources were last checked.
std::string NoteTitle(const RulesTable &table = BuiltInRules());
enum class LedgerPart { Table, Chart, Working };
std::string_view PartTitle(LedgerPart part);
// A part in the money it shows: "По годам, в ценах 2027 года".
std::string PartHeading(LedgerPart part, Money money, std::int64_t calculationYear);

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
std::string InputsLine(const ShownCalculation &c, DecimalSeparator separator = DecimalSeparator::Comma);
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

// The same estimate under the rules in force, with its assumptions, the
// one-payment threshold and the year sentence: a <p>.
std::string RulesInForceHtml(const ShownCalculation &c, DecimalSeparator separator);

// The note on the rules (note.html), its figures filled in from the rules
// table, then the inflation paragraph.
TemplateFigures NoteFigures(DecimalSeparator separator, const RulesTable &table = BuiltInRules());
std::string_view NoteTemplate();
std::string NoteHtml(DecimalSeparator separator, const RulesTable &table = BuiltInRules());
std::string InflationHtml();

}  // namespace estimate
