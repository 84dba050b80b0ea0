// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The note on today's rules on its own (F1): "О правилах расчёта". The
// program's link owns the one instance; the ledger window asks it for it.

#include "ui/ledgerinterface.h"

#include <QWidget>

class QLabel;

class NoteWindow : public QWidget, public NoteWindowInterface {
    Q_OBJECT
public:
    static const QString kTitle;

    explicit NoteWindow(QWidget *owner = nullptr,
                        estimate::DecimalSeparator separator = estimate::DecimalSeparator::Comma);
    void setDecimalSeparator(estimate::DecimalSeparator separator) override;
    QWidget *widget() override { return this; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    QLabel *m_text;
    bool m_placed = false;
};
