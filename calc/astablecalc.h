#pragma once

#include "calc/calcunits.h"

// Reads C with R1 and R2, or with Tm and Ts: calc, circuit, the texts and
// units of those quantities, resistors.
using TAstableInput = TCalcInput;

// T comes with a time unit (ms or s), F and the duty cycle without one.
struct TAstableResult : TCalcResult {
    double tm = 0, ts = 0;                              // seconds
    double r1 = 0, r2 = 0, c = 0;                       // the parts: ohms, farads
    int markMs = 0, spaceMs = 0;
};

// Mark and space time from R1, R2 and C (factor 0.7), or the resistors from
// the times. A text that is not a number throws EConvertError.
TAstableResult AstableCalculate(const TAstableInput& input);
