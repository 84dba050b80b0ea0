// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Builds the program's windows offscreen from their layout tables and prints,
// as shell assignments, each window's outer size and each named control's
// rectangle in the window's client area:
//   fmVklad_outer="875 569"
//   fmVklad_BitBtn_Yes="32 416 145 33"
// The end-to-end scripts take their click points from here, so the tables
// stay the only source of the geometry.
#include "controls/application.h"
#include "ui/Splash.h"
#include "ui/Vklad_Main.h"

#include <cstdio>

namespace {

void print(const TForm &form)
{
    const QByteArray name = form.objectName().toLatin1();
    std::printf("%s_outer=\"%d %d\"\n", name.constData(), form.designedOuterSize().width(),
                form.designedOuterSize().height());
    for (const QWidget *control : form.clientArea()->findChildren<QWidget *>()) {
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QPoint at = control->mapTo(form.clientArea(), QPoint(0, 0));
        std::printf("%s_%s=\"%d %d %d %d\"\n", name.constData(), control->objectName().toLatin1().constData(), at.x(),
                    at.y(), control->width(), control->height());
    }
}

}  // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    TfmVklad main;
    TfmSplash splash;
    print(main);
    print(splash);
}
