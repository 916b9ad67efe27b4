#pragma once

#include "calc/calcunits.h"

// Reads C with R or T: calc, the texts and units of C, R and T, resistors.
using TMonostableInput = TCalcInput;

struct TMonostableResult : TCalcResult {
    double t = 0;   // seconds
    double r = 0, c = 0;   // the parts it was calculated with: ohms, farads
    int periodMs = 0;
};

// T = 1.1 * R * C either way. A text that is not a number throws EConvertError.
TMonostableResult MonostableCalculate(const TMonostableInput& input);
