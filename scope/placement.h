#pragma once

#include <QRect>
#include <QRegion>

class QWidget;

// Where a window goes beside a circuit window's frame, in the available
// area: on a free side at its wanted frame size (right, then left, then
// below, then above); else on the roomiest free side, shrunk as far as its
// minimum allows; only where not even the minimum fits beside the circuit
// does it overlap it, at its least width, as little as possible, and never over
// the circuit's fields, buttons and switches (keep, in screen coordinates)
// where the screen leaves room for that.
QRect PlaceBeside(const QRect& circuitFrame, QSize wanted, QSize minimum, const QRect& available,
                  const QRegion& keep);

// Where a window's visible fields, buttons, choice boxes and switches are,
// each as its own rectangle in screen coordinates: what a window placed
// beside it must not cover.
QRegion ControlsOf(const QWidget* window);
