#include "circuits/monostable.h"

#include "circuits/ledpanel.h"
#include "circuits/pushswitch.h"
#include "circuits/monostablecalc.h"
#include "core/clock.h"
#include "core/formatting.h"
#include "ui/accessible.h"
#include "ui/deadline.h"
#include "ui/design.h"
#include "ui/image.h"
#include "ui/messages.h"
#include "ui/shape.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <cmath>
#include <cstdint>

TfMonoStable* fMonoStable = nullptr;

namespace {

const char* const DescriptionText =
    "When the SET switch is pushed, the active low Trigger input (pin 2) sets the 555 internal RS latch, the logic "
    "low at the  latch output is  inverted and the timer's  output (pin 3) becomes  logic high. The  capacitor C "
    "starts to charge through resistor R. Once the time period has started further trigger pulses are ignored.\n"
    "The active high Threshold input (pin 6) monitors the  voltage across C and when this reaches ⅔Vs, the time "
    "period is over and the output becomes low. At the same time the Discharge output (pin 7) is connected to 0V, "
    "discharging the capacitor ready for the next trigger.";

const TDesignRow Design[] = {
    {"StaticText2", TKind::StaticText, 10, 10, 478, 29, "Using IC-555 to implement monostable circuits.", "", lkTitle},
    {"edMonostable", TKind::Memo, 10, 56, 921, 120, DescriptionText, "", lkMoneyGreen},
    {"edLeds", TKind::Memo, 640, 200, 291, 208, "", "", lkCream},
    {"edComponents", TKind::Memo, 640, 418, 291, 63,
     "The supply voltage VS should best be between +4.5V and +15V.\nR should be between 1kΩ to 1MΩ.", "", lkCream},

    {"Label5", TKind::Label, 640, 516, 121, 0, "Capacitance (C)"},
    {"edC", TKind::Edit, 765, 512, 98, 31, "", "", lkRight},
    {"cobUC", TKind::Combo, 873, 512, 58, 31, "µF\nnF"},
    {"Label10", TKind::Label, 640, 556, 121, 0, "Resistance (R)"},
    {"edR", TKind::Edit, 765, 552, 98, 31, "", "", lkRight},
    {"cobUR", TKind::Combo, 873, 552, 58, 31, "kΩ\nMΩ"},
    {"Label16", TKind::Label, 640, 596, 121, 0, "Time period (T)"},
    {"edT", TKind::Edit, 765, 592, 98, 31, "", "", lkRight},
    {"cobUT", TKind::Combo, 873, 592, 58, 31, "ms\ns\nmin"},
    {"btCalc", TKind::Button, 742, 657, 90, 31, "Calculate"},
    {"btClose", TKind::Button, 841, 657, 90, 31, "Close"},
    {"edTime", TKind::Edit, 640, 659, 85, 26, "", "", lkCentre | lkConsolas | lkReadOnly | lkNoTab},

    {"Shape22", TKind::Panel, 10, 200, 606, 488},
    {"Shape14", TKind::Wire, 60, 219, 520, 3},
    {"Label7", TKind::Label, 20, 208, 0, 0, "+VS"},
    {"Shape30", TKind::Wire, 60, 673, 520, 3},
    {"Label8", TKind::Label, 32, 662, 0, 0, "0V"},
    {"Shape1", TKind::Chip, 260, 334, 200, 200},
    {"StaticText1", TKind::StaticText, 320, 424, 81, 21, "555 timer", "", lkCentre},
    {"Label12", TKind::Label, 272, 384, 0, 0, "7", "Discharge"},
    {"Label13", TKind::Label, 272, 424, 0, 0, "6", "Threshold"},
    {"Label2", TKind::Label, 272, 464, 0, 0, "2", "Trigger"},
    {"Label3", TKind::Label, 356, 342, 0, 0, "8", "Supply voltage"},
    {"Label4", TKind::Label, 316, 504, 0, 0, "1", "Ground"},
    {"Label11", TKind::Label, 397, 504, 0, 0, "5", "Control"},
    {"Label6", TKind::Label, 440, 384, 0, 0, "3", "Output"},
    {"Label9", TKind::Label, 440, 464, 0, 0, "4", "Reset"},

    {"Shape5", TKind::Wire, 360, 219, 3, 115},
    {"Shape17", TKind::Dot, 355, 214, 12, 12},
    {"Shape7", TKind::Wire, 320, 534, 3, 137},
    {"Shape33", TKind::Dot, 315, 669, 12, 12},

    {"Shape46", TKind::Wire, 400, 534, 3, 57},
    {"Shape6", TKind::Wire, 376, 588, 50, 5},
    {"Shape11", TKind::Wire, 376, 599, 50, 5},
    {"Shape47", TKind::Wire, 400, 599, 3, 76},
    {"Shape26", TKind::Dot, 395, 669, 12, 12},
    {"Label1", TKind::Label, 352, 611, 45, 0, "10 nF"},

    {"Shape10", TKind::Wire, 210, 219, 3, 50},
    {"Shape16", TKind::Dot, 205, 214, 12, 12},
    {"Shape9", TKind::Resistor, 200, 269, 23, 75},
    {"laR", TKind::Label, 180, 296, 0, 0, "R", "", lkBlue | lkBold},
    {"Shape8", TKind::Wire, 210, 344, 3, 240},
    {"Shape2", TKind::Wire, 210, 394, 50, 3},
    {"Shape19", TKind::Dot, 205, 389, 12, 12},
    {"Shape12", TKind::Wire, 210, 434, 50, 3},
    {"Shape25", TKind::Dot, 205, 430, 12, 12},

    {"Shape13", TKind::PlateOpen, 186, 584, 50, 9},
    {"Shape20", TKind::Wire, 186, 599, 50, 9},
    {"Shape27", TKind::Wire, 210, 599, 3, 76},
    {"Shape31", TKind::Dot, 205, 669, 12, 12},
    {"laC", TKind::Label, 180, 611, 0, 0, "C", "", lkBlue | lkBold},

    {"Shape40", TKind::Wire, 110, 219, 3, 50},
    {"Shape15", TKind::Dot, 105, 214, 12, 12},
    {"Shape45", TKind::Resistor, 100, 269, 23, 75},
    {"Label14", TKind::Label, 50, 296, 47, 0, "10 kΩ"},
    {"Shape41", TKind::Wire, 110, 344, 3, 240},
    {"Shape3", TKind::Wire, 110, 474, 150, 3},
    {"Shape18", TKind::Dot, 105, 469, 12, 12},

    {"Shape43", TKind::Dot, 105, 579, 12, 12},
    {"Shape44", TKind::Dot, 105, 599, 12, 12},
    {"shSwitch1a", TKind::Wire, 94, 575, 5, 39},
    {"shSwitch1b", TKind::Wire, 79, 592, 15, 5},
    {"Shape42", TKind::Wire, 110, 611, 3, 60},
    {"Shape32", TKind::Dot, 105, 669, 12, 12},
    {"laTriggerSw", TKind::Label, 79, 626, 28, 0, "Set", "", lkYellowOnBlack},
    {"imSwitch1", TKind::ClickArea, 75, 571, 28, 47},

    {"shReset1", TKind::Wire, 508, 219, 3, 50},
    {"Shape23", TKind::Dot, 503, 214, 12, 12},
    {"shResetR", TKind::Resistor, 498, 269, 23, 75},
    {"laResetRVal", TKind::Label, 448, 296, 47, 0, "10 kΩ"},
    {"shReset2", TKind::Wire, 508, 344, 3, 240},
    {"Shape21", TKind::Wire, 460, 474, 50, 3},
    {"shReset4", TKind::Dot, 503, 469, 12, 12},
    {"shReset5", TKind::Dot, 503, 579, 12, 12},
    {"shReset6", TKind::Dot, 503, 599, 12, 12},
    {"shSwitch2a", TKind::Wire, 492, 575, 5, 39},
    {"shSwitch2b", TKind::Wire, 477, 592, 15, 5},
    {"shReset3", TKind::Wire, 508, 602, 3, 73},
    {"shReset7", TKind::Dot, 503, 669, 12, 12},
    {"laResetSw", TKind::Label, 460, 626, 45, 0, "Reset", "", lkYellowOnBlack},
    {"imSwitch2", TKind::ClickArea, 473, 571, 28, 47},

    {"Shape4", TKind::Wire, 460, 394, 120, 3},
    {"shLed1", TKind::Led, 553, 302, 50, 50},
    {"shLed1a", TKind::Wire, 577, 219, 3, 84},
    {"shLed1b", TKind::Wire, 577, 351, 3, 45},
    {"shLed2", TKind::Led, 553, 517, 50, 50},
    {"shLed2a", TKind::Wire, 577, 394, 3, 124},
    {"shLed2b", TKind::Wire, 577, 566, 3, 109},
    {"shLed12c", TKind::Dot, 572, 389, 12, 12},
    {"laLED1", TKind::Label, 530, 351, 38, 23, "LED1"},
    {"laLED2", TKind::Label, 530, 494, 38, 23, "LED2"},
};

const TLedPanelLayout LedPanel = {
    "LED1 goes on, if the timer output is logic low: LED1 = on indicates the stable (default) state, LED1 = out "
    "indicates the unstable state (triggered time period).",
    "LED2 goes on, if the timer output is logic high: LED2 = on indicates the unstable state (triggered time "
    "period), LED2 = out indicates the stable (default) state.",
    208, 418, 530,
    117, 326, 540,
};

// Design lefts of the switches' click areas when released.
constexpr int SetReleased = 75, ResetReleased = 473;

constexpr int ResetWireShort = 50;    // supply rail to the pull-up resistor
constexpr int ResetWireTied = 258;    // supply rail straight down to the pin 4 wire

const char* const InputErrorCaption = "Input error";

const TAccessibleText Accessible[] = {
    {"edMonostable", "How the one-shot works", "What happens when the Set switch is pushed"},
    {"edLeds", "What the LEDs show", "Which output level lights which LED"},
    {"edComponents", "Components", "Supply voltage and resistor values"},
    {"edC", "Capacitance C", "The timing capacitor, in the unit chosen beside it"},
    {"cobUC", "Capacitance unit", "Microfarad or nanofarad"},
    {"edR", "Resistance R", "The timing resistor: a standard value, or computed"},
    {"cobUR", "Resistance unit", "Kilohm or megohm"},
    {"edT", "Time period T", "T = 1.1 x R x C: given, or computed"},
    {"cobUT", "Time period unit", "Milliseconds, seconds or minutes"},
    {"btCalc", "Calculate", "Computes the time period, or the resistance, from the other values"},
    {"btClose", "Close", "Stops the circuit and hides this window"},
    {"edTime", "Elapsed time", "Time since the period began, in minutes, seconds and hundredths"},
    {"imSwitch1", "Set switch", "Push button that triggers a time period (Alt+S)"},
    {"imSwitch2", "Reset switch", "Push button that ends a time period at once (Alt+R)"},
    {"shLed1", "LED₁", "Lit while the timer output is low"},
    {"shLed2", "LED₂", "Lit while the timer output is high"},
};

const TLabelFor Labels[] = {{"Label5", "edC"}, {"Label10", "edR"}, {"Label16", "edT"}};

} // namespace

