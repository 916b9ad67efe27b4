#include "core/wavetrace.h"

#include <algorithm>

namespace {

// Older phases than a few spans back are never drawn again; the count bounds
// the record when 0 ms phases change at every tick.
constexpr double KeepSpans = 3;
constexpr std::size_t MaxSegments = 20000;

} // namespace

void TWaveTrace::PhaseBegun(TWavePhase phase, double startMs, double plannedEndMs)
{
    if (Running()) {
        segments.back().endMs = startMs;
        segments.back().open = false;
    } else {
        // The record is in time order; a clock set back (as tests do) starts it afresh.
        if (!segments.empty() && segments.back().endMs > startMs)
            segments.clear();
        dRunStart = startMs;
    }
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
        break;
    }
    bMonostable = phase == TWavePhase::Period;
    segments.push_back({phase, startMs, plannedEndMs, plannedEndMs, true});
    Forget(startMs - KeepSpans * SpanMs());
    ++iRevision;
}

void TWaveTrace::RunEnded(double atMs)
{
    if (!Running())
        return;
    segments.back().endMs = std::max(atMs, segments.back().startMs);
    segments.back().open = false;
    ++iRevision;
}

double TWaveTrace::SpanMs() const
{
    const double span = bMonostable ? 1.25 * dPeriodMs : 3 * (dMarkMs + dSpaceMs);
    return std::max(MinSpanMs, span);
}

bool TWaveTrace::VoltsAt(double atMs, double& capacitor, double& output) const
{
    // The last phase that started at or before the time.
    auto it = std::upper_bound(segments.begin(), segments.end(), atMs,
                               [](double t, const TSegment& s) { return t < s.startMs; });
    if (it == segments.begin())
        return false;
    const TSegment& s = *--it;
    const bool last = it + 1 == segments.end();
    const bool inside = atMs < s.endMs || (last && s.open) || (atMs == s.endMs && s.endMs == s.startMs);
    if (inside) {
        capacitor = CapacitorVolts(s.phase, s.plannedEndMs - s.startMs, atMs - s.startMs);
        output = OutputVolts(s.phase);
        return true;
    }
    if (RestsAfter(s.phase)) {
        capacitor = 0.0;
        output = 0.0;
        return true;
    }
    return false;
}

void TWaveTrace::Forget(double beforeMs)
{
    while (segments.size() > 1 && (segments.front().endMs < beforeMs || segments.size() > MaxSegments))
        segments.pop_front();
}
