// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgerviews.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <numeric>

LedgerTable::LedgerTable(QWidget *parent) : QTableView(parent)
{
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // Rows as tall as their text needs: more years in sight.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().lineSpacing() + 8);
}

void LedgerTable::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    // New rows: every column measured again.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        m_needed.clear();
        fitColumns();
    });
}

void LedgerTable::keyPressEvent(QKeyEvent *e)
{
    // Out of the table with Tab and Ctrl+Tab, forwards and back, as from any
    // other control; cells are walked with the arrow keys.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        const bool back = e->key() == Qt::Key_Backtab || (e->modifiers() & Qt::ShiftModifier);
        focusNextPrevChild(!back);
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

int LedgerTable::naturalWidth() const
{
    measure();
    return 2 * frameWidth() + verticalScrollBar()->sizeHint().width() +
           std::accumulate(m_needed.begin(), m_needed.end(), 0);
}

int LedgerTable::naturalHeight(int width) const
{
    measure();
    const int rows = model() ? model()->rowCount() : 0;
    const int height = rows > 0 ? rowHeight(0) : verticalHeader()->defaultSectionSize();
    const int room = width - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    const bool wrap = room < std::accumulate(m_needed.begin(), m_needed.end(), 0);
    // Room for the horizontal scroll bar only when the columns will need it.
    const bool scrolls = room < std::accumulate(m_neededWrapped.begin(), m_neededWrapped.end(), 0);
    return 2 * frameWidth() + headingHeight(wrap ? 2 : 1) + rows * height +
           (scrolls ? horizontalScrollBar()->sizeHint().height() : 0);
}

void LedgerTable::measure() const
{
    const int columns = model() ? model()->columnCount() : 0;
    if (static_cast<int>(m_needed.size()) == columns)
        return;
    // Each column's need with its heading on one line, and with the heading
    // broken between its words ("Зарплата / за год").
    const QHeaderView *header = horizontalHeader();
    const QFontMetrics metrics(header->font());
    m_needed.assign(columns, 0);
    m_neededWrapped.assign(columns, 0);
    for (int c = 0; c < columns; ++c) {
        const int cells = sizeHintForColumn(c);
        m_needed[c] = std::max(cells, header->sectionSizeHint(c));
        int word = 0;
        for (const QString &w : model()->headerData(c, Qt::Horizontal).toString().split(QLatin1Char(' ')))
            word = std::max(word, metrics.horizontalAdvance(w));
        m_neededWrapped[c] = std::max(cells, word + headingMargins());
    }
}

int LedgerTable::headingMargins() const
{
    return 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 4;
}

int LedgerTable::headingHeight(int lines) const
{
    return horizontalHeader()->fontMetrics().lineSpacing() * lines + headingMargins();
}

void LedgerTable::fitColumns()
{
    if (!model())
        return;
    measure();
    QHeaderView *header = horizontalHeader();
    const int room = viewport()->width();
    const bool wrap = room < std::accumulate(m_needed.begin(), m_needed.end(), 0);
    const std::vector<int> &need = wrap ? m_neededWrapped : m_needed;
    header->setFixedHeight(headingHeight(wrap ? 2 : 1));
    const int needed = std::accumulate(need.begin(), need.end(), 0);
    const int spare = std::max(0, room - needed);
    int given = 0;
    for (int c = 0; c < static_cast<int>(need.size()); ++c) {
        // The spare width in proportion to need, the remainder to the last column.
        const int extra = c + 1 < static_cast<int>(need.size()) ? spare * need[c] / std::max(1, needed) : spare - given;
        given += extra;
        header->resizeSection(c, need[c] + extra);
    }
}

void LedgerTable::resizeEvent(QResizeEvent *e)
{
    QTableView::resizeEvent(e);
    fitColumns();
}

LedgerChartView::LedgerChartView(LedgerChart *chart, QWidget *parent) : QChartView(chart, parent), m_chart(chart)
{
    setRenderHint(QPainter::Antialiasing);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(320, 220);
}

QString LedgerChartView::hoverText(QPoint position)
{
    const int row = m_chart->rowAt(m_chart->mapFromScene(mapToScene(position)));
    m_chart->markRow(row);
    return m_chart->valuesText(row);
}

void LedgerChartView::mouseMoveEvent(QMouseEvent *e)
{
    const QString text = hoverText(e->position().toPoint());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(e->globalPosition().toPoint() + QPoint(14, 14), text, this);
    QChartView::mouseMoveEvent(e);
}

void LedgerChartView::leaveEvent(QEvent *e)
{
    m_chart->markRow(-1);
    QToolTip::hideText();
    QChartView::leaveEvent(e);
}

