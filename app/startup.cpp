#include "app/startup.h"

#include "controls/application.h"
#include "ui/Splash.h"
#include "ui/Vklad_Main.h"

#include <QIcon>

int RunProgram(TApplication &application)
{
    application.Initialize();
    application.setWindowIcon(QIcon(QStringLiteral(":/mainicon.xpm")));
    RunSplashPhase();
    fmVklad = application.CreateForm<TfmVklad>();
    return application.Run();
}
