// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgermodel.h"

LedgerModel::LedgerModel(QObject *parent) : QAbstractTableModel(parent) {}

void LedgerModel::setLedger(const estimate::Ledger &ledger, char32_t decimalSeparator)
{
    beginResetModel();
    m_ledger = ledger;
    m_rows.clear();
    m_rows.reserve(ledger.Rows.size());
    for (const auto &row : estimate::FormatLedger(ledger, decimalSeparator)) {
        QStringList cells;
        for (const std::string &cell : row)
            cells << QString::fromStdString(cell);
        m_rows.push_back(std::move(cells));
    }
    endResetModel();
}

int LedgerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int LedgerModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(estimate::kLedgerColumnCount);
}

QVariant LedgerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_rows[static_cast<std::size_t>(index.row())][index.column()];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant LedgerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(estimate::kLedgerColumnCount))
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromUtf8(estimate::kLedgerColumns[static_cast<std::size_t>(section)].heading);
}

std::vector<QStringList> LedgerModel::block(int firstRow, int lastRow, int firstColumn, int lastColumn) const
{
    std::vector<QStringList> lines;
    QStringList header;
    for (int c = firstColumn; c <= lastColumn; ++c)
        header << headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    lines.push_back(header);
    for (int r = firstRow; r <= lastRow; ++r)
        lines.push_back(m_rows[static_cast<std::size_t>(r)].mid(firstColumn, lastColumn - firstColumn + 1));
    return lines;
}
