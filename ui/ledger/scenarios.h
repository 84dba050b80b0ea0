// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Calculations kept for comparison in this session (never written anywhere
// unless the user saves the comparison), and the comparison itself: one
// column per scenario and one, always there, for the calculation shown under
// the rules in force, so the difference the law made is one glance. Every
// amount is the core's, held as a number; the window, the clipboard, the CSV
// and the PDF turn it into text themselves.

#include "ui/ledger/ledgerpresentation.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Scenario {
    QString name;
    std::shared_ptr<const LedgerPresentation> presentation;  // nominal; results in both moneys
};

inline constexpr int kMostScenarios = 4;

// "М 1970, 37 т. р., 7 %": who, the salary where it counts, the yield, the
// inflation where it differs from the default, and the points and record
// where the points are given.
QString defaultScenarioName(const estimate::EstimateInputs &inputs, const estimate::InsuranceInputs &insurance = {},
                            const QString &separator = QStringLiteral(","));

struct ComparisonCell {
    QString text;                                // an input or a word
    std::optional<estimate::ShownFigure> amount; // an amount in roubles
};

struct Comparison {
    QStringList columns;  // the scenarios' names, then the rules-in-force column
    QStringList rows;     // what each row holds
    std::vector<std::vector<ComparisonCell>> cells;  // [row][column]
};

// The kept scenarios side by side; `shown` gives the rules-in-force column its
// inputs (the calculation in the window).
Comparison compare(const std::vector<Scenario> &scenarios, const LedgerPresentation &shown);

QString cellText(const LedgerPresentation &p, const ComparisonCell &cell, LedgerPresentation::Style style);
// Tab-separated, plain numbers, the heading row first: for a spreadsheet.
QString comparisonTsv(const Comparison &c, const LedgerPresentation &p);
// Through the core's CSV writer, in the spreadsheet dialect of the separator.
std::string comparisonCsv(const Comparison &c, estimate::DecimalSeparator separator);
