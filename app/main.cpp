#include "app/startup.h"
#include "controls/application.h"

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    return RunProgram(application);
}
