#pragma once

#include "core/waveform.h"

#include <cstdint>
#include <deque>

// The record of a circuit's runs that the waveform window draws: the phases
// with their start, planned end and actual end. The circuit reports two
// events, a phase beginning and the run ending, at the moments it acts on
// them, with the times it timed them by.
class TWaveTrace {
public:
    struct TSegment {
        TWavePhase phase;
        double startMs;
        double plannedEndMs;
        double endMs;   // while the phase runs: its planned end
        bool open;
    };

    // A phase begins; the phase before it, if any, ends at its start.
    void PhaseBegun(TWavePhase phase, double startMs, double plannedEndMs);
    // The run ends (period over, Reset, Stop, Close, activation); nothing
    // happens when nothing runs.
    void RunEnded(double atMs);
    // The same at the clock's time, read only when a run is going on.
    void RunEnded(double (*clock)())
    {
        if (Running())
            RunEnded(clock());
    }

    bool Running() const { return !segments.empty() && segments.back().open; }
    const std::deque<TSegment>& Segments() const { return segments; }
    // The start of the current or last run.
    double RunStartMs() const { return dRunStart; }
    // The end of the last run, when none runs.
    double RunEndMs() const { return segments.empty() ? 0.0 : segments.back().endMs; }
    // Grows with every event, so a viewer knows when to draw again.
    std::uint64_t Revision() const { return iRevision; }

    // The time in view: about three astable cycles, or the whole monostable
    // period with a margin; never less than 20 ms.
    double SpanMs() const;
    // The capacitor voltage and the output at a time, as the record says:
    // false where it says nothing (before the first phase, or after an
    // astable run ended).
    bool VoltsAt(double atMs, double& capacitor, double& output) const;

    static constexpr double MinSpanMs = 20;

private:
    void Forget(double beforeMs);

    std::deque<TSegment> segments;
    double dRunStart = 0;
    double dMarkMs = 0;
    double dSpaceMs = 0;
    double dPeriodMs = 0;
    bool bMonostable = false;
    std::uint64_t iRevision = 0;
};
