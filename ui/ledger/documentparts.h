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

// A table of words and amounts for the page, painted by hand as the
// year-by-year table is (rich text would cut a row or its right border at a
// page's edge): each column as wide as its content asks, words wrapped within
// it, amounts never broken; the font shrinks until the columns fit the width.
struct GridCell {
    QString text;
    bool whole = false;  // an amount: never broken
    bool bold = false;
    bool underline = false;
    bool indent = false;  // a part of the row above
};
struct GridTable {
    QFont font, bold;
    double padding = 0, indent = 0;
    std::vector<double> widths;
    std::vector<std::vector<GridCell>> rows;  // the heading row first
    std::vector<double> heights;              // each row's
    double headingHeight() const { return heights.front(); }
    int bodyRows() const { return static_cast<int>(rows.size()) - 1; }
};
GridTable gridTable(std::vector<std::vector<GridCell>> rows, double width, double points = kTablePoints);
// The heading row and body rows [first, end) (0 the first under the heading), from y down.
void paintGridPart(QPainter &painter, const GridTable &t, double y, int first, int end);
// The height of the heading with body rows [first, end).
double gridPartHeight(const GridTable &t, int first, int end);

}  // namespace documentparts
