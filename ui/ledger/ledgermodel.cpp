// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/ledgermodel.h"

using estimate::LedgerColumn;

LedgerModel::LedgerModel(QObject *parent) : QAbstractTableModel(parent) {}

void LedgerModel::setPresentation(std::shared_ptr<const LedgerPresentation> presentation)
{
    beginResetModel();
    m_presentation = std::move(presentation);
    endResetModel();
}

int LedgerModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : m_presentation->rowCount(); }

int LedgerModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_presentation->columnCount();
}

QVariant LedgerModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const LedgerColumn column = m_presentation->column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return m_presentation->cell(index.row(), column, LedgerPresentation::Style::Grouped);
    case Qt::AccessibleTextRole:
        // Screen readers read the plain number; the narrow space would be
        // spoken as a pause inside it.
        return m_presentation->cell(index.row(), column, LedgerPresentation::Style::Plain);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant LedgerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_presentation->heading(m_presentation->column(section));
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter | Qt::TextWordWrap);
    return {};
}
