/*
 * Runs the monostable 555 window: a calculation gives the period, the Set switch starts it and the
 * phase clock times it. btCalcClick feeds the fields to MonostableCalculate and, when the panel
 * applies the result, keeps the period and publishes the run values. Each pushed switch sets its
 * pin through SetPin; when the switches' timer lets Set go with no period running, the phase clock
 * begins a period whose ticks drive tiCapacitorTimer until Over holds, when a threshold pulse
 * drops the output. bRunning links these steps, and Reset, Close and an activation end a period
 * early.
 */
#include "circuits/monostable.h"

#include "circuits/calcpanel.h"
#include "circuits/ledpanel.h"
#include "calc/monostablecalc.h"
#include "circuits/phaseclock.h"
#include "circuits/speakerhookup.h"
#include "circuits/pushswitch.h"
#include "ui/accessible.h"
#include "ui/design.h"
#include "ui/image.h"
#include "ui/messages.h"
#include "ui/shape.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <cmath>
#include <cstdint>

TfMonoStable* fMonoStable = nullptr;

namespace {

const char* const DescriptionText = QT_TRANSLATE_NOOP("TfMonoStable",
    "When the SET switch is pushed, the active low Trigger input (pin 2) sets the 555 internal RS latch, the logic "
    "low at the  latch output is  inverted and the timer's  output (pin 3) becomes  logic high. The  capacitor C "
    "starts to charge through resistor R. Once the time period has started further trigger pulses are ignored.\n"
    "The active high Threshold input (pin 6) monitors the  voltage across C and when this reaches ⅔Vs, the time "
    "period is over and the output becomes low. At the same time the Discharge output (pin 7) is connected to 0V, "
    "discharging the capacitor ready for the next trigger.");

using F = TCalcField;

#include "circuits/monostable.tables"

// The field order follows TLedPanelLayout: the four sentences, then height, top and label left for
// both LEDs, then the same three for one LED.
const TLedPanelLayout LedPanel = {
    QT_TRANSLATE_NOOP("TfMonoStable",
     "LED₁ goes on, if the timer output is logic low: LED₁ = on indicates the stable (default) state, "
     "LED₁ = out indicates the unstable state (triggered time period)."),
    QT_TRANSLATE_NOOP("TfMonoStable",
     "LED₂ goes on, if the timer output is logic high: LED₂ = on indicates the unstable state (triggered "
     "time period), LED₂ = out indicates the stable (default) state."),
    QT_TRANSLATE_NOOP("TfMonoStable",
     "The LED goes on, if the timer output is logic low: LED = on indicates the stable (default) state, "
     "LED = out indicates the unstable state (triggered time period)."),
    QT_TRANSLATE_NOOP("TfMonoStable",
     "The LED goes on, if the timer output is logic high: LED = on indicates the unstable state "
     "(triggered time period), LED = out indicates the stable (default) state."),
    208, 418, 530,
    117, 326, 540,
};

// Design lefts of the switches' click areas when released.
constexpr int SetReleased = 75, ResetReleased = 473;

constexpr int ResetWireShort = 50;    // supply rail to the pull-up resistor
constexpr int ResetWireTied = 258;    // supply rail straight down to the pin 4 wire

// What the pull-up of the Reset pin is drawn with; hidden without the switch.
const char* const ResetControls[] = {"shReset2", "shReset3", "shReset4", "shReset5", "shReset6", "shReset7",
                                     "shResetR", "laResetRVal", "imSwitch2", "laResetSw", "shSwitch2a", "shSwitch2b"};

} // namespace

TfMonoStable::TfMonoStable() : TCircuitForm("fMonoStable", QT_TRANSLATE_NOOP("TForm", "Monostable circuits"), {940, 696}, {303, 171}) {}

