/*
 * Records the phases and trigger pulses of the circuit's runs in time order, and answers voltage
 * questions by finding the phase that covers a time and evaluating its capacitor curve. PhaseBegun
 * closes the open segment at the new start and opens the next one, RunEnded closes the last one,
 * and TriggerPushed and TriggerReleased open and close pulses. Each event may first clear a record
 * that lies later than it (StartAfresh), then trims old entries by a multiple of SpanMs and raises
 * the revision. Sections are numbered by BeginSection on astable starts, new values and scale
 * changes, but their times are kept only while a phase runs.
 */
#include "core/wavetrace.h"

#include <algorithm>

namespace {

// Older phases than a few spans back are never drawn again.
constexpr double KeepSpans = 3;

} // namespace

// An open last segment is compared by its start, because its endMs is only the planned end and may
// lie past atMs; a closed one is compared by its actual end. Example: the last segment closed at
// 40 ms and an event comes at 30 ms, so everything is cleared.
void TWaveTrace::StartAfresh(double atMs)
{
    // The record is in time order; a clock set back (as tests do) starts it afresh.
    const bool later = (!segments.empty() && (segments.back().open ? segments.back().startMs : segments.back().endMs) > atMs)
                       || (!pulses.empty() && pulses.back().startMs > atMs);
    if (later) {
        segments.clear();
        pulses.clear();
        sectionStarts.clear();
    }
    // A new-values time later than atMs would lie ahead of the fresh record, so it is moved into
    // the far past.
    if (dValuesMs > atMs)
        dValuesMs = -1e300;
    // The record start moves only on an empty record, so it marks the earliest time from which the
    // resting monostable is answered.
    if (Empty())
        dRecordStart = atMs;
}

void TWaveTrace::PhaseBegun(TWavePhase phase, double startMs, double plannedEndMs)
{
    const bool first = !Running();
    // The previous phase ends exactly where the new one starts, so consecutive segments leave no
    // gap for VoltsAt to fall into.
    if (!first) {
        segments.back().endMs = startMs;
        segments.back().open = false;
        segments.back().complete = true;
    } else {
        // Only the first phase of a run may clear the record and move the run start; later phases
        // only continue it.
        StartAfresh(startMs);
        dRunStart = startMs;
        // The astable's Start begins a section; the monostable's read-out
        // keeps its last period from one push to the next.
        if (phase != TWavePhase::Period)
            BeginSection(startMs, false);
    }
    // A planned end before the start gives 0 ms, which the curve treats as at its threshold from
    // the start on.
    const double duration = std::max(0.0, plannedEndMs - startMs);
    switch (phase) {
    case TWavePhase::Mark:
        dMarkMs = duration;
        break;
    case TWavePhase::Space:
        dSpaceMs = duration;
        break;
    case TWavePhase::Period:
        dPeriodMs = duration;
        // The Set switch let go starts the period; the output rose at its push.
        dHoldMs = !pulses.empty() && pulses.back().open && pulses.back().raised ? startMs - pulses.back().startMs : 0.0;
        break;
    }
    bMonostable = phase == TWavePhase::Period;
    segments.push_back({phase, startMs, plannedEndMs, plannedEndMs, true, first, false, iSection});
    // Trimming uses the span from the durations just stored, so longer phases keep more history.
    Forget(startMs - KeepSpans * SpanMs());
    ++iRevision;
}

void TWaveTrace::RunEnded(double atMs, bool complete)
{
    if (!Running())
        return;
    TSegment& last = segments.back();
    // The end is clamped to the start, so a late or reordered call never gives a segment a
    // negative length.
    last.endMs = std::max(atMs, last.startMs);
    last.open = false;
    last.complete = complete;
    ++iRevision;
}

void TWaveTrace::TriggerPushed(double atMs)
{
    // A second push while one is still held is ignored, so at most one pulse is ever open.
    if (!pulses.empty() && pulses.back().open)
        return;
    StartAfresh(atMs);
    bMonostable = true;
    // A pulse raises the output only when no phase runs at the push; a push during a period leaves
    // it unchanged.
    pulses.push_back({atMs, atMs, true, !Running()});
    Forget(atMs - KeepSpans * SpanMs());
    ++iRevision;
}

void TWaveTrace::TriggerReleased(double atMs)
{
    if (pulses.empty() || !pulses.back().open)
        return;
    pulses.back().endMs = std::max(atMs, pulses.back().startMs);
    pulses.back().open = false;
    ++iRevision;
}

void TWaveTrace::BeginSection(double atMs, bool running)
{
    // The section number grows on every call, but a time is stored only while a phase runs, so the
    // picture marks only boundaries inside a run.
    ++iSection;
    if (running)
        sectionStarts.push_back(atMs);
}

void TWaveTrace::SetTimeScale(TTimeScale scale, double wallMs)
{
    const bool running = Running() || (!pulses.empty() && pulses.back().open);
    // The section start is read through the clock before SetScale, so it is converted at the old
    // scale.
    if (scale != tClock.Scale())
        BeginSection(tClock.CircuitMs(wallMs), Running());
    tClock.SetScale(scale, wallMs, running);
    ++iRevision;
}

void TWaveTrace::NewValues(double atMs)
{
    dValuesMs = atMs;
    BeginSection(atMs, Running());
    // Remembering this section lets Superseded tell that the last segment began on older values.
    iValuesSection = iSection;
    ++iRevision;
}

