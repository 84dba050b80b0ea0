// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgerdocument.h"

#include "ui/ledger/chartaxes.h"
#include "ui/ledger/documentparts.h"
#include "ui/ledger/ledgerchart.h"
#include "ui/ledger/ledgertext.h"
#include "ui/ledger/pdsdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsScene>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <numeric>

using estimate::LedgerColumn;
using Style = LedgerPresentation::Style;

namespace {

// The chart is laid out at about screen size and painted scaled to the page.
constexpr double kChartWidthPixels = 760;
constexpr double kChartAspect = 0.52;

}  // namespace

using namespace documentparts;

// Places fragments down the pages: a fragment that does not fit in what is
// left of a page starts the next one.
class LedgerDocument::Flow {
public:
    Flow(LedgerDocument &document, double height) : m_document(document), m_height(height) {}

    double room() const { return m_height - m_y; }
    bool atTop() const { return m_y == 0; }
    int pages() const { return m_page + 1; }
    void newPage()
    {
        ++m_page;
        m_y = 0;
    }
    // Starts a new page unless `height` still fits on this one.
    void keep(double height)
    {
        if (height > room() && !atTop())
            newPage();
    }
    void put(double height, std::function<void(QPainter &, double)> paint)
    {
        keep(height);
        m_document.m_fragments.push_back({m_page, m_y, std::move(paint)});
        m_y += height;
    }
    void space(double height)
    {
        if (!atTop())
            m_y = std::min(m_height, m_y + height);
    }
    // Rich text, broken between its lines where a page ends.
    void text(const std::shared_ptr<QTextDocument> &doc, double minimumFirst = 0)
    {
        const std::vector<double> bottoms = lineBottoms(*doc);
        const double total = doc->size().height();
        if (minimumFirst > 0)
            keep(std::min(total, minimumFirst));
        for (double offset = 0; offset < total - 0.5;) {
            double end = offset + room() >= total ? total : 0;
            if (end == 0) {
                const auto fits = std::upper_bound(bottoms.begin(), bottoms.end(), offset + room());
                if (fits != bottoms.begin() && *(fits - 1) > offset + 0.5)
                    end = *(fits - 1);
                else if (!atTop()) {
                    newPage();
                    continue;
                } else {  // a line taller than a page: cut it
                    end = offset + room();
                }
            }
            const double width = doc->textWidth();
            const Part part = partFrom(doc, offset);
            put(end - offset, [part, offset, end, width](QPainter &painter, double y) {
                // Short of the lines that only touch the part.
                constexpr double kShy = 0.5;
                const double top = part.lineTop - offset, bottom = end - offset;
                painter.save();
                painter.translate(0, y + top - part.docTop);
                part.doc->drawContents(&painter, QRectF(0, part.docTop - top + kShy, width, bottom - 2 * kShy));
                painter.restore();
            });
            offset = end;
        }
    }

