#include "circuits/circuitform.h"

#include "circuits/ledpanel.h"
#include "ui/shape.h"

void TCircuitForm::BuildCircuit(const char* name, const char* caption, QSize client, QPoint position,
                                std::span<const TDesignRow> design, std::span<const TAccessibleText> accessible)
{
    BuildForm(name, caption, client, position, design, accessible);
    BIND_CONTROL(shLed1);
    BIND_CONTROL(shLed2);
}

void TCircuitForm::ActivateCircuit(const TLedPanelLayout& layout, double trigger)
{
    LayoutLedPanel(this, layout, bLed1, bLed2);
    SetActivationPins(Timer555, trigger);
    Update555(Timer555, *shLed1, *shLed2);
}

void TCircuitForm::SetPin(int pin, double volts)
{
    Timer555.pin(pin) = volts;
    Update555(Timer555, *shLed1, *shLed2);
}
