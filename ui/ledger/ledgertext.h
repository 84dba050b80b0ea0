// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The words around the ledger's numbers: the line that repeats the inputs, the
// working with the user's own numbers, and the dated note on today's rules.
// One source for the window, its note on its own, the PDF and the print.

#include "estimate/ledger.h"

#include <QString>
#include <QStringList>

QString inputsLine(const estimate::EstimateInputs &inputs);
// Three formulas: contributions, liabilities, pension, each with the numbers;
// The last year is quoted with the figures its table row shows.
QString workingHtml(const estimate::Ledger &ledger, char32_t decimalSeparator);
// The note on the rules as of December 2026, with its sources.
QString noteHtml();
// The same estimate by the 2026 rules, with its assumptions; "" before any calculation.
QString rules2026Html(const estimate::EstimateInputs &inputs, char32_t decimalSeparator);
