// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program's own start-up (RunProgram itself), timed through its hooks: the
// splash painted, the pause it held, and the main window painted after it.
//   probe_program LAUNCH_NS [PAUSE_MS]   (default: the real pause)
#include "app/startup.h"
#include "bench/startup_probe.h"
#include "ui/Vklad_Main.h"

#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
    const long long launch = argc > 1 ? std::atoll(argv[1]) : nowNs();
    StartupHooks hooks;
    if (argc > 2)
        hooks.splashPause = std::chrono::milliseconds(std::atoll(argv[2]));
    long long painted = 0, closed = 0;
    std::unique_ptr<ExitAfterFirstPaint> probe;
    hooks.splashPainted = [&] {
        painted = nowNs();
        printSince("splash_painted", launch);
        std::printf("splash_cpu_ms %.1f\n", cpuMs());
        std::printf("splash_peak_rss_kb %ld\n", peakRssKb());
    };
    hooks.splashClosed = [&] {
        closed = nowNs();
        printSince("splash_held", painted);
    };
    hooks.mainWindowCreated = [&](TfmVklad *window) { probe = std::make_unique<ExitAfterFirstPaint>(window, closed); };
    int one = 1;
    char *args[] = {argv[0], nullptr};
    return RunProgram(one, args, hooks);
}
