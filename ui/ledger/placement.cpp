// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void placeWindowOver(QWidget *window, QSize preferred, QWidget *over)
{
    QWidget *owner = over ? over : window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen *screen = owner && owner->isVisible() ? owner->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect free = screen->availableGeometry();
    // The same window manager frames this window as it framed the owner.
    QMargins frame;
    if (owner && owner->isVisible()) {
        const QRect outer = owner->frameGeometry(), inner = owner->geometry();
        frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    }
    const QSize room = free.size().shrunkBy(frame);
    const QSize client = preferred.boundedTo(room).expandedTo(window->minimumSize()).boundedTo(room);
    QRect outer(QPoint(0, 0), client.grownBy(frame));
    outer.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : free.center());
    outer.moveLeft(std::clamp(outer.left(), free.left(), std::max(free.left(), free.right() + 1 - outer.width())));
    outer.moveTop(std::clamp(outer.top(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height())));
    // The client area's own place: X11 window managers honour it exactly
    // (static gravity), where a frame position is taken differently by each.
    window->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), client));
}