    // A table down the pages: its heading row on every page it runs onto, its
    // rows never broken, the heading never without three rows under it, nor
    // one or two rows alone under it on a page of their own. `part` gives the
    // height of the heading with rows [first, end); `paint` paints them.
    void table(int rows, const std::function<double(int, int)> &part,
               const std::function<void(QPainter &, double, int, int)> &paint)
    {
        for (int first = 0; first < rows;) {
            keep(part(first, std::min(rows, first + 3)));
            int fit = first + 1;
            while (fit < rows && part(first, fit + 1) <= room())
                ++fit;
            fit -= first;
            const int left = rows - first - fit;
            if (left > 0 && left < 3 && fit > 6)
                fit -= 3 - left;
            const int end = first + fit;
            put(part(first, end), [paint, first, end](QPainter &painter, double y) { paint(painter, y, first, end); });
            first = end;
        }
    }

private:
    // The text from the first line at or under `offset` on, as a document of
    // its own: Qt draws one line above the rectangle asked for too, clipped
    // away, and its words would be in the PDF, unseen but found by a search.
    // lineTop is where that line is in `doc`, docTop where it is in the part.
    struct Part {
        std::shared_ptr<QTextDocument> doc;
        double lineTop = 0, docTop = 0;
    };
    static Part partFrom(const std::shared_ptr<QTextDocument> &doc, double offset)
    {
        if (offset <= 0)
            return {doc, 0, 0};
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const double top = layout->position().y() + layout->lineAt(i).y();
                if (top < offset - 0.5)
                    continue;
                std::shared_ptr<QTextDocument> rest(doc->clone());
                rest->setUseDesignMetrics(true);
                rest->setDocumentMargin(doc->documentMargin());
                rest->setIndentWidth(doc->indentWidth());
                rest->setDefaultFont(doc->defaultFont());
                QTextCursor cut(rest.get());
                cut.setPosition(block.position() + layout->lineAt(i).textStart(), QTextCursor::KeepAnchor);
                cut.removeSelectedText();
                // The block goes on as it was; inside a paragraph, without
                // the space above it or a second bullet.
                QTextBlockFormat format = block.blockFormat();
                if (i > 0) {
                    format.setTopMargin(0);
                    if (QTextList *list = block.textList()) {
                        format.setIndent(format.indent() + list->format().indent());
                        format.clearProperty(QTextFormat::ObjectIndex);
                    }
                }
                cut.setBlockFormat(format);
                if (i > 0)
                    if (QTextList *list = cut.block().textList())
                        list->remove(cut.block());
                rest->setTextWidth(doc->textWidth());
                rest->documentLayout()->documentSize();  // lays the lines out
                const QTextBlock first = rest->begin();
                if (first.layout()->lineCount() == 0)
                    return {rest, top, 0};
                return {rest, top, first.layout()->position().y() + first.layout()->lineAt(0).y()};
            }
        }
        return {doc, 0, 0};
    }

    LedgerDocument &m_document;
    double m_height;
    double m_y = 0;
    int m_page = 0;
};

QPageLayout LedgerDocument::a4Portrait()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 15, 15, 12),
                       QPageLayout::Millimeter);
}

LedgerDocument::LedgerDocument(std::shared_ptr<const LedgerPresentation> presentation, const QPageLayout &layout,
                               QDate made, std::vector<Scenario> scenarios,
                               std::optional<estimate::PdsInputs> pds)
    : m_presentation(std::move(presentation)), m_layout(layout), m_made(made), m_scenarios(std::move(scenarios)),
      m_pds(pds)
{
    m_content = QRectF(QPointF(0, 0), QSizeF(m_layout.paintRectPixels(kDotsPerInch).size()));
    build();
}

LedgerDocument::~LedgerDocument() = default;

void LedgerDocument::build()
{
    m_footerHeight = QFontMetricsF(fontOf(8)).lineSpacing() * 2;
    Flow flow(*this, m_content.height() - m_footerHeight);
    buildTitle(flow);
    buildResults(flow);
    if (!m_scenarios.empty())
        buildComparison(flow);
    buildTable(flow);
    if (!m_presentation->nothingProjected())
        buildChart(flow);
    buildWorking(flow);
    buildInsurance(flow);
    buildNote(flow);
    if (m_pds)
        buildPds(flow);
    m_pages = flow.pages();
}

std::shared_ptr<QTextDocument> LedgerDocument::kept(std::shared_ptr<QTextDocument> doc)
{
    m_keep.push_back(doc);
    return doc;
}

void LedgerDocument::heading(Flow &flow, const QString &text, double first)
{
    // A heading stays with the first lines of what it heads, or with `first`
    // of it where that is more.
    auto doc = kept(richText(QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()), m_content.width(), 12));
    flow.space(dots(kBodyPoints));
    flow.keep(doc->size().height() + std::max(first, dots(kBodyPoints) * 4));
    flow.text(doc);
}

