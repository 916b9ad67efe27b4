#include "circuits/bistable.h"

#include "circuits/ledpanel.h"
#include "circuits/pushswitch.h"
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

TfBistable* fBistable = nullptr;

namespace {

const TDesignRow Design[] = {
    {"Shape20", TKind::Panel, 10, 200, 582, 488},
    {"Shape1", TKind::Chip, 260, 334, 200, 200},
    {"Shape2", TKind::Wire, 110, 394, 150, 3},
    {"Shape3", TKind::Wire, 210, 474, 50, 3},
    {"Shape4", TKind::Wire, 460, 434, 100, 3},
    {"Shape5", TKind::Wire, 320, 219, 3, 115},
    {"shRs6a", TKind::Wire, 400, 534, 3, 137},
    {"Shape7", TKind::Wire, 320, 534, 3, 137},
    {"laReset", TKind::Label, 272, 384, 9, 23, "4", "Reset"},
    {"Label2", TKind::Label, 272, 464, 9, 23, "2", "Trigger"},
    {"Label3", TKind::Label, 316, 342, 9, 23, "8", "Supply voltage"},
    {"Label4", TKind::Label, 316, 504, 9, 23, "1", "Ground"},
    {"laRs6", TKind::Label, 397, 504, 9, 23, "6", "Threshold"},
    {"Label6", TKind::Label, 440, 424, 9, 23, "3", "Output"},
    {"StaticText1", TKind::StaticText, 320, 424, 81, 21, "555 timer", "", lkCentre},
    {"Shape8", TKind::Wire, 210, 344, 3, 240},
    {"Shape9", TKind::Resistor, 200, 269, 23, 75},
    {"Shape10", TKind::Wire, 210, 219, 3, 50},
    {"shReset2", TKind::Wire, 110, 344, 3, 240},
    {"shResetR", TKind::Resistor, 100, 269, 23, 75},
    {"shReset1", TKind::Wire, 110, 219, 3, 50},
    {"Shape14", TKind::Wire, 60, 219, 500, 3},
    {"Shape15", TKind::Dot, 105, 214, 12, 12},
    {"Shape16", TKind::Dot, 205, 214, 12, 12},
    {"Shape17", TKind::Dot, 315, 214, 12, 12},
    {"Shape18", TKind::Dot, 205, 469, 12, 12},
    {"Shape19", TKind::Dot, 105, 389, 12, 12},
    {"shSwitch1a", TKind::Wire, 94, 575, 5, 39},
    {"shReset4", TKind::Dot, 105, 579, 12, 12},
    {"shReset5", TKind::Dot, 105, 599, 12, 12},
    {"Shape23", TKind::Dot, 205, 579, 12, 12},
    {"Shape24", TKind::Dot, 205, 599, 12, 12},
    {"shSwitch2a", TKind::Wire, 194, 575, 5, 39},
    {"shSwitch1b", TKind::Wire, 79, 592, 15, 5},
    {"shSwitch2b", TKind::Wire, 179, 592, 15, 5},
    {"Shape28", TKind::Wire, 210, 611, 3, 60},
    {"shReset3", TKind::Wire, 110, 611, 3, 60},
    {"Shape30", TKind::Wire, 60, 673, 500, 3},
    {"Shape31", TKind::Dot, 205, 669, 12, 12},
    {"Shape32", TKind::Dot, 105, 669, 12, 12},
    {"Shape33", TKind::Dot, 315, 669, 12, 12},
    {"shRs6b", TKind::Dot, 395, 669, 12, 12},
    {"Label7", TKind::Label, 20, 208, 32, 23, "+VS"},
    {"Label8", TKind::Label, 32, 662, 20, 23, "0V"},
    {"shLed1", TKind::Led, 533, 302, 50, 50},
    {"shLed1a", TKind::Wire, 557, 219, 3, 84},
    {"shLed1b", TKind::Wire, 557, 351, 3, 84},
    {"shLed2", TKind::Led, 533, 517, 50, 50},
    {"shLed2a", TKind::Wire, 557, 434, 3, 84},
    {"shLed2b", TKind::Wire, 557, 566, 3, 109},
    {"shLed12c", TKind::Dot, 552, 430, 12, 12},
    {"imSwitch2", TKind::ClickArea, 175, 571, 28, 47},
    {"imSwitch1", TKind::ClickArea, 75, 571, 28, 47},
    {"StaticText2", TKind::StaticText, 10, 10, 478, 29, "Using IC-555 to implement bistable circuits.", "", lkTitle},
    {"laResetSw", TKind::Label, 56, 626, 46, 23, "RESET", "", lkYellowOnBlack},
    {"Label10", TKind::Label, 176, 624, 27, 23, "SET", "", lkYellowOnBlack},
    {"edBistable", TKind::Memo, 10, 56, 918, 120, "", "", lkMoneyGreen},
    {"edLeds", TKind::Memo, 616, 200, 312, 174, "", "", lkCream},
    {"laR1", TKind::Label, 75, 296, 19, 23, "R1", "", lkBlue},
    {"laR2", TKind::Label, 175, 296, 19, 23, "R2", "", lkBlue},
    {"edComponents", TKind::Memo, 616, 384, 312, 63,
     "The supply voltage VS should best be between +4.5V and +15V.\nR1 = R2 ≈ 10 kΩ.", "", lkCream},
    {"btClose", TKind::Button, 834, 657, 94, 31, "Close"},
    {"shTh4a", TKind::Wire, 400, 219, 3, 115},
    {"shTh4b", TKind::Dot, 395, 214, 12, 12},
    {"laTh4", TKind::Label, 395, 342, 9, 23, "4", "Reset"},
    {"laLED1", TKind::Label, 490, 296, 38, 23, "LED1"},
    {"laLED2", TKind::Label, 490, 511, 38, 23, "LED2"},
};

const TLedPanelLayout LedPanel = {
    "LED1 goes on, if the timer output is logic low: LED1 = on indicates that the flip-flop is reset, LED1 = out "
    "that the flip-flop is set.",
    "LED2 goes on, if the timer output is logic high: LED2 = on indicates that the flip-flop is set, LED2 = out "
    "that the flip-flop is reset.",
    172, 382, 490,
    80, 290, 500,
};

const char* const SetText =
    "When the SET switch is pushed, the active low Trigger input (pin 2) sets the 555 internal RS latch. The logic "
    "low at the latch output is inverted and the timer's  output (pin 3) becomes  logic high. It will stay  high, "
    "when the  switch is released (the RS latch memorizes the logic high state).\r\n";
const char* const ResetPinText =
    "When the  RESET switch is pushed, the active low  Reset input (pin 4) resets the 555 internal RS latch. The "
    "logic high at the latch  output is inverted and the  timer's output (pin 3) becomes logic  low. It will stay  "
    "low, when the switch is released (the RS latch memorizes the logic low state).";
const char* const ThresholdPinText =
    "When the  RESET switch is pushed, the  active high  Threshold input (pin 6) resets the 555 internal RS latch. "
    "The logic high at the  latch output is  inverted and the timer's output (pin 3) becomes logic  low. It will "
    "stay low, when the switch is released (the RS latch memorizes the logic low state).";

const TAccessibleText Accessible[] = {
    {"edBistable", "What the switches do", "How SET and RESET act on the latch of the 555"},
    {"edLeds", "What the LEDs show", "Which output level lights which LED"},
    {"edComponents", "Components", "Supply voltage and resistor values"},
    {"imSwitch2", "SET switch", "Push button to 0 V on the Trigger input; sets the flip-flop (Alt+S)"},
    {"imSwitch1", "RESET switch", "Push button that resets the flip-flop (Alt+R)"},
    {"shLed1", "LED₁", "Lit while the timer output is low"},
    {"shLed2", "LED₂", "Lit while the timer output is high"},
    {"btClose", "Close", "Hides this window; the flip-flop keeps its state"},
};

// The two ways of wiring the RESET switch: on pin 4 between R1 and 0 V, or on
// pin 6 between the supply and R1.
struct TResetVariant {
    const char* pin;
    const char* hint;
    int reset1Height, reset2Top, reset2Height, reset4Top, reset5Top, resetRTop, laR1Top;
    int switchTop, barTop, rodTop, labelTop;
};
const TResetVariant ResetPinVariant = {"4", "Reset", 50, 344, 240, 579, 599, 269, 296, 571, 575, 592, 624};
const TResetVariant ThresholdPinVariant = {"6", "Threshold", 100, 336, 244, 316, 336, 536, 563, 308, 312, 329, 361};

// Design lefts of the switches' click areas when released.
constexpr int ResetReleased = 75, SetReleased = 175;

} // namespace

