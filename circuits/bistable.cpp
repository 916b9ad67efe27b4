/*
 * Shows a 555 wired as a flip-flop that two push switches, SET and RESET, drive. BuildContents
 * binds the controls, creates the TPushSwitches object, routes its pin voltages into SetPin and
 * wires the clicks, the Alt shortcuts and the release timer to the handlers. FormActivate reads
 * sReset to redraw the RESET path for pin 4 or pin 6 and to write the matching explanation, then
 * activates the circuit from bLed1 and bLed2. Each push sets the contact, pushes, and reads out
 * the output level. The timer lets the switch go, and Close lets every switch go before closing.
 */
#include "circuits/bistable.h"

#include "circuits/ledpanel.h"
#include "circuits/pushswitch.h"
#include "ui/accessible.h"
#include "ui/design.h"
#include "ui/messages.h"
#include "ui/image.h"
#include "ui/shape.h"

#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

// Starts null; nothing in this file assigns it.
TfBistable* fBistable = nullptr;

namespace {

#include "circuits/bistable.tables"

// The four sentences are for the two-LED and one-LED panels. They and the two rows of three
// numbers go to LayoutLedPanel through ActivateCircuit.
const TLedPanelLayout LedPanel = {
    QT_TRANSLATE_NOOP("TfBistable",
     "LED₁ goes on, if the timer output is logic low: LED₁ = on indicates that the flip-flop is reset, "
     "LED₁ = out that the flip-flop is set."),
    QT_TRANSLATE_NOOP("TfBistable",
     "LED₂ goes on, if the timer output is logic high: LED₂ = on indicates that the flip-flop is set, "
     "LED₂ = out that the flip-flop is reset."),
    QT_TRANSLATE_NOOP("TfBistable",
     "The LED goes on, if the timer output is logic low: LED = on indicates that the flip-flop is reset, "
     "LED = out that the flip-flop is set."),
    QT_TRANSLATE_NOOP("TfBistable",
     "The LED goes on, if the timer output is logic high: LED = on indicates that the flip-flop is set, "
     "LED = out that the flip-flop is reset."),
    172, 382, 490,
    80, 290, 500,
};

// Marked under the context "TfBistable" so that tr() in FormActivate, which uses the class name as
// its context, finds the translation.
const char* const SetText = QT_TRANSLATE_NOOP("TfBistable",
    "When the SET switch is pushed, the active low Trigger input (pin 2) sets the 555 internal RS latch. The logic "
    "low at the latch output is inverted and the timer's  output (pin 3) becomes  logic high. It will stay  high, "
    "when the  switch is released (the RS latch memorizes the logic high state).");
// Used when sReset is exactly "reset", the pin 4 wiring.
const char* const ResetPinText = QT_TRANSLATE_NOOP("TfBistable",
    "When the  RESET switch is pushed, the active low  Reset input (pin 4) resets the 555 internal RS latch. The "
    "logic high at the latch  output is inverted and the  timer's output (pin 3) becomes logic  low. It will stay  "
    "low, when the switch is released (the RS latch memorizes the logic low state).");
// Used for any other value of sReset, the pin 6 wiring.
const char* const ThresholdPinText = QT_TRANSLATE_NOOP("TfBistable",
    "When the  RESET switch is pushed, the  active high  Threshold input (pin 6) resets the 555 internal RS latch. "
    "The logic high at the  latch output is  inverted and the timer's output (pin 3) becomes logic  low. It will "
    "stay low, when the switch is released (the RS latch memorizes the logic low state).");

// The two ways of wiring the RESET switch: on pin 4 between R1 and 0 V, or on
// pin 6 between the supply and R1.
struct TResetVariant {
    // Becomes the caption of laReset.
    const char* pin;
    // Passed through tr() as the tooltip of laReset.
    const char* hint;
    // These fields and the next line's are applied in FormActivate with SetDesignHeight and
    // SetDesignTop to the RESET path shapes, R1's label and the RESET switch parts.
    int reset1Height, reset2Top, reset2Height, reset4Top, reset5Top, resetRTop, laR1Top;
    int switchTop, barTop, rodTop, labelTop;
};
// Aggregate initialisation, so the numbers must follow the field order declared above.
const TResetVariant ResetPinVariant = {"4", "Reset", 50, 344, 240, 579, 599, 269, 296, 571, 575, 592, 624};
const TResetVariant ThresholdPinVariant = {"6", "Threshold", 100, 336, 244, 316, 336, 536, 563, 308, 312, 329, 361};

// Design lefts of the switches' click areas when released.
constexpr int ResetReleased = 75, SetReleased = 175;

} // namespace

