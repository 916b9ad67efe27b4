#include "circuits/astable.h"

#include "calc/astablecalc.h"
#include "circuits/calcpanel.h"
#include "circuits/ledpanel.h"
#include "circuits/phaseclock.h"
#include "circuits/speakerhookup.h"
#include "core/timescale.h"
#include "ui/accessible.h"
#include "ui/design.h"
#include "ui/image.h"
#include "ui/messages.h"
#include "ui/shape.h"

#include <algorithm>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdint>

TfAstable* fAstable = nullptr;

namespace {

constexpr unsigned GivenField = lkRight;
constexpr unsigned ComputedField = lkRight | lkCream | lkReadOnly | lkNoTab;
constexpr unsigned ElapsedField = lkCentre | lkConsolas | lkReadOnly | lkNoTab;

using F = TCalcField;

#include "circuits/astable.tables"

const TLedPanelLayout LedPanel = {
    QT_TRANSLATE_NOOP("TfAstable",
     "LED₁ goes on, if the timer output is logic low: LED₁ = on indicates the space time period, LED₁ = "
     "out the mark time period."),
    QT_TRANSLATE_NOOP("TfAstable",
     "LED₂ goes on, if the timer output is logic high: LED₂ = on indicates the mark time period, LED₂ = "
     "out the space time period."),
    QT_TRANSLATE_NOOP("TfAstable",
     "The LED goes on, if the timer output is logic low: LED = on indicates the space time period, LED = "
     "out the mark time period."),
    QT_TRANSLATE_NOOP("TfAstable",
     "The LED goes on, if the timer output is logic high: LED = on indicates the mark time period, LED = "
     "out the space time period."),
    102, 305, 0,
    48, 250, 0,
};

// In the diode circuit the discharge and trigger wires reach out to the
// diode branch; in the standard one they start at the resistor column.
struct TDiodeVariant {
    bool diode;
    int wireLeft, wireWidth;
};
constexpr TDiodeVariant StandardVariant = {false, 110, 150};
constexpr TDiodeVariant DiodeVariant = {true, 34, 226};

std::int64_t Elapsed(double ms)
{
    return static_cast<std::int64_t>(ms);
}

} // namespace

TfAstable::TfAstable() : TCircuitForm("fAstable", QT_TRANSLATE_NOOP("TForm", "Astable circuits"), {1251, 679}, {303, 154}) {}

void TfAstable::BuildContents()
{
    BuildCircuit(Design, Accessible);
    BIND_CONTROL(edAstable);
    BIND_CONTROL(laR1);
    BIND_CONTROL(laR2);
    BIND_CONTROL(laRes1);
    BIND_CONTROL(laRes2);
    BIND_CONTROL(laLED1);
    BIND_CONTROL(laLED2);
    BIND_CONTROL(shDiode1);
    BIND_CONTROL(shDiode2);
    BIND_CONTROL(shDiode3);
    BIND_CONTROL(shDiode4);
    BIND_CONTROL(imDiode);
    BIND_CONTROL(edTimeMark);
    BIND_CONTROL(edTimeSpace);
    BIND_CONTROL(btCalc);
    BIND_CONTROL(btStart);
    BIND_CONTROL(btClose);

    LinkLabels(this, Labels);
    MakeQuietDisplay(edTimeMark);
    MakeQuietDisplay(edTimeSpace);
    pCalc = new TCalcPanel(this, sCalc, Quantities);
    pCalc->ChainTabOrder({btCalc, btClose, btStart});
    pCalc->EnterCalculates(btCalc);
    pPhase = new TPhaseClock(this);

    connect(btCalc, &QPushButton::clicked, this, Guarded(this, &TfAstable::btCalcClick));
    connect(btStart, &QPushButton::clicked, this, Guarded(this, &TfAstable::btStartClick));
    connect(btClose, &QPushButton::clicked, this, Guarded(this, &TfAstable::btCloseClick));
    connect(pPhase, &TPhaseClock::tick, this, Guarded(this, &TfAstable::tiCapacitorTimer));

    AddWaveformsAction();
    AddToleranceAction();
    AddSpeakerAction();
    AttachSpeaker(this);
    AddTimeScaleActions();
    setAccessibleDescription(tr("Enter in a field calculates, and a unit may be typed after the number (10n, 4k7, "
                                "1M); F7 shows the Tolerances of real parts; F8 shows the Waveforms; F9 switches the loudspeaker on or off; Ctrl+1 runs the "
                                "circuit in real time, Ctrl+2 to Ctrl+4 slower, Ctrl+5 faster; Alt+L says the last "
                                "notice again; Escape closes the window."));
    tValues.circuit = tr("Astable circuit");
}

