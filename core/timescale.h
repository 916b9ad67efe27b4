#pragma once

// How fast a circuit runs against the wall clock: real time, slow motion
// (a 1.4 ms phase lasts 140 ms at 1/100) or fast forward.
enum class TTimeScale { RealTime, Slow10, Slow100, Slow1000, Fast10 };

// Wall-clock milliseconds that one millisecond of the circuit lasts.
constexpr double WallPerCircuit(TTimeScale scale)
{
    switch (scale) {
    case TTimeScale::Slow10: return 10;
    case TTimeScale::Slow100: return 100;
    case TTimeScale::Slow1000: return 1000;
    case TTimeScale::Fast10: return 0.1;
    case TTimeScale::RealTime: break;
    }
    return 1;
}

// The circuit's own clock against the wall clock. A change of scale during
// a run goes on from the same instant, so the run's record never jumps;
// between runs the clock starts afresh from the wall clock's zero, so real
// time reads the wall clock itself again.
class TCircuitClock {
public:
    TTimeScale Scale() const { return tScale; }
    double CircuitMs(double wallMs) const { return dCircuitBase + (wallMs - dWallBase) / WallPerCircuit(tScale); }
    double WallMs(double circuitMs) const { return dWallBase + (circuitMs - dCircuitBase) * WallPerCircuit(tScale); }
    void SetScale(TTimeScale scale, double wallMs, bool running)
    {
        dCircuitBase = running ? CircuitMs(wallMs) : 0;
        dWallBase = running ? wallMs : 0;
        tScale = scale;
    }

private:
    TTimeScale tScale = TTimeScale::RealTime;
    double dWallBase = 0;
    double dCircuitBase = 0;
};
