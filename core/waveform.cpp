#include "core/waveform.h"

#include <cmath>
#include <numbers>

namespace {

// The voltage the capacitor is charged or discharged towards.
double AsymptoteVolts(TWavePhase phase)
{
    return phase == TWavePhase::Space ? 0.0 : SupplyVolts;
}

} // namespace

double StartVolts(TWavePhase phase)
{
    switch (phase) {
    case TWavePhase::Mark:
        return LowerThresholdVolts;
    case TWavePhase::Space:
        return UpperThresholdVolts;
    case TWavePhase::Period:
        return 0.0;
    }
    return 0.0;
}

double ThresholdVolts(TWavePhase phase)
{
    return phase == TWavePhase::Space ? LowerThresholdVolts : UpperThresholdVolts;
}

double OutputVolts(TWavePhase phase)
{
    return phase == TWavePhase::Space ? 0.0 : SupplyVolts;
}

bool RestsAfter(TWavePhase phase)
{
    return phase == TWavePhase::Period;
}

double TimeConstantMs(TWavePhase phase, double durationMs)
{
    // The share of the way to the asymptote left at the end is 1/2 for mark
    // and space (5 of 10 V), 1/3 for the period (5 of 15 V).
    return durationMs / (phase == TWavePhase::Period ? std::log(3.0) : std::numbers::ln2);
}

double CapacitorVolts(TWavePhase phase, double durationMs, double elapsedMs)
{
    if (elapsedMs <= 0)
        return durationMs > 0 ? StartVolts(phase) : ThresholdVolts(phase);
    if (!(durationMs > 0) || elapsedMs >= durationMs)
        return ThresholdVolts(phase);
    const double towards = AsymptoteVolts(phase);
    return towards + (StartVolts(phase) - towards) * std::exp(-elapsedMs / TimeConstantMs(phase, durationMs));
}
