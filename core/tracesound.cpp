/*
 * Plays a sine whose pitch follows a list of levels, with short tick bursts at given points.
 * PlaySweep, PlayNote and Stop set the sample counts. Render walks them, gliding the pitch,
 * shaping the fades and adding any tick due.
 */
#include "core/tracesound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double TickHz = 2000.0;

} // namespace

TTraceSound::TTraceSound(double sampleRate) : dRate(sampleRate) {}

double TTraceSound::PitchHz(double share)
{
    // Two octaves up from 220 Hz: a share of 0.5 gives 220 · 4^0.5 = 440 Hz, and shares outside 0
    // to 1 are held at the ends.
    return LowHz * std::pow(HighHz / LowHz, std::clamp(share, 0.0, 1.0));
}

void TTraceSound::PlaySweep(std::vector<double> levels, std::vector<double> switches, double seconds)
{
    if (levels.empty() || !(seconds > 0)) {
        Stop();
        return;
    }
    vLevels = std::move(levels);
    iTotal = std::llround(seconds * dRate);
    vTicks.clear();
    // Switches outside the sweep are dropped. The rest become sample positions, sorted so Render
    // passes them with one index.
    for (double at : switches)
        if (at >= 0.0 && at <= 1.0)
            vTicks.push_back(at * static_cast<double>(iTotal));
    std::sort(vTicks.begin(), vTicks.end());
    iDone = 0;
    iLeft = iTotal;
    iNextTick = 0;
    iTickAt = -1;
    dPitch = PitchHz(vLevels.front());
}

void TTraceSound::PlayNote(double share, double seconds)
{
    const bool gliding = Playing() && vLevels.size() == 1;
    vLevels = {share};
    vTicks.clear();
    iTotal = std::llround(seconds * dRate);
    // A note that follows one still sounding goes on without a new fade-in.
    iDone = gliding ? std::llround(FadeMs * dRate / 1000.0) : 0;
    // At 48000 Hz the head start is 480 samples: a 0.1 s note gets iTotal 5280 and iLeft 4800, and
    // its fade-in term is already past 1.
    iTotal += iDone;
    iLeft = iTotal - iDone;
    iNextTick = 0;
    iTickAt = -1;
    if (!gliding)
        dPitch = PitchHz(share);
}

void TTraceSound::Stop()
{
    // The rest fades out as the end of the sound would.
    const auto fade = std::llround(FadeMs * dRate / 1000.0);
    // Only a sound with more than a fade still to go is shortened, and its iLeft / fade term then
    // falls from 1 to 0.
    if (iLeft > fade) {
        iTotal = iDone + fade;
        iLeft = fade;
    }
}

double TTraceSound::Share(double at) const
{
    if (vLevels.size() == 1)
        return vLevels.front();
    const double x = std::clamp(at, 0.0, 1.0) * static_cast<double>(vLevels.size() - 1);
    // i is held at size - 2, so at = 1 uses the last segment with f = 1. For levels {0, 0.5, 1},
    // at = 0.75 gives x = 1.5, i = 1 and a share of 0.75.
    const auto i = std::min(static_cast<std::size_t>(x), vLevels.size() - 2);
    const double f = x - static_cast<double>(i);
    return vLevels[i] + f * (vLevels[i + 1] - vLevels[i]);
}

bool TTraceSound::Render(std::span<float> out)
{
    const double pi = std::numbers::pi;
    const double fade = FadeMs * dRate / 1000.0;
    const double tickLength = TickMs * dRate / 1000.0;
    // The pitch glides over about 5 ms, so a step of the voltage does not click.
    const double glide = 1.0 - std::exp(-1000.0 / (5.0 * dRate));
    bool sounding = false;
    for (float& sample : out) {
        if (iLeft <= 0) {
            sample = 0.0f;
            continue;
        }
        const double position = iTotal > 1 ? static_cast<double>(iDone) / static_cast<double>(iTotal - 1) : 0.0;
        dPitch += glide * (PitchHz(Share(position)) - dPitch);
        dPhase += 2.0 * pi * dPitch / dRate;
        if (dPhase > 2.0 * pi)
            dPhase -= 2.0 * pi;
        const double envelope = std::min({1.0, (static_cast<double>(iDone) + 1.0) / fade, static_cast<double>(iLeft) / fade});
        double value = Level * envelope * std::sin(dPhase);

        // Every tick due by this sample restarts the one burst, so ticks that coincide sound as
        // one.
        while (iNextTick < vTicks.size() && vTicks[iNextTick] <= static_cast<double>(iDone)) {
            iTickAt = 0;
            ++iNextTick;
        }
        if (iTickAt >= 0) {
            // A short burst that rises and dies away: a tick, not a click.
            const double t = static_cast<double>(iTickAt);
            value += TickLevel * std::sin(pi * std::min(t / tickLength, 1.0)) * std::sin(2.0 * pi * TickHz * t / dRate);
            if (++iTickAt >= static_cast<long long>(tickLength))
                iTickAt = -1;
        }
        sample = static_cast<float>(std::clamp(value, -1.0, 1.0));
        ++iDone;
        --iLeft;
        sounding = true;
    }
    return sounding;
}