TfBistable::TfBistable()
{
    BuildForm("fBistable", "Bistable circuit", {937, 696}, {303, 171}, Design, Accessible);

    edBistable = Control<QPlainTextEdit>(this, "edBistable");
    edLeds = Control<QPlainTextEdit>(this, "edLeds");
    edComponents = Control<QPlainTextEdit>(this, "edComponents");
    laReset = Control<QLabel>(this, "laReset");
    laRs6 = Control<QLabel>(this, "laRs6");
    laTh4 = Control<QLabel>(this, "laTh4");
    laR1 = Control<QLabel>(this, "laR1");
    laR2 = Control<QLabel>(this, "laR2");
    laResetSw = Control<QLabel>(this, "laResetSw");
    shLed1 = Control<TShape>(this, "shLed1");
    shLed2 = Control<TShape>(this, "shLed2");
    shRs6a = Control<TShape>(this, "shRs6a");
    shRs6b = Control<TShape>(this, "shRs6b");
    shTh4a = Control<TShape>(this, "shTh4a");
    shTh4b = Control<TShape>(this, "shTh4b");
    shReset1 = Control<TShape>(this, "shReset1");
    shReset2 = Control<TShape>(this, "shReset2");
    shReset4 = Control<TShape>(this, "shReset4");
    shReset5 = Control<TShape>(this, "shReset5");
    shResetR = Control<TShape>(this, "shResetR");
    shSwitch1a = Control<TShape>(this, "shSwitch1a");
    shSwitch1b = Control<TShape>(this, "shSwitch1b");
    shSwitch2a = Control<TShape>(this, "shSwitch2a");
    shSwitch2b = Control<TShape>(this, "shSwitch2b");
    imSwitch1 = Control<TImage>(this, "imSwitch1");
    imSwitch2 = Control<TImage>(this, "imSwitch2");
    btClose = Control<QPushButton>(this, "btClose");

    tiSwitches = new QTimer(this);
    tiSwitches->setObjectName(QStringLiteral("tiSwitches"));
    tiSwitches->setInterval(25);
    tiSwitches->setTimerType(Qt::PreciseTimer);

    connect(imSwitch1, &TImage::clicked, this, Guarded(this, &TfBistable::imSwitch1Click));
    connect(imSwitch2, &TImage::clicked, this, Guarded(this, &TfBistable::imSwitch2Click));
    connect(tiSwitches, &QTimer::timeout, this, Guarded(this, &TfBistable::tiSwitchesTimer));
    connect(btClose, &QPushButton::clicked, this, Guarded(this, &TfBistable::btCloseClick));

    // Without a mouse: Alt+S pushes SET and Alt+R pushes RESET.
    imSwitch2->setToolTip(tr("SET switch (Alt+S)"));
    imSwitch1->setToolTip(tr("RESET switch (Alt+R)"));
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), this), &QShortcut::activated, this,
            Guarded(this, &TfBistable::imSwitch2Click));
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this), &QShortcut::activated, this,
            Guarded(this, &TfBistable::imSwitch1Click));
}

