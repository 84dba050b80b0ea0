// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame a window manager will put round a window, asked before the window
// is mapped (EWMH _NET_REQUEST_FRAME_EXTENTS, answered in _NET_FRAME_EXTENTS),
// so that it is mapped at its final outer size and place and painted once.
// The only X11 code of the program.

#include <QDeadlineTimer>
#include <QMargins>

#include <optional>

class QWidget;

// What the asking needs from the window system; the X11 one talks to the
// server, tests give a scripted one.
class FrameExtentsChannel {
public:
    virtual ~FrameExtentsChannel() = default;
    // A window manager runs: _NET_SUPPORTING_WM_CHECK names a live window.
    virtual bool windowManagerRuns() = 0;
    // It lists _NET_REQUEST_FRAME_EXTENTS in _NET_SUPPORTED.
    virtual bool answersFrameRequests() = 0;
    virtual void sendFrameRequest() = 0;
    // _NET_FRAME_EXTENTS of the window once set: left, right, top, bottom.
    virtual std::optional<QMargins> frameExtents() = 0;
};

// The frame to plan for: none when no window manager runs; the answer when it
// comes before the deadline; nullopt when the manager can't be asked or does
// not answer in time (then the frame is learnt after mapping, as without EWMH).
std::optional<QMargins> askFrameExtents(FrameExtentsChannel &channel, QDeadlineTimer deadline);

// For a top-level widget about to be shown on X11 (its native window is
// created, not mapped). Returns nullopt on other platforms.
std::optional<QMargins> askFrameExtents(QWidget *window, QDeadlineTimer deadline);
