#pragma once

#include <QString>
#include <QStringList>

// What a simulated circuit tells whoever watches its run: the circuit and
// the values of its last successful calculation, which the run uses.
struct TRunValues {
    QString circuit;          // "Astable circuit, standard"
    QStringList values;       // "C = 10 µF", "R₁ = 1 kΩ", …, as the fields show them
    bool calculated = false;
    bool monostable = false;
    // The calculated durations, exact, in ms of circuit time (not rounded
    // to the whole milliseconds a real-time run is timed by).
    double markMs = 0, spaceMs = 0, periodMs = 0;
    // The parts the calculation used, ohms and farads (r1 is the monostable's R),
    // and whether the oscillator has the diode.
    double r1 = 0, r2 = 0, c = 0;
    bool diode = false;
};
