// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TRxLabel: a label drawn twice, first in the shadow colour 1 px up and to the
// left, then in its own colour. Opaque. Sized to its text (plus 1 px on either
// side for the shadow) when its form loads it and whenever its font or style
// changes; a text set later keeps the size it has.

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
