// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's start-up, as named steps: initialise the application, show
// the splash for its pause, create the main window, run the message loop.

#include "ui/Splash.h"

#include <chrono>
#include <functional>

class TApplication;
class TfmVklad;

void InitializeApplication(TApplication &application);
TfmVklad *CreateMainWindow(TApplication &application);

// Where the start-up benchmark looks in; the program runs with the defaults.
struct StartupHooks {
    std::chrono::milliseconds splashPause = kSplashPause;
    std::function<void()> splashPainted;  // after its one paint, before the pause
    std::function<void()> splashClosed;   // after the pause, the splash gone
    std::function<void(TfmVklad *)> mainWindowCreated;  // before it is shown
};

// All the steps in order, the application object included; returns the exit
// code. A display that can't be opened ends the program with status 1.
int RunProgram(int &argc, char **argv, const StartupHooks &hooks = {});
