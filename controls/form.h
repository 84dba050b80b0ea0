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
#include <QImage>
#include <QMainWindow>

#include <chrono>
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
    // For a window painted once outside the message loop: a frame learnt only
    // after mapping must not resize it.
    void setRefitWhenFrameKnown(bool refit) { m_refitWhenFrameKnown = refit; }

    // The control of that name and kind; a layout without it is a fault of
    // the program, reported by name.
    template <typename T>
    T *control(const char *name) const
    {
        T *found = m_client->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("%s: the layout has no control %s of the kind asked for", qPrintable(objectName()), name);
        return found;
    }

    // Makes an image row's picture from its path; the default reads it with Qt.
    using PictureDecoder = std::function<QImage(const QString &path)>;

signals:
    // The window accepted a close; the application ends with its main window.
    void closed();

protected:
    // Creates every control of the layout with its settings. Connect event
    // handlers only after this returns: no handler may run while loading.
    void loadLayout(const layout::Form &form, const PictureDecoder &decodePicture = {});

    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;

private:
    void fitOuterSize();
    // The client area inside `frame`, the frame's outer rectangle centred.
    void placeCentredWithin(const QMargins &frame);

    // How long a window manager may take to say what frame it will draw.
    static constexpr std::chrono::milliseconds kFrameAnswerWait{100};

    QScrollArea *m_scroll = nullptr;
    QWidget *m_client = nullptr;
    QSize m_outer;
    bool m_placed = false;
    bool m_outerFitted = false;
    bool m_refitWhenFrameKnown = true;
};

// Handles events (never user input) until `done` holds or the deadline passes.
// For windows shown outside the message loop, whose window-system state
// arrives asynchronously.
void processEventsUntil(const std::function<bool()> &done, QDeadlineTimer deadline);

// The font a layout row asks for, with the face substituted where this system
// lacks it (see TApplication).
QFont layoutFont(const layout::Font &font);
QColor layoutColour(layout::Colour colour, const QPalette &palette);
