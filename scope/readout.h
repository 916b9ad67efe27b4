#pragma once

#include "core/scopemath.h"

#include <QString>

struct TRunValues;

// Numbers as the windows write them, with the user's decimal separator.
QString Decimal(double value, int decimals);
// A time in ms below 2 s, else in s: "147.0 ms", "7.700 s".
QString TimeText(double ms);
// Four significant digits at most: "6.803 Hz".
QString FrequencyText(double hz);

// The read-out of the last complete cycle, each value beside the one the
// circuit calculated and the difference in percent.
QString MeasuredText(const TMeasured& measured, const TRunValues& values);
