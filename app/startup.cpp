#include "app/startup.h"

#include "controls/application.h"
#include "ui/Splash.h"
#include "ui/Vklad_Main.h"

#include <QIcon>

void InitializeApplication(TApplication &application)
{
    application.Initialize();
    application.setWindowIcon(QIcon(QStringLiteral(":/mainicon.xpm")));
}

TfmVklad *CreateMainWindow(TApplication &application) { return application.CreateForm<TfmVklad>(); }

int RunProgram(TApplication &application)
{
    InitializeApplication(application);
    RunSplashPhase(kSplashPause);
    fmVklad = CreateMainWindow(application);
    return application.Run();
}
