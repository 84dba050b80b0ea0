#include "app/startup.h"

#include "controls/application.h"
#include "ui/Splash.h"
#include "ui/Vklad_Main.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InitializeApplication(TApplication &application)
{
    application.Initialize();
    application.setWindowIcon(QIcon(QStringLiteral(":/mainicon.xpm")));
    // Qt's own texts (context menus, file and print dialogs, message-box
    // buttons) in Russian like the rest, whatever the user's locale.
    auto *qtTexts = new QTranslator(&application);
    if (qtTexts->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
}

TfmVklad *CreateMainWindow(TApplication &application) { return application.CreateForm<TfmVklad>(); }

int RunProgram(TApplication &application)
{
    InitializeApplication(application);
    RunSplashPhase(kSplashPause);
    fmVklad = CreateMainWindow(application);
    return application.Run();
}