TfMonoStable::TfMonoStable()
{
    BuildForm("fMonoStable", "Monostable circuits", {940, 696}, {303, 171}, Design, Accessible);

    edMonostable = Control<QPlainTextEdit>(this, "edMonostable");
    edLeds = Control<QPlainTextEdit>(this, "edLeds");
    edComponents = Control<QPlainTextEdit>(this, "edComponents");
    edC = Control<QLineEdit>(this, "edC");
    edR = Control<QLineEdit>(this, "edR");
    edT = Control<QLineEdit>(this, "edT");
    edTime = Control<QLineEdit>(this, "edTime");
    cobUC = Control<QComboBox>(this, "cobUC");
    cobUR = Control<QComboBox>(this, "cobUR");
    cobUT = Control<QComboBox>(this, "cobUT");
    btCalc = Control<QPushButton>(this, "btCalc");
    btClose = Control<QPushButton>(this, "btClose");
    laR = Control<QLabel>(this, "laR");
    laC = Control<QLabel>(this, "laC");
    laTriggerSw = Control<QLabel>(this, "laTriggerSw");
    laResetSw = Control<QLabel>(this, "laResetSw");
    laResetRVal = Control<QLabel>(this, "laResetRVal");
    shLed1 = Control<TShape>(this, "shLed1");
    shLed2 = Control<TShape>(this, "shLed2");
    shReset1 = Control<TShape>(this, "shReset1");
    shReset2 = Control<TShape>(this, "shReset2");
    shReset3 = Control<TShape>(this, "shReset3");
    shReset4 = Control<TShape>(this, "shReset4");
    shReset5 = Control<TShape>(this, "shReset5");
    shReset6 = Control<TShape>(this, "shReset6");
    shReset7 = Control<TShape>(this, "shReset7");
    shResetR = Control<TShape>(this, "shResetR");
    shSwitch1a = Control<TShape>(this, "shSwitch1a");
    shSwitch1b = Control<TShape>(this, "shSwitch1b");
    shSwitch2a = Control<TShape>(this, "shSwitch2a");
    shSwitch2b = Control<TShape>(this, "shSwitch2b");
    imSwitch1 = Control<TImage>(this, "imSwitch1");
    imSwitch2 = Control<TImage>(this, "imSwitch2");


    LinkLabels(this, Labels);
    MakeQuietDisplay(edTime);
    cobUT->setCurrentIndex(1);
    setTabOrder(edC, edR);
    setTabOrder(edR, edT);
    setTabOrder(edT, btCalc);
    setTabOrder(btCalc, btClose);

    tiSwitches = new QTimer(this);
    tiSwitches->setObjectName(QStringLiteral("tiSwitches"));
    tiSwitches->setInterval(25);
    tiSwitches->setTimerType(Qt::PreciseTimer);
    tiCapacitor = new QTimer(this);
    tiCapacitor->setObjectName(QStringLiteral("tiCapacitor"));
    tiCapacitor->setInterval(1);
    tiCapacitor->setTimerType(Qt::PreciseTimer);
    // An extra tick at the planned end itself, so the end is not found up
    // to a millisecond late.
    pPeriodEnd = new TDeadline(this);
    connect(pPeriodEnd, &TDeadline::reached, this, [this] {
        // A tick of tiCapacitor like the others: none while it is disabled.
        if (tiCapacitor->isActive())
            Guarded(this, &TfMonoStable::tiCapacitorTimer)();
    });

    connect(imSwitch1, &TImage::clicked, this, Guarded(this, &TfMonoStable::imSwitch1Click));
    connect(imSwitch2, &TImage::clicked, this, Guarded(this, &TfMonoStable::imSwitch2Click));
    connect(tiSwitches, &QTimer::timeout, this, Guarded(this, &TfMonoStable::tiSwitchesTimer));
    connect(tiCapacitor, &QTimer::timeout, this, Guarded(this, &TfMonoStable::tiCapacitorTimer));
    connect(btCalc, &QPushButton::clicked, this, Guarded(this, &TfMonoStable::btCalcClick));
    connect(btClose, &QPushButton::clicked, this, Guarded(this, &TfMonoStable::btCloseClick));
    connect(edC, &QLineEdit::textChanged, this, Guarded(this, &TfMonoStable::edCChange));
    connect(edR, &QLineEdit::textChanged, this, Guarded(this, &TfMonoStable::edRChange));
    connect(edT, &QLineEdit::textChanged, this, Guarded(this, &TfMonoStable::edTChange));
    // Enter in a given quantity calculates, as the button does.
    for (QLineEdit* field : {edC, edR, edT})
        connect(field, &QLineEdit::returnPressed, btCalc, [this, field] {
            if (!field->isReadOnly())
                btCalc->click();
        });
    connect(cobUR, &QComboBox::activated, this, Guarded(this, &TfMonoStable::cobURChange));
    connect(cobUT, &QComboBox::activated, this, Guarded(this, &TfMonoStable::cobUTChange));

    // Without a mouse: Alt+S pushes Set, and Alt+R pushes Reset while the
    // circuit has that switch.
    imSwitch1->setToolTip(tr("Set switch (Alt+S)"));
    imSwitch2->setToolTip(tr("Reset switch (Alt+R)"));
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), this), &QShortcut::activated, this,
            Guarded(this, &TfMonoStable::imSwitch1Click));
    scResetSwitch = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this);
    scResetSwitch->setEnabled(false);
    connect(scResetSwitch, &QShortcut::activated, this, Guarded(this, &TfMonoStable::imSwitch2Click));
}

