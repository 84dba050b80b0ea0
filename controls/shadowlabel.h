// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TRxLabel: a label drawn twice, first in the shadow colour 1 px up and to the
// left, then in its own colour. Opaque, and always exactly the size of its text
// (plus 1 px on either side for the shadow).

#include <QLabel>

class TRxLabel : public QLabel {
    Q_OBJECT
public:
    explicit TRxLabel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;
};
