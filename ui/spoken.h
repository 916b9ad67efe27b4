#pragma once

#include <QString>

// What a speech engine is given for a text shown on screen, which keeps its
// own text: a unit after a number, or after "in", as words ("10 ms" is
// "10 milliseconds", "in µF" is "in microfarads"), a minus sign as the word
// "minus", the scope's cursor letters named as cursors ("A at" is "cursor A
// at"), and a running time "mm:ss,hh" in seconds ("00:00,07" is "0.07
// seconds", with the user's decimal separator).
QString SpokenText(const QString& visible);
