// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/documentparts.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

using Style = LedgerPresentation::Style;

namespace documentparts {

namespace {

const QColor kRule(0x80, 0x80, 0x80);
const QColor kShade(0xee, 0xee, 0xee);
const QColor kStripe(0xf7, 0xf7, 0xf7);

}  // namespace

double dots(double points) { return points * kDotsPerPoint; }

QFont fontOf(double points, bool bold)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(qRound(dots(points)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

std::shared_ptr<QTextDocument> richText(const QString &html, double width, double points)
{
    auto doc = std::make_shared<QTextDocument>();
    doc->setUseDesignMetrics(true);
    doc->setDocumentMargin(0);
    doc->setDefaultFont(fontOf(points));
    doc->setIndentWidth(dots(points * 1.8));
    doc->setDefaultStyleSheet(
        QStringLiteral("p { margin-top: 0px; margin-bottom: %1px; } "
                       "li { margin-bottom: %2px; } ul, ol { margin-top: 0px; margin-bottom: %1px; }")
            .arg(qRound(dots(points * 0.6)))
            .arg(qRound(dots(points * 0.25))));
    doc->setHtml(html);
    doc->setTextWidth(width);
    return doc;
}

std::vector<double> lineBottoms(const QTextDocument &doc)
{
    std::vector<double> bottoms;
    doc.documentLayout()->documentSize();  // lays the lines out
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const int lines = layout->lineCount();
        for (int i = 0; i < lines; ++i) {
            // Never one line of a paragraph alone: not its first at a page's
            // foot, nor its last at the next page's head.
            const bool end = i == lines - 1;
            if (!end && (i == 0 || i == lines - 2))
                continue;
            const QTextLine line = layout->lineAt(i);
            bottoms.push_back(layout->position().y() + line.y() + line.height());
        }
    }
    std::sort(bottoms.begin(), bottoms.end());
    return bottoms;
}

QStringList wrapWords(const QString &text, const QFontMetricsF &metrics, double width)
{
    QStringList lines;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + QLatin1Char(' ') + word) <= width)
            lines.back() += QLatin1Char(' ') + word;
        else
            lines << word;
    }
    return lines;
}

TableGeometry tableGeometry(const LedgerPresentation &p, double width)
{
    TableGeometry t;
    const int columns = p.columnCount();
    for (double points = kTablePoints;; points -= 0.25) {
        t.points = points;
        t.font = fontOf(points);
        t.bold = fontOf(points, true);
        t.padding = dots(points * 0.45);
        const QFontMetricsF metrics(t.font), boldMetrics(t.bold);
        t.widths.assign(columns, 0);
        for (int c = 0; c < columns; ++c) {
            const auto column = p.column(c);
            for (const QString &word : p.heading(column).split(QLatin1Char(' ')))
                t.widths[c] = std::max(t.widths[c], boldMetrics.horizontalAdvance(word));
            for (int r = 0; r < p.rowCount(); ++r)
                t.widths[c] = std::max(t.widths[c], metrics.horizontalAdvance(p.cell(r, column, Style::Grouped)));
            t.widths[c] += 2 * t.padding;
        }
        const double needed = std::accumulate(t.widths.begin(), t.widths.end(), 0.0);
        if (needed <= width || points <= kSmallestTablePoints) {
            // What is left over goes to the columns in proportion to their need.
            const double stretch = std::max(1.0, width / needed);
            for (double &w : t.widths)
                w *= stretch;
            break;
        }
    }
    const QFontMetricsF boldMetrics(t.bold);
    std::size_t lines = 1;
    t.headings.clear();
    for (int c = 0; c < columns; ++c) {
        t.headings.push_back(
            wrapWords(p.heading(p.column(c)), boldMetrics, t.widths[c] - 2 * t.padding));
        lines = std::max<std::size_t>(lines, t.headings.back().size());
    }
    t.headingHeight = static_cast<double>(lines) * boldMetrics.lineSpacing() + 2 * t.padding;
    t.rowHeight = QFontMetricsF(t.font).lineSpacing() + 1.2 * t.padding;
    return t;
}

