// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program's own start-up steps, timed: the splash painted (before its
// pause, which is left out here) and the main window painted. With
// --no-splash, the main window alone, straight after initialisation.
#include "app/startup.h"
#include "bench/startup_probe.h"
#include "controls/application.h"
#include "ui/Splash.h"
#include "ui/Vklad_Main.h"

#include <cstdlib>

int main(int argc, char *argv[])
{
    const long long launch = argc > 1 ? std::atoll(argv[1]) : nowNs();
    const bool splash = !(argc > 2 && qstrcmp(argv[2], "--no-splash") == 0);
    TApplication application(argc, argv);
    InitializeApplication(application);
    if (splash) {
        RunSplashPhase(std::chrono::milliseconds(0));
        printSince("splash_painted", launch);
    }
    fmVklad = CreateMainWindow(application);
    ExitAfterFirstPaint probe(fmVklad, launch);
    return application.Run();
}
