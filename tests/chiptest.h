#pragma once

#include "core/timer555.h"

// A chip with its supply, ground and unused control set, the given inputs,
// and the output (and discharge) it held before.
inline TTimer555 Chip(double pin2, double pin4, double pin6, double output, double supply = 15.0)
{
    TTimer555 t;
    t.pin(1) = 0.0;
    t.pin(2) = pin2;
    t.pin(3) = output;
    t.pin(4) = pin4;
    t.pin(5) = -1.0;
    t.pin(6) = pin6;
    t.pin(7) = output;
    t.pin(8) = supply;
    return t;
}
