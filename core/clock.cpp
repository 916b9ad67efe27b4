/*
 * Gives the time through a source that can be replaced: a source that is set answers NowMs,
 * otherwise the steady clock is used, floored to whole milliseconds.
 */
#include "core/clock.h"

#include <chrono>

namespace {

TClockSource clockSource = nullptr;

double SteadyMs()
{
    using namespace std::chrono;
    const auto ms = floor<milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<double>(ms.count());
}

} // namespace

double NowMs()
{
    return clockSource ? clockSource() : SteadyMs();
}

void SetClockSource(TClockSource source)
{
    clockSource = source;
}

bool ClockIsReal()
{
    return clockSource == nullptr;
}
