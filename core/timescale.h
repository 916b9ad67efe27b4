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
