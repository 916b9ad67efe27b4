#pragma once

#include <array>

struct TTimer555 {
    std::array<double, 8> pins{};                      // volts; pins[0] is pin 1
    double& pin(int number) { return pins[number - 1]; }
    double pin(int number) const { return pins[number - 1]; }
};

// The inputs every window writes when it becomes active: ground 0 V,
// reset and supply 15 V, control -1 V, threshold 0 V and the trigger as
// given. The output is not written: the latch keeps its state.
void SetActivationPins(TTimer555& timer, double trigger);

// The latch: reset beats trigger, trigger beats threshold, else hold.
void Timer555Evaluate(TTimer555& timer);
