#pragma once

// The timing capacitor of the 555 circuits, drawn from the same events that
// run the circuit: every phase is an exponential curve whose time constant is
// chosen so that the capacitor reaches its threshold exactly at the phase's
// planned end, where the program switches the output.
enum class TWavePhase {
    Mark,     // astable, output high: from 5 V towards 15 V, at 10 V at the planned end
    Space,    // astable, output low: from 10 V towards 0 V, at 5 V at the planned end
    Period,   // monostable, output high: from 0 V towards 15 V, at 10 V at the planned end
};

inline constexpr double SupplyVolts = 15.0;
inline constexpr double LowerThresholdVolts = SupplyVolts / 3;       // trigger, pin 2
inline constexpr double UpperThresholdVolts = SupplyVolts * 2 / 3;   // threshold, pin 6

// The capacitor voltage elapsedMs after the start of a phase planned to last
// durationMs. Before the start it is the start value; a phase of 0 ms is at
// its threshold from its start on. A real 555 switches at the threshold, so
// past the planned end (a tick noticing the end late) the curve waits at the
// threshold until the output switches.
double CapacitorVolts(TWavePhase phase, double durationMs, double elapsedMs);

// The time constant of a phase: duration / ln 2 for mark and space,
// duration / ln 3 for the monostable period.
double TimeConstantMs(TWavePhase phase, double durationMs);

double StartVolts(TWavePhase phase);
// The threshold the capacitor is heading for: 10 V or 5 V.
double ThresholdVolts(TWavePhase phase);
// The output (pin 3) during the phase: 15 V or 0 V.
double OutputVolts(TWavePhase phase);
// After a monostable period, ended or reset, the capacitor is discharged at
// 0 V with the output low; an astable phase has no such rest.
bool RestsAfter(TWavePhase phase);