void TfAstable::FormCreate()
{
    sCalc = QStringLiteral("time period");
    sCircuit = QStringLiteral("standard");
    bLed1 = false;
    bLed2 = true;
    bWarnings = true;
    // The creation handler names the LEDs with subscripts; the next
    // activation names them by the LED option.
    if (Built()) {
        SetCaption(laLED1, QStringLiteral("LED₁"));
        SetCaption(laLED2, QStringLiteral("LED₂"));
    }
}

void TfAstable::FormActivate()
{
    // The timer stays enabled: with no phase its ticks do nothing.
    StopOscillator(false);

    const TDiodeVariant& variant = sCircuit == QLatin1String("standard") ? StandardVariant : DiodeVariant;
    imDiode->setVisible(variant.diode);
    shDiode1->setVisible(variant.diode);
    shDiode2->setVisible(variant.diode);
    for (TShape* wire : {shDiode3, shDiode4}) {
        SetDesignLeft(wire, variant.wireLeft);
        SetDesignWidth(wire, variant.wireWidth);
    }

    // The trigger starts low, so the output comes up high.
    ActivateCircuit(LedPanel, 0.0);
    pCalc->Activate();
}

void TfAstable::btCalcClick()
{
    // A running oscillator goes on and takes the new durations at its next phase.
    edTimeMark->clear();
    edTimeSpace->clear();
    const TAstableResult result = AstableCalculate(pCalc->Input(sCircuit, pResistors));
    // Timer ticks go on while the adaption notice is open; they still run on the old durations.
    if (pCalc->Apply(result, bWarnings, tr("Time periods have been adapted for standard resistor value."))) {
        iMarkMs = result.markMs;
        iSpaceMs = result.spaceMs;
        dMarkMs = result.tm * 1000;
        dSpaceMs = result.ts * 1000;
        pPhase->NewValues();
        tValues.circuit = sCircuit == QLatin1String("standard") ? tr("Astable circuit, standard")
                                                                : tr("Astable circuit with diode");
        tValues.values = QStringList{FieldValue("C", "edC", "cobUC"),     FieldValue("R₁", "edR1", "cobUR1"),
                                     FieldValue("R₂", "edR2", "cobUR2"),  FieldValue("Tm", "edTm", "cobUTm"),
                                     FieldValue("Ts", "edTs", "cobUTs"),  FieldValue("T", "edT", "laUT"),
                                     FieldValue("f", "edF", "Label15"),   FieldValue(tr("Duty cycle"), "edDutyCycle", "Label21")};
        tValues.calculated = true;
        tValues.markMs = dMarkMs;
        tValues.spaceMs = dSpaceMs;
        tValues.periodMs = dMarkMs + dSpaceMs;
        tValues.r1 = result.r1;
        tValues.r2 = result.r2;
        tValues.c = result.c;
        tValues.diode = sCircuit != QLatin1String("standard");
        emit runValuesChanged();
    }
}

