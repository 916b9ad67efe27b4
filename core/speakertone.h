#pragma once

#include <cstddef>
#include <span>
#include <vector>

// What a loudspeaker behind a coupling capacitor makes of the 555's output:
// each switch of the output is a band-limited step (so nothing lands above
// half the sample rate and folds back), and the capacitor's high-pass turns
// a lone step into a click and a fast square into a tone. A steady tone is
// timed here, to the sample; slower switching comes from the caller, as it
// happens. The whole output fades in when a tone starts and out when it
// stops, so neither pops.
class TSpeakerTone {
public:
    // Height of one switch of the output, against full scale.
    static constexpr double DefaultLevel = 0.4;
    // The coupling capacitor's corner frequency.
    static constexpr double CouplingHz = 30.0;
    static constexpr double FadeMs = 15.0;

    explicit TSpeakerTone(double sampleRate, double level = DefaultLevel);

    // The output switches to high or low the given number of samples after
    // the next one rendered; a switch to the level it has is no switch.
    // While a tone plays or fades it is not heard, and the tone ends at the
    // level the output stands at.
    void Switch(bool high, double atSample = 0.0);
    // The output has long been at this level, and the capacitor has settled
    // to it: no sound now, and the next switch away from it clicks. While a
    // tone plays, it is where the tone leaves the output when it ends.
    void Settle(bool high);
    // A tone of this frequency and duty (the high part of its period, 0 to
    // 1): it fades in if none plays (what still sounds of a click fades out
    // meanwhile), else goes on from where it is and takes the new timing
    // at its next switch, in proportion to the part of it still to come.
    void PlayTone(double frequencyHz, double duty);
    // The tone fades out and ends.
    void StopTone();
    bool TonePlaying() const { return bTone && dGainTarget > 0; }
    // Nothing sounds and nothing will without a new switch or tone.
    bool Quiet() const;

    // The next samples, each within full scale. The output lags the
    // switches by half the step's length (under a millisecond).
    void Render(std::span<float> out);

    double SampleRate() const { return dRate; }
    // Samples from a switch to the middle of its step in the output.
    static constexpr int Delay = 32;

private:
    void AddStep(double at, double height);
    void AddSwitch(bool high, double at);
    void ToneEdges(std::size_t until);
    void Clear();

    double dRate;
    double dLevel;
    double dHpf;            // the high-pass's feedback factor
    bool bHigh = false;     // the output's level as last switched
    double dFlat = 0.0;     // the drive level once every step so far has settled
    double dLastIn = 0.0, dLastOut = 0.0;
    // Per sample ahead of the next one rendered: the steps' ripple around
    // the level, and the level's changes once a step has settled.
    std::vector<double> vRipple, vSettle;
    std::size_t iHead = 0;
    std::size_t iSinceStep = 0;

    bool bTone = false;
    double dToneHigh = 0, dToneLow = 0;    // the tone's half periods, in samples
    double dNextEdge = 0;                  // in samples from the next rendered
    double dGain = 0.0, dGainTarget = 0.0, dGainStep = 0.0;
    bool bAfterTone = false;               // the output's level once the tone ends
    double dTail = 0.0, dTailStep = 0.0;   // a click cut off by a tone, fading out
};
