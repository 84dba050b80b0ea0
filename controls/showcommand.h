// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The show command a process is started with, and the window state it asks for.
// Desktop Linux (X11, Wayland) hands a process no such command: there it is
// always SW_SHOWDEFAULT and the window opens normal. Qt's own -qwindowgeometry
// still places the first window where asked.

#include <Qt>

enum ShowCommand : int {
    SW_HIDE = 0,
    SW_SHOWNORMAL = 1,
    SW_SHOWMINIMIZED = 2,
    SW_SHOWMAXIMIZED = 3,
    SW_SHOWNOACTIVATE = 4,
    SW_SHOW = 5,
    SW_MINIMIZE = 6,
    SW_SHOWMINNOACTIVE = 7,
    SW_SHOWNA = 8,
    SW_RESTORE = 9,
    SW_SHOWDEFAULT = 10,
};

constexpr Qt::WindowState windowStateForShowCommand(int command)
{
    switch (command) {
    case SW_SHOWMAXIMIZED:
        return Qt::WindowMaximized;
    case SW_SHOWMINNOACTIVE:
        return Qt::WindowMinimized;
    default:
        return Qt::WindowNoState;
    }
}

int startupShowCommand();
