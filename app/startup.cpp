#include "app/startup.h"

#include "controls/application.h"
#include "ui/Vklad_Main.h"

#include <QIcon>

int RunProgram(TApplication &application)
{
    application.Initialize();
    application.setWindowIcon(QIcon(QStringLiteral(":/mainicon.xpm")));
    fmVklad = application.CreateForm<TfmVklad>();
    return application.Run();
}
