#include "app/commandline.h"
#include "app/display.h"
#include "app/orvex.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    if (const int exitCode = HandleCommandLine(argc, argv); exitCode >= 0)
        return exitCode;
    if (const int exitCode = CheckDisplay(argc, argv); exitCode >= 0)
        return exitCode;
    EnableScaling();
    TApplication application(argc, argv);
    DisplayReached();
    UseLocaleDecimalSeparator();
    CreateForms();
    fOrvex->show();
    return application.Run();
}
