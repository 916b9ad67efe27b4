#pragma once

#include <QString>

// What a speech engine is given for a text shown on screen, which keeps its
// own text: a unit after a number as words, singular or plural by the rule
// of the user's language ("10 ms" is "10 milliseconds"), a minus sign as the
// word "minus", and a running time "mm:ss,hh" in seconds ("00:00,07" is "0.07
// seconds", with the user's decimal separator). Texts that name a unit or a
// cursor without a number build their spoken form from their own templates.
QString SpokenText(const QString& visible);

// A unit's symbol as the words a unit is named by ("µF" is "microfarads");
// any other text as it is.
QString SpokenUnitName(const QString& symbol);
