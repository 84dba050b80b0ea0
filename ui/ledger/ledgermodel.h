// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ledger's rows as a read-only table model: the core's texts, headed by the
// core's Russian column names, numbers aligned right.

#include "estimate/ledger.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class LedgerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LedgerModel(QObject *parent = nullptr);

    void setLedger(const estimate::Ledger &ledger, char32_t decimalSeparator);
    const estimate::Ledger &ledger() const { return m_ledger; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The header and rows [firstRow, lastRow] x [firstColumn, lastColumn] as
    // lines of fields.
    std::vector<QStringList> block(int firstRow, int lastRow, int firstColumn, int lastColumn) const;
    std::vector<QStringList> all() const { return block(0, rowCount() - 1, 0, columnCount() - 1); }

private:
    estimate::Ledger m_ledger;
    std::vector<QStringList> m_rows;
};
