#pragma once

// Milliseconds of a monotonic clock, whole, as a double. Only differences
// are used, so changing the wall clock or summer time never moves a period.
double NowMs();

// Tests substitute the clock; nullptr restores the real one.
using TClockSource = double (*)();
void SetClockSource(TClockSource source);
// True unless a test has substituted the clock.
bool ClockIsReal();
