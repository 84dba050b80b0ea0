// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// TForm: a top-level window built from a layout::Form. The controls sit at
// fixed pixel positions on a client widget inside a scroll area, so a window
// smaller than its contents gets scroll bars instead of squeezed controls.
// The outer size (frame included) and the centring on the whole desktop are
// applied when the window is first shown.

#include "controls/layout.h"

#include <QDeadlineTimer>
#include <QMainWindow>

#include <functional>

class QScrollArea;

class TForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm(QWidget *owner = nullptr);

    // (desktop - outer) / 2 in each direction, truncated, negative raised to 0.
    static QPoint centredPosition(QSize desktop, QSize outer);
    // The bounding rectangle of all screens; only its size is used.
    static QSize desktopSize();

    QWidget *clientArea() const { return m_client; }
    QScrollArea *scrollArea() const { return m_scroll; }
    QSize designedOuterSize() const { return m_outer; }
    // For a window shown outside the message loop: waits, at most until the
    // deadline, for the window manager's frame and fits the outer size to it.
    void fitOuterSizeToFrame(QDeadlineTimer deadline);

    template <typename T>
    T *control(const char *name) const
    {
        return m_client->findChild<T *>(QString::fromLatin1(name));
    }

protected:
    // Creates every control of the layout with its settings. Connect event
    // handlers only after this returns: no handler may run while loading.
    void loadLayout(const layout::Form &form);

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;

private:
    void fitOuterSize();

    QScrollArea *m_scroll = nullptr;
    QWidget *m_client = nullptr;
    QSize m_outer;
    bool m_placed = false;
    bool m_outerFitted = false;
};

// Handles events (never user input) until `done` holds or the deadline passes.
// For windows shown outside the message loop, whose window-system state
// arrives asynchronously.
void processEventsUntil(const std::function<bool()> &done, QDeadlineTimer deadline);

// The font a layout row asks for, with the face substituted where this system
// lacks it (see TApplication).
QFont layoutFont(const layout::Font &font);
QColor layoutColour(layout::Colour colour, const QPalette &palette);
