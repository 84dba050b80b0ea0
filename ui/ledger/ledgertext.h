// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The words around the ledger's numbers, as Qt text for the window, its note on
// its own, the PDF and the print: the core's texts (estimate/texts.h), filled
// from the presentation's calculation, which the web page shows too.

#include "estimate/texts.h"
#include "ui/ledger/ledgerpresentation.h"

#include <QString>
#include <QStringList>

#include <string_view>

#include <vector>

// The inputs that apply to this calculation, in one line: the salary is left
// out for those born before 1967, the salary and the yield when nothing is
// projected.
QString inputsLine(const LedgerPresentation &p);

// The rounding rule, in one sentence, stated once in the window and in the PDF.
QString roundingRule();
// The rule for the money the presentation shows.
QString roundingRule(const LedgerPresentation &p);
// A core text as Qt's.
QString fromCore(std::string_view text);
// A part of the ledger in the money it shows: "По годам, в ценах 2027 года".
QString partHeading(estimate::LedgerPart part, const LedgerPresentation &p);

// In place of the table and the chart when nothing is projected.
QString nothingProjectedSentence(const LedgerPresentation &p);

// The chart in one sentence, for a screen reader.
QString chartDescription(const LedgerPresentation &p);

// The three formulas with the table's own numbers (those of its last row),
// and how many rows a hand calculator's product misses by a kopeck or two.
QString workingHtml(const LedgerPresentation &p);

// What a hand calculator finds over the whole table.
using HandCheck = estimate::HandCheck;
HandCheck handCheck(const LedgerPresentation &p);

// The same estimate under the rules in force, with its assumptions.
QString rulesInForceHtml(const LedgerPresentation &p);

// The note on the rules, dated when its sources were checked, with its sources, amounts
// written with the separator given (the window's; "," when the note is opened
// on its own).
QString noteHtml(estimate::DecimalSeparator separator = estimate::DecimalSeparator::Comma);

// The results as the PDF's box shows them: a caption and the amount in both
// moneys, whichever the window shows.
struct ResultLine {
    QString caption;
    QString nominal;  // в рублях того года
    QString today;    // в ценах года расчёта
};
// With the statement's points, the insurance pension and the whole one
// from the insurance pension's year close them.
std::vector<ResultLine> resultLines(const LedgerPresentation &p);
// Under the results, where the insurance pension is not given or not
// assigned: the core's sentence on what it needs, or why it is missing; ""
// when the lines say it all.
QString wholePensionNote(const LedgerPresentation &p);
// The insurance pension's part of the window and the PDF, and the word in
// place of its amount where it is not assigned.
QString insuranceTitle();
QString notAssignedText();
// Points in thousandths as a statement writes them: "54,321", "60".
QString pointsText(std::int64_t thousandths, const QString &separator);
// The insurance part in full: its result, working, sources and assumptions.
QString insuranceHtml(const LedgerPresentation &p);

// "расчёт-1970-м" and the suffix: a name that says whose calculation it is.
QString suggestedFileName(const estimate::EstimateInputs &inputs, const QString &suffix);
// "сравнение-1970-м.csv": the comparison's file, named for the calculation shown.
QString comparisonFileName(const estimate::EstimateInputs &inputs);