void TfBistable::FormCreate()
{
    sReset = QStringLiteral("reset");
    bLed1 = false;
    bLed2 = true;
    SetCaption(laR1, QStringLiteral("R₁"));
    SetCaption(laR2, QStringLiteral("R₂"));
    QString components = edComponents->toPlainText();
    if (const qsizetype at = components.indexOf(QLatin1String("R1")); at >= 0)
        components.replace(at, 2, QStringLiteral("R₁"));
    if (const qsizetype at = components.indexOf(QLatin1String("R2")); at >= 0)
        components.replace(at, 2, QStringLiteral("R₂"));
    edComponents->setPlainText(components);
}

void TfBistable::FormActivate()
{
    for (QWidget* control : {static_cast<QWidget*>(laTh4), static_cast<QWidget*>(laRs6), static_cast<QWidget*>(shTh4a),
                             static_cast<QWidget*>(shTh4b), static_cast<QWidget*>(shRs6a), static_cast<QWidget*>(shRs6b)})
        control->hide();

    QString explanation = QString::fromUtf8(SetText);
    const bool resetPin = sReset == QLatin1String("reset");
    const TResetVariant& variant = resetPin ? ResetPinVariant : ThresholdPinVariant;
    if (resetPin) {
        explanation += QString::fromUtf8(ResetPinText);
        laRs6->show();
        shRs6a->show();
        shRs6b->show();
    } else {
        explanation += QString::fromUtf8(ThresholdPinText);
        laTh4->show();
        shTh4a->show();
        shTh4b->show();
    }
    SetCaption(laReset, QString::fromUtf8(variant.pin));
    laReset->setToolTip(QString::fromUtf8(variant.hint));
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

    LayoutLedPanel(this, LedPanel, bLed1, bLed2);

    SetActivationPins(Timer555, 15.0);
    Update555(Timer555, *shLed1, *shLed2);
}

