#pragma once

#include "core/wavetrace.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The arithmetic of the Waveforms window on a circuit's record: where a
// triggered sweep starts, what the last complete cycle measured, and the rows
// of the data it saves.

// A rising edge of the output, where a triggered sweep may start; first when
// it began its run (the oscillator's start, every monostable trigger).
struct TEdge {
    double atMs;
    bool first;
};
// The astable's mark starts; the monostable's pushes of Set that raised the
// output (or the period's start where no push is recorded).
std::vector<TEdge> RisingEdges(const TWaveTrace& trace);

// The trigger of the sweep to show: of the run of the latest edge, the
// latest edge whose sweep the record fills (its start preMs before the edge,
// spanMs long, up to knownUntilMs), or while none is full the run's first
// edge, whose sweep is still being drawn. None without edges.
std::optional<double> SweepTrigger(std::span<const TEdge> edges, double knownUntilMs, double spanMs, double preMs);

// A time per division of the 1-2-5 series, at least leastMs, whose ten
// divisions hold the wanted span.
double TimePerDivisionMs(double wantedSpanMs, double leastMs = 1);
// The least time per division worth showing at a scale: a millisecond of
// the wall clock, never more than 1 ms of the circuit.
double LeastPerDivisionMs(TTimeScale scale);

// What the complete cycles of the current section of the run measured (see
// TWaveTrace::Section): of the astable, the mean of the marks and spaces
// that lie whole between fromMs and toMs, or where none does the last one;
// of the monostable, the last period that ran to its end, and the trigger
// hold before it. A phase is measured as the record draws it, to the switch
// that ended it; how late that came after its planned end is lateMs.
struct TMeasured {
    bool cycle = false;
    int cycles = 0;            // astable: how many the means are of
    double markMs = 0, spaceMs = 0;
    bool pulse = false;
    double periodMs = 0;       // astable: mark + space; monostable: the time period
    double holdMs = 0;         // monostable: Set held before the period began
    double pulseWidthMs = 0;   // monostable: the output high, hold and period
    double lateMs = 0;         // the latest any measured phase ended after its planned end
};
TMeasured MeasureCycles(const TWaveTrace& trace, double fromMs = -INFINITY, double toMs = INFINITY);
std::optional<double> FrequencyHz(double periodMs);
std::optional<double> DutyCyclePercent(double markMs, double periodMs);
// (measured − calculated) / calculated in percent; none when nothing was calculated.
std::optional<double> DifferencePercent(double measured, double calculated);

// The wall-clock length a phase needs to be seen, and timed by a 1 ms tick
// without showing its steps.
inline constexpr double SeenPhaseWallMs = 20;
// Real time runs whole milliseconds: where that rounds a calculated phase by
// more than 1 %, the least slow motion in which it lasts SeenPhaseWallMs
// (or the slowest there is); none where real time shows it truly.
std::optional<TTimeScale> SlowMotionToShow(double phaseMs);
// Whether a run at the scale shows a calculated phase as it is: real time
// only whole milliseconds, fast forward only what lasts SeenPhaseWallMs on
// the wall clock (its 1 ms tick is 10 ms of the circuit); slow motion all.
bool ShownAt(double phaseMs, TTimeScale scale);

// One row of the saved data: the time and the voltages there; the trigger
// input is the monostable's pin 2 (none for the astable).
struct TSample {
    double atMs;
    double capacitor;
    double output;
    double trigger;
};
// At every step from fromMs to toMs and at toMs, and at every switching
// instant inside the range twice (just before it, then at it), in time
// order; nothing where the record says nothing.
std::vector<TSample> SampleRows(const TWaveTrace& trace, double fromMs, double toMs, double stepMs = 1);

// A column of the saved data after the time: its name and its value in a row.
struct TCsvColumn {
    std::string name;
    double TSample::*value;
};
// The data as CSV text in UTF-8: each header line behind "# ", the time
// column's name and the columns' names (the windows' words), then one line per row with times from originMs in ms and the
// columns' values, with the given decimals (three for volts; more for
// times where the circuit's times are fractions of a millisecond), a point
// for the decimals whatever the locale.
std::string CsvText(std::span<const std::string> header, const std::string& timeName,
                    std::span<const TCsvColumn> columns,
                    std::span<const TSample> rows, double originMs, int timeDecimals = 3);
