// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/shadowlabel.h"

#include <QEvent>
#include <QPainter>

namespace {
// Measures and paints a label's text with one set of flags, shared by sizeHint() and paintEvent()
// so that the measured box fits what is drawn.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
}

TRxLabel::TRxLabel(QWidget *parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
}

QSize TRxLabel::sizeHint() const
{
    const QRect text = fontMetrics().boundingRect(QRect(), kTextFlags, this->text());
    // A 40 px wide text asks for 42: the text is drawn from x = 1, its shadow from x = 0.
    return {text.width() + 2, text.height()};
}

void TRxLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect textRect = rect().adjusted(1, 0, -1, 0);
    p.setPen(palette().color(QPalette::Light));  // the button-highlight colour
    p.drawText(textRect.translated(-1, -1), kTextFlags, text());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(textRect, kTextFlags, text());
}

void TRxLabel::changeEvent(QEvent *e)
{
    // The base class handles the change before the text is measured again.
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
        resize(sizeHint());
}
