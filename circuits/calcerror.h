#pragma once

#include "calc/calcunits.h"

#include <QString>

// The sentence a calculator window shows for what a calculation found wrong,
// in the user's language; the figure (the resistor a time would need) is
// written into it.
QString CalcErrorText(TCalcError error, const std::string& figure = {});
inline QString CalcErrorText(const TCalcResult& result)
{
    return CalcErrorText(result.error, result.figure);
}
