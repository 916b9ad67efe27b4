#include "circuits/astable.h"

#include "circuits/astablecalc.h"
#include "circuits/ledpanel.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/formatting.h"
#include "ui/accessible.h"
#include "ui/deadline.h"
#include "ui/design.h"
#include "ui/image.h"
#include "ui/messages.h"
#include "ui/shape.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdint>

TfAstable* fAstable = nullptr;

namespace {

constexpr unsigned GivenField = lkRight;
constexpr unsigned ComputedField = lkRight | lkCream | lkReadOnly | lkNoTab;
constexpr unsigned ElapsedField = lkCentre | lkConsolas | lkReadOnly | lkNoTab;

const TDesignRow Design[] = {
    {"StaticText2", TKind::StaticText, 9, 10, 478, 29, "Using IC-555 to implement astable circuits.", "", lkTitle},
    {"edAstable", TKind::Memo, 9, 56, 1235, 104,
     "When the output (pin 3) is high (+Vs), the capacitor C is charged by the current flowing through R1 and R2. "
     "The threshold and trigger inputs monitor the capacitor voltage and when it reaches ⅔Vs (threshold voltage), "
     "the output becomes low and the discharge output (pin 7) is connected to 0V.\n"
     "\n"
     "The  capacitor now discharges with the current flowing through  R2 into the discharge pin.  When the voltage "
     "falls to ⅓Vs (trigger voltage), the  output becomes high again and the discharge pin is disconnected, "
     "allowing the capacitor to start charging again. ",
     "", lkMoneyGreen},
    {"edLeds", TKind::Memo, 639, 184, 605, 102, "", "", lkCream},
    {"edComponents", TKind::Memo, 639, 304, 605, 48,
     "The supply voltage VS should best be between +4.5V and +15V.\nR1 and R2 should be between 1kΩ to 1MΩ.", "",
     lkCream},

    {"Shape23", TKind::Panel, 8, 184, 606, 488},
    {"Shape1", TKind::Chip, 259, 318, 200, 200},
    {"StaticText1", TKind::StaticText, 319, 408, 81, 21, "555 timer", "", lkCentre},
    {"Label4", TKind::Label, 315, 488, 9, 23, "1", "Ground"},
    {"Label2", TKind::Label, 271, 478, 9, 23, "2", "Trigger"},
    {"Label6", TKind::Label, 439, 408, 9, 23, "3", "Output"},
    {"Label9", TKind::Label, 396, 326, 9, 23, "4", "Reset"},
    {"Label11", TKind::Label, 396, 488, 9, 23, "5", "Control"},
    {"Label13", TKind::Label, 271, 408, 9, 23, "6", "Threshold"},
    {"Label12", TKind::Label, 271, 338, 9, 23, "7", "Discharge"},
    {"Label3", TKind::Label, 315, 326, 9, 23, "8", "Supply voltage"},
    {"Shape14", TKind::Wire, 59, 203, 520, 3},
    {"Label7", TKind::Label, 19, 192, 0, 0, "+VS"},
    {"Shape30", TKind::Wire, 59, 657, 520, 3},
    {"Label8", TKind::Label, 31, 646, 0, 0, "0V"},
    {"Shape5", TKind::Wire, 319, 203, 3, 115},
    {"Shape17", TKind::Dot, 314, 198, 12, 12},
    {"Shape21", TKind::Wire, 399, 203, 3, 115},
    {"Shape22", TKind::Dot, 394, 198, 12, 12},
    {"Shape7", TKind::Wire, 319, 518, 3, 137},
    {"Shape33", TKind::Dot, 314, 653, 12, 12},
    {"Shape46", TKind::Wire, 399, 518, 3, 57},
    {"Shape6", TKind::Wire, 375, 572, 50, 5},
    {"Shape11", TKind::Wire, 375, 583, 50, 5},
    {"Shape47", TKind::Wire, 399, 583, 3, 76},
    {"Label22", TKind::Dot, 394, 653, 12, 12},
    {"Label1", TKind::Label, 351, 595, 45, 0, "10 nF"},
    {"Shape4", TKind::Wire, 459, 418, 120, 3},
    {"Shape40", TKind::Wire, 109, 203, 3, 50},
    {"Shape15", TKind::Dot, 104, 198, 12, 12},
    {"Shape45", TKind::Resistor, 99, 253, 23, 75},
    {"Shape41", TKind::Wire, 109, 328, 3, 44},
    {"laR1", TKind::Label, 74, 279, 19, 23, "R1", "", lkBold | lkBlue},
    {"Shape18", TKind::Dot, 104, 342, 12, 12},
    {"shDiode3", TKind::Wire, 110, 348, 150, 3},
    {"Shape9", TKind::Resistor, 99, 372, 23, 75},
    {"Shape10", TKind::Wire, 109, 446, 3, 50},
    {"Shape16", TKind::Dot, 104, 483, 12, 12},
    {"laR2", TKind::Label, 74, 398, 19, 23, "R2", "", lkBold | lkBlue},
    {"shDiode4", TKind::Wire, 110, 488, 150, 3},
    {"Shape12", TKind::Wire, 209, 418, 50, 3},
    {"Label24", TKind::Wire, 209, 418, 3, 72},
    {"Shape34", TKind::Dot, 204, 483, 12, 12},
    {"Label23", TKind::Wire, 109, 488, 3, 82},
    {"Shape13", TKind::PlateOpen, 85, 568, 50, 9},
    {"Shape20", TKind::Wire, 85, 583, 50, 9},
    {"Shape42", TKind::Wire, 109, 584, 3, 69},
    {"Shape32", TKind::Dot, 104, 653, 12, 12},
    {"laC", TKind::Label, 79, 595, 0, 0, "C", "", lkBold | lkBlue},
    {"shDiode1", TKind::Wire, 33, 348, 3, 46},
    {"imDiode", TKind::DiodePicture, 9, 389, 50, 40},
    {"shDiode2", TKind::Wire, 33, 424, 3, 66},
    {"shLed1", TKind::Led, 552, 286, 50, 50},
    {"shLed1a", TKind::Wire, 576, 203, 3, 84},
    {"shLed1b", TKind::Wire, 576, 335, 3, 85},
    {"shLed2", TKind::Led, 552, 501, 50, 50},
    {"shLed2a", TKind::Wire, 576, 418, 3, 84},
    {"shLed2b", TKind::Wire, 576, 550, 3, 109},
    {"shLed12c", TKind::Dot, 571, 414, 12, 12},
    {"laLED1", TKind::Label, 529, 336, 38, 23, "LED1"},
    {"laLED2", TKind::Label, 529, 478, 38, 23, "LED2"},

    {"Label5", TKind::Label, 639, 389, 121, 0, "Capacitance (C)"},
    {"edC", TKind::Edit, 764, 385, 98, 31, "", "", GivenField},
    {"cobUC", TKind::Combo, 869, 385, 58, 31, "µF\nnF"},
    {"laRes1", TKind::Label, 639, 429, 0, 0, "R1"},
    {"edR1", TKind::Edit, 764, 425, 98, 31, "", "", GivenField},
    {"cobUR1", TKind::Combo, 869, 425, 58, 31, "kΩ\nMΩ"},
    {"laRes2", TKind::Label, 957, 429, 0, 0, "R2"},
    {"edR2", TKind::Edit, 1081, 425, 98, 31, "", "", GivenField},
    {"cobUR2", TKind::Combo, 1186, 425, 58, 31, "kΩ\nMΩ"},
    {"Label18", TKind::Label, 639, 469, 121, 0, "Mark time (Tm)"},
    {"edTm", TKind::Edit, 764, 465, 98, 31, "", "", GivenField},
    {"cobUTm", TKind::Combo, 869, 465, 58, 31, "ms\ns\nmin"},
    {"Label19", TKind::Label, 957, 469, 120, 0, "Space time (Ts)"},
    {"edTs", TKind::Edit, 1081, 465, 98, 31, "", "", GivenField},
    {"cobUTs", TKind::Combo, 1186, 465, 58, 31, "ms\ns\nmin"},
    {"Label16", TKind::Label, 639, 509, 121, 0, "Time period (T)"},
    {"edT", TKind::Edit, 764, 505, 98, 31, "", "", ComputedField},
    {"laUT", TKind::Label, 869, 509, 20, 23, "s"},
    {"Label17", TKind::Label, 957, 509, 120, 0, "Frequency (f)"},
    {"edF", TKind::Edit, 1081, 505, 98, 31, "", "", ComputedField},
    {"Label15", TKind::Label, 1186, 509, 0, 0, "Hz"},
    {"Label20", TKind::Label, 639, 549, 121, 0, "Duty cycle"},
    {"edDutyCycle", TKind::Edit, 764, 545, 98, 31, "", "", ComputedField},
    {"Label21", TKind::Label, 869, 549, 0, 0, "%"},

    {"Label10", TKind::Label, 639, 642, 41, 0, "Mark"},
    {"edTimeMark", TKind::Edit, 683, 641, 85, 26, "", "", ElapsedField},
    {"Label14", TKind::Label, 792, 642, 48, 0, "Space"},
    {"edTimeSpace", TKind::Edit, 843, 641, 85, 26, "", "", ElapsedField},
    {"btCalc", TKind::Button, 952, 638, 90, 31, "Calculate"},
    {"btStart", TKind::Button, 1053, 638, 90, 31, "Start"},
    {"btClose", TKind::Button, 1154, 638, 90, 31, "Close"},
};

const TLedPanelLayout LedPanel = {
    "LED1 goes on, if the timer output is logic low: LED1 = on indicates the space time period, LED1 = out the "
    "mark time period.",
    "LED2 goes on, if the timer output is logic high: LED2 = on indicates the mark time period, LED2 = out the "
    "space time period.",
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

const QString Start = QStringLiteral("Start");

std::string Utf8(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

std::int64_t Elapsed(double sinceMs)
{
    return static_cast<std::int64_t>(NowMs() - sinceMs);
}

const TAccessibleText Accessible[] = {
    {"edAstable", "How the oscillator works", "How the capacitor charges and discharges"},
    {"edLeds", "What the LEDs show", "Which output level lights which LED"},
    {"edComponents", "Components", "Supply voltage and resistor values"},
    {"edC", "Capacitance C", "The timing capacitor, in the unit chosen beside it"},
    {"cobUC", "Capacitance unit", "Microfarad or nanofarad"},
    {"edR1", "Resistance R₁", "A standard value, or computed"},
    {"cobUR1", "Resistance R₁ unit", "Kilohm or megohm"},
    {"edR2", "Resistance R₂", "A standard value, or computed"},
    {"cobUR2", "Resistance R₂ unit", "Kilohm or megohm"},
    {"edTm", "Mark time Tm", "Time the output stays high: given, or computed"},
    {"cobUTm", "Mark time unit", "Milliseconds, seconds or minutes"},
    {"edTs", "Space time Ts", "Time the output stays low: given, or computed"},
    {"cobUTs", "Space time unit", "Milliseconds, seconds or minutes"},
    {"edT", "Time period T", "Mark time plus space time, computed"},
    {"edF", "Frequency f", "One over the time period, in hertz, computed"},
    {"edDutyCycle", "Duty cycle", "Share of the mark time in the period, in percent, computed"},
    {"edTimeMark", "Mark time elapsed", "Time since the mark phase began"},
    {"edTimeSpace", "Space time elapsed", "Time since the space phase began"},
    {"btCalc", "Calculate", "Computes the missing values from the given ones"},
    {"btStart", "Start or stop", "Runs the oscillator in real time, or stops it"},
    {"btClose", "Close", "Stops the oscillator and hides this window"},
    {"shLed1", "LED₁", "Lit while the timer output is low"},
    {"shLed2", "LED₂", "Lit while the timer output is high"},
};

const TLabelFor Labels[] = {
    {"Label5", "edC"}, {"laRes1", "edR1"}, {"laRes2", "edR2"}, {"Label18", "edTm"}, {"Label19", "edTs"},
    {"Label16", "edT"}, {"Label17", "edF"}, {"Label20", "edDutyCycle"}, {"Label10", "edTimeMark"},
    {"Label14", "edTimeSpace"},
};

} // namespace

TfAstable::TfAstable()
{
    BuildForm("fAstable", "Astable circuits", {1251, 679}, {303, 154}, Design, Accessible);

    edAstable = Control<QPlainTextEdit>(this, "edAstable");
    edLeds = Control<QPlainTextEdit>(this, "edLeds");
    edComponents = Control<QPlainTextEdit>(this, "edComponents");
    laR1 = Control<QLabel>(this, "laR1");
    laR2 = Control<QLabel>(this, "laR2");
    laC = Control<QLabel>(this, "laC");
    laRes1 = Control<QLabel>(this, "laRes1");
    laRes2 = Control<QLabel>(this, "laRes2");
    laUT = Control<QLabel>(this, "laUT");
    laLED1 = Control<QLabel>(this, "laLED1");
    laLED2 = Control<QLabel>(this, "laLED2");
    shDiode1 = Control<TShape>(this, "shDiode1");
    shDiode2 = Control<TShape>(this, "shDiode2");
    shDiode3 = Control<TShape>(this, "shDiode3");
    shDiode4 = Control<TShape>(this, "shDiode4");
    imDiode = Control<TImage>(this, "imDiode");
    shLed1 = Control<TShape>(this, "shLed1");
    shLed2 = Control<TShape>(this, "shLed2");
    edC = Control<QLineEdit>(this, "edC");
    edR1 = Control<QLineEdit>(this, "edR1");
    edR2 = Control<QLineEdit>(this, "edR2");
    edTm = Control<QLineEdit>(this, "edTm");
    edTs = Control<QLineEdit>(this, "edTs");
    edT = Control<QLineEdit>(this, "edT");
    edF = Control<QLineEdit>(this, "edF");
    edDutyCycle = Control<QLineEdit>(this, "edDutyCycle");
    edTimeMark = Control<QLineEdit>(this, "edTimeMark");
    edTimeSpace = Control<QLineEdit>(this, "edTimeSpace");
    LinkLabels(this, Labels);
    MakeQuietDisplay(edTimeMark);
    MakeQuietDisplay(edTimeSpace);
    cobUC = Control<QComboBox>(this, "cobUC");
    cobUR1 = Control<QComboBox>(this, "cobUR1");
    cobUR2 = Control<QComboBox>(this, "cobUR2");
    cobUTm = Control<QComboBox>(this, "cobUTm");
    cobUTs = Control<QComboBox>(this, "cobUTs");
    btCalc = Control<QPushButton>(this, "btCalc");
    btStart = Control<QPushButton>(this, "btStart");
    btClose = Control<QPushButton>(this, "btClose");

    cobUTm->setCurrentIndex(1);
    cobUTs->setCurrentIndex(1);

    setTabOrder(edC, edR1);
    setTabOrder(edR1, edR2);
    setTabOrder(edR2, edTm);
    setTabOrder(edTm, edTs);
    setTabOrder(edTs, btCalc);
    setTabOrder(btCalc, btClose);
    setTabOrder(btClose, btStart);

    tiCapacitor = new QTimer(this);
    tiCapacitor->setObjectName(QStringLiteral("tiCapacitor"));
    tiCapacitor->setInterval(1);
    tiCapacitor->setTimerType(Qt::PreciseTimer);
    // An extra tick at the planned end itself, so the end is not found up
    // to a millisecond late.
    pPhaseEnd = new TDeadline(this);
    connect(pPhaseEnd, &TDeadline::reached, this, [this] {
        // A tick of tiCapacitor like the others: none while it is disabled.
        if (tiCapacitor->isActive())
            Guarded(this, &TfAstable::tiCapacitorTimer)();
    });

    connect(btCalc, &QPushButton::clicked, this, Guarded(this, &TfAstable::btCalcClick));
    connect(btStart, &QPushButton::clicked, this, Guarded(this, &TfAstable::btStartClick));
    connect(btClose, &QPushButton::clicked, this, Guarded(this, &TfAstable::btCloseClick));
    connect(tiCapacitor, &QTimer::timeout, this, Guarded(this, &TfAstable::tiCapacitorTimer));
    connect(edC, &QLineEdit::textChanged, this, Guarded(this, &TfAstable::edCChange));
    connect(edR1, &QLineEdit::textChanged, this, Guarded(this, &TfAstable::edR1Change));
    connect(edR2, &QLineEdit::textChanged, this, Guarded(this, &TfAstable::edR2Change));
    connect(edTm, &QLineEdit::textChanged, this, Guarded(this, &TfAstable::edTmChange));
    connect(edTs, &QLineEdit::textChanged, this, Guarded(this, &TfAstable::edTsChange));
    // Enter in a given quantity calculates, as the button does.
    for (QLineEdit* field : {edC, edR1, edR2, edTm, edTs})
        connect(field, &QLineEdit::returnPressed, btCalc, [this, field] {
            if (!field->isReadOnly())
                btCalc->click();
        });
    connect(cobUR1, &QComboBox::activated, this, Guarded(this, &TfAstable::cobUR1Change));
    connect(cobUR2, &QComboBox::activated, this, Guarded(this, &TfAstable::cobUR2Change));
    connect(cobUTm, &QComboBox::activated, this, Guarded(this, &TfAstable::cobUTmChange));
    connect(cobUTs, &QComboBox::activated, this, Guarded(this, &TfAstable::cobUTsChange));
}

void TfAstable::FormCreate()
{
    sCalc = QStringLiteral("time period");
    sCircuit = QStringLiteral("standard");
    bLed1 = false;
    bLed2 = true;
    bWarnings = true;

    SetCaption(laR1, QStringLiteral("R₁"));
    SetCaption(laRes1, QStringLiteral("R₁"));
    SetCaption(laR2, QStringLiteral("R₂"));
    SetCaption(laRes2, QStringLiteral("R₂"));
    SetCaption(laLED1, QStringLiteral("LED₁"));
    SetCaption(laLED2, QStringLiteral("LED₂"));

    QString description = edAstable->toPlainText();
    description.replace(QLatin1String("R1"), QStringLiteral("R₁")).replace(QLatin1String("R2"), QStringLiteral("R₂"));
    edAstable->setPlainText(description);

    QString components = edComponents->toPlainText();
    if (const qsizetype at = components.indexOf(QLatin1String("R1")); at >= 0)
        components.replace(at, 2, QStringLiteral("R₁"));
    if (const qsizetype at = components.indexOf(QLatin1String("R2")); at >= 0)
        components.replace(at, 2, QStringLiteral("R₂"));
    edComponents->setPlainText(components);
}

void TfAstable::FormActivate()
{
    bCalcDone = false;
    sPhase.clear();
    Wave.RunEnded(NowMs);
    btStart->setText(Start);

    const TDiodeVariant& variant = sCircuit == QLatin1String("standard") ? StandardVariant : DiodeVariant;
    imDiode->setVisible(variant.diode);
    shDiode1->setVisible(variant.diode);
    shDiode2->setVisible(variant.diode);
    for (TShape* wire : {shDiode3, shDiode4}) {
        SetDesignLeft(wire, variant.wireLeft);
        SetDesignWidth(wire, variant.wireWidth);
    }

    LayoutLedPanel(this, LedPanel, bLed1, bLed2);

    for (QLineEdit* edit : {edC, edR1, edR2, edTm, edTs, edT, edF, edDutyCycle})
        edit->clear();

    cobUC->setCurrentIndex(0);
    cobUR1->setCurrentIndex(0);
    cobUR2->setCurrentIndex(0);
    cobUTm->setCurrentIndex(1);
    cobUTs->setCurrentIndex(1);
    iUR1 = 0;
    iUR2 = 0;
    iUTm = 1;
    iUTs = 1;

    const bool resistance = sCalc == QLatin1String("resistance");
    SetComputedField(edR1, resistance);
    SetComputedField(edR2, resistance);
    SetComputedField(edTm, !resistance);
    SetComputedField(edTs, !resistance);

    // The trigger starts low, so the output comes up high.
    SetActivationPins(Timer555, 0.0);
    Update555(Timer555, *shLed1, *shLed2);

    edC->setFocus();
}

void TfAstable::btCalcClick()
{
    // A running oscillator goes on and takes the new durations at its next phase.
    edTimeMark->clear();
    edTimeSpace->clear();

    TAstableInput input;
    input.calc = sCalc.toStdString();
    input.circuit = sCircuit.toStdString();
    input.textC = Utf8(edC);
    input.textR1 = Utf8(edR1);
    input.textR2 = Utf8(edR2);
    input.textTm = Utf8(edTm);
    input.textTs = Utf8(edTs);
    input.unitC = cobUC->currentIndex();
    input.unitR1 = cobUR1->currentIndex();
    input.unitR2 = cobUR2->currentIndex();
    input.unitTm = cobUTm->currentIndex();
    input.unitTs = cobUTs->currentIndex();
    input.resistors = pResistors;
    const TAstableResult result = AstableCalculate(input);

    switch (result.kind) {
    case TAstableResult::Kind::ConversionFailure:
        throw EConvertError(result.message);
    case TAstableResult::Kind::InputError:
        Control<QLineEdit>(this, result.focus.c_str())->setFocus();
        ShowMessage(this, QStringLiteral("Input error"), Text(result.message), TMessageKind::Error);
        bCalcDone = false;
        return;
    case TAstableResult::Kind::Success:
        break;
    }

    if (sCalc == QLatin1String("resistance")) {
        // Timer ticks go on while the notice is open; they still run on the old durations.
        if (result.adapted && bWarnings)
            ShowMessage(this, QStringLiteral("Input adaption"),
                        QStringLiteral("Time periods have been adapted for standard resistor value."),
                        TMessageKind::Warning);
        if (result.adapted) {
            edTm->setText(Text(*result.textTm));
            edTs->setText(Text(*result.textTs));
        }
        edR1->setText(Text(*result.textR1));
        cobUR1->setCurrentIndex(*result.unitR1);
        iUR1 = *result.unitR1;
        edR2->setText(Text(*result.textR2));
        cobUR2->setCurrentIndex(*result.unitR2);
        iUR2 = *result.unitR2;
    } else {
        edTm->setText(Text(*result.textTm));
        cobUTm->setCurrentIndex(*result.unitTm);
        iUTm = *result.unitTm;
        edTs->setText(Text(*result.textTs));
        cobUTs->setCurrentIndex(*result.unitTs);
        iUTs = *result.unitTs;
    }

    edT->setText(Text(result.textT));
    SetCaption(laUT, Text(result.unitT));
    edF->setText(Text(result.textF));
    edDutyCycle->setText(Text(result.textDutyCycle));
    iMarkMs = result.markMs;
    iSpaceMs = result.spaceMs;
    // Last: writing the fields above runs their change handlers, which clear it.
    bCalcDone = true;
}

void TfAstable::btStartClick()
{
    edTimeMark->clear();
    edTimeSpace->clear();
    if (btStart->text() != Start) {
        tiCapacitor->stop();
        sPhase.clear();
        Wave.RunEnded(NowMs);
        btStart->setText(Start);
    } else if (bCalcDone) {
        // Every charge phase begins with the capacitor at 0 V.
        Timer555.pin(2) = 0.0;
        Timer555.pin(6) = 0.0;
        Update555(Timer555, *shLed1, *shLed2);
        sPhase = QStringLiteral("charge");
        dChargeStart = NowMs();
        dChargeEnd = dChargeStart + iMarkMs;
        pPhaseEnd->ArmAt(dChargeEnd);
        Wave.PhaseBegun(TWavePhase::Mark, dChargeStart, dChargeEnd);
        btStart->setText(QStringLiteral("Stop"));
        EnableTimer(tiCapacitor);
    } else {
        ShowMessage(this, QStringLiteral("Input error"), QStringLiteral("Circuit calculation has not yet been done!"),
                    TMessageKind::Error);
    }
}

void TfAstable::tiCapacitorTimer()
{
    // Each phase is timed from the tick that ended the previous one.
    if (sPhase == QLatin1String("charge")) {
        ShowText(edTimeMark, Text(ElapsedText(Elapsed(dChargeStart))));
        const bool ended = NowMs() >= dChargeEnd;
        AnnounceDisplay(edTimeMark, ended);
        if (ended) {
            Timer555.pin(6) = 15.0;
            Timer555.pin(2) = 15.0;
            Update555(Timer555, *shLed1, *shLed2);
            dDischargeStart = NowMs();
            dDischargeEnd = dDischargeStart + iSpaceMs;
            pPhaseEnd->ArmAt(dDischargeEnd);
            Wave.PhaseBegun(TWavePhase::Space, dDischargeStart, dDischargeEnd);
            sPhase = QStringLiteral("discharge");
        }
    } else if (sPhase == QLatin1String("discharge")) {
        ShowText(edTimeSpace, Text(ElapsedText(Elapsed(dDischargeStart))));
        const bool ended = NowMs() >= dDischargeEnd;
        AnnounceDisplay(edTimeSpace, ended);
        if (ended) {
            Timer555.pin(2) = 0.0;
            Timer555.pin(6) = 0.0;
            Update555(Timer555, *shLed1, *shLed2);
            dChargeStart = NowMs();
            dChargeEnd = dChargeStart + iMarkMs;
            pPhaseEnd->ArmAt(dChargeEnd);
            Wave.PhaseBegun(TWavePhase::Mark, dChargeStart, dChargeEnd);
            sPhase = QStringLiteral("charge");
        }
    }
}

void TfAstable::btCloseClick()
{
    tiCapacitor->stop();
    sPhase.clear();
    Wave.RunEnded(NowMs);
    btStart->setText(Start);
    close();
}

void TfAstable::edCChange()
{
    bCalcDone = false;
}

void TfAstable::edR1Change()
{
    if (sCalc != QLatin1String("resistance"))
        bCalcDone = false;
}

void TfAstable::edR2Change()
{
    if (sCalc != QLatin1String("resistance"))
        bCalcDone = false;
}

void TfAstable::edTmChange()
{
    if (sCalc == QLatin1String("resistance"))
        bCalcDone = false;
}

void TfAstable::edTsChange()
{
    if (sCalc == QLatin1String("resistance"))
        bCalcDone = false;
}

// The unit of a computed quantity is the calculation's choice: a pick is undone.
void TfAstable::cobUR1Change(int index)
{
    UnitPicked(cobUR1, iUR1, index, sCalc == QLatin1String("resistance"));
}

void TfAstable::cobUR2Change(int index)
{
    UnitPicked(cobUR2, iUR2, index, sCalc == QLatin1String("resistance"));
}

void TfAstable::cobUTmChange(int index)
{
    UnitPicked(cobUTm, iUTm, index, sCalc != QLatin1String("resistance"));
}

void TfAstable::cobUTsChange(int index)
{
    UnitPicked(cobUTs, iUTs, index, sCalc != QLatin1String("resistance"));
}
