#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Without a display, or with a platform plug-in it cannot start, the toolkit
// would end the program with an abort and a hint to reinstall it; here the
// user is told in one line what is missing, and the program ends with 1.

// The line to print when the windowing system the program would use needs a
// display and none is named (DISPLAY, WAYLAND_DISPLAY, -display); empty when
// the start-up may go on. A platform chosen that needs no display (offscreen,
// vnc, ...) is the user's own choice and passes. arguments as argv gives them.
QString NoDisplayText(const QStringList& arguments, const QProcessEnvironment& environment);

// The line for a display that is named but cannot be reached.
QString UnreachableDisplayText(const QString& display);

// The line for a platform whose plug-in is not there or does not load (a
// misspelt QT_QPA_PLATFORM or -platform); available is the toolkit's list of
// the installed ones, empty when there are none.
QString NoPlatformText(const QString& platform, const QString& available);

// Before the application object: prints NoDisplayText and returns 1 if there
// is no display, else returns -1 and holds the toolkit's platform messages so
// that a display it cannot reach, or a platform it cannot start, ends the
// program the same way.
int CheckDisplay(int argc, char** argv);
// After the application object: lets the held messages through and stops watching.
void DisplayReached();
