// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A frame in the highlight colour round whichever of its widgets has the
// focus: for the page's stops that draw no focus of their own (the charts,
// the blocks of text), so a person on the keyboard sees where Tab went.

#include <QPointer>
#include <QWidget>

class FocusMark : public QWidget {
    Q_OBJECT
public:
    explicit FocusMark(QWidget *window);
    // Marks `w` while it has the focus.
    void watch(QWidget *w);
    // The widget marked now; nullptr when none is.
    QWidget *marked() const { return isVisible() ? m_target.data() : nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void follow(QWidget *focused);
    void place();

    QList<QWidget *> m_watched;
    QPointer<QWidget> m_target;
};
