#pragma once

#include "core/timescale.h"
#include "core/waveform.h"

#include <cstddef>
#include <cstdint>
#include <deque>

// The record of a circuit's runs that the Waveforms window draws and
// measures: the phases with their start, planned end and actual end, and the
// monostable's trigger pulses. The circuit reports its events at the moments
// it acts on them, with the times it timed them by, in the circuit's own
// time (see TCircuitClock): slow motion records what the circuit did, not how
// long the wall clock took.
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
        int section;      // the section of the run it began in (see Section)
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
    void TriggerPushed(double atMs);
    void TriggerReleased(double atMs);

    bool Running() const { return !segments.empty() && segments.back().open; }
    bool Monostable() const { return bMonostable; }
    const std::deque<TSegment>& Segments() const { return segments; }
    const std::deque<TPulse>& Pulses() const { return pulses; }
    bool Empty() const { return segments.empty() && pulses.empty(); }
    // The circuit's clock: how its time is read from the wall clock.
    const TCircuitClock& Clock() const { return tClock; }
    // A new scale begins a new section.
    void SetTimeScale(TTimeScale scale, double wallMs);
    // The circuit was calculated anew at this time: what ran before ran on
    // other values, and a new section begins.
    void NewValues(double atMs);
    double NewValuesMs() const { return dValuesMs; }
    // The section of the run going on: a Start of the astable, new values
    // and a change of time scale each begin one, so that what is measured
    // ran on one set of values at one scale. Phases carry the section they
    // began in; a phase that began in an earlier one is not measured.
    int Section() const { return iSection; }
    // Where sections began while a run went on, in the circuit's time: the
    // picture marks them.
    const std::deque<double>& SectionStarts() const { return sectionStarts; }
    // No run goes on and the circuit was calculated anew since the last
    // one: what the record holds ran on values no longer in force.
    bool Superseded() const
    {
        return !Running() && !segments.empty() && segments.back().section < iValuesSection
               && (pulses.empty() || !pulses.back().open);
    }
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
    // trigger pulse and period with a margin; never less than 20 ms of the
    // wall clock at the record's scale, nor more than 20 ms of the circuit.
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
    void BeginSection(double atMs, bool running);
    bool HeldHigh(double atMs, bool before) const;

    std::deque<TSegment> segments;
    std::deque<TPulse> pulses;
    std::deque<double> sectionStarts;
    TCircuitClock tClock;
    int iSection = 0;
    int iValuesSection = 0;
    double dValuesMs = -1e300;
    double dRunStart = 0;
    double dRecordStart = 0;
    double dMarkMs = 0;
    double dSpaceMs = 0;
    double dPeriodMs = 0;
    double dHoldMs = 0;
    bool bMonostable = false;
    std::uint64_t iRevision = 0;
};
