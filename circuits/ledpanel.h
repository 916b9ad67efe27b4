#pragma once

#include "core/timer555.h"

#include <QString>

class QWidget;
class TShape;

// LED1 ("source") is lit while the output is 0 V, LED2 ("sink") while it is
// 15 V; lit is a solid brush, unlit the diagonal cross-hatch, lime in both.
void ShowLED(TShape& led, const QString& role, double voltage);

// Evaluates the chip and restyles both LEDs, shown or hidden.
void Update555(TTimer555& timer, TShape& source, TShape& sink);

// The texts and numbers in which the three windows' LED panels differ. The
// texts are whole sentences for both LEDs shown (LED₁, LED₂) and for one
// alone (the LED), marked with QT_TRANSLATE_NOOP under the window's class.
struct TLedPanelLayout {
    const char* led1Both;
    const char* led2Both;
    const char* led1Alone;
    const char* led2Alone;
    int ledsHeightBoth, componentsTopBoth, labelLeftBoth;   // labelLeft 0: labels stay put
    int ledsHeightOne, componentsTopOne, labelLeftOne;
};

// Shows one or both LEDs with their wires, labels and explanation; rebuilt
// from scratch at every activation, so nothing doubles.
void LayoutLedPanel(QWidget* form, const TLedPanelLayout& layout, bool led1, bool led2);
