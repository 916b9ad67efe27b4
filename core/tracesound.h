#pragma once

#include <span>
#include <vector>

// A trace heard instead of seen: the capacitor's voltage as a pitch (from
// LowHz at 0 V to HighHz at the supply voltage, evenly in octaves), and a
// soft tick at each switch of the output. A sweep plays in a couple of
// seconds; a single level plays as a short note, as a cursor moves.
class TTraceSound {
public:
    static constexpr double LowHz = 220.0;
    static constexpr double HighHz = 880.0;
    static constexpr double Level = 0.25;       // the tone's, against full scale
    static constexpr double TickLevel = 0.15;
    static constexpr double TickMs = 6.0;
    static constexpr double FadeMs = 10.0;

    explicit TTraceSound(double sampleRate);

    // The pitch of a level given as a share of the supply voltage.
    static double PitchHz(double share);

    // Plays a sweep: the levels at even steps across it (shares of the
    // supply voltage) and the output's switches (shares of the sweep), in
    // the given time.
    void PlaySweep(std::vector<double> levels, std::vector<double> switches, double seconds);
    // One level for a moment; a note under way glides to it.
    void PlayNote(double share, double seconds);
    void Stop();
    bool Playing() const { return iLeft > 0; }

    // The next samples; false once nothing sounds any more.
    bool Render(std::span<float> out);

    double SampleRate() const { return dRate; }

private:
    double Share(double at) const;

    double dRate;
    std::vector<double> vLevels;      // shares across the sweep; one for a note
    std::vector<double> vTicks;       // in samples from the start
    long long iTotal = 0;             // samples of the whole sound
    long long iDone = 0;
    long long iLeft = 0;
    double dPhase = 0.0;
    double dPitch = LowHz;            // the pitch sounding, which glides to the next
    std::size_t iNextTick = 0;
    long long iTickAt = -1;           // the tick sounding, from its start
};
