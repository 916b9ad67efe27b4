/*
 * Turns a circuit's recorded phases and pulses into what the waveform window shows and saves:
 * sweep triggers, a time-per-division step, cycle measurements and sampled CSV rows. RisingEdges
 * feeds SweepTrigger; MeasureCycles hands the monostable case to MeasurePeriod; SampleRows builds
 * the rows that CsvText writes. Every search over Segments() or Pulses() by start time relies on
 * both being in ascending start order. Only the trailing run of segments whose section equals
 * trace.Section() is measured.
 */
#include "core/scopemath.h"

#include <algorithm>
#include <charconv>
#include <cmath>

std::vector<TEdge> RisingEdges(const TWaveTrace& trace)
{
    std::vector<TEdge> edges;
    const auto& pulses = trace.Pulses();
    for (const TWaveTrace::TPulse& pulse : pulses)
        if (pulse.raised)
            edges.push_back({pulse.startMs, true});
    for (const TWaveTrace::TSegment& s : trace.Segments()) {
        if (s.phase == TWavePhase::Mark) {
            edges.push_back({s.startMs, s.first});
        } else if (s.phase == TWavePhase::Period) {
            // A period without the push that raised the output rises itself.
            auto it = std::upper_bound(pulses.begin(), pulses.end(), s.startMs,
                                       [](double t, const TWaveTrace::TPulse& p) { return t < p.startMs; });
            // The search finds the last pulse that started at or before the period; it accounts
            // for the period only if it raised the output and was still held, or released no
            // earlier than the period's start.
            const bool pushed = it != pulses.begin() && (it - 1)->raised
                                && ((it - 1)->open || (it - 1)->endMs >= s.startMs);
            if (!pushed)
                edges.push_back({s.startMs, true});
        }
    }
    // Stable, so at equal times a pulse's edge stays ahead of a segment's edge, as they were
    // appended.
    std::stable_sort(edges.begin(), edges.end(), [](const TEdge& a, const TEdge& b) { return a.atMs < b.atMs; });
    return edges;
}

std::optional<double> SweepTrigger(std::span<const TEdge> edges, double knownUntilMs, double spanMs, double preMs)
{
    if (edges.empty())
        return std::nullopt;
    // runStart becomes the latest edge flagged first, or 0 if none is.
    std::size_t runStart = edges.size() - 1;
    while (runStart > 0 && !edges[runStart].first)
        --runStart;
    // Example: edges 100 (first), 200, 300, preMs 10, spanMs 150, knownUntilMs 420: 300 needs 440,
    // too late; 200 needs 340, so 200 is returned.
    for (std::size_t i = edges.size(); i-- > runStart;)
        if (edges[i].atMs - preMs + spanMs <= knownUntilMs)
            return edges[i].atMs;
    return edges[runStart].atMs;
}

double LeastPerDivisionMs(TTimeScale scale)
{
    // One divided by WallPerCircuit, capped at 1 ms.
    return std::min(1.0, 1 / WallPerCircuit(scale));
}

double TimePerDivisionMs(double wantedSpanMs, double leastMs)
{
    const double wanted = std::max(leastMs, wantedSpanMs / 10);
    // Example: a 73 ms span wants 7.3 per division; power 1, and the first of 1, 2, 5, 10 reaching
    // 7.3 is 10.
    double power = std::pow(10.0, std::floor(std::log10(wanted)));
    // Against rounding in the logarithm: the decade's step itself must hold.
    if (power * 10 <= wanted * (1 + 1e-12))
        power *= 10;
    // The 1e-12 tolerance lets a wanted value that is a hair above 2, 5 or 10 times power still
    // take that step.
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= wanted * (1 - 1e-12))
            return factor * power;
    return 10 * power;
}