double TWaveTrace::KnownUntilMs(double nowMs) const
{
    // A monostable with anything recorded rests at 0 V after its period, so it is known up to now;
    // an ended astable run is known only until its end.
    if (Running() || (bMonostable && !Empty()) || segments.empty())
        return nowMs;
    return RunEndMs();
}

double TWaveTrace::SpanMs() const
{
    // Example: mark 10 ms and space 5 ms give 45 ms; hold 30 ms and period 100 ms give 155 ms. The
    // floor is the smaller of 20 ms and 20 ms divided by the scale's wall-per-circuit factor.
    const double span = bMonostable ? dHoldMs + 1.25 * dPeriodMs : 3 * (dMarkMs + dSpaceMs);
    return std::max(std::min(MinSpanMs, MinSpanMs / WallPerCircuit(tClock.Scale())), span);
}

bool TWaveTrace::HeldHigh(double atMs, bool before) const
{
    // Pulses do not overlap: only the last one begun by then can hold the output.
    for (auto it = pulses.rbegin(); it != pulses.rend(); ++it) {
        // With before set, a pulse starting exactly at atMs does not count yet and one ending
        // exactly then still holds; without it, the reverse.
        if (before ? it->startMs >= atMs : it->startMs > atMs)
            continue;
        return it->raised && (it->open || (before ? atMs <= it->endMs : atMs < it->endMs));
    }
    return false;
}

bool TWaveTrace::VoltsAt(double atMs, double& capacitor, double& output) const
{
    // The last phase that started at or before the time.
    auto it = std::upper_bound(segments.begin(), segments.end(), atMs,
                               [](double t, const TSegment& s) { return t < s.startMs; });
    // upper_bound finds the first segment starting after atMs, so the one before it is the last
    // that started at or before it.
    if (it != segments.begin()) {
        const TSegment& s = *--it;
        const bool last = it + 1 == segments.end();
        // The open last segment stays inside past its planned end, where the curve waits at the
        // threshold; a 0 ms segment counts at its only instant.
        const bool inside = atMs < s.endMs || (last && s.open) || (atMs == s.endMs && s.endMs == s.startMs);
        if (inside) {
            capacitor = CapacitorVolts(s.phase, s.plannedEndMs - s.startMs, atMs - s.startMs);
            output = OutputVolts(s.phase);
            return true;
        }
        // Past an astable phase with nothing after it the record knows nothing; past a period the
        // monostable rests.
        if (!RestsAfter(s.phase))
            return false;
    } else if (!bMonostable || Empty() || atMs < dRecordStart) {
        return false;
    }
    // The monostable at rest: discharged, the output low unless Set holds it high.
    capacitor = 0.0;
    output = HeldHigh(atMs, false) ? SupplyVolts : 0.0;
    return true;
}

bool TWaveTrace::VoltsJustBefore(double atMs, double& capacitor, double& output) const
{
    // The last phase that started before the time.
    auto it = std::lower_bound(segments.begin(), segments.end(), atMs,
                               [](const TSegment& s, double t) { return s.startMs < t; });
    // lower_bound takes the last segment starting strictly before atMs, and its end counts as
    // inside. Example: mark ends and space begins at 50 ms; VoltsAt gives the space (10 V, output
    // 0 V), this gives the mark at its threshold (10 V, output 15 V).
    if (it != segments.begin()) {
        const TSegment& s = *--it;
        const bool last = it + 1 == segments.end();
        if (atMs <= s.endMs || (last && s.open)) {
            capacitor = CapacitorVolts(s.phase, s.plannedEndMs - s.startMs, atMs - s.startMs);
            output = OutputVolts(s.phase);
            return true;
        }
        if (!RestsAfter(s.phase))
            return false;
    } else if (!bMonostable || Empty() || atMs <= dRecordStart) {
        return false;
    }
    capacitor = 0.0;
    output = HeldHigh(atMs, true) ? SupplyVolts : 0.0;
    return true;
}

double TWaveTrace::TriggerVoltsAt(double atMs) const
{
    // The newest pulse begun by then decides: the pin is low while it is held or before its
    // release.
    for (auto it = pulses.rbegin(); it != pulses.rend(); ++it)
        if (it->startMs <= atMs)
            return it->open || atMs < it->endMs ? 0.0 : SupplyVolts;
    return SupplyVolts;
}

double TWaveTrace::TriggerVoltsJustBefore(double atMs) const
{
    // The start is strict and the release inclusive, so at a push or release the value from just
    // before is returned.
    for (auto it = pulses.rbegin(); it != pulses.rend(); ++it)
        if (it->startMs < atMs)
            return it->open || atMs <= it->endMs ? 0.0 : SupplyVolts;
    return SupplyVolts;
}

void TWaveTrace::Forget(double beforeMs)
{
    // At least one segment stays, so Running and RunEndMs still answer; MaxSegments caps the count
    // whatever the ages.
    while (segments.size() > 1 && (segments.front().endMs < beforeMs || segments.size() > MaxSegments))
        segments.pop_front();
    while (!sectionStarts.empty() && (sectionStarts.front() < beforeMs || sectionStarts.size() > MaxSegments))
        sectionStarts.pop_front();
    // A pulse goes with the phases it raised the output for.
    const double oldest = segments.empty() ? beforeMs : std::min(beforeMs, segments.front().startMs);
    // Pulses are kept back to the oldest kept segment, so a pulse that raised the output for a
    // kept period is not lost; an open pulse goes only by the count cap.
    while (pulses.size() > 1 && ((!pulses.front().open && pulses.front().endMs < oldest) || pulses.size() > MaxSegments))
        pulses.pop_front();
}
