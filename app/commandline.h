#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. It is read before the application object
// exists, so --help, --version and mistakes are answered without a display.
struct TCommandLine {
    bool bRun = true;    // false: print text and end with exitCode
    int exitCode = 0;    // 0 after --help and --version, 2 after a mistake
    QString text;        // for standard output when exitCode is 0, else standard error
    bool bSelfTest = false;
};

// arguments as argv gives them, the program name first. The toolkit's own
// options (-platform, -style, -display, ...) are let through for the
// application object, which takes them itself.
TCommandLine ParseCommandLine(const QStringList& arguments);

// Parses argv; on --help, --version or a mistake prints the text and returns
// the exit code, on --self-test runs it and returns its exit code, otherwise
// returns -1 and the program starts.
int HandleCommandLine(int& argc, char** argv);

extern const char* const KelvarinVersion;
