#pragma once

#include <QRect>

// Where a window of the given frame size goes beside a circuit window's
// frame: to its right, else to its left, else below or above it, wholly in
// the available area; where none has room, at the available area's right
// edge, which leaves the schematic on the circuit's left in view as far as
// the screen allows.
QRect PlaceBeside(const QRect& circuitFrame, QSize frame, const QRect& available);