void TfAstable::btStartClick()
{
    edTimeMark->clear();
    edTimeSpace->clear();
    // A running oscillator is always in one of its two phases.
    if (!sPhase.isEmpty()) {
        StopOscillator(true);
        Announce(this, tr("Oscillator stopped. Start"));
    } else if (pCalc->Done()) {
        btStart->setText(tr("Stop"));
        BeginPhase(true);
        SetRunning(true);
        Announce(this, tr("Oscillator running. Stop"));
    } else {
        ShowMessage(this, tr("Input error"), tr("Circuit calculation has not yet been done!"), TMessageKind::Error);
    }
}

// Every charge phase begins with the capacitor at 0 V; each phase is timed
// from the tick that ended the previous one.
void TfAstable::BeginPhase(bool charge)
{
    const double level = charge ? 0.0 : 15.0;
    Timer555.pin(charge ? 2 : 6) = level;
    SetPin(charge ? 6 : 2, level);
    pPhase->Begin(PhaseMs(charge), charge ? TWavePhase::Mark : TWavePhase::Space);
    (charge ? dChargeStart : dDischargeStart) = pPhase->PhaseStart();
    (charge ? dChargeEnd : dDischargeEnd) = pPhase->PhaseEnd();
    sPhase = charge ? QStringLiteral("charge") : QStringLiteral("discharge");
}

// In real time the phases run in whole milliseconds; any other scale runs
// the calculated times themselves, so slow motion shows what real time
// rounds away.
double TfAstable::PhaseMs(bool charge) const
{
    if (tTimeScale == TTimeScale::RealTime)
        return charge ? iMarkMs : iSpaceMs;
    return charge ? dMarkMs : dSpaceMs;
}

void TfAstable::TimeScaleSet()
{
    pPhase->SetTimeScale(tTimeScale);
}

void TfAstable::tiCapacitorTimer()
{
    const bool charge = sPhase == QLatin1String("charge");
    if (!charge && sPhase != QLatin1String("discharge"))
        return;
    QLineEdit* display = charge ? edTimeMark : edTimeSpace;
    const std::int64_t elapsedMs = Elapsed(pPhase->Elapsed());
    const bool ended = pPhase->Over();
    // The output switches before the field takes its text, which costs more
    // than the switch: nothing is painted before the tick returns.
    if (ended)
        BeginPhase(!charge);
    ShowElapsed(display, elapsedMs);
    AnnounceDisplay(display, ended);
    if (ended)
        TellSlowSwitch(!charge);
}

// Where each phase lasts a second or more on the wall clock, a listener can
// follow the output by ear: each switch is said, unless the loudspeaker
// already clicks it.
void TfAstable::TellSlowSwitch(bool high)
{
    const double shorterWallMs = std::min(PhaseMs(true), PhaseMs(false)) * WallPerCircuit(tTimeScale);
    if (shorterWallMs < 1000.0 || (acSpeaker && acSpeaker->isChecked()))
        return;
    Announce(this, high ? tr("Output high") : tr("Output low"));
}

void TfAstable::btCloseClick()
{
    StopOscillator(true);
    close();
}

void TfAstable::StopOscillator(bool stopTicks)
{
    if (stopTicks)
        pPhase->Stop();
    sPhase.clear();
    pPhase->EndRun();
    btStart->setText(tr("Start"));
    SetRunning(false);
}

TAstableView TfAstable::View() const
{
    return {{Timer555, pPhase->Trace()},
            pCalc->Done(),
            iMarkMs,
            iSpaceMs,
            pCalc->RememberedUnit(F::R1),
            pCalc->RememberedUnit(F::R2),
            pCalc->RememberedUnit(F::Tm),
            pCalc->RememberedUnit(F::Ts),
            sPhase,
            dChargeStart,
            dChargeEnd,
            dDischargeStart,
            dDischargeEnd};
}

const TWaveTrace* TfAstable::Record() const
{
    return &pPhase->Trace();
}

TRunValues TfAstable::RunValues() const
{
    return tValues;
}