void TfMonoStable::BuildContents()
{
    // BuildCircuit runs first so that the controls exist when they are bound and linked below.
    BuildCircuit(Design, Accessible);
    BIND_CONTROL(edTime);
    BIND_CONTROL(btCalc);
    BIND_CONTROL(btClose);
    BIND_CONTROL(shReset1);
    BIND_CONTROL(imSwitch1);
    BIND_CONTROL(imSwitch2);

    LinkLabels(this, Labels);
    MakeQuietDisplay(edTime);
    pCalc = new TCalcPanel(this, sCalc, Quantities);
    pCalc->ChainTabOrder({btCalc, btClose});
    pCalc->EnterCalculates(btCalc);
    pPeriod = new TPhaseClock(this);
    // A switch reaches its pin only through SetPin, so the output and LEDs follow it; switch 1
    // works pin 2 and switch 2 pin 4, each between 0 V and 15 V.
    pSwitches = new TPushSwitches(this, SetReleased, ResetReleased, [this](int pin, double volts) { SetPin(pin, volts); });
    pSwitches->SetContact(1, {2, 0.0, 15.0});
    pSwitches->SetContact(2, {4, 0.0, 15.0});

    connect(imSwitch1, &TImage::clicked, this, Guarded(this, &TfMonoStable::imSwitch1Click));
    connect(imSwitch2, &TImage::clicked, this, Guarded(this, &TfMonoStable::imSwitch2Click));
    connect(pSwitches->Timer(), &QTimer::timeout, this, Guarded(this, &TfMonoStable::tiSwitchesTimer));
    connect(pPeriod, &TPhaseClock::tick, this, Guarded(this, &TfMonoStable::tiCapacitorTimer));
    connect(btCalc, &QPushButton::clicked, this, Guarded(this, &TfMonoStable::btCalcClick));
    connect(btClose, &QPushButton::clicked, this, Guarded(this, &TfMonoStable::btCloseClick));

    // Without a mouse: Alt+S pushes Set, and Alt+R pushes Reset while the
    // circuit has that switch. Without it Alt+R says so: it never reaches a
    // field as a typed letter.
    imSwitch1->setToolTip(tr("Set switch (Alt+S)"));
    imSwitch2->setToolTip(tr("Reset switch (Alt+R)"));
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), this), &QShortcut::activated, this,
            Guarded(this, &TfMonoStable::imSwitch1Click));
    // Alt+R goes to ResetKeyPress rather than imSwitch2Click, so it pushes Reset only while the
    // circuit has that switch.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), this), &QShortcut::activated, this,
            Guarded(this, &TfMonoStable::ResetKeyPress));
    setAccessibleDescription(tr("Alt+S pushes the Set switch; Alt+R the Reset switch, where the circuit has one "
                                "(Settings, Monostable circuits); Enter in a field calculates, and a unit may be typed "
                                "after the number (10n, 4k7, 1M); F7 shows the Tolerances of real parts; F8 shows the Waveforms; F9 switches the loudspeaker "
                                "on or off; Ctrl+1 runs the circuit in "
                                "real time, Ctrl+2 to Ctrl+4 slower, Ctrl+5 faster; Alt+L says the last notice again; "
                                "Escape closes the window."));

    AddWaveformsAction();
    AddToleranceAction();
    AddSpeakerAction();
    AttachSpeaker(this);
    AddTimeScaleActions();
    tValues.circuit = tr("Monostable circuit");
    tValues.monostable = true;
}

void TfMonoStable::FormCreate()
{
    // The defaults: no Reset switch, the period calculated from R and C, only LED2 shown, warnings
    // on.
    bResetSwitch = false;
    sCalc = QStringLiteral("time period");
    bLed1 = false;
    bLed2 = true;
    bWarnings = true;
}

void TfMonoStable::FormActivate()
{
    // A period running at activation ends as at its end, so the output is not left high while the
    // options redraw the circuit.
    if (bRunning)
        EndPeriodEarly();

    // Without the switch the pin 4 wire is tied straight to the supply rail and the pull-up parts
    // are hidden.
    SetDesignHeight(shReset1, bResetSwitch ? ResetWireShort : ResetWireTied);
    for (const char* name : ResetControls)
        Control<QWidget>(this, name)->setVisible(bResetSwitch);

    // 15 V is the idle level of the active-low trigger, so activation starts no period.
    ActivateCircuit(LedPanel, 15.0);
    pCalc->Activate();
}

void TfMonoStable::btCalcClick()
{
    edTime->clear();
    const TMonostableResult result = MonostableCalculate(pCalc->Input(QString(), pResistors));
    // The period is taken before the writes, which cannot fail.
    if (!result.Failed()) {
        // Real time runs the rounded whole milliseconds, other scales the exact value: R = 4.7 kΩ
        // and C = 1 µF give t = 0.00517 s, so dPeriodMs is 5.17 and iPeriodMs 5.
        iPeriodMs = result.periodMs;
        dPeriodMs = result.t * 1000;
    }
    // The run values and the record change only when the panel applies the result.
    if (pCalc->Apply(result, bWarnings, tr("Time period has been adapted for standard resistor value."))) {
        tValues.values = QStringList{FieldValue("C", "edC", "cobUC"), FieldValue("R", "edR", "cobUR"),
                                     FieldValue("T", "edT", "cobUT")};
        tValues.calculated = true;
        tValues.periodMs = dPeriodMs;
        tValues.r1 = result.r;
        tValues.c = result.c;
        pPeriod->NewValues();
        emit runValuesChanged();
    }
}