// Only forwards to TCircuitForm; the controls come later, in BuildContents.
TfBistable::TfBistable() : TCircuitForm("fBistable", QT_TRANSLATE_NOOP("TForm", "Bistable circuit"), {937, 696}, {303, 171}) {}

void TfBistable::BuildContents()
{
    // Must come first: it creates the controls that the BIND_CONTROL lines look up, and it binds
    // the LEDs and Escape.
    BuildCircuit(Design, Accessible);

    BIND_CONTROL(edBistable);
    BIND_CONTROL(edLeds);
    BIND_CONTROL(edComponents);
    BIND_CONTROL(laReset);
    BIND_CONTROL(laRs6);
    BIND_CONTROL(laTh4);
    BIND_CONTROL(laR1);
    BIND_CONTROL(laR2);
    BIND_CONTROL(laResetSw);
    BIND_CONTROL(shRs6a);
    BIND_CONTROL(shRs6b);
    BIND_CONTROL(shTh4a);
    BIND_CONTROL(shTh4b);
    BIND_CONTROL(shReset1);
    BIND_CONTROL(shReset2);
    BIND_CONTROL(shReset4);
    BIND_CONTROL(shReset5);
    BIND_CONTROL(shResetR);
    BIND_CONTROL(shSwitch1a);
    BIND_CONTROL(shSwitch1b);
    BIND_CONTROL(shSwitch2a);
    BIND_CONTROL(shSwitch2b);
    BIND_CONTROL(imSwitch1);
    BIND_CONTROL(imSwitch2);
    BIND_CONTROL(btClose);

    // The callback turns each contact change into SetPin, which redraws the LEDs and emits
    // outputSwitched when pin 3 changes level.
    pSwitches = new TPushSwitches(this, ResetReleased, SetReleased, [this](int pin, double volts) { SetPin(pin, volts); });
    // SET's contact is fixed on pin 2 and is set once here. RESET's contact depends on sReset and
    // is set on every push.
    pSwitches->SetContact(2, {2, 0.0, 15.0});

    connect(imSwitch1, &TImage::clicked, this, Guarded(this, &TfBistable::imSwitch1Click));
    connect(imSwitch2, &TImage::clicked, this, Guarded(this, &TfBistable::imSwitch2Click));
    // The timer's timeout lets the pushed switch go, so a push is momentary.
    connect(pSwitches->Timer(), &QTimer::timeout, this, Guarded(this, &TfBistable::tiSwitchesTimer));
    connect(btClose, &QPushButton::clicked, this, Guarded(this, &TfBistable::btCloseClick));

    // Without a mouse: Alt+S pushes SET and Alt+R pushes RESET.
    imSwitch2->setToolTip(tr("SET switch (Alt+S)"));
    imSwitch1->setToolTip(tr("RESET switch (Alt+R)"));
    // The shortcuts call the same handlers as the clicks, so a key push also sets the contact and
    // announces the result.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), this), &QShortcut::activated, this,
            Guarded(this, &TfBistable::imSwitch2Click));
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this), &QShortcut::activated, this,
            Guarded(this, &TfBistable::imSwitch1Click));
    setAccessibleDescription(tr("Alt+S pushes the SET switch, Alt+R the RESET switch; Alt+L says the last notice again; "
                                "Escape closes the window."));
}

void TfBistable::FormCreate()
{
    // "reset" selects the pin 4 wiring. Any other value selects pin 6 in FormActivate and
    // imSwitch1Click.
    sReset = QStringLiteral("reset");
    // With LED₁ out and LED₂ on, the LED texts read this as the set state. These flags reach the
    // panel through ActivateCircuit.
    bLed1 = false;
    bLed2 = true;
}