void LedgerDocument::buildTitle(Flow &flow)
{
    const LedgerPresentation &p = *m_presentation;
    const double width = m_content.width();
    flow.text(kept(
        richText(QStringLiteral("<p style=\"margin-bottom:0\"><b>%1</b></p>").arg(fromCore(estimate::kLedgerTitle)),
                 width, 17)));
    flow.text(kept(richText(QStringLiteral("<p>Приблизительный расчёт накопительной пенсии. Составлено %1.</p>")
                                .arg(m_made.toString(QStringLiteral("dd.MM.yyyy"))),
                            width)));
    flow.text(kept(richText(QStringLiteral("<p>%1</p>").arg(inputsLine(p).toHtmlEscaped()), width)));
    flow.space(dots(kBodyPoints) / 2);
}

void LedgerDocument::buildResults(Flow &flow)
{
    const LedgerPresentation &p = *m_presentation;
    const double width = m_content.width();
    const double gap = dots(kBodyPoints);
    // The results, in a box.
    const QFont captionFont = fontOf(10), amountFont = fontOf(10, true), titleFont = fontOf(10, true);
    const double line = QFontMetricsF(amountFont).lineSpacing() * 1.35;
    const double padding = dots(6);
    const std::vector<ResultLine> results = resultLines(p);
    const QString nominalTitle = p.moneyCaption(LedgerPresentation::Money::Nominal);
    const QString todayTitle = p.moneyCaption(LedgerPresentation::Money::Today);
    // Two columns of amounts, each as wide as its widest text.
    const QFontMetricsF amountMetrics(amountFont), titleMetrics(titleFont);
    double amountWidth =
        std::max(titleMetrics.horizontalAdvance(nominalTitle), titleMetrics.horizontalAdvance(todayTitle));
    for (const ResultLine &r : results)
        amountWidth = std::max(
            {amountWidth, amountMetrics.horizontalAdvance(r.nominal), amountMetrics.horizontalAdvance(r.today)});
    amountWidth += padding;
    // A caption too long for its room breaks between words; its row grows.
    const double captionWidth = width - 2 * padding - 2 * amountWidth;
    std::vector<double> rowHeights;
    double height = 2 * padding + line;
    for (const ResultLine &r : results) {
        const QRectF need =
            QFontMetricsF(captionFont).boundingRect(QRectF(0, 0, captionWidth, 1e6), Qt::TextWordWrap, r.caption);
        rowHeights.push_back(std::max(line, need.height() + line - QFontMetricsF(captionFont).lineSpacing()));
        height += rowHeights.back();
    }
    flow.put(height + gap, [=](QPainter &painter, double y) {
        painter.save();
        QPen frame(Qt::black);
        frame.setWidthF(dots(0.8));
        painter.setPen(frame);
        painter.setBrush(QColor(0xf6, 0xf6, 0xf6));
        painter.drawRect(QRectF(0, y, width, height));
        painter.setPen(Qt::black);
        painter.setFont(titleFont);
        const double right = width - padding;
        const QRectF titleRow(padding, y + padding, width - 2 * padding, line);
        painter.drawText(titleRow, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Итоги"));
        painter.drawText(QRectF(right - 2 * amountWidth, titleRow.top(), amountWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, nominalTitle);
        painter.drawText(QRectF(right - amountWidth, titleRow.top(), amountWidth, line),
                         Qt::AlignRight | Qt::AlignVCenter, todayTitle);
        double top = y + padding + line;
        for (std::size_t i = 0; i < results.size(); ++i) {
            const ResultLine &r = results[i];
            const double h = rowHeights[i];
            painter.setFont(captionFont);
            painter.drawText(QRectF(padding, top, captionWidth, h), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                             r.caption);
            painter.setFont(amountFont);
            painter.drawText(QRectF(right - 2 * amountWidth, top, amountWidth, h), Qt::AlignRight | Qt::AlignVCenter,
                             r.nominal);
            painter.drawText(QRectF(right - amountWidth, top, amountWidth, h), Qt::AlignRight | Qt::AlignVCenter,
                             r.today);
            top += h;
        }
        painter.restore();
    });
    if (const QString note = wholePensionNote(p); !note.isEmpty()) {
        flow.text(kept(richText(QStringLiteral("<p>%1</p>").arg(note.toHtmlEscaped()), width)));
        flow.space(gap / 2);
    }
}

void LedgerDocument::buildComparison(Flow &flow)
{
    const LedgerPresentation &p = *m_presentation;
    const double width = m_content.width();
    const Comparison c = compare(m_scenarios, p);
    std::vector<std::vector<GridCell>> rows(1, {GridCell{}});
    for (const QString &name : c.columns)
        rows[0].push_back({name});
    for (qsizetype r = 0; r < c.rows.size(); ++r) {
        rows.push_back({{c.rows[r]}});
        // An amount is never broken; words ("сразу, одной выплатой") wrap.
        for (const ComparisonCell &cell : c.cells[static_cast<std::size_t>(r)])
            rows.back().push_back({cellText(p, cell, Style::Grouped), cell.amount.has_value()});
    }
    auto grid = std::make_shared<GridTable>(gridTable(std::move(rows), width));
    m_keep.push_back(grid);
    heading(flow, QStringLiteral("Сравнение"), gridPartHeight(*grid, 0, std::min(3, grid->bodyRows())));
    flow.table(
        grid->bodyRows(), [grid](int first, int end) { return gridPartHeight(*grid, first, end); },
        [grid](QPainter &painter, double y, int first, int end) { paintGridPart(painter, *grid, y, first, end); });
}

void LedgerDocument::buildTable(Flow &flow)
{
    const LedgerPresentation &p = *m_presentation;
    const double width = m_content.width();
    heading(flow, partHeading(estimate::LedgerPart::Table, p));
    if (p.nothingProjected()) {
        flow.text(kept(richText(QStringLiteral("<p>%1</p>").arg(nothingProjectedSentence(p).toHtmlEscaped()), width)));
    } else {
        flow.text(kept(richText(QStringLiteral("<p>%1</p>").arg(roundingRule(p).toHtmlEscaped()), width, 8.5)));
        auto table = std::make_shared<TableGeometry>(tableGeometry(p, width));
        m_keep.push_back(table);
        auto presentation = m_presentation;
        flow.table(
            p.rowCount(),
            [table](int first, int end) { return table->headingHeight + (end - first) * table->rowHeight; },
            [presentation, table](QPainter &painter, double y, int first, int end) {
                paintTablePart(painter, *presentation, *table, y, first, end);
            });
    }
}

void LedgerDocument::buildChart(Flow &flow)
{
    const LedgerPresentation &p = *m_presentation;
    const double width = m_content.width();
    const double gap = dots(kBodyPoints);
    auto scene = std::make_shared<QGraphicsScene>();
    m_keep.push_back(scene);
    auto *chart = new LedgerChart;
    scene->addItem(chart);
    const QRectF source(0, 0, kChartWidthPixels, kChartWidthPixels * kChartAspect);
    chartaxes::dressForPaper(*chart, source);
    std::vector<LedgerChart::Scenario> lines;
    for (const Scenario &s : m_scenarios)
        lines.push_back({s.name, std::make_shared<const LedgerPresentation>(s.presentation->inputs(),
                                                                            p.decimalSeparator(), p.shownMoney())});
    chart->setPresentation(m_presentation, std::move(lines));
    chartaxes::settleForPaper(*chart, [chart] { chart->updateTicks(); });
    const double height = width * kChartAspect;
    const QString title = partHeading(estimate::LedgerPart::Chart, p);
    std::shared_ptr<QTextDocument> key;
    if (!m_scenarios.empty())
        key = kept(richText(QStringLiteral("<p>%1</p>").arg(chart->keyHtml()), width, kTablePoints));
    // The heading, the chart and its key on one page.
    flow.space(gap);
    flow.keep(richText(QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped()), width, 12)->size().height() + height +
              (key ? key->size().height() : 0));
    heading(flow, title);
    flow.put(height, [scene, source, width, height](QPainter &painter, double y) {
        scene->render(&painter, QRectF(0, y, width, height), source);
    });
    if (key)
        flow.text(key);
}

void LedgerDocument::buildWorking(Flow &flow)
{
    const LedgerPresentation &p = *m_presentation;
    const double width = m_content.width();
    heading(flow, partHeading(estimate::LedgerPart::Working, p));
    flow.text(kept(richText(workingHtml(p), width)), dots(kBodyPoints) * 4);
}

void LedgerDocument::buildInsurance(Flow &flow)
{
    const LedgerPresentation &p = *m_presentation;
    heading(flow, insuranceTitle());
    flow.text(kept(richText(insuranceHtml(p), m_content.width())), dots(kBodyPoints) * 3);
}

void LedgerDocument::buildNote(Flow &flow)
{
    const LedgerPresentation &p = *m_presentation;
    const double width = m_content.width();
    heading(flow, QString::fromStdString(estimate::NoteTitle()));
    flow.text(kept(richText(rulesInForceHtml(p), width)));
    flow.space(dots(kBodyPoints) / 2);
    flow.text(kept(richText(noteHtml(p.decimalSeparator()), width)));
}

void LedgerDocument::buildPds(Flow &flow)
{
    const double width = m_content.width();
    flow.newPage();
    auto title = richText(QStringLiteral("<b>Оставить или перевести в ПДС</b>"), width, 12);
    m_keep.push_back(title);
    flow.text(title);
    flow.space(dots(kBodyPoints) / 2);
    std::vector<pdsdocument::Block> blocks = pdsdocument::blocks(m_presentation, *m_pds, width);
    const auto heightOf = [](const pdsdocument::Block &b) { return b.text ? b.text->size().height() : b.height; };
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        pdsdocument::Block &block = blocks[i];
        if (block.withNext && i + 1 < blocks.size())
            flow.keep(heightOf(block) + heightOf(blocks[i + 1]));
        if (block.text) {
            m_keep.push_back(block.text);
            flow.text(block.text, block.whole ? block.text->size().height() : dots(kBodyPoints) * 3);
        } else {
            flow.put(block.height, std::move(block.paint));
        }
        flow.space(dots(kBodyPoints) / 2);
    }
}

