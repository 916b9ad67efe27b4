#pragma once

#include "core/timer555.h"
#include "ui/form.h"

#include <span>

class TShape;
struct TLedPanelLayout;

// A circuit window: the simulated 555 with its two output LEDs and the LED
// options the Settings menu writes.
class TCircuitForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;

    bool bLed1 = false;
    bool bLed2 = false;

    TShape* shLed1;
    TShape* shLed2;

protected:
    // The controls of the window and those every circuit window has.
    void BuildCircuit(std::span<const TDesignRow> design, std::span<const TAccessibleText> accessible);
    // What every activation does to the circuit: the LED panel for the LED
    // options, and the input pins reset with the trigger at the given level.
    void ActivateCircuit(const TLedPanelLayout& layout, double trigger);
    // The first R1 and R2 of the components hint with subscripts.
    void SubscriptResistors();
    // Puts a pin at a level and shows the output.
    void SetPin(int pin, double volts);

    TTimer555 Timer555;
};
