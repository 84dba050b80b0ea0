// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The paged document's typesetting: fonts sized in dots, rich text laid out
// to a width, where a page may break inside it, and the year-by-year table
// (its geometry, shrunk to fit the page's width, and a run of its rows).

#include "ui/ledger/ledgerdocument.h"
#include "ui/ledger/ledgerpresentation.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <QTextDocument>

#include <memory>
#include <vector>

class QPainter;

namespace documentparts {

constexpr double kDotsPerPoint = LedgerDocument::kDotsPerInch / 72.0;
constexpr double kBodyPoints = 9.5;
constexpr double kTablePoints = 8.5;
constexpr double kSmallestTablePoints = 5.5;

double dots(double points);
QFont fontOf(double points, bool bold = false);
std::shared_ptr<QTextDocument> richText(const QString &html, double width, double points = kBodyPoints);
// Where a page may end inside the text: under its lines, but never leaving
// one line of a paragraph alone at the foot of a page or the head of the next.
std::vector<double> lineBottoms(const QTextDocument &doc);
// Words of a heading on as few lines as the width allows, never split.
QStringList wrapWords(const QString &text, const QFontMetricsF &metrics, double width);

struct TableGeometry {
    double points = kTablePoints;
    QFont font, bold;
    double padding = 0;
    std::vector<double> widths;
    std::vector<QStringList> headings;
    double headingHeight = 0, rowHeight = 0;
};
TableGeometry tableGeometry(const LedgerPresentation &p, double width);
// Rows [first, end) under the heading row, from y down.
void paintTablePart(QPainter &painter, const LedgerPresentation &p, const TableGeometry &t, double y, int first,
                    int end);

}  // namespace documentparts
