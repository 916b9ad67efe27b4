#include "app/commandline.h"
#include "app/orvex.h"
#include "app/startup.h"

int main(int argc, char** argv)
{
    if (const int exitCode = HandleCommandLine(argc, argv); exitCode >= 0)
        return exitCode;
    const auto application = StartProgram(argc, argv);
    fOrvex->show();
    return application->Run();
}