void paintTablePart(QPainter &painter, const LedgerPresentation &p, const TableGeometry &t, double y, int first,
                    int end)
{
    const double width = std::accumulate(t.widths.begin(), t.widths.end(), 0.0);
    const int columns = static_cast<int>(t.widths.size());
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShade);
    painter.drawRect(QRectF(0, y, width, t.headingHeight));
    for (int r = first; r < end; ++r)
        if ((r - first) % 2 == 1) {
            painter.setBrush(kStripe);
            painter.drawRect(QRectF(0, y + t.headingHeight + (r - first) * t.rowHeight, width, t.rowHeight));
        }

    painter.setPen(Qt::black);
    painter.setFont(t.bold);
    const double lineSpacing = QFontMetricsF(t.bold).lineSpacing();
    double x = 0;
    for (int c = 0; c < columns; ++c) {
        const QStringList &lines = t.headings[static_cast<std::size_t>(c)];
        double top = y + (t.headingHeight - static_cast<double>(lines.size()) * lineSpacing) / 2;
        for (const QString &line : lines) {
            painter.drawText(QRectF(x, top, t.widths[c], lineSpacing), Qt::AlignHCenter | Qt::AlignVCenter, line);
            top += lineSpacing;
        }
        x += t.widths[c];
    }
    painter.setFont(t.font);
    double rowTop = y + t.headingHeight;
    for (int r = first; r < end; ++r, rowTop += t.rowHeight) {
        x = 0;
        for (int c = 0; c < columns; ++c) {
            painter.drawText(QRectF(x + t.padding, rowTop, t.widths[c] - 2 * t.padding, t.rowHeight),
                             Qt::AlignRight | Qt::AlignVCenter,
                             p.cell(r, p.column(c), Style::Grouped));
            x += t.widths[c];
        }
    }

    QPen rule(kRule);
    rule.setWidthF(dots(0.5));
    painter.setPen(rule);
    painter.setBrush(Qt::NoBrush);
    const double bottom = rowTop;
    painter.drawRect(QRectF(0, y, width, bottom - y));
    painter.drawLine(QPointF(0, y + t.headingHeight), QPointF(width, y + t.headingHeight));
    x = 0;
    for (int c = 0; c + 1 < columns; ++c) {
        x += t.widths[c];
        painter.drawLine(QPointF(x, y), QPointF(x, bottom));
    }
    painter.restore();
}

