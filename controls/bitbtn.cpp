// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/bitbtn.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

// Draws a push button whose glyph and caption are laid out as one centred group. setGlyph() cuts a
// double-width picture into two pixmaps, and painting picks one of them by the enabled state.
// glyphRect() fixes the group's left edge, captionRect() follows from it, and paintEvent() draws
// both over the style's bevel.
TBitBtn::TBitBtn(QWidget *parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    // The bevel fills the whole button, so pressing it repaints nothing beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBitBtn::setGlyph(const QImage &twoFrames)
{
    // ARGB32 holds one QRgb per pixel, which the cast of scanLine() relies on, and has the alpha
    // channel that the cleared pixels need.
    QImage image = twoFrames.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    // A 32 px wide picture gives columns 0 to 15 as the enabled frame and 16 to 31 as the disabled
    // one; an odd last column is dropped.
    const int frame = image.width() / 2;
    m_enabledFrame = QPixmap::fromImage(image.copy(0, 0, frame, image.height()));
    m_disabledFrame = QPixmap::fromImage(image.copy(frame, 0, frame, image.height()));
    updateGeometry();
    update();
}

QRect TBitBtn::glyphRect() const
{
    const QSize g = m_enabledFrame.deviceIndependentSize().toSize();
    // With a 100 px button, a 16 px glyph and a 40 px caption the total is 60, so the glyph starts
    // at x = 20 and the caption at x = 40.
    const int total = g.width() + kSpacing + captionWidth();
    return QRect(QPoint((width() - total) / 2, (height() - g.height()) / 2), g);
}

QRect TBitBtn::captionRect() const
{
    return QRect(glyphRect().right() + 1 + kSpacing, 0, captionWidth(), height());
}

QSize TBitBtn::sizeHint() const
{
    const QSize g = m_enabledFrame.deviceIndependentSize().toSize();
    return {g.width() + kSpacing + captionWidth() + 16,
            qMax(g.height(), fontMetrics().height()) + 10};
}

void TBitBtn::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    style()->drawControl(QStyle::CE_PushButtonBevel, &opt, &p, this);

    const int shift = isDown() ? 1 : 0;
    p.drawPixmap(glyphRect().topLeft() + QPoint(shift, shift), glyphFrame(isEnabled()));
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(captionRect().translated(shift, shift), Qt::AlignLeft | Qt::AlignVCenter, text());

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &opt, this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}
