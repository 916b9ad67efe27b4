#include "core/speakertone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int StepLength = 2 * TSpeakerTone::Delay;   // samples a step takes to settle
constexpr int Oversampling = 64;                       // table points per sample
constexpr std::size_t RingSize = 8192;                 // a power of two
constexpr std::size_t RingMask = RingSize - 1;
constexpr std::size_t MaxChunk = RingSize - 2 * StepLength - 2;
// The step's bandwidth, against the sample rate: its window's main lobe
// still ends below half the sample rate.
constexpr double Cutoff = 0.42;

// The band-limited unit step from -Delay to StepLength - Delay samples
// around its middle: the running integral of a windowed sinc.
const std::vector<double>& StepTable()
{
    static const std::vector<double> table = [] {
        constexpr int fine = 8;   // integration points per table point
        constexpr int points = StepLength * Oversampling;
        const double pi = std::numbers::pi;
        auto kernel = [&](double x) {
            const double t = 2.0 * Cutoff * x;
            const double sinc = x == 0.0 ? 1.0 : std::sin(pi * t) / (pi * t);
            const double a = 2.0 * pi * x / StepLength;   // x centred: the window's odd terms change sign
            const double window = 0.35875 + 0.48829 * std::cos(a) + 0.14128 * std::cos(2 * a) + 0.01168 * std::cos(3 * a);
            return sinc * window;
        };
        std::vector<double> values(points + 1, 0.0);
        const double dx = 1.0 / (Oversampling * fine);
        double sum = 0.0;
        double previous = kernel(-TSpeakerTone::Delay);
        for (int i = 1; i <= points * fine; ++i) {
            const double here = kernel(-TSpeakerTone::Delay + i * dx);
            sum += 0.5 * (previous + here) * dx;
            previous = here;
            if (i % fine == 0)
                values[i / fine] = sum;
        }
        for (double& value : values)
            value /= sum;
        return values;
    }();
    return table;
}

// The step at x samples from its middle.
double Step(const std::vector<double>& table, double x)
{
    const double u = (x + TSpeakerTone::Delay) * Oversampling;
    if (u <= 0.0)
        return 0.0;
    const auto i = static_cast<std::size_t>(u);
    if (i + 1 >= table.size())
        return 1.0;
    const double f = u - static_cast<double>(i);
    return table[i] + f * (table[i + 1] - table[i]);
}

} // namespace

TSpeakerTone::TSpeakerTone(double sampleRate, double level)
    : dRate(sampleRate), dLevel(level), dHpf(1.0 / (1.0 + 2.0 * std::numbers::pi * CouplingHz / sampleRate)),
      vRipple(RingSize, 0.0), vSettle(RingSize, 0.0), dGain(1.0), dGainTarget(1.0)
{
    StepTable();
}

void TSpeakerTone::AddStep(double at, double height)
{
    const std::vector<double>& table = StepTable();
    const double whole = std::floor(at);
    const double frac = at - whole;
    const auto first = static_cast<std::size_t>(whole);
    for (int k = 0; k < StepLength; ++k)
        vRipple[(iHead + first + k) & RingMask] += height * Step(table, k - frac - Delay);
    vSettle[(iHead + first + StepLength) & RingMask] += height;
    iSinceStep = 0;
}

void TSpeakerTone::Switch(bool high, double atSample)
{
    if (bTone) {
        bAfterTone = high;
        return;
    }
    AddSwitch(high, atSample);
}

void TSpeakerTone::AddSwitch(bool high, double at)
{
    if (high == bHigh)
        return;
    bHigh = high;
    AddStep(std::clamp(at, 0.0, static_cast<double>(MaxChunk)), high ? dLevel : -dLevel);
}

void TSpeakerTone::Settle(bool high)
{
    if (bTone) {
        bAfterTone = high;
        return;
    }
    if (high == bHigh)
        return;
    // The drive moves with the capacitor's input side, so the speaker hears nothing.
    const double shift = high ? dLevel : -dLevel;
    bHigh = high;
    dFlat += shift;
    dLastIn += shift;
}

