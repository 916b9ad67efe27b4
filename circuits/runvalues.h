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
    // The durations the run is timed by, in ms.
    double markMs = 0, spaceMs = 0, periodMs = 0;
};