void TfMonoStable::FormCreate()
{
    bResetSwitch = false;
    sCalc = QStringLiteral("time period");
    bLed1 = false;
    bLed2 = true;
    bWarnings = true;
}

void TfMonoStable::FormActivate()
{
    bCalcDone = false;
    bRunning = false;
    Wave.RunEnded(NowMs);

    SetDesignHeight(shReset1, bResetSwitch ? ResetWireShort : ResetWireTied);
    for (QWidget* control : {static_cast<QWidget*>(shReset2), static_cast<QWidget*>(shReset3),
                             static_cast<QWidget*>(shReset4), static_cast<QWidget*>(shReset5),
                             static_cast<QWidget*>(shReset6), static_cast<QWidget*>(shReset7),
                             static_cast<QWidget*>(shResetR), static_cast<QWidget*>(laResetRVal),
                             static_cast<QWidget*>(imSwitch2), static_cast<QWidget*>(laResetSw),
                             static_cast<QWidget*>(shSwitch2a), static_cast<QWidget*>(shSwitch2b)})
        control->setVisible(bResetSwitch);
    scResetSwitch->setEnabled(bResetSwitch);

    LayoutLedPanel(this, LedPanel, bLed1, bLed2);

    edC->clear();
    edR->clear();
    edT->clear();

    cobUC->setCurrentIndex(0);
    cobUR->setCurrentIndex(0);
    cobUT->setCurrentIndex(1);
    iUR = 0;
    iUT = 1;

    const bool computeR = sCalc == QLatin1String("resistance");
    SetComputedField(edR, computeR);
    SetComputedField(edT, !computeR);

    SetActivationPins(Timer555, 15.0);
    Update555(Timer555, *shLed1, *shLed2);

    edC->setFocus();
}

