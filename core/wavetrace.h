#pragma once

#include "core/waveform.h"

#include <cstddef>
#include <cstdint>
#include <deque>

// The record of a circuit's runs that the Waveforms window draws and
// measures: the phases with their start, planned end and actual end, and the
// monostable's trigger pulses. The circuit reports its events at the moments
// it acts on them, with the times it timed them by.
class TWaveTrace {
public:
    struct TSegment {
        TWavePhase phase;
        double startMs;
        double plannedEndMs;
        double endMs;     // while the phase runs: its planned end
        bool open;
        bool first;       // it began its run
        bool complete;    // it ran to its end: the next phase began, or the period was over
    };
    // The monostable's trigger input (pin 2) held low by the Set switch.
    struct TPulse {
        double startMs;
        double endMs;     // while held: the push
        bool open;
        bool raised;      // the push raised the output: no period was running
    };

    // A phase begins; the phase before it, if any, ends complete at its start.
    void PhaseBegun(TWavePhase phase, double startMs, double plannedEndMs);
    // The run ends: complete when the period was over, cut short by Reset,
    // Stop, Close or an activation. Nothing happens when nothing runs.
    void RunEnded(double atMs, bool complete = false);
    // The same at the clock's time, read only when a run is going on.
    void RunEnded(double (*clock)())
    {
        if (Running())
            RunEnded(clock());
    }
    void TriggerPushed(double atMs);
    void TriggerReleased(double atMs);

    bool Running() const { return !segments.empty() && segments.back().open; }
    bool Monostable() const { return bMonostable; }
    const std::deque<TSegment>& Segments() const { return segments; }
    const std::deque<TPulse>& Pulses() const { return pulses; }
    bool Empty() const { return segments.empty() && pulses.empty(); }
    // The start of the current or last run.
    double RunStartMs() const { return dRunStart; }
    // The end of the last run, when none runs.
    double RunEndMs() const { return segments.empty() ? 0.0 : segments.back().endMs; }
    // Until when the record knows the voltages at nowMs: now while a run goes
    // on or the monostable rests, else the end of the last run.
    double KnownUntilMs(double nowMs) const;
    // Grows with every event, so a viewer knows when to draw again.
    std::uint64_t Revision() const { return iRevision; }

    // The time worth seeing: about three astable cycles, or the monostable's
    // trigger pulse and period with a margin; never less than 20 ms.
    double SpanMs() const;
    // The capacitor voltage and the output at a time, as the record says:
    // false where it says nothing (before the record, or after an astable run
    // ended). VoltsJustBefore gives the values an instant earlier, which
    // differ at a switching instant.
    bool VoltsAt(double atMs, double& capacitor, double& output) const;
    bool VoltsJustBefore(double atMs, double& capacitor, double& output) const;
    // The monostable's trigger input: 0 V while the Set switch is held, else 15 V.
    double TriggerVoltsAt(double atMs) const;
    double TriggerVoltsJustBefore(double atMs) const;

    static constexpr double MinSpanMs = 20;
    // However fast 0 ms phases follow each other, the record keeps no more.
    static constexpr std::size_t MaxSegments = 20000;

private:
    void StartAfresh(double atMs);
    void Forget(double beforeMs);
    bool HeldHigh(double atMs, bool before) const;

    std::deque<TSegment> segments;
    std::deque<TPulse> pulses;
    double dRunStart = 0;
    double dRecordStart = 0;
    double dMarkMs = 0;
    double dSpaceMs = 0;
    double dPeriodMs = 0;
    double dHoldMs = 0;
    bool bMonostable = false;
    std::uint64_t iRevision = 0;
};