void TfBistable::FormActivate()
{
    // All six pin-specific controls are hidden first and one group is shown again, so a change of
    // sReset between showings leaves no drawing of the other wiring.
    for (QWidget* control : {static_cast<QWidget*>(laTh4), static_cast<QWidget*>(laRs6), static_cast<QWidget*>(shTh4a),
                             static_cast<QWidget*>(shTh4b), static_cast<QWidget*>(shRs6a), static_cast<QWidget*>(shRs6b)})
        control->hide();

    // Two paragraphs: what SET does, then what RESET does on the chosen pin.
    QString explanation = tr(SetText) + QStringLiteral("\r\n");
    // An exact comparison: any other string, including an empty one, gives the Threshold wiring.
    const bool resetPin = sReset == QLatin1String("reset");
    const TResetVariant& variant = resetPin ? ResetPinVariant : ThresholdPinVariant;
    if (resetPin) {
        explanation += tr(ResetPinText);
        laRs6->show();
        shRs6a->show();
        shRs6b->show();
    } else {
        explanation += tr(ThresholdPinText);
        laTh4->show();
        shTh4a->show();
        shTh4b->show();
    }
    // Every position is set on each activation, so the layout always matches the current variant,
    // whichever was drawn before.
    SetCaption(laReset, QString::fromUtf8(variant.pin));
    laReset->setToolTip(tr(variant.hint));
    SetDesignHeight(shReset1, variant.reset1Height);
    SetDesignTop(shReset2, variant.reset2Top);
    SetDesignHeight(shReset2, variant.reset2Height);
    SetDesignTop(shReset4, variant.reset4Top);
    SetDesignTop(shReset5, variant.reset5Top);
    SetDesignTop(shResetR, variant.resetRTop);
    SetDesignTop(laR1, variant.laR1Top);
    SetDesignTop(imSwitch1, variant.switchTop);
    SetDesignTop(shSwitch1a, variant.barTop);
    SetDesignTop(shSwitch1b, variant.rodTop);
    SetDesignTop(laResetSw, variant.labelTop);

    // The memo shows the two texts as two lines.
    edBistable->setPlainText(explanation.replace(QLatin1String("\r\n"), QLatin1String("\n")));

    // 15.0 is the trigger level given to SetActivationPins, the same voltage the SET contact holds
    // when released. Focus then goes to Close, so Enter or Space closes the window.
    ActivateCircuit(LedPanel, 15.0);
    btClose->setFocus();
}

// What a push did, read out once.
void TfBistable::TellPush(bool set)
{
    // Only an exact 15.0 counts as high here; any other voltage is reported as low.
    const bool high = Timer555.pin(3) == 15.0;
    if (set)
        Announce(this, high ? tr("SET pushed: output high") : tr("SET pushed: output low"));
    else
        Announce(this, high ? tr("RESET pushed: output high") : tr("RESET pushed: output low"));
}

// RESET pulls the Reset pin low, or the Threshold pin high.
void TfBistable::imSwitch1Click()
{
    // Set on every push because sReset can change between pushes. Pin 4 gets 0 V second and pin 6
    // gets 15 V second, matching an active-low and an active-high input.
    pSwitches->SetContact(1, sReset == QLatin1String("reset") ? TContact{4, 0.0, 15.0} : TContact{6, 15.0, 0.0});
    pSwitches->Push(1);
    TellPush(false);
}

void TfBistable::imSwitch2Click()
{
    pSwitches->Push(2);
    TellPush(true);
}

void TfBistable::tiSwitchesTimer()
{
    // Lets go of the switch the timer was started for.
    pSwitches->Release();
}

// Close never leaves a switch drawn pushed: it is let go as the timer would
// have, pin and all.
void TfBistable::btCloseClick()
{
    // Released before close() so the switch drawing and the pin voltages are back at rest for the
    // next showing.
    pSwitches->ReleaseAll();
    close();
}

TBistableView TfBistable::View() const
{
    // Timer555 is returned by reference, so the view is valid only while this window exists.
    return {pSwitches->Pushed(), Timer555};
}