void TfMonoStable::btCalcClick()
{
    edTime->clear();

    TMonostableInput input;
    input.calc = sCalc.toStdString();
    input.textC = edC->text().toStdString();
    input.textR = edR->text().toStdString();
    input.textT = edT->text().toStdString();
    input.unitC = cobUC->currentIndex();
    input.unitR = cobUR->currentIndex();
    input.unitT = cobUT->currentIndex();
    input.resistors = pResistors;
    const TMonostableResult result = MonostableCalculate(input);

    if (!result.error.empty()) {
        Control<QLineEdit>(this, result.focus.c_str())->setFocus();
        ShowMessage(this, QString::fromUtf8(InputErrorCaption), QString::fromStdString(result.error),
                    TMessageKind::Error);
        bCalcDone = false;
        return;
    }

    if (result.adapted && bWarnings)
        ShowMessage(this, QStringLiteral("Input adaption"),
                    QStringLiteral("Time period has been adapted for standard resistor value."),
                    TMessageKind::Warning);

    if (result.textT)
        edT->setText(QString::fromStdString(*result.textT));
    if (result.unitT) {
        cobUT->setCurrentIndex(*result.unitT);
        iUT = *result.unitT;
    }
    if (result.textR) {
        edR->setText(QString::fromStdString(*result.textR));
        if (result.unitR) {
            cobUR->setCurrentIndex(*result.unitR);
            iUR = *result.unitR;
        }
    }

    // Last: the writes above raise the change handlers, which withdraw a result.
    iPeriodMs = result.periodMs;
    bCalcDone = true;
}

