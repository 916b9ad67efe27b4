#pragma once

#include <QString>

class QWidget;

// Works the program's windows from code, as the benchmark, the picture tool
// and the tests do; a control missing by name throws at once.

// A field takes the whole text at once; its change handlers see one change.
void Type(QWidget* form, const char* name, const QString& text);
// A button of the window is clicked: its handlers run before this returns.
void Click(QWidget* form, const char* name);
// Runs the event loop for the given time, so timers fire and windows paint;
// as accurate as the timer, unlike QTest::qWait.
void WaitMs(int ms);
