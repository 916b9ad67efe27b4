#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Without a display the toolkit would end the program with an abort and a
// hint to reinstall it; here the user is told in one line what is missing,
// and the program ends with 1.

// The line to print when the windowing system the program would use needs a
// display and none is named (DISPLAY, WAYLAND_DISPLAY, -display); empty when
// the start-up may go on. A platform chosen that needs no display (offscreen,
// vnc, ...) is the user's own choice and passes. arguments as argv gives them.
QString NoDisplayText(const QStringList& arguments, const QProcessEnvironment& environment);

// The line for a display that is named but cannot be reached.
QString UnreachableDisplayText(const QString& display);

// Before the application object: prints NoDisplayText and returns 1 if there
// is no display, else returns -1 and holds the toolkit's platform messages so
// that a display it cannot reach ends the program the same way.
int CheckDisplay(int argc, char** argv);
// After the application object: lets the held messages through and stops watching.
void DisplayReached();