void TSpeakerTone::PlayTone(double frequencyHz, double duty)
{
    // Beyond the step's band the speaker hears nothing but the mean level.
    if (!(frequencyHz > 0.0) || !std::isfinite(frequencyHz) || frequencyHz > Cutoff * dRate || !(duty > 0.0 && duty < 1.0)) {
        StopTone();
        return;
    }
    const double high = dRate * duty / frequencyHz;
    const double low = dRate * (1.0 - duty) / frequencyHz;
    if (bTone) {
        // The switch under way comes sooner or later in proportion.
        const double now = bHigh ? dToneHigh : dToneLow;
        if (now > 0.0)
            dNextEdge *= (bHigh ? high : low) / now;
    } else {
        // Whatever still sounds is held where it is and fades out as the
        // tone fades in: nothing is cut off.
        const double tail = dGain * dLastOut + dTail;
        bAfterTone = bHigh;
        Clear();
        dTail = tail;
        dTailStep = std::abs(tail) * 1000.0 / (FadeMs * dRate);
        bTone = true;
        dNextEdge = 0.0;
        bHigh = false;
        dGain = 0.0;
    }
    dToneHigh = high;
    dToneLow = low;
    dGainTarget = 1.0;
    dGainStep = 1000.0 / (FadeMs * dRate);
}

void TSpeakerTone::StopTone()
{
    if (!bTone)
        return;
    dGainTarget = 0.0;
    dGainStep = -1000.0 / (FadeMs * dRate);
}

bool TSpeakerTone::Quiet() const
{
    return !bTone && iSinceStep > StepLength && std::abs(dLastOut) < 1e-6 && dTail == 0.0;
}

void TSpeakerTone::Clear()
{
    std::fill(vRipple.begin(), vRipple.end(), 0.0);
    std::fill(vSettle.begin(), vSettle.end(), 0.0);
    dFlat = dLastIn = dLastOut = 0.0;
    bHigh = false;
    bTone = false;
    dGain = dGainTarget = 1.0;
    dGainStep = 0.0;
}

void TSpeakerTone::ToneEdges(std::size_t until)
{
    while (bTone && dNextEdge < static_cast<double>(until)) {
        const bool high = !bHigh;
        AddSwitch(high, dNextEdge);
        dNextEdge += high ? dToneHigh : dToneLow;
    }
}

void TSpeakerTone::Render(std::span<float> out)
{
    std::size_t done = 0;
    while (done < out.size()) {
        const std::size_t chunk = std::min(MaxChunk, out.size() - done);
        ToneEdges(chunk);
        for (std::size_t i = 0; i < chunk; ++i) {
            const std::size_t at = (iHead + i) & RingMask;
            dFlat += vSettle[at];
            const double in = dFlat + vRipple[at];
            vSettle[at] = vRipple[at] = 0.0;
            double y = dHpf * (dLastOut + in - dLastIn);
            if (std::abs(y) < 1e-12)
                y = 0.0;
            dLastIn = in;
            dLastOut = y;
            if (dGain != dGainTarget)
                dGain = dGainStep > 0 ? std::min(dGainTarget, dGain + dGainStep) : std::max(dGainTarget, dGain + dGainStep);
            if (dTail != 0.0)
                dTail = dTail > 0.0 ? std::max(0.0, dTail - dTailStep) : std::min(0.0, dTail + dTailStep);
            out[done + i] = static_cast<float>(std::clamp(dGain * y + dTail, -1.0, 1.0));
        }
        iHead = (iHead + chunk) & RingMask;
        iSinceStep += chunk;
        if (bTone)
            dNextEdge -= static_cast<double>(chunk);
        done += chunk;
        // Faded out: the tone ends and the speaker is ready to click again.
        if (bTone && dGainTarget == 0.0 && dGain == 0.0) {
            const double tail = dTail;
            Clear();
            dTail = tail;
            // It ends where the circuit's output stands, without a sound.
            Settle(bAfterTone);
        }
    }
}