namespace {

// What a cell needs at least (its longest word, or the whole amount) and at
// most (all of it on one line), padding included.
std::pair<double, double> cellNeeds(const GridTable &t, const GridCell &cell)
{
    const QFontMetricsF metrics(cell.bold ? t.bold : t.font);
    const double pad = 2 * t.padding + (cell.indent ? t.indent : 0);
    const double all = metrics.horizontalAdvance(cell.text) + pad;
    if (cell.whole)
        return {all, all};
    double word = 0;
    for (const QString &w : cell.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        word = std::max(word, metrics.horizontalAdvance(w));
    return {word + pad, all};
}

QRectF textRoom(const GridTable &t, const GridCell &cell, double x, double width)
{
    const double left = t.padding + (cell.indent ? t.indent : 0);
    return QRectF(x + left, 0, width - left - t.padding, 1e6);
}

// The headings centred, the rows' captions on the left, what they hold on the right.
int textFlags(const GridCell &cell, bool heading, bool caption)
{
    return (cell.whole ? Qt::TextSingleLine : Qt::TextWordWrap) | Qt::AlignVCenter |
           (heading   ? Qt::AlignHCenter
            : caption ? Qt::AlignLeft
                      : Qt::AlignRight);
}

}  // namespace

GridTable gridTable(std::vector<std::vector<GridCell>> rows, double width, double points)
{
    GridTable t;
    t.rows = std::move(rows);
    for (GridCell &heading : t.rows.front())
        heading.bold = true;
    const std::size_t columns = t.rows.front().size();
    std::vector<double> least, most;
    for (;; points -= 0.25) {
        t.font = fontOf(points);
        t.bold = fontOf(points, true);
        t.padding = dots(points * 0.45);
        t.indent = dots(points * 1.2);
        least.assign(columns, 0);
        most.assign(columns, 0);
        for (const auto &row : t.rows)
            for (std::size_t c = 0; c < columns; ++c) {
                const auto [l, m] = cellNeeds(t, row[c]);
                least[c] = std::max(least[c], l);
                most[c] = std::max(most[c], m);
            }
        if (std::accumulate(least.begin(), least.end(), 0.0) <= width || points <= kSmallestTablePoints)
            break;
    }
    // Each column between what it needs at least and at most, the room
    // shared in proportion to what wrapping would take from it; any more
    // room beyond all on one line, in proportion to the widths.
    const double leastSum = std::accumulate(least.begin(), least.end(), 0.0);
    const double mostSum = std::accumulate(most.begin(), most.end(), 0.0);
    t.widths.resize(columns);
    for (std::size_t c = 0; c < columns; ++c)
        t.widths[c] = mostSum <= width ? most[c] * width / mostSum
                      : mostSum > leastSum
                          ? least[c] + (most[c] - least[c]) * std::max(0.0, width - leastSum) / (mostSum - leastSum)
                          : least[c];
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        double height = QFontMetricsF(t.font).lineSpacing();
        double x = 0;
        for (std::size_t c = 0; c < columns; ++c) {
            const GridCell &cell = t.rows[r][c];
            const QFontMetricsF metrics(cell.bold || r == 0 ? t.bold : t.font);
            if (!cell.text.isEmpty())
                height = std::max(
                    height,
                    metrics.boundingRect(textRoom(t, cell, x, t.widths[c]), textFlags(cell, r == 0, c == 0), cell.text)
                        .height());
            x += t.widths[c];
        }
        t.heights.push_back(height + (r == 0 ? 2 : 1.2) * t.padding);
    }
    return t;
}

double gridPartHeight(const GridTable &t, int first, int end)
{
    return std::accumulate(t.heights.begin() + 1 + first, t.heights.begin() + 1 + end, t.headingHeight());
}

void paintGridPart(QPainter &painter, const GridTable &t, double y, int first, int end)
{
    const double width = std::accumulate(t.widths.begin(), t.widths.end(), 0.0);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kShade);
    painter.drawRect(QRectF(0, y, width, t.headingHeight()));
    std::vector<std::pair<int, double>> shown{{0, y}};
    double top = y + t.headingHeight();
    for (int r = first; r < end; ++r) {
        if ((r - first) % 2 == 1) {
            painter.setBrush(kStripe);
            painter.drawRect(QRectF(0, top, width, t.heights[std::size_t(r + 1)]));
        }
        shown.emplace_back(r + 1, top);
        top += t.heights[std::size_t(r + 1)];
    }
    const double bottom = top;

    painter.setPen(Qt::black);
    for (const auto &[r, rowTop] : shown) {
        double x = 0;
        for (std::size_t c = 0; c < t.widths.size(); ++c) {
            const GridCell &cell = t.rows[std::size_t(r)][c];
            QFont font = cell.bold || r == 0 ? t.bold : t.font;
            font.setUnderline(cell.underline);
            painter.setFont(font);
            QRectF room = textRoom(t, cell, x, t.widths[c]);
            room.setTop(rowTop);
            room.setHeight(t.heights[std::size_t(r)]);
            painter.drawText(room, textFlags(cell, r == 0, c == 0), cell.text);
            x += t.widths[c];
        }
    }

    QPen rule(kRule);
    rule.setWidthF(dots(0.5));
    painter.setPen(rule);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0, y, width, bottom - y));
    for (std::size_t i = 1; i < shown.size(); ++i)
        painter.drawLine(QPointF(0, shown[i].second), QPointF(width, shown[i].second));
    double x = 0;
    for (std::size_t c = 0; c + 1 < t.widths.size(); ++c) {
        x += t.widths[c];
        painter.drawLine(QPointF(x, y), QPointF(x, bottom));
    }
    painter.restore();
}

}  // namespace documentparts
