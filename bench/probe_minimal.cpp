// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The yardstick: a minimal Qt Widgets window (a label, an edit, a button),
// timed the same way as the program.
#include "bench/startup_probe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

int main(int argc, char *argv[])
{
    const long long launch = argc > 1 ? std::atoll(argv[1]) : nowNs();
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Сумма взносов")));
    layout->addWidget(new QLineEdit(QStringLiteral("0")));
    layout->addWidget(new QPushButton(QStringLiteral("Рассчитать")));
    window.setWindowTitle(QStringLiteral("minimal"));
    ExitAfterFirstPaint probe(&window, launch);
    window.show();
    return app.exec();
}
