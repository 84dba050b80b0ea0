// SPDX-FileCopyrightText: 2026 The pension-estimate developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "app/commandline.h"
#include "controls/application.h"
#include "ui/Splash.h"
#include "ui/Vklad_Main.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QTranslator>

#include <future>

#include "resources/mainicon.xpm"

void InitializeApplication(TApplication &application)
{
    application.Initialize();
    // The window's class (WM_CLASS on X11) and its Wayland app id, so docks
    // and task bars match the window to its menu entry (StartupWMClass).
    QCoreApplication::setApplicationName(QStringLiteral("pension-estimate"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pension_estimate"));
    // Built from the picture compiled in: a file name would make Qt look
    // through its image-format plug-ins (5 ms) before the splash can paint.
    application.setWindowIcon(QIcon(QPixmap(mainicon)));
}

TfmVklad *CreateMainWindow(TApplication &application)
{
    // Qt's own texts (context menus, file and print dialogs, message-box
    // buttons) in Russian like the rest, whatever the user's locale. The
    // splash shows none, so they are loaded after it.
    auto *qtTexts = new QTranslator(&application);
    if (qtTexts->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    return application.CreateForm<TfmVklad>();
}

int RunProgram(int &argc, char **argv, const StartupHooks &hooks)
{
    PlatformStartGuard guard;
    TApplication application(argc, argv);
    guard.disarm();
    // The splash picture is decoded and stretched on another thread while the
    // splash window is created and mapped. Started only now: a thread that
    // touched Qt before the application object exists could be taken for the
    // main thread.
    std::shared_future<QImage> picture = std::async(std::launch::async, RenderSplashPicture).share();
    InitializeApplication(application);
    RunSplashPhase(hooks.splashPause, std::move(picture), hooks.splashPainted);  // freed with the splash
    if (hooks.splashClosed)
        hooks.splashClosed();
    fmVklad = CreateMainWindow(application);
    if (hooks.mainWindowCreated)
        hooks.mainWindowCreated(fmVklad);
    return application.Run();
}