void TfMonoStable::edCChange()
{
    bCalcDone = false;
}

void TfMonoStable::edRChange()
{
    if (sCalc != QLatin1String("resistance"))
        bCalcDone = false;
}

void TfMonoStable::edTChange()
{
    if (sCalc == QLatin1String("resistance"))
        bCalcDone = false;
}

// The unit of a computed quantity is the one the last calculation chose.
void TfMonoStable::cobURChange(int index)
{
    UnitPicked(cobUR, iUR, index, sCalc == QLatin1String("resistance"));
}

void TfMonoStable::cobUTChange(int index)
{
    UnitPicked(cobUT, iUT, index, sCalc != QLatin1String("resistance"));
}

void TfMonoStable::imSwitch1Click()
{
    if (!bCalcDone) {
        ShowMessage(this, QString::fromUtf8(InputErrorCaption),
                    QStringLiteral("Circuit calculation has not yet been done!"), TMessageKind::Error);
        return;
    }
    MovePushSwitch(imSwitch1, shSwitch1a, shSwitch1b, SetReleased + SwitchPushed);
    Timer555.pin(2) = 0.0;
    Update555(Timer555, *shLed1, *shLed2);
    sSwitch = QStringLiteral("Ta1");
    EnableTimer(tiSwitches);
}

