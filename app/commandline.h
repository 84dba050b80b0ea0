// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the program does before, and while, its application object starts:
// answers that need no display, and a clear exit where there is none.

#include <cstdio>
#include <optional>

// --help and --version print their text; with no display at all (neither
// DISPLAY nor WAYLAND_DISPLAY, and no platform chosen with QT_QPA_PLATFORM or
// -platform) one line says so in Russian and English. Returns the exit status
// when the program should end here.
std::optional<int> AnswerWithoutDisplay(int argc, char *argv[], std::FILE *out = stdout, std::FILE *err = stderr);

// Armed while the application object is constructed: a platform plug-in that
// fails to start (Qt reports that as fatal and aborts) ends the program with
// Qt's own message, one line of ours and status 1 instead.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard() { disarm(); }
    void disarm();

    PlatformStartGuard(const PlatformStartGuard &) = delete;
    PlatformStartGuard &operator=(const PlatformStartGuard &) = delete;

private:
    bool m_armed = true;
};
