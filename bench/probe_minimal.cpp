// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The yardstick: a minimal Qt Widgets window showing the same 845x850 splash
// picture (through Qt's own JPEG reader), timed the same way as the program.
//   probe_minimal LAUNCH_NS PICTURE.jpg
#include "bench/startup_probe.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

#include <cstdlib>

int main(int argc, char *argv[])
{
    const long long launch = argc > 1 ? std::atoll(argv[1]) : nowNs();
    const QString picture = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    int one = 1;
    char *args[] = {argv[0], nullptr};
    QApplication app(one, args);
    QLabel window;
    window.setPixmap(QPixmap(picture));
    window.setWindowTitle(QStringLiteral("minimal"));
    ExitAfterFirstPaint probe(&window, launch);
    window.show();
    return app.exec();
}