void LedgerDocument::paintPage(QPainter &painter, int page) const
{
    for (const Fragment &f : m_fragments)
        if (f.page == page)
            f.paint(painter, f.y);

    painter.save();
    painter.setFont(fontOf(8));
    painter.setPen(QColor(0x40, 0x40, 0x40));
    const QRectF footer(0, m_content.height() - m_footerHeight / 2, m_content.width(), m_footerHeight / 2);
    const estimate::EstimateInputs &in = m_presentation->inputs();
    painter.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1: %2 %3 г. р., расчёт с %4 года")
                         .arg(fromCore(estimate::kLedgerTitle))
                         .arg(in.IsMale ? QStringLiteral("мужчина") : QStringLiteral("женщина"))
                         .arg(in.BirthYear)
                         .arg(in.CurrentYear));
    painter.drawText(footer, Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("стр. %1 из %2").arg(page + 1).arg(m_pages));
    painter.restore();
}

bool LedgerDocument::paint(QPagedPaintDevice *device, const QPageRanges &pages) const
{
    device->setPageLayout(m_layout);
    QPainter painter;
    if (!painter.begin(device))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    const double scale = device->logicalDpiX() / static_cast<double>(kDotsPerInch);
    bool first = true;
    for (int page = 0; page < m_pages; ++page) {
        if (!pages.isEmpty() && !pages.contains(page + 1))
            continue;
        if (!first && !device->newPage())
            return false;
        first = false;
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}
