// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ledger/focusmark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {
constexpr int kWidth = 2;
// Round the widget rather than on it: a text reaches its edges.
constexpr int kOutside = 3;
}  // namespace

FocusMark::FocusMark(QWidget *window) : QWidget(window)
{
    // Over its widget, never in the way of the pointer.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusMark::watch(QWidget *w)
{
    m_watched << w;
    w->installEventFilter(this);
    connect(w, &QObject::destroyed, this, [this, w] { m_watched.removeAll(w); });
}

void FocusMark::follow(QWidget *focused)
{
    if (!m_watched.contains(focused)) {
        hide();
        m_target = nullptr;
        return;
    }
    m_target = focused;
    // A sibling over it: the frame is drawn over the widget's own painting.
    setParent(focused->parentWidget());
    place();
    raise();
    show();
}

void FocusMark::place()
{
    if (m_target)
        setGeometry(m_target->geometry().adjusted(-kOutside, -kOutside, kOutside, kOutside));
}

bool FocusMark::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == m_target) {
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPen pen(palette().color(QPalette::Highlight), kWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(rect()).adjusted(kWidth / 2.0, kWidth / 2.0, -kWidth / 2.0, -kWidth / 2.0));
}
