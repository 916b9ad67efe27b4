#pragma once

#include "core/wavetrace.h"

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

// A time per division of the 1-2-5 series, at least 1 ms, whose ten
// divisions hold the wanted span.
double TimePerDivisionMs(double wantedSpanMs);

// What the record's last complete cycle measured. The astable: a mark and
// the space after it, both run to their ends. The monostable: the last
// period that ran to its end, and the trigger hold before it.
struct TMeasured {
    bool cycle = false;
    double markMs = 0, spaceMs = 0;
    bool pulse = false;
    double periodMs = 0;       // astable: mark + space; monostable: the time period
    double holdMs = 0;         // monostable: Set held before the period began
    double pulseWidthMs = 0;   // monostable: the output high, hold and period
};
TMeasured MeasureLastCycle(const TWaveTrace& trace);
std::optional<double> FrequencyHz(double periodMs);
std::optional<double> DutyCyclePercent(double markMs, double periodMs);
// (measured − calculated) / calculated in percent; none when nothing was calculated.
std::optional<double> DifferencePercent(double measured, double calculated);

// One row of the saved data: the time and the voltages there; the trigger
// input is the monostable's pin 2.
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

// The data as CSV text: each header line behind "# ", the column names, then
// one line per row with times from originMs in ms and voltages in V, three
// decimals, a point for the decimals whatever the locale.
std::string CsvText(std::span<const std::string> header, std::span<const TSample> rows, double originMs,
                    bool withTrigger);