void TfMonoStable::imSwitch1Click()
{
    // Set is refused until the panel reports a calculation done, so no period starts without a
    // calculated length.
    if (!pCalc->Done()) {
        ShowMessage(this, tr("Input error"), tr("Circuit calculation has not yet been done!"), TMessageKind::Error);
        return;
    }
    pSwitches->Push(1);
    // The switch goes down first, then the record marks the trigger pushed at the current circuit
    // time.
    pPeriod->TriggerPushed();
}

void TfMonoStable::imSwitch2Click()
{
    pSwitches->Push(2);
    Announce(this, tr("Reset pushed: output low"));
    // The display is announced as final only when a period is cut short; the record then ends the
    // run and the ticks stop.
    if (bRunning)
        AnnounceDisplay(edTime, true);
    bRunning = false;
    pPeriod->EndRun();
    pPeriod->Stop();
}

void TfMonoStable::ResetKeyPress()
{
    if (bResetSwitch) {
        imSwitch2Click();
        return;
    }
    Announce(this, tr("This circuit has no Reset switch. Settings, Monostable circuits, Trigger and Reset switches "
                      "gives it one."));
}

void TfMonoStable::tiSwitchesTimer()
{
    // The period starts when the trigger is let go; a trigger during a
    // period changes nothing.
    const int released = pSwitches->Release();
    // Release reports which switch was let go; only Set (1) leads anywhere here.
    if (released == 1 && !bRunning) {
        bRunning = true;
        edTime->clear();
        // Real time runs whole milliseconds, any other scale the calculated period.
        pPeriod->Begin(tTimeScale == TTimeScale::RealTime ? iPeriodMs : dPeriodMs, TWavePhase::Period);
        // The release is recorded at the period's own start, not at a second reading of the clock,
        // so the trigger pulse ends exactly where the period begins.
        pPeriod->TriggerReleasedAt(pPeriod->PhaseStart());
        Announce(this, tr("Time period started: output high"));
    } else if (released == 1) {
        // During a period the release is recorded at the current time, and only while the record
        // still holds the trigger down.
        pPeriod->TriggerReleased();
        Announce(this, tr("Set pushed during the time period: nothing changes"));
    }
}

void TfMonoStable::tiCapacitorTimer()
{
    if (!bRunning)
        return;
    const std::int64_t elapsedMs = std::llround(pPeriod->Elapsed());
    // The output falls before the field takes its text, as in the oscillator.
    if (pPeriod->Over()) {
        // Raising the threshold to 15 V ends the period and drops the output; returning it to 0 V
        // leaves pin 6 idle for the next period.
        SetPin(6, 15.0);
        SetPin(6, 0.0);
        bRunning = false;
        // The run ends at the very reading Over just took, so the record's end matches the check
        // that ended it.
        pPeriod->EndRunAtEnd();
    }
    ShowElapsed(edTime, elapsedMs);
    // True on the tick that ends the period, as Reset passes it for a period cut short.
    AnnounceDisplay(edTime, !bRunning);
    if (!bRunning)
        Announce(this, tr("Time period over: output low"));
}

// Close never leaves a switch drawn pushed: it is let go as the timer would
// have, pin and all, but no period starts.
void TfMonoStable::btCloseClick()
{
    pSwitches->ReleaseAll();
    pPeriod->TriggerReleased();
    pPeriod->Stop();
    // Let go before its period began, Set leaves the output high too.
    if (bRunning || Timer555.pin(3) > 0.0)
        EndPeriodEarly();
    close();
}

// A real one-shot's output cannot stay high with no period running: the
// period ends as at its end, the threshold pulsed and the output low.
void TfMonoStable::EndPeriodEarly()
{
    bRunning = false;
    // The record ends before the pins move; then the threshold pulse drops the output as at a
    // period's end.
    pPeriod->EndRun();
    SetPin(6, 15.0);
    SetPin(6, 0.0);
}

void TfMonoStable::TimeScaleSet()
{
    // The phase clock takes the new scale and re-arms a running period's end at its new wall-clock
    // time.
    pPeriod->SetTimeScale(tTimeScale);
}

const TWaveTrace* TfMonoStable::Record() const
{
    // Points into the phase clock, which is the window's QObject child and lives as long as the
    // window.
    return &pPeriod->Trace();
}

TRunValues TfMonoStable::RunValues() const
{
    return tValues;
}

TMonoStableView TfMonoStable::View() const
{
    // iUR and iUT are the units the panel remembers for the R and T fields; the period's start and
    // end come from the phase clock.
    return {{Timer555, pPeriod->Trace()}, pCalc->Done(), iPeriodMs, pCalc->RememberedUnit(F::R), pCalc->RememberedUnit(F::T), bRunning,
            pPeriod->PhaseStart(), pPeriod->PhaseEnd(), pSwitches->Pushed()};
}
