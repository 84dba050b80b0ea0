// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// grab_screen X Y W H FILE: that rectangle of the screen, as a PNG. Lets
// scripts/run.sh save a screenshot with what the program is built from,
// rather than installing an image tool for one picture.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: grab_screen X Y W H FILE\n");
        return 2;
    }
    int at[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        at[i] = args[i + 1].toInt(&ok);
        if (!ok) {
            std::fprintf(stderr, "grab_screen: not a number: %s\n", qPrintable(args[i + 1]));
            return 2;
        }
    }
    const QPixmap shot = app.primaryScreen()->grabWindow(0, at[0], at[1], at[2], at[3]);
    if (shot.isNull() || !shot.save(args[5], "PNG")) {
        std::fprintf(stderr, "grab_screen: could not write %s\n", qPrintable(args[5]));
        return 1;
    }
    return 0;
}
