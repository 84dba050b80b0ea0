// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The yardstick: a minimal Qt Widgets window showing the same 845x850 splash
// picture (through Qt's own JPEG reader), timed the same way as the program.
// Given a caption too, it also shows it in the splash's slogan font: what
// drawing any text at all adds.
//   probe_minimal LAUNCH_NS PICTURE.jpg [CAPTION]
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
    if (argc > 3) {
        auto *caption = new QLabel(QString::fromUtf8(argv[3]), &window);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(23);
        font.setBold(true);
        caption->setFont(font);
        caption->move(72, 632);
    }
    window.setWindowTitle(QStringLiteral("minimal"));
    ExitAfterFirstPaint probe(&window, launch);
    window.show();
    return app.exec();
}
