// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/pdsdocument.h"

#include "estimate/amount.h"
#include "estimate/pdstexts.h"
#include "ui/ledger/chartaxes.h"
#include "ui/ledger/documentparts.h"
#include "ui/ledger/pdschart.h"

#include <QGraphicsScene>
#include <QPainter>

using namespace documentparts;

namespace pdsdocument {

namespace {

// As the ledger's chart: laid out at about screen size, painted scaled.
constexpr double kChartWidthPixels = 760;
constexpr double kChartAspect = 0.46;
constexpr double kTablePointsPds = 8.5;

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString inputsLine(const estimate::PdsInputs &pds)
{
    const auto grouped = [](std::int64_t roubles) {
        return QString::fromStdString(estimate::GroupDigits(std::to_string(roubles), estimate::kDigitGroup)) +
               LedgerPresentation::kCurrency;
    };
    return QStringLiteral("Свой взнос в ПДС %1 в месяц; средний доход %2 в месяц; ставка НДФЛ для вычета %3\u00A0%; "
                          "накопления %4.")
        .arg(grouped(pds.MonthlyContribution), grouped(pds.Income))
        .arg(pds.TaxRate)
        .arg(pds.Move ? QStringLiteral("переводятся в ПДС") : QStringLiteral("остаются в фонде"));
}

// The four ways side by side in one money; the chosen way's heading underlined.
Block tableBlock(const LedgerPresentation &p, const estimate::PdsComparison &c, const estimate::PdsInputs &pds,
                 LedgerPresentation::Money money, double width)
{
    const bool today = money == LedgerPresentation::Money::Today;
    const estimate::PdsChoice chosen = c.Chosen(pds).choice.choice;
    std::vector<std::vector<GridCell>> rows(1, {GridCell{}});
    for (std::size_t i = 0; i < c.Columns.size(); ++i) {
        GridCell heading{QStringLiteral("%1. %2").arg(i + 1).arg(qs(c.Columns[i].choice.caption))};
        heading.underline = c.Columns[i].choice.choice == chosen;
        rows[0].push_back(heading);
    }
    for (const estimate::PdsAmountDescription &row : estimate::kPdsAmounts) {
        const bool total = row.amount == &estimate::PdsAmounts::Total;
        GridCell caption{QString::fromStdString(estimate::PdsAmountCaption(row, c.Rules))};
        caption.bold = total;
        caption.indent = row.part;
        rows.push_back({caption});
        for (const estimate::PdsColumn &column : c.Columns) {
            GridCell amount{p.roubles(LedgerPresentation::shown((today ? column.Real : column.Nominal).*row.amount)),
                            true};
            amount.bold = total;
            rows.back().push_back(amount);
        }
    }
    auto grid = std::make_shared<GridTable>(gridTable(std::move(rows), width, kTablePointsPds));
    Block b;
    b.height = gridPartHeight(*grid, 0, grid->bodyRows());
    b.paint = [grid](QPainter &painter, double y) { paintGridPart(painter, *grid, y, 0, grid->bodyRows()); };
    return b;
}

Block textBlock(const QString &html, double width, double points, bool whole)
{
    Block b;
    b.text = richText(html, width, points);
    b.whole = whole;
    return b;
}

Block chartBlock(std::shared_ptr<const LedgerPresentation> p, const estimate::PdsInputs &pds, double width)
{
    auto scene = std::make_shared<QGraphicsScene>();
    auto *chart = new PdsChart;
    scene->addItem(chart);
    // The names first: the legend is laid out for them.
    chart->setBalances(*p, pds);
    const QRectF source(0, 0, kChartWidthPixels, kChartWidthPixels * kChartAspect);
    chartaxes::dressForPaper(*chart, source);
    chartaxes::settleForPaper(*chart, [chart] { chart->updateTicks(); });
    Block b;
    b.height = width * kChartAspect;
    const double height = b.height;
    b.paint = [scene, source, width, height](QPainter &painter, double y) {
        scene->render(&painter, QRectF(0, y, width, height), source);
    };
    return b;
}

}  // namespace

std::vector<Block> blocks(std::shared_ptr<const LedgerPresentation> p, const estimate::PdsInputs &pds, double width)
{
    const estimate::PdsComparison c = estimate::ComparePds(p->inputs(), pds);
    std::vector<Block> out;
    out.push_back(
        textBlock(QStringLiteral("<p>%1</p><p>%2</p>")
                      .arg(QString::fromUtf8(estimate::PdsLead().data(), qsizetype(estimate::PdsLead().size())),
                           inputsLine(pds).toHtmlEscaped()),
                  width, kBodyPoints, false));
    if (c.Years <= 0) {
        out.push_back(
            textBlock(QStringLiteral("<p>%1</p>").arg(QString::fromStdString(estimate::PdsReachedSentence(c))), width,
                      kBodyPoints, false));
    } else {
        for (const LedgerPresentation::Money money :
             {LedgerPresentation::Money::Nominal, LedgerPresentation::Money::Today}) {
            out.push_back(
                textBlock(QStringLiteral("<p><b>%1</b></p>")
                              .arg(QString::fromStdString(estimate::PdsTableHeading(c, money)).toHtmlEscaped()),
                          width, kTablePointsPds, true));
            out.back().withNext = true;
            out.push_back(tableBlock(*p, c, pds, money, width));
        }
        out.push_back(
            textBlock(QStringLiteral("<p><b>%1</b></p>")
                          .arg(QString::fromStdString(estimate::PdsChartHeading(c, p->shownMoney())).toHtmlEscaped()),
                      width, kBodyPoints, true));
        out.back().withNext = true;
        out.push_back(chartBlock(p, pds, width));
    }
    out.push_back(
        textBlock(QString::fromStdString(estimate::PdsFactsHtml(c, p->decimalSeparator())), width, kBodyPoints, false));
    return out;
}

}  // namespace pdsdocument
