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

}  // namespace documentparts
