#pragma once

#include <array>

struct TTimer555 {
    std::array<double, 8> pins{};                      // volts; pins[0] is pin 1
    double& pin(int number) { return pins[number - 1]; }
    double pin(int number) const { return pins[number - 1]; }
};

// The latch: reset beats trigger, trigger beats threshold, else hold.
void Timer555Evaluate(TTimer555& timer);