void TfMonoStable::imSwitch2Click()
{
    MovePushSwitch(imSwitch2, shSwitch2a, shSwitch2b, ResetReleased + SwitchPushed);
    Timer555.pin(4) = 0.0;
    Update555(Timer555, *shLed1, *shLed2);
    if (bRunning)
        AnnounceDisplay(edTime, true);
    bRunning = false;
    Wave.RunEnded(NowMs);
    tiCapacitor->stop();
    sSwitch = QStringLiteral("Ta2");
    EnableTimer(tiSwitches);
}

void TfMonoStable::tiSwitchesTimer()
{
    const bool setSwitch = sSwitch == QLatin1String("Ta1");
    if (setSwitch) {
        MovePushSwitch(imSwitch1, shSwitch1a, shSwitch1b, SetReleased);
        Timer555.pin(2) = 15.0;
    } else {
        MovePushSwitch(imSwitch2, shSwitch2a, shSwitch2b, ResetReleased);
        Timer555.pin(4) = 15.0;
    }
    Update555(Timer555, *shLed1, *shLed2);
    tiSwitches->stop();

    // The period starts when the trigger is let go; a trigger during a
    // period changes nothing.
    if (setSwitch && !bRunning) {
        bRunning = true;
        dPeriodStart = NowMs();
        dPeriodEnd = dPeriodStart + iPeriodMs;
        pPeriodEnd->ArmAt(dPeriodEnd);
        Wave.PhaseBegun(TWavePhase::Period, dPeriodStart, dPeriodEnd);
        edTime->clear();
        EnableTimer(tiCapacitor);
    }
}

void TfMonoStable::tiCapacitorTimer()
{
    if (!bRunning)
        return;
    ShowText(edTime, QString::fromStdString(ElapsedText(std::llround(NowMs() - dPeriodStart))));
    // A fresh reading: the end is found by the clock, not by counting ticks.
    if (const double now = NowMs(); now >= dPeriodEnd) {
        Timer555.pin(6) = 15.0;
        Update555(Timer555, *shLed1, *shLed2);
        Timer555.pin(6) = 0.0;
        Update555(Timer555, *shLed1, *shLed2);
        bRunning = false;
        Wave.RunEnded(now);
    }
    AnnounceDisplay(edTime, !bRunning);
}

void TfMonoStable::btCloseClick()
{
    // Close never leaves a switch drawn pushed: it is let go as the timer
    // would have, pin and all, but no period starts.
    tiSwitches->stop();
    if (imSwitch1->x() != Px(SetReleased)) {
        MovePushSwitch(imSwitch1, shSwitch1a, shSwitch1b, SetReleased);
        Timer555.pin(2) = 15.0;
    }
    if (imSwitch2->x() != Px(ResetReleased)) {
        MovePushSwitch(imSwitch2, shSwitch2a, shSwitch2b, ResetReleased);
        Timer555.pin(4) = 15.0;
    }
    Update555(Timer555, *shLed1, *shLed2);
    tiCapacitor->stop();
    Wave.RunEnded(NowMs);
    close();
}