void TfBistable::imSwitch1Click()
{
    MovePushSwitch(imSwitch1, shSwitch1a, shSwitch1b, ResetReleased + SwitchPushed);
    if (sReset == QLatin1String("reset"))
        Timer555.pin(4) = 0.0;
    else
        Timer555.pin(6) = 15.0;
    Update555(Timer555, *shLed1, *shLed2);
    sSwitch = QStringLiteral("Ta1");
    EnableTimer(tiSwitches);
}

void TfBistable::imSwitch2Click()
{
    MovePushSwitch(imSwitch2, shSwitch2a, shSwitch2b, SetReleased + SwitchPushed);
    Timer555.pin(2) = 0.0;
    Update555(Timer555, *shLed1, *shLed2);
    sSwitch = QStringLiteral("Ta2");
    EnableTimer(tiSwitches);
}

void TfBistable::tiSwitchesTimer()
{
    if (sSwitch == QLatin1String("Ta1")) {
        MovePushSwitch(imSwitch1, shSwitch1a, shSwitch1b, ResetReleased);
        if (sReset == QLatin1String("reset"))
            Timer555.pin(4) = 15.0;
        else
            Timer555.pin(6) = 0.0;
    } else {
        MovePushSwitch(imSwitch2, shSwitch2a, shSwitch2b, SetReleased);
        Timer555.pin(2) = 15.0;
    }
    Update555(Timer555, *shLed1, *shLed2);
    tiSwitches->stop();
}

void TfBistable::btCloseClick()
{
    // Close never leaves a switch drawn pushed: it is let go as the timer
    // would have, pin and all.
    tiSwitches->stop();
    if (imSwitch1->x() != Px(ResetReleased)) {
        MovePushSwitch(imSwitch1, shSwitch1a, shSwitch1b, ResetReleased);
        if (sReset == QLatin1String("reset"))
            Timer555.pin(4) = 15.0;
        else
            Timer555.pin(6) = 0.0;
    }
    if (imSwitch2->x() != Px(SetReleased)) {
        MovePushSwitch(imSwitch2, shSwitch2a, shSwitch2b, SetReleased);
        Timer555.pin(2) = 15.0;
    }
    Update555(Timer555, *shLed1, *shLed2);
    close();
}