namespace {

// A phase as the record draws it: from its start to the switch that ended
// it, however late that came.
double DrawnMs(const TWaveTrace::TSegment& s)
{
    return std::max(0.0, s.endMs - s.startMs);
}

double LateMs(const TWaveTrace::TSegment& s)
{
    return std::max(0.0, s.endMs - s.plannedEndMs);
}

TMeasured MeasurePeriod(const TWaveTrace& trace)
{
    TMeasured measured;
    const auto& segments = trace.Segments();
    // Newest first, so the first complete period found is the latest; leaving the current section
    // stops the search.
    for (std::size_t i = segments.size(); i-- > 0;) {
        const TWaveTrace::TSegment& s = segments[i];
        if (s.section != trace.Section())
            break;
        if (s.phase != TWavePhase::Period || !s.complete)
            continue;
        measured.pulse = true;
        measured.periodMs = DrawnMs(s);
        measured.lateMs = LateMs(s);
        const auto& pulses = trace.Pulses();
        auto it = std::upper_bound(pulses.begin(), pulses.end(), s.startMs,
                                   [](double t, const TWaveTrace::TPulse& p) { return t < p.startMs; });
        // A pulse still open or released before the period began adds no hold.
        if (it != pulses.begin() && (it - 1)->raised && !(it - 1)->open && (it - 1)->endMs >= s.startMs)
            measured.holdMs = s.startMs - (it - 1)->startMs;
        // The output stays high from the push through the period, so the width is their sum.
        measured.pulseWidthMs = measured.holdMs + measured.periodMs;
        break;
    }
    return measured;
}

} // namespace

TMeasured MeasureCycles(const TWaveTrace& trace, double fromMs, double toMs)
{
    if (trace.Monostable())
        return MeasurePeriod(trace);
    TMeasured measured;
    const auto& segments = trace.Segments();
    // Only the current section: its phases follow each other at the end of the record.
    std::size_t first = segments.size();
    // first ends at the start of the trailing run that belongs to the current section.
    while (first > 0 && segments[first - 1].section == trace.Section())
        --first;
    double mark = 0, space = 0;
    const TWaveTrace::TSegment* last[2] = {nullptr, nullptr};
    for (std::size_t i = first; i + 1 < segments.size(); ++i) {
        const TWaveTrace::TSegment& m = segments[i];
        const TWaveTrace::TSegment& s = segments[i + 1];
        // A pair counts only when a complete mark is directly followed by a complete space that is
        // not flagged first.
        if (m.phase != TWavePhase::Mark || !m.complete || s.phase != TWavePhase::Space || !s.complete || s.first)
            continue;
        // Kept before the range test, so the fallback below gets the latest pair even when it lies
        // outside the range.
        last[0] = &m;
        last[1] = &s;
        if (m.startMs < fromMs || s.endMs > toMs)
            continue;
        ++measured.cycles;
        mark += DrawnMs(m);
        space += DrawnMs(s);
        measured.lateMs = std::max({measured.lateMs, LateMs(m), LateMs(s)});
    }
    // No pair whole inside the range: the latest pair stands alone as one cycle.
    if (measured.cycles == 0 && last[0]) {
        measured.cycles = 1;
        mark = DrawnMs(*last[0]);
        space = DrawnMs(*last[1]);
        measured.lateMs = std::max(LateMs(*last[0]), LateMs(*last[1]));
    }
    if (measured.cycles == 0)
        return measured;
    measured.cycle = true;
    measured.markMs = mark / measured.cycles;
    measured.spaceMs = space / measured.cycles;
    measured.periodMs = measured.markMs + measured.spaceMs;
    return measured;
}

std::optional<TTimeScale> SlowMotionToShow(double phaseMs)
{
    // Also refuses NaN, since the comparison is then false.
    if (!(phaseMs > 0))
        return std::nullopt;
    // Example: 4.02 ms is 0.02 from 4, within 1 % (0.0402), so real time suffices; 0.5 ms is off
    // by 0.5, far beyond 0.005.
    if (std::abs(std::nearbyint(phaseMs) - phaseMs) <= 0.01 * phaseMs)
        return std::nullopt;
    // The faster of the two slow scales that stretches the phase to at least SeenPhaseWallMs of
    // wall time wins.
    for (TTimeScale scale : {TTimeScale::Slow10, TTimeScale::Slow100})
        if (phaseMs * WallPerCircuit(scale) >= SeenPhaseWallMs)
            return scale;
    return TTimeScale::Slow1000;
}

bool ShownAt(double phaseMs, TTimeScale scale)
{
    if (!(phaseMs > 0))
        return true;
    switch (scale) {
    case TTimeScale::RealTime: return !SlowMotionToShow(phaseMs);
    case TTimeScale::Fast10: return phaseMs * WallPerCircuit(scale) >= SeenPhaseWallMs;
    default: return true;
    }
}

std::optional<double> FrequencyHz(double periodMs)
{
    if (!(periodMs > 0))
        return std::nullopt;
    // A period in ms gives Hz as 1000 / period: 2 ms is 500 Hz.
    return 1000 / periodMs;
}

