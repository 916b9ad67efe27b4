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

// The circuit's own clock against the wall clock: real time reads the wall
// clock itself; a change of scale goes on from the same instant, so a run's
// record never jumps.
class TCircuitClock {
public:
    TTimeScale Scale() const { return tScale; }
    double CircuitMs(double wallMs) const { return dCircuitBase + (wallMs - dWallBase) / WallPerCircuit(tScale); }
    double WallMs(double circuitMs) const { return dWallBase + (circuitMs - dCircuitBase) * WallPerCircuit(tScale); }
    void SetScale(TTimeScale scale, double wallMs)
    {
        dCircuitBase = CircuitMs(wallMs);
        dWallBase = wallMs;
        tScale = scale;
    }

private:
    TTimeScale tScale = TTimeScale::RealTime;
    double dWallBase = 0;
    double dCircuitBase = 0;
};
