// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ledger's rows as a read-only table model over the presentation: amounts
// grouped for reading, right-aligned, headed by the core's Russian column
// names. Copies and files are made from the presentation, not from here.

#include "ui/ledger/ledgerpresentation.h"

#include <QAbstractTableModel>

#include <memory>

class LedgerModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit LedgerModel(QObject *parent = nullptr);

    void setPresentation(std::shared_ptr<const LedgerPresentation> presentation);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const LedgerPresentation> m_presentation = std::make_shared<LedgerPresentation>();
};