std::optional<double> DutyCyclePercent(double markMs, double periodMs)
{
    if (!(periodMs > 0))
        return std::nullopt;
    return 100 * markMs / periodMs;
}

std::optional<double> DifferencePercent(double measured, double calculated)
{
    if (!(calculated > 0))
        return std::nullopt;
    return 100 * (measured - calculated) / calculated;
}

std::vector<TSample> SampleRows(const TWaveTrace& trace, double fromMs, double toMs, double stepMs)
{
    struct TAt {
        double ms;
        bool before;
    };
    std::vector<TAt> times;
    // A step of zero or below falls back to 1 ms, so the loop always advances.
    const double step = stepMs > 0 ? stepMs : 1;
    for (long k = 0; fromMs + k * step <= toMs; ++k)
        times.push_back({fromMs + k * step, false});
    // toMs may repeat the last step; the duplicate row is dropped further down.
    times.push_back({toMs, false});
    std::vector<double> instants;
    const auto& segments = trace.Segments();
    // Only the phases that reach into the range.
    auto first = std::lower_bound(segments.begin(), segments.end(), fromMs,
                                  [](const TWaveTrace::TSegment& s, double t) { return s.startMs < t; });
    // Stepping back one takes in the segment that began before fromMs and still runs at it.
    if (first != segments.begin())
        --first;
    for (auto it = first; it != segments.end() && it->startMs <= toMs; ++it) {
        const TWaveTrace::TSegment& s = *it;
        instants.push_back(s.startMs);
        if (!s.open)
            instants.push_back(s.endMs);
    }
    for (const TWaveTrace::TPulse& p : trace.Pulses()) {
        instants.push_back(p.startMs);
        if (!p.open)
            instants.push_back(p.endMs);
    }
    // An instant at fromMs is left out; rows there come from the regular steps.
    for (double t : instants)
        if (t > fromMs && t <= toMs) {
            times.push_back({t, true});
            times.push_back({t, false});
        }
    // At one time the row just before the switch sorts ahead of the row at it, so a vertical edge
    // is drawn as two rows.
    std::sort(times.begin(), times.end(),
              [](const TAt& a, const TAt& b) { return a.ms < b.ms || (a.ms == b.ms && a.before && !b.before); });

    std::vector<TSample> rows;
    const bool trigger = trace.Monostable();
    for (const TAt& at : times) {
        // trigger stays NaN for the astable, which has no trigger input.
        TSample row{at.ms, 0, 0, NAN};
        const bool known = at.before ? trace.VoltsJustBefore(at.ms, row.capacitor, row.output)
                                     : trace.VoltsAt(at.ms, row.capacitor, row.output);
        if (!known)
            continue;
        if (trigger)
            row.trigger = at.before ? trace.TriggerVoltsJustBefore(at.ms) : trace.TriggerVoltsAt(at.ms);
        // NaN never equals NaN, so two missing triggers are matched explicitly.
        const auto same = [&row](const TSample& r) {
            return r.atMs == row.atMs && r.capacitor == row.capacitor && r.output == row.output
                   && (r.trigger == row.trigger || (std::isnan(r.trigger) && std::isnan(row.trigger)));
        };
        if (!rows.empty() && same(rows.back()))
            continue;
        rows.push_back(row);
    }
    return rows;
}

namespace {

void AppendNumber(std::string& text, double value, int decimals)
{
    if (std::isnan(value))
        return;
    // A value that would print as zero is set to exactly 0, so -0.0004 with 3 decimals prints
    // "0.000" and not "-0.000".
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    char buffer[64];
    // to_chars ignores the locale, so the decimal mark is always a point.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    text.append(buffer, result.ptr);
}

} // namespace

std::string CsvText(std::span<const std::string> header, const std::string& timeName, std::span<const TCsvColumn> columns,
                    std::span<const TSample> rows, double originMs, int timeDecimals)
{
    std::string text;
    for (const std::string& line : header)
        text += "# " + line + "\n";
    text += timeName;
    for (const TCsvColumn& column : columns)
        text += "," + column.name;
    text += '\n';
    for (const TSample& row : rows) {
        AppendNumber(text, row.atMs - originMs, timeDecimals);
        for (const TCsvColumn& column : columns) {
            text += ',';
            // Each column picks its field of the row through the pointer to member; a NaN field
            // leaves the cell empty.
            AppendNumber(text, row.*column.value, 3);
        }
        text += '\n';
    }
    return text;
}
