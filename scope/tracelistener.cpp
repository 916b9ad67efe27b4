/*
 * Turns a recorded trace into sound. PlaySweep samples the capacitor voltage at evenly spaced
 * times into levels relative to the supply, and marks where the output changes between zero and
 * positive. PlayAt takes a single level. Both hand their data to the TTraceSound under the
 * output's lock, because the output's callback renders that same object. bSweep is set when a
 * sweep starts and cleared by whichever of the callback, PlayAt or Stop sees it first, so
 * sweepEnded is sent once per sweep.
 */
#include "scope/tracelistener.h"

#include "core/waveform.h"
#include "core/wavetrace.h"
#include "ui/soundoutput.h"

#include <QTimer>

namespace {

// Points of the voltage across a sweep, and the finest step at which a
// switch of the output is placed (a millisecond of two seconds).
constexpr int SweepPoints = 2000;

} // namespace

// The sound starts at 48000 samples a second and is rebuilt in Open if the device runs at another
// rate.
TTraceListener::TTraceListener(QObject* parent) : QObject(parent), pOutput(new TSoundOutput(this)), Sound(48000) {}

bool TTraceListener::Open()
{
    // An output already open is kept from closing and woken, rather than opened a second time.
    if (pOutput->IsOpen()) {
        pOutput->StayOpen();
        pOutput->Wake();
        return true;
    }
    const bool opened = pOutput->Open([this](std::span<float> samples) {
        const bool sounding = Sound.Render(samples);
        if (!Sound.Playing() && bSweep.exchange(false)) {
            // Told after the rendering, outside the output's own call.
            QTimer::singleShot(0, this, &TTraceListener::sweepEnded);
        }
        return sounding;
    });
    if (!opened)
        return false;
    {
        const auto lock = pOutput->Lock();
        // Replaced under the lock, so the callback never renders a sound that is half assigned.
        if (pOutput->SampleRate() != Sound.SampleRate())
            Sound = TTraceSound(pOutput->SampleRate());
    }
    pOutput->CloseWhenQuiet();
    return true;
}

bool TTraceListener::PlaySweep(const TWaveTrace& trace, double fromMs, double toMs)
{
    if (!(toMs > fromMs))
        return false;
    std::vector<double> levels;
    std::vector<double> switches;
    levels.reserve(SweepPoints + 1);
    double lastOutput = -1;
    for (int i = 0; i <= SweepPoints; ++i) {
        const double share = static_cast<double>(i) / SweepPoints;
        double capacitor = 0, output = 0;
        // Where the trace has no value at a time, the previous level and output carry on; with
        // none before, the level is 0 and the output -1, which counts as unknown.
        if (!trace.VoltsAt(fromMs + share * (toMs - fromMs), capacitor, output)) {
            capacitor = levels.empty() ? 0.0 : levels.back() * SupplyVolts;
            output = lastOutput;
        }
        levels.push_back(capacitor / SupplyVolts);
        // For example, an output of 0 and then 5 at share 0.25 gives a switch a quarter of the way
        // through the sweep; an unknown (negative) output on either side makes none.
        if (lastOutput >= 0 && output >= 0 && (output > 0) != (lastOutput > 0))
            switches.push_back(share);
        lastOutput = output;
    }
    if (!Open())
        return false;
    {
        const auto lock = pOutput->Lock();
        Sound.PlaySweep(std::move(levels), std::move(switches), SweepSeconds);
        bSweep = true;
    }
    pOutput->CloseWhenQuiet();
    return true;
}

bool TTraceListener::PlayAt(const TWaveTrace& trace, double atMs)
{
    double capacitor = 0, output = 0;
    if (!trace.VoltsAt(atMs, capacitor, output) || !Open())
        return false;
    // A note cuts off a running sweep, so the sweep's end is told here.
    if (bSweep.exchange(false))
        emit sweepEnded();
    {
        const auto lock = pOutput->Lock();
        Sound.PlayNote(capacitor / SupplyVolts, NoteSeconds);
    }
    pOutput->CloseWhenQuiet();
    return true;
}

void TTraceListener::Stop()
{
    {
        const auto lock = pOutput->Lock();
        Sound.Stop();
    }
    if (bSweep.exchange(false))
        emit sweepEnded();
}
