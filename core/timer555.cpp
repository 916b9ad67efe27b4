#include "core/timer555.h"

void Timer555Evaluate(TTimer555& timer)
{
    // The comparison levels come from multiplying, so that 15 V gives exactly 5 V and 10 V.
    const double held = timer.pin(3);
    const double supply = timer.pin(8);
    double output;
    if (timer.pin(4) == 0.0)
        output = 0.0;
    else if (timer.pin(2) < supply * 0.3333333333333333)
        output = supply;
    else if (timer.pin(6) > supply * 0.6666666666666666)
        output = 0.0;
    else
        output = held;
    timer.pin(3) = output;
    timer.pin(7) = output;
}

void SetActivationPins(TTimer555& timer, double trigger)
{
    timer.pin(1) = 0.0;
    timer.pin(2) = trigger;
    timer.pin(4) = 15.0;
    timer.pin(5) = -1.0;
    timer.pin(6) = 0.0;
    timer.pin(8) = 15.0;
}
