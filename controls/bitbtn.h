// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TBitBtn: a push button with a two-frame glyph beside its caption. The glyph
// picture holds the enabled frame and the disabled frame side by side; the
// colour of its bottom-left pixel is transparent.

#include <QPixmap>
#include <QPushButton>

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TBitBtn(QWidget *parent = nullptr);

    void setGlyph(const QImage &twoFrames);
    QPixmap glyphFrame(bool enabled) const { return enabled ? m_enabledFrame : m_disabledFrame; }
    // Where the glyph and the caption go: together centred, 4 px apart.
    QRect glyphRect() const;
    QRect captionRect() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    int captionWidth() const { return fontMetrics().horizontalAdvance(text()); }

    static constexpr int kSpacing = 4;
    QPixmap m_enabledFrame;
    QPixmap m_disabledFrame;
};
