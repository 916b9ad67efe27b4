/*
 * Runs start-up in order. The command line is answered first, needing no display, then the display
 * is checked, then the application starts, with DisplayReached handed to StartProgram. A
 * non-negative code from either check ends the program with that code. Otherwise the main window
 * is shown and the event loop runs.
 */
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
    const auto application = StartProgram(argc, argv, DisplayReached);
    fOrvex->show();
    return application->Run();
}
