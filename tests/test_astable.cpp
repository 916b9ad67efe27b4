/*
 * Drives the astable 555 window through its texts, layout, field roles, calculation, messages and
 * oscillation. Most cases run on the fake clock. FakeClock::Start or Script sets the time,
 * Click("btStart") starts the tiCapacitor timer, and ClockTo moves the time on and waits for
 * ticks; View() then shows the phase, the planned ends and the 555's pin voltages. init resets the
 * settings to standard circuit, time-period mode, LED on for output high and warnings shown, then
 * opens the window. cleanup stops the timer, because a hidden window keeps oscillating, and boxes
 * raised on the way are taken and recorded by TBoxAnswerer.
 */
#include "guitest.h"

#include "calc/astablecalc.h"
#include "circuits/calcerror.h"
#include "circuits/phaseclock.h"
#include "core/clock.h"
#include "ui/deadline.h"
#include "ui/design.h"
#include "ui/framepacer.h"
#include "ui/image.h"
#include "ui/shape.h"
#include "ui/accessible.h"
#include "core/timescale.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// One pick with the arrow keys, as the user makes it in a closed list.
void PickOnce(const char* name, Qt::Key key)
{
    // Key_Up or Key_Down on a closed combo box moves its current index by one. The key is sent to
    // the box itself because the unit boxes are not in the Tab chain, as unitBoxItems checks.
    QTest::keyClick(Combo(name), key);
}

// An LED counts as on when its shape is filled solidly. oscillation and activation use this to
// tell which of shLed1 and shLed2 follows the output.
bool Lit(const char* led)
{
    return Find<TShape>(led)->brushStyle() == Qt::SolidPattern;
}

// Names the control that holds the focus while a box is up. If the application's focus is the box
// or one of its buttons, the window's own focus widget is taken instead, which is the control the
// window focused before the box. Returns an empty name when neither is set.
QString FocusOutside(QMessageBox* box)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused == box || box->isAncestorOf(focused))
        focused = fAstable->focusWidget();
    return focused ? focused->objectName() : QString();
}

// Runs the fake clock on to the given time and lets two ticks see it.
[[nodiscard]] bool ClockTo(double ms)
{
    // The lambda's QVERIFY checks may stop it early, and callers test the bool that Checked
    // returns with QVERIFY, so a failed check here fails the calling case.
    return Checked([&] {
        // The time is set before any tick is awaited, so the awaited ticks read the new value.
        FakeClock::now = ms;
        QTimer* timer = Find<QTimer>("tiCapacitor");
        // A stopped timer sends no timeout, and waiting for two would only run out the 1 s limit.
        // A short wait lets pending events run instead.
        if (!timer->isActive()) {
            WaitMs(5);
            return;
        }
        QSignalSpy ticks(timer, &QTimer::timeout);
        // Two timeouts, not one: the first may belong to a tick already under way when the time
        // was moved, while the second surely began after it. For example, ClockTo(100077) in
        // oscillation needs a tick that reads 100077 to switch to discharge.
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 1000);
    });
}

// The oscillator most cases run: C 10 µF, R1 1 kΩ and R2 10 kΩ, calculated
// (mark 77 ms, space 70 ms).
[[nodiscard]] bool CalculateOscillator()
{
    // The rows of calculation agree with 0.7·(R1+R2)·C for the mark and 0.7·R2·C for the space.
    // Here that is 0.7 × 11 kΩ × 10 µF = 77 ms and 0.7 × 10 kΩ × 10 µF = 70 ms. Unlike Calculate,
    // no answerer is set up, so these inputs must pass without any box.
    return Checked([&] {
        QVERIFY(Type("edC", "10"));
        QVERIFY(Type("edR1", "1"));
        QVERIFY(Type("edR2", "10"));
        Click("btCalc");
    });
}

// A calculation in the mode set, with every result in kΩ or s: C 100 µF with
// R1 10 kΩ and R2 15 kΩ, or with Tm 1.75 s and Ts 1.05 s.
[[nodiscard]] bool Calculate()
{
    return Checked([&] {
        // The answerer takes any notice or error box the click raises, so the helper does not wait
        // on a box.
        TBoxAnswerer answerer;
        QVERIFY(Type("edC", "100"));
        // In resistance mode the given Tm 1.75 s and Ts 1.05 s lead to R2 = 1.05 s / (0.7 × 100
        // µF) = 15 kΩ. R1 is then 1.75 s / (0.7 × 100 µF) − 15 kΩ = 25 kΩ − 15 kΩ = 10 kΩ.
        // Time-period mode runs the other way from 10 kΩ and 15 kΩ, so both modes end on the same
        // standard values, in kΩ and s.
        if (fAstable->sCalc == QLatin1String("resistance")) {
            QVERIFY(Type("edTm", "1.75"));
            QVERIFY(Type("edTs", "1.05"));
        } else {
            QVERIFY(Type("edR1", "10"));
            QVERIFY(Type("edR2", "15"));
        }
        Click("btCalc");
    });
}

// Runs the calculated oscillator on the hand-moved clock into its space
// phase and stops it there, so the output is left low.
[[nodiscard]] bool LeaveOutputLow()
{
    return Checked([&] {
        // Starting at time 0 makes the first charge end at iMarkMs, 77 ms after
        // CalculateOscillator.
        FakeClock::Start(0);
        Click("btStart");
        // At the end of the mark the tick switches to discharge with pin 3 at 0. The second click
        // stops the run right there, and a stop keeps the output as it was, as stopThenStart
        // shows.
        QVERIFY(ClockTo(fAstable->View().iMarkMs));
        Click("btStart");
        SetClockSource(nullptr);
    });
}

// The given quantities of the mode set, out of C, R1, R2, Tm and Ts: typed, or
// after a calculation that stays in force, written without change events.
[[nodiscard]] bool EnterInputs(const QStringList& inputs, bool afterCalculation)
{
    return Checked([&] {
        // With afterCalculation, Calculate runs first and its inputs are then overwritten quietly,
        // so bCalcDone is still set when the case clicks Calculate. Without it, the given fields
        // are typed, and no calculation is in force.
        if (afterCalculation)
            QVERIFY(Calculate());
        // Resistance mode takes C, Tm and Ts; time-period mode takes C, R1 and R2.
        const bool resistance = fAstable->sCalc == QLatin1String("resistance");
        // Same order as the inputs list: 0 is C, 1 R1, 2 R2, 3 Tm and 4 Ts. The list must hold all
        // five entries, even those the mode ignores.
        const char* const names[] = {"edC", "edR1", "edR2", "edTm", "edTs"};
        const QList<int> given = resistance ? QList<int>{0, 3, 4} : QList<int>{0, 1, 2};
        for (int i : given) {
            // Without change events the text handlers do not clear bCalcDone, so inputErrors and
            // invalidFloat see the flag change only through the Calculate click.
            if (afterCalculation)
                SetQuietly(names[i], inputs[i]);
            else
                QVERIFY(Type(names[i], inputs[i]));
        }
    });
}

// The text that Start's error box carries while no calculation is in force.
// startRequiresCalculation and the stop cases compare it.
const QString NotCalculated = QStringLiteral("Circuit calculation has not yet been done!");

} // namespace

class TestAstable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DriveWindow(fAstable, fOrvex->btAstable);
    }

    void init()
    {
        SetClockSource(nullptr);
        // Every case starts from the same settings: standard circuit, time-period mode and LED on
        // for output high.
        fOrvex->mSettingsAstableStd->trigger();
        fOrvex->mSettingsAstableCalcT->trigger();
        fOrvex->mSettingsOutputHigh->trigger();
        // mSettingsNoWarnings toggles, so it is triggered only when checked; adaptionNotice relies
        // on this to get warnings back on.
        if (fOrvex->mSettingsNoWarnings->isChecked())
            fOrvex->mSettingsNoWarnings->trigger();
        QVERIFY(OpenWindow());
    }

    void cleanup()
    {
        SetClockSource(nullptr);
        // The timer is stopped by hand because closing the window alone does not stop a running
        // oscillator (see hiddenWindowKeepsOscillating). A live timer would carry ticks into the
        // next case.
        Find<QTimer>("tiCapacitor")->stop();
        fAstable->close();
    }

    // Where each phase lasts a second or more on the wall clock, each switch
    // of the output is announced, unless the loudspeaker already clicks it.
    void slowSwitchesAreTold_data()
    {
        // The row names give the 70 ms space on the wall clock. Slowed ten times it lasts 0.7 s,
        // under a second, so it is not told; slowed a hundred times it lasts 7 s and is told. Real
        // time and 10x stay silent, and so does 1/100 while the loudspeaker is on.
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("speaker");
        QTest::addColumn<bool>("told");
        QTest::newRow("real time") << int(TTimeScale::RealTime) << false << false;
        QTest::newRow("1/10: 0.7 s") << int(TTimeScale::Slow10) << false << false;
        QTest::newRow("1/100: 7 s") << int(TTimeScale::Slow100) << false << true;
        QTest::newRow("1/1000") << int(TTimeScale::Slow1000) << false << true;
        QTest::newRow("1/100, loudspeaker on") << int(TTimeScale::Slow100) << true << false;
        QTest::newRow("10x") << int(TTimeScale::Fast10) << false << false;
    }

    void slowSwitchesAreTold()
    {
        QFETCH(int, scale);
        QFETCH(bool, speaker);
        QFETCH(bool, told);
        // The scale is held as an int in the data table and is turned back into the enumeration
        // here.
        const auto timeScale = static_cast<TTimeScale>(scale);
        QVERIFY(ReactivateWindow());
        QVERIFY(CalculateOscillator());
        fAstable->SetTimeScale(timeScale);
        {
            // Only the mark is wanted here, not the sound.
            const QSignalBlocker quiet(fAstable->acSpeaker);
            fAstable->acSpeaker->setChecked(speaker);
        }
        // The fake clock starts at 100000 ms. Each target below adds a count of circuit
        // milliseconds times WallPerCircuit of the scale.
        FakeClock::Start(100000);
        Click("btStart");
        // The announcement the start makes. Where switches are not told, it must still be the last
        // announcement after both switches.
        const QString started = LastAnnouncement(fAstable);
        const double wall = WallPerCircuit(timeScale);
        // 78 circuit ms is just past the 77 ms mark, so the output has gone low; 149 is past the
        // 147 ms period, so it is high again.
        QVERIFY(ClockTo(100000 + 78 * wall));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("discharge"));
        QCOMPARE(LastAnnouncement(fAstable), told ? QStringLiteral("Output low") : started);
        QVERIFY(ClockTo(100000 + 149 * wall));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("charge"));
        QCOMPARE(LastAnnouncement(fAstable), told ? QStringLiteral("Output high") : started);
        // Stops the run, then undoes the speaker and the time scale, which init does not reset.
        Click("btStart");
        {
            const QSignalBlocker quiet(fAstable->acSpeaker);
            fAstable->acSpeaker->setChecked(false);
        }
        fAstable->SetTimeScale(TTimeScale::RealTime);
    }

    void creationTexts()
    {
        QCOMPARE(fAstable->windowTitle(), QStringLiteral("Astable circuits"));
        QCOMPARE(fAstable->size(), QSize(1251, 679));
        QCOMPARE(Find<QLabel>("StaticText2")->text(), QStringLiteral("Using IC-555 to implement astable circuits."));
        QCOMPARE(Find<QPlainTextEdit>("edAstable")->toPlainText(),
                 QStringLiteral("When the output (pin 3) is high (+Vs), the capacitor C is charged by the current "
                                "flowing through R₁ and R₂. The threshold and trigger inputs monitor the capacitor "
                                "voltage and when it reaches ⅔Vs (threshold voltage), the output becomes low and the "
                                "discharge output (pin 7) is connected to 0V.\n"
                                "\n"
                                "The  capacitor now discharges with the current flowing through  R₂ into the "
                                "discharge pin.  When the voltage falls to ⅓Vs (trigger voltage), the  output becomes "
                                "high again and the discharge pin is disconnected, allowing the capacitor to start "
                                "charging again. "));
        QCOMPARE(Find<QPlainTextEdit>("edComponents")->toPlainText(),
                 QStringLiteral("The supply voltage VS should best be between +4.5V and +15V.\n"
                                "R₁ and R₂ should be between 1kΩ to 1MΩ."));
        for (const char* name : {"laR1", "laRes1"})
            QCOMPARE(Find<QLabel>(name)->text(), QStringLiteral("R₁"));
        for (const char* name : {"laR2", "laRes2"})
            QCOMPARE(Find<QLabel>(name)->text(), QStringLiteral("R₂"));
        for (const char* name : {"laR1", "laR2", "laC"}) {
            auto* label = Find<QLabel>(name);
            QVERIFY2(label->font().bold(), name);
            QCOMPARE(label->palette().color(QPalette::WindowText), Colors::Blue);
        }
        QCOMPARE(Find<QLabel>("laC")->text(), QStringLiteral("C"));
        QCOMPARE(Find<QLabel>("Label15")->text(), QStringLiteral("Hz"));
        QCOMPARE(Find<QLabel>("Label21")->text(), QStringLiteral("%"));
        QCOMPARE(Find<QPushButton>("btCalc")->text(), QStringLiteral("Calculate"));
        QCOMPARE(Find<QPushButton>("btClose")->text(), QStringLiteral("Close"));
    }

    // The creation handler names the LEDs with subscripts; the LED layout of
    // every activation then renames them by the LED option.
    void creationNamesTheLeds()
    {
        // FormCreate is called directly, without an activation, to see the names it gives the
        // LEDs. The reactivation then applies init's single-LED option, which names laLED2 plain
        // LED.
        fAstable->FormCreate();
        QCOMPARE(Find<QLabel>("laLED1")->text(), QStringLiteral("LED₁"));
        QCOMPARE(Find<QLabel>("laLED2")->text(), QStringLiteral("LED₂"));
        QCOMPARE(Find<QPlainTextEdit>("edComponents")->toPlainText().count(QStringLiteral("R₁")), 1);
        QVERIFY(ReactivateWindow());
        QCOMPARE(Find<QLabel>("laLED2")->text(), QStringLiteral("LED"));
    }

    void unitBoxItems_data()
    {
        // Items in list order, which the unit indices in View() count. For resistance 0 is kΩ and
        // 1 MΩ; for time 0 is ms, 1 s and 2 min; for C 0 is µF and 1 nF.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        const QStringList resistance{QStringLiteral("kΩ"), QStringLiteral("MΩ")};
        const QStringList time{QStringLiteral("ms"), QStringLiteral("s"), QStringLiteral("min")};
        QTest::newRow("cobUC") << "cobUC" << QStringList{QStringLiteral("µF"), QStringLiteral("nF")};
        QTest::newRow("cobUR1") << "cobUR1" << resistance;
        QTest::newRow("cobUR2") << "cobUR2" << resistance;
        QTest::newRow("cobUTm") << "cobUTm" << time;
        QTest::newRow("cobUTs") << "cobUTs" << time;
    }

    void unitBoxItems()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        QComboBox* combo = Combo(qPrintable(name));
        QStringList actual;
        for (int i = 0; i < combo->count(); ++i)
            actual << combo->itemText(i);
        QCOMPARE(actual, items);
        // The unit boxes are not editable and the Tab-focus bit must be clear, so Tab never stops
        // on them (see fieldRoles).
        QVERIFY(!combo->isEditable());
        QCOMPARE(combo->focusPolicy() & Qt::TabFocus, 0);
    }

    void designGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");   // a width or height of 0 is the text's own
        // Each row is named after its control, which designGeometry finds by that object name.
        const auto row = [](const char* name, int left, int top, int width, int height) {
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height);
        };
        row("StaticText2", 9, 10, 0, 29);
        row("edAstable", 9, 56, 1235, 104);
        row("Shape23", 8, 184, 606, 488);
        row("Shape1", 259, 318, 200, 200);
        row("StaticText1", 319, 408, 0, 21);
        row("Label4", 315, 488, 0, 23);
        row("Label2", 271, 478, 0, 23);
        row("Label6", 439, 408, 0, 23);
        row("Label9", 396, 326, 0, 23);
        row("Label11", 396, 488, 0, 23);
        row("Label13", 271, 408, 0, 23);
        row("Label12", 271, 338, 0, 23);
        row("Label3", 315, 326, 0, 23);
        row("Shape14", 59, 203, 520, 3);
        row("Label7", 19, 192, 0, 0);
        row("Shape30", 59, 657, 520, 3);
        row("Label8", 31, 646, 0, 0);
        row("Shape5", 319, 203, 3, 115);
        row("Shape17", 314, 198, 12, 12);
        row("Shape21", 399, 203, 3, 115);
        row("Shape22", 394, 198, 12, 12);
        row("Shape7", 319, 518, 3, 137);
        row("Shape33", 314, 653, 12, 12);
        row("Shape46", 399, 518, 3, 57);
        row("Shape6", 375, 572, 50, 5);
        row("Shape11", 375, 583, 50, 5);
        row("Shape47", 399, 583, 3, 76);
        row("Label22", 394, 653, 12, 12);
        row("Label1", 351, 595, 0, 0);
        row("Shape4", 459, 418, 120, 3);
        row("Shape40", 109, 203, 3, 50);
        row("Shape15", 104, 198, 12, 12);
        row("Shape45", 99, 253, 23, 75);
        row("Shape41", 109, 328, 3, 44);
        row("laR1", 74, 279, 0, 23);
        row("Shape18", 104, 342, 12, 12);
        row("Shape9", 99, 372, 23, 75);
        row("Shape10", 109, 446, 3, 50);
        row("Shape16", 104, 483, 12, 12);
        row("laR2", 74, 398, 0, 23);
        row("Shape12", 209, 418, 50, 3);
        row("Label24", 209, 418, 3, 72);
        row("Shape34", 204, 483, 12, 12);
        row("Label23", 109, 488, 3, 82);
        row("Shape13", 85, 568, 50, 9);
        row("Shape20", 85, 583, 50, 9);
        row("Shape42", 109, 584, 3, 69);
        row("Shape32", 104, 653, 12, 12);
        row("laC", 79, 595, 0, 0);
        row("shDiode1", 33, 348, 3, 46);
        row("imDiode", 9, 389, 50, 40);
        row("shDiode2", 33, 424, 3, 66);
        row("shLed1", 552, 286, 50, 50);
        row("shLed1a", 576, 203, 3, 84);
        row("shLed1b", 576, 335, 3, 85);
        row("shLed2", 552, 501, 50, 50);
        row("shLed2a", 576, 418, 3, 84);
        row("shLed2b", 576, 550, 3, 109);
        row("shLed12c", 571, 414, 12, 12);
        row("laLED1", 529, 336, 0, 23);
        row("laLED2", 529, 478, 0, 23);
        row("Label5", 639, 389, 0, 0);
        row("edC", 764, 385, 98, 31);
        row("cobUC", 869, 385, 58, 31);
        row("laRes1", 639, 429, 0, 0);
        row("edR1", 764, 425, 98, 31);
        row("cobUR1", 869, 425, 58, 31);
        row("laRes2", 957, 429, 0, 0);
        row("edR2", 1081, 425, 98, 31);
        row("cobUR2", 1186, 425, 58, 31);
        row("Label18", 639, 469, 0, 0);
        row("edTm", 764, 465, 98, 31);
        row("cobUTm", 869, 465, 58, 31);
        row("Label19", 957, 469, 0, 0);
        row("edTs", 1081, 465, 98, 31);
        row("cobUTs", 1186, 465, 58, 31);
        row("Label16", 639, 509, 0, 0);
        row("edT", 764, 505, 98, 31);
        row("laUT", 869, 509, 0, 23);
        row("Label17", 957, 509, 0, 0);
        row("edF", 1081, 505, 98, 31);
        row("Label15", 1186, 509, 0, 0);
        row("Label20", 639, 549, 0, 0);
        row("edDutyCycle", 764, 545, 98, 31);
        row("Label21", 869, 549, 0, 0);
        row("Label10", 639, 642, 0, 0);
        row("edTimeMark", 683, 641, 85, 26);
        row("Label14", 792, 642, 0, 0);
        row("edTimeSpace", 843, 641, 85, 26);
        row("btCalc", 952, 638, 90, 31);
        row("btStart", 1053, 638, 90, 31);
        row("btClose", 1154, 638, 90, 31);
    }

    void designGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        // The position is always compared. A zero width or height in the row leaves that size to
        // the control's text.
        QWidget* control = Find(qPrintable(name));
        QVERIFY(control);
        QCOMPARE(control->pos(), design.topLeft());
        if (design.width() > 0)
            QCOMPARE(control->width(), design.width());
        if (design.height() > 0)
            QCOMPARE(control->height(), design.height());
    }

    // Some controls are shapes despite their names; the diode is a picture.
    void schematicKinds()
    {
        // Label22 is a filled black circle despite its name; the wires below are black rectangles.
        auto* dot = Find<TShape>("Label22");
        QVERIFY(dot);
        QCOMPARE(dot->form(), TShape::TForm::Circle);
        QCOMPARE(dot->brushColor(), QColor(Qt::black));
        for (const char* wire : {"Label23", "Label24", "Shape20", "Shape6", "Shape11"}) {
            auto* shape = Find<TShape>(wire);
            QVERIFY2(shape, wire);
            QCOMPARE(shape->form(), TShape::TForm::Rectangle);
            QCOMPARE(shape->brushColor(), QColor(Qt::black));
        }
        auto* plate = Find<TShape>("Shape13");
        QCOMPARE(plate->brushColor(), QColor(Qt::white));
        QCOMPARE(plate->penWidth(), 2);
        QCOMPARE(Find<TShape>("Shape1")->penWidth(), 5);
        // The diode picture points down, between shDiode1 above it and shDiode2 below it (see
        // variant).
        QCOMPARE(Find<TImage>("imDiode")->picture(), TImage::TPicture::DiodeDown);
        // The pin labels of the chip carry these tooltips, compared for each label in key order.
        const QMap<QString, QString> hints{{"Label4", "Ground"},       {"Label2", "Trigger"},   {"Label6", "Output"},
                                           {"Label9", "Reset"},        {"Label11", "Control"},  {"Label13", "Threshold"},
                                           {"Label12", "Discharge"},   {"Label3", "Supply voltage"}};
        for (auto hint = hints.begin(); hint != hints.end(); ++hint)
            QCOMPARE(Find<QLabel>(qPrintable(hint.key()))->toolTip(), hint.value());
    }

    void variant_data()
    {
        QTest::addColumn<bool>("diode");
        QTest::addColumn<int>("wireLeft");
        QTest::addColumn<int>("wireWidth");
        // In both rows the two wires end at x = 260 (110 + 150 and 34 + 226). The diode variant
        // starts them further left, at the diode leads at x 33.
        QTest::newRow("standard") << false << 110 << 150;
        QTest::newRow("diode") << true << 34 << 226;
    }

    void variant()
    {
        QFETCH(bool, diode);
        QFETCH(int, wireLeft);
        QFETCH(int, wireWidth);
        // Start from the other variant, so the activation must move the wires.
        (diode ? fOrvex->mSettingsAstableStd : fOrvex->mSettingsAstableDiode)->trigger();
        // Each trigger is followed by a reactivation, because the layout follows the settings only
        // when the window is activated.
        QVERIFY(ReactivateWindow());
        (diode ? fOrvex->mSettingsAstableDiode : fOrvex->mSettingsAstableStd)->trigger();
        QVERIFY(ReactivateWindow());

        auto* discharge = Find("shDiode3");
        auto* trigger = Find("shDiode4");
        for (QWidget* wire : {discharge, trigger}) {
            QCOMPARE(wire->x(), wireLeft);
            QCOMPARE(wire->width(), wireWidth);
            QCOMPARE(wire->x() + wire->width(), 260);   // into the chip's outline at pins 7 and 2
        }
        QCOMPARE(discharge->y(), 348);
        QCOMPARE(trigger->y(), 488);
        // The diode and its two leads are shown only in the diode variant.
        for (const char* name : {"imDiode", "shDiode1", "shDiode2"})
            QCOMPARE(Find(name)->isVisible(), diode);

        // The wires run through their junction dots.
        for (const auto& [wire, dot] : {std::pair{discharge, Find("Shape18")}, std::pair{trigger, Find("Shape16")}}) {
            QVERIFY(wire->geometry().intersects(dot->geometry()));
            // The wire starts no further right than the dot's middle, so it reaches into the dot
            // and does not stop at its edge.
            QVERIFY(wire->x() <= dot->x() + dot->width() / 2);
        }
        if (diode) {
            // The diode branch hangs from the discharge wire and ends on the trigger wire.
            const QRect upper = Find("shDiode1")->geometry();
            const QRect picture = Find("imDiode")->geometry();
            const QRect lower = Find("shDiode2")->geometry();
            QVERIFY(upper.intersects(discharge->geometry()));
            QVERIFY(upper.intersects(picture));
            QVERIFY(lower.intersects(picture));
            QVERIFY(lower.intersects(trigger->geometry()));
            // The picture's middle and the upper lead's middle lie within one pixel of each other.
            QVERIFY(qAbs(picture.x() + picture.width() / 2.0 - (upper.x() + upper.width() / 2.0)) <= 1.0);
        }
    }

    void ledPanel_data()
    {
        // Each LED option sets the explanation text and the height of edLeds, and edComponents
        // moves down with it, to a top of 250 or 305.
        QTest::addColumn<QAction*>("option");
        QTest::addColumn<int>("ledsHeight");
        QTest::addColumn<int>("componentsTop");
        QTest::addColumn<QString>("text");
        QTest::newRow("output high") << fOrvex->mSettingsOutputHigh << 48 << 250
                                     << "The LED goes on, if the timer output is logic high: LED = on indicates the "
                                        "mark time period, LED = out the space time period.";
        QTest::newRow("output low") << fOrvex->mSettingsOutputLow << 48 << 250
                                    << "The LED goes on, if the timer output is logic low: LED = on indicates the "
                                       "space time period, LED = out the mark time period.";
        QTest::newRow("two LEDs") << fOrvex->mSettingsOutput2Leds << 102 << 305
                                  << "LED₁ goes on, if the timer output is logic low: LED₁ = on indicates the space "
                                     "time period, LED₁ = out the mark time period.\n\n"
                                     "LED₂ goes on, if the timer output is logic high: LED₂ = on indicates the mark "
                                     "time period, LED₂ = out the space time period.";
    }

    void ledPanel()
    {
        QFETCH(QAction*, option);
        QFETCH(int, ledsHeight);
        QFETCH(int, componentsTop);
        QFETCH(QString, text);
        option->trigger();
        QVERIFY(ReactivateWindow());
        QCOMPARE(Find<QPlainTextEdit>("edLeds")->toPlainText(), text);
        // Both boxes keep left 639 and width 605; only edLeds' height and edComponents' top follow
        // the option.
        QCOMPARE(Find("edLeds")->geometry(), QRect(639, 184, 605, ledsHeight));
        QCOMPARE(Find("edComponents")->geometry(), QRect(639, componentsTop, 605, 48));
        // The astable's LED labels keep their place whatever the option.
        QCOMPARE(Find("laLED1")->pos(), QPoint(529, 336));
        QCOMPARE(Find("laLED2")->pos(), QPoint(529, 478));
    }

    void activation()
    {
        // Changes the activation must undo: a calculation in force, nF and MΩ units, an output
        // left low, and texts in both time displays.
        QVERIFY(CalculateOscillator());
        QVERIFY(fAstable->View().bCalcDone);
        QVERIFY(Pick("cobUC", 1));
        QVERIFY(Pick("cobUR1", 1));
        QVERIFY(LeaveOutputLow());
        Edit("edTimeMark")->setText("00:01,00");
        Edit("edTimeSpace")->setText("00:02,00");

        QVERIFY(ReactivateWindow());
        QVERIFY(!fAstable->View().bCalcDone);
        for (const char* name : {"edC", "edR1", "edR2", "edTm", "edTs", "edT", "edF", "edDutyCycle"})
            QVERIFY2(Edit(name)->text().isEmpty(), name);
        QCOMPARE(Combo("cobUC")->currentText(), QStringLiteral("µF"));
        QCOMPARE(Combo("cobUR1")->currentText(), QStringLiteral("kΩ"));
        QCOMPARE(Combo("cobUR2")->currentText(), QStringLiteral("kΩ"));
        QCOMPARE(Combo("cobUTm")->currentText(), QStringLiteral("s"));
        QCOMPARE(Combo("cobUTs")->currentText(), QStringLiteral("s"));
        // The kept unit indices match the boxes: kΩ is 0 and s is 1.
        QCOMPARE(fAstable->View().iUR1, 0);
        QCOMPARE(fAstable->View().iUR2, 0);
        QCOMPARE(fAstable->View().iUTm, 1);
        QCOMPARE(fAstable->View().iUTs, 1);
        QCOMPARE(QApplication::focusWidget(), Edit("edC"));
        // The trigger starts low: the output comes up high.
        QCOMPARE(fAstable->View().Timer555.pin(2), 0.0);
        QCOMPARE(fAstable->View().Timer555.pin(3), 15.0);
        QCOMPARE(fAstable->View().Timer555.pin(7), 15.0);
        QCOMPARE(fAstable->View().Timer555.pin(5), -1.0);
        // For a high output shLed2 is lit and shLed1 is dark, as in oscillation.
        QVERIFY(Lit("shLed2"));
        QVERIFY(!Lit("shLed1"));
        // Left alone: the elapsed times, the period's unit and the durations.
        QCOMPARE(Edit("edTimeMark")->text(), QStringLiteral("00:01,00"));
        QCOMPARE(Edit("edTimeSpace")->text(), QStringLiteral("00:02,00"));
        QCOMPARE(Find<QLabel>("laUT")->text(), QStringLiteral("ms"));
        // The durations of the last calculation outlive the activation even though bCalcDone is
        // cleared, so Start still needs a new calculation.
        QCOMPARE(fAstable->View().iMarkMs, 77);
        QCOMPARE(fAstable->View().iSpaceMs, 70);
    }

    void fieldRoles_data()
    {
        // given are the fields the mode takes as inputs, computed those the calculation writes; C
        // is given in both modes.
        QTest::addColumn<QAction*>("mode");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("computed");
        QTest::newRow("time period") << fOrvex->mSettingsAstableCalcT << QStringList{"edR1", "edR2"}
                                     << QStringList{"edTm", "edTs"};
        QTest::newRow("resistance") << fOrvex->mSettingsAstableCalcR << QStringList{"edTm", "edTs"}
                                    << QStringList{"edR1", "edR2"};
    }

    void fieldRoles()
    {
        QFETCH(QAction*, mode);
        QFETCH(QStringList, given);
        QFETCH(QStringList, computed);
        // From the other mode, so the activation must swap the roles.
        (mode == fOrvex->mSettingsAstableCalcT ? fOrvex->mSettingsAstableCalcR : fOrvex->mSettingsAstableCalcT)
            ->trigger();
        QVERIFY(ReactivateWindow());
        mode->trigger();
        QVERIFY(ReactivateWindow());

        // The palette's default Base colour for a line edit: given fields keep it, and computed
        // ones turn cream.
        const QColor defaultBase = QApplication::palette(Edit("edC")).color(QPalette::Base);
        for (const QString& name : QStringList({"edC"}) + given) {
            QLineEdit* edit = Edit(qPrintable(name));
            QVERIFY2(!edit->isReadOnly(), qPrintable(name));
            QCOMPARE(edit->palette().color(QPalette::Base), defaultBase);
            QVERIFY2(edit->focusPolicy() & Qt::TabFocus, qPrintable(name));
            QCOMPARE(int(edit->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignRight));
        }
        for (const QString& name : computed + QStringList({"edT", "edF", "edDutyCycle"})) {
            QLineEdit* edit = Edit(qPrintable(name));
            QVERIFY2(edit->isReadOnly(), qPrintable(name));
            QCOMPARE(edit->palette().color(QPalette::Base), Colors::Cream);
            QVERIFY2(!(edit->focusPolicy() & Qt::TabFocus), qPrintable(name));
            QCOMPARE(int(edit->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignRight));
        }
        // The elapsed-time displays are read-only and centred in both modes.
        for (const char* name : {"edTimeMark", "edTimeSpace"}) {
            QVERIFY(Edit(name)->isReadOnly());
            QVERIFY(!(Edit(name)->focusPolicy() & Qt::TabFocus));
            QCOMPARE(int(Edit(name)->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignHCenter));
        }

        // Activation puts the focus on edC. Five Tabs then visit the two given fields and the
        // three buttons in this order, skipping every read-only field and the unit boxes.
        QCOMPARE(QApplication::focusWidget(), Edit("edC"));
        QStringList visited;
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, given + QStringList({"btCalc", "btClose", "btStart"}));
    }

    void changeHandlers_data()
    {
        QTest::addColumn<QAction*>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("clears");
        // clears is true for the fields the mode takes as inputs and false for those it computes.
        // If writing a result cleared the flag, no calculation could stay in force.
        QTest::newRow("time period: C") << fOrvex->mSettingsAstableCalcT << "edC" << true;
        QTest::newRow("time period: R1") << fOrvex->mSettingsAstableCalcT << "edR1" << true;
        QTest::newRow("time period: R2") << fOrvex->mSettingsAstableCalcT << "edR2" << true;
        QTest::newRow("time period: Tm") << fOrvex->mSettingsAstableCalcT << "edTm" << false;
        QTest::newRow("time period: Ts") << fOrvex->mSettingsAstableCalcT << "edTs" << false;
        QTest::newRow("resistance: C") << fOrvex->mSettingsAstableCalcR << "edC" << true;
        QTest::newRow("resistance: R1") << fOrvex->mSettingsAstableCalcR << "edR1" << false;
        QTest::newRow("resistance: R2") << fOrvex->mSettingsAstableCalcR << "edR2" << false;
        QTest::newRow("resistance: Tm") << fOrvex->mSettingsAstableCalcR << "edTm" << true;
        QTest::newRow("resistance: Ts") << fOrvex->mSettingsAstableCalcR << "edTs" << true;
    }

    // Any change of a text counts, also one the program makes.
    void changeHandlers()
    {
        QFETCH(QAction*, mode);
        QFETCH(QString, field);
        QFETCH(bool, clears);
        mode->trigger();
        QVERIFY(ReactivateWindow());
        QVERIFY(Calculate());
        QVERIFY(fAstable->View().bCalcDone);
        Edit(qPrintable(field))->setText(QStringLiteral("5"));
        // The flag is cleared exactly when the field is an input of the mode.
        QCOMPARE(fAstable->View().bCalcDone, !clears);
    }

    void unitBoxLocks_data()
    {
        QTest::addColumn<QAction*>("mode");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("member");
        // The keys are held as int because the data table stores them that way. Each row starts
        // from the units Calculate leaves: kΩ for both resistors and s for Tm and Ts.
        const int down = Qt::Key_Down;
        const int up = Qt::Key_Up;
        QAction* calcR = fOrvex->mSettingsAstableCalcR;
        QAction* calcT = fOrvex->mSettingsAstableCalcT;
        // In resistance mode R1 and R2 are results, so a pick on their boxes is undone. In
        // time-period mode Tm and Ts are results, so Down from s to min and Up from s to ms are
        // undone. Boxes of inputs keep the pick.
        QTest::newRow("resistance: MΩ for R1 is undone") << calcR << "cobUR1" << down << 0 << "iUR1";
        QTest::newRow("resistance: MΩ for R2 is undone") << calcR << "cobUR2" << down << 0 << "iUR2";
        QTest::newRow("resistance: min for Tm stays") << calcR << "cobUTm" << down << 2 << "iUTm";
        QTest::newRow("resistance: ms for Ts stays") << calcR << "cobUTs" << up << 0 << "iUTs";
        QTest::newRow("time period: min for Tm is undone") << calcT << "cobUTm" << down << 1 << "iUTm";
        QTest::newRow("time period: ms for Ts is undone") << calcT << "cobUTs" << up << 1 << "iUTs";
        QTest::newRow("time period: MΩ for R1 stays") << calcT << "cobUR1" << down << 1 << "iUR1";
        QTest::newRow("time period: MΩ for R2 stays") << calcT << "cobUR2" << down << 1 << "iUR2";
    }

    // Only the texts clear the calculation; a unit pick never does.
    void unitBoxLocks()
    {
        QFETCH(QAction*, mode);
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, expected);
        QFETCH(QString, member);
        mode->trigger();
        QVERIFY(ReactivateWindow());
        QVERIFY(Calculate());
        QVERIFY(fAstable->View().bCalcDone);
        PickOnce(qPrintable(box), static_cast<Qt::Key>(key));
        QCOMPARE(Combo(qPrintable(box))->currentIndex(), expected);
        // The View() index of the box under test must match its combo box, also when the pick was
        // undone.
        const QMap<QString, int> remembered{{"iUR1", fAstable->View().iUR1}, {"iUR2", fAstable->View().iUR2},
                                            {"iUTm", fAstable->View().iUTm}, {"iUTs", fAstable->View().iUTs}};
        QCOMPARE(remembered.value(member), expected);
        QVERIFY(fAstable->View().bCalcDone);

        // cobUC is an input in both modes: the pick of nF is kept, and the calculation stays in
        // force.
        PickOnce("cobUC", Qt::Key_Down);
        QCOMPARE(Combo("cobUC")->currentIndex(), 1);
        QVERIFY(fAstable->View().bCalcDone);
    }

    // A locked box returns to the unit the last calculation chose, not to the activation's.
    void lockKeepsTheCalculatedUnit()
    {
        fOrvex->mSettingsAstableCalcR->trigger();
        QVERIFY(ReactivateWindow());
        // In resistance mode with C 1 µF, R2 = 0.7 s / (0.7 × 1 µF) = 1 MΩ and R1 = 1.4 s / (0.7 ×
        // 1 µF) − 1 MΩ = 1 MΩ. These are exact standard values, so no box appears, and R1 is
        // written as 1 in MΩ.
        QVERIFY(Type("edC", "1"));
        QVERIFY(Type("edTm", "1.4"));
        QVERIFY(Type("edTs", "0.7"));
        TBoxAnswerer answerer;
        Click("btCalc");
        QVERIFY(answerer.boxes.isEmpty());
        QCOMPARE(Edit("edR1")->text(), QStringLiteral("1"));
        QCOMPARE(Combo("cobUR1")->currentText(), QStringLiteral("MΩ"));
        // Up would give kΩ. The lock puts back MΩ, the unit this calculation chose, and not the kΩ
        // the activation set.
        PickOnce("cobUR1", Qt::Key_Up);
        QCOMPARE(Combo("cobUR1")->currentText(), QStringLiteral("MΩ"));
        // R2 stays in MΩ as well, index 1.
        QCOMPARE(fAstable->View().iUR2, 1);
    }

    void startRequiresCalculation_data()
    {
        // The field or unit box changed after the calculation, or empty for none. Text edits clear
        // the calculation, while unit picks do not.
        QTest::addColumn<QString>("afterCalculation");
        QTest::addColumn<bool>("starts");
        QTest::newRow("no calculation") << "" << false;
        QTest::newRow("C edited after the calculation") << "edC" << false;
        QTest::newRow("R2 edited after the calculation") << "edR2" << false;
        QTest::newRow("capacitance unit changed after the calculation") << "cobUC" << true;
        QTest::newRow("R1 unit changed after the calculation") << "cobUR1" << true;
    }

    void startRequiresCalculation()
    {
        QFETCH(QString, afterCalculation);
        QFETCH(bool, starts);
        if (!afterCalculation.isEmpty()) {
            QVERIFY(CalculateOscillator());
            QVERIFY(fAstable->View().bCalcDone);
            // Typing Key_5 into the field appends a digit, a user change that passes through the
            // text handler.
            if (afterCalculation.startsWith("cob"))
                PickOnce(qPrintable(afterCalculation), Qt::Key_Down);
            else
                QTest::keyClick(Edit(qPrintable(afterCalculation)), Qt::Key_5);
        }
        // Text in both displays shows that every click on Start clears them, whether the start
        // succeeds or fails.
        Edit("edTimeMark")->setText("00:01,00");
        Edit("edTimeSpace")->setText("00:02,00");

        TBoxAnswerer answerer;
        Click("btStart");
        QVERIFY(Edit("edTimeMark")->text().isEmpty());
        QVERIFY(Edit("edTimeSpace")->text().isEmpty());
        if (starts) {
            QVERIFY(answerer.boxes.isEmpty());
            QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Stop"));
            // A successful start always begins with the charge phase.
            QCOMPARE(fAstable->View().sPhase, QStringLiteral("charge"));
            QVERIFY(Find<QTimer>("tiCapacitor")->isActive());
        } else {
            QCOMPARE(answerer.boxes.size(), 1);
            QCOMPARE(answerer.boxes[0].caption, QStringLiteral("Input error"));
            QCOMPARE(answerer.boxes[0].text, NotCalculated);
            QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
            QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Start"));
            QVERIFY(fAstable->View().sPhase.isEmpty());
            QVERIFY(!Find<QTimer>("tiCapacitor")->isActive());
        }
    }

    // Mark 77 ms, space 70 ms on a clock the test moves: each phase ends at
    // the first tick at or past its end, and each display keeps its last text
    // while the other phase runs.
    void oscillation()
    {
        // With two LEDs, shLed2 follows a high output and shLed1 a low one.
        fOrvex->mSettingsOutput2Leds->trigger();
        QVERIFY(ReactivateWindow());
        QVERIFY(CalculateOscillator());
        QCOMPARE(fAstable->View().iMarkMs, 77);
        QCOMPARE(fAstable->View().iSpaceMs, 70);
        // LeaveOutputLow stops in the space phase, so the start below must bring the output up
        // from low.
        QVERIFY(LeaveOutputLow());

        // Started at 100000, the charge ends at 100000 + 77 = 100077.
        FakeClock::Start(100000);
        Click("btStart");
        QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Stop"));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("charge"));
        QCOMPARE(fAstable->View().dChargeStart, 100000.0);
        QCOMPARE(fAstable->View().dChargeEnd, 100077.0);
        QCOMPARE(fAstable->View().Timer555.pin(3), 15.0);
        QVERIFY(Lit("shLed2"));
        QVERIFY(!Lit("shLed1"));
        // A precise 1 ms timer drives the ticks.
        QCOMPARE(Find<QTimer>("tiCapacitor")->interval(), 1);
        QCOMPARE(Find<QTimer>("tiCapacitor")->timerType(), Qt::PreciseTimer);
        QVERIFY(Find<QTimer>("tiCapacitor")->isActive());

        QVERIFY(ClockTo(100000));
        QCOMPARE(Edit("edTimeMark")->text(), QStringLiteral("00:00,00"));
        // The display shows minutes, seconds and hundredths, cut off rather than rounded: 76 ms
        // elapsed is 00:00,07, and the space display stays empty during the mark.
        QVERIFY(ClockTo(100076));
        QCOMPARE(Edit("edTimeMark")->text(), QStringLiteral("00:00,07"));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("charge"));
        QCOMPARE(fAstable->View().Timer555.pin(3), 15.0);
        QVERIFY(Edit("edTimeSpace")->text().isEmpty());

        // 100077 is the planned end, so the first tick at it switches to discharge. The space is
        // planned from there: 100077 + 70 = 100147.
        QVERIFY(ClockTo(100077));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("discharge"));
        QCOMPARE(fAstable->View().Timer555.pin(3), 0.0);
        QCOMPARE(fAstable->View().Timer555.pin(2), 15.0);
        QCOMPARE(fAstable->View().Timer555.pin(6), 15.0);
        QVERIFY(Lit("shLed1"));
        QVERIFY(!Lit("shLed2"));
        QCOMPARE(fAstable->View().dDischargeStart, 100077.0);
        QCOMPARE(fAstable->View().dDischargeEnd, 100147.0);
        // The space display starts at zero, while the mark display keeps its 00:00,07.
        QCOMPARE(Edit("edTimeSpace")->text(), QStringLiteral("00:00,00"));

        // 100146 − 100077 = 69 ms, cut off to 00:00,06.
        QVERIFY(ClockTo(100146));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("discharge"));
        QCOMPARE(Edit("edTimeSpace")->text(), QStringLiteral("00:00,06"));
        QCOMPARE(Edit("edTimeMark")->text(), QStringLiteral("00:00,07"));
        QVERIFY(Lit("shLed1"));

        // The charge starts again with its end at 100147 + 77 = 100224. The mark display restarts
        // at zero, and the space display keeps the 70 ms it reached.
        QVERIFY(ClockTo(100147));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("charge"));
        QCOMPARE(fAstable->View().Timer555.pin(3), 15.0);
        QCOMPARE(fAstable->View().Timer555.pin(2), 0.0);
        QCOMPARE(fAstable->View().Timer555.pin(6), 0.0);
        QVERIFY(Lit("shLed2"));
        QVERIFY(!Lit("shLed1"));
        QCOMPARE(fAstable->View().dChargeStart, 100147.0);
        QCOMPARE(fAstable->View().dChargeEnd, 100224.0);
        QCOMPARE(Edit("edTimeMark")->text(), QStringLiteral("00:00,00"));
        QCOMPARE(Edit("edTimeSpace")->text(), QStringLiteral("00:00,07"));
    }

    // Each tick shows the time of its first clock reading, decides on a
    // second one and starts the next phase at a third.
    void tickReadsTheClockThreeTimes()
    {
        QVERIFY(CalculateOscillator());
        // One scripted reading, taken by the start: the charge begins at 1000 and ends at 1077.
        FakeClock::Script({1000});
        Click("btStart");
        Find<QTimer>("tiCapacitor")->stop();   // the test makes the ticks
        QCOMPARE(fAstable->View().dChargeStart, 1000.0);

        // First tick: 1050 is shown (50 ms, 00:00,05), and 1077 reaches the end. The space starts
        // at 1080 and so ends at 1080 + 70 = 1150.
        FakeClock::readings = {1050, 1077, 1080};
        fAstable->tiCapacitorTimer();
        QCOMPARE(Edit("edTimeMark")->text(), QStringLiteral("00:00,05"));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("discharge"));
        QCOMPARE(fAstable->View().dDischargeStart, 1080.0);
        QCOMPARE(fAstable->View().dDischargeEnd, 1150.0);

        // Second tick: 1160 is shown, 80 ms into the space, but the deciding reading 1149 lies
        // before 1150. The phase goes on, and no third reading is taken.
        FakeClock::readings = {1160, 1149};
        fAstable->tiCapacitorTimer();
        QCOMPARE(Edit("edTimeSpace")->text(), QStringLiteral("00:00,08"));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("discharge"));

        // Third tick: 1150 is shown (70 ms, 00:00,07) and decides the end. The charge starts at
        // 1152 and ends at 1152 + 77 = 1229.
        FakeClock::readings = {1150, 1150, 1152};
        fAstable->tiCapacitorTimer();
        QCOMPARE(Edit("edTimeSpace")->text(), QStringLiteral("00:00,07"));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("charge"));
        QCOMPARE(fAstable->View().dChargeStart, 1152.0);
        QCOMPARE(fAstable->View().dChargeEnd, 1229.0);
        QCOMPARE(Edit("edTimeMark")->text(), QStringLiteral("00:00,05"));
        // Every scripted reading was used, and none was taken beyond them.
        QVERIFY(FakeClock::readings.isEmpty());
        QCOMPARE(FakeClock::extraReadings, 0);

        // Stopped, a tick reads no clock at all. (The Stop click itself
        // reads it once, for the end of the waveform.)
        Click("btStart");
        // The stop's single reading comes after the script ran out, so it counts as an extra
        // reading.
        QCOMPARE(FakeClock::extraReadings, 1);
        FakeClock::extraReadings = 0;
        fAstable->tiCapacitorTimer();
        // A tick while stopped reads nothing.
        QCOMPARE(FakeClock::extraReadings, 0);
    }

    // On the wall clock no phase may end early; how late is up to the machine.
    // Each phase is timed from the moment it began, told just after its
    // switch, so how late the test looks does not enter the figures.
    void oscillationInRealTime()
    {
        QVERIFY(CalculateOscillator());
        QElapsedTimer clock;
        clock.start();
        // Nanoseconds since the case began, one entry per begun signal.
        QList<qint64> begun;   // ns
        QObject scope;
        // begun is sent just after each switch (see phaseBegunAfterTheSwitch). The scope object
        // ends the connection when the case returns.
        QObject::connect(fAstable->findChild<TPhaseClock*>(), &TPhaseClock::begun, &scope,
                         [&] { begun << clock.nsecsElapsed(); });
        Click("btStart");
        QCOMPARE(fAstable->View().Timer555.pin(3), 15.0);
        // Three switches after the start give at least four begun marks, which lasted needs for
        // phases 0 to 2.
        QVERIFY(WaitFor([] { return fAstable->View().Timer555.pin(3) == 0.0; }));
        QVERIFY(!Edit("edTimeMark")->text().isEmpty());
        QVERIFY(WaitFor([] { return fAstable->View().Timer555.pin(3) == 15.0; }));
        QVERIFY(!Edit("edTimeSpace")->text().isEmpty());
        QVERIFY(WaitFor([] { return fAstable->View().Timer555.pin(3) == 0.0; }));
        QVERIFY2(begun.size() >= 4, qPrintable(QString::number(begun.size())));
        // The program's clock counts whole milliseconds, so a phase may come
        // out up to one short; half a millisecond more for the moment between
        // the reading that begins a phase and its switch.
        const auto lasted = [&](int phase, int ms) {
            // For example, a 77 ms phase must last at least 76 ms − 0.5 ms = 75 500 000 ns. No
            // upper bound is set.
            const qint64 ns = begun[phase + 1] - begun[phase];
            QVERIFY2(ns >= (ms - 1) * 1000000LL - 500000, qPrintable(QStringLiteral("%1 ns").arg(ns)));
        };
        lasted(0, 77);
        lasted(1, 70);
        lasted(2, 77);
    }

    // Phases that round to 0 ms end at the next tick: one change per tick, and
    // no wake-up at a planned end that has already passed, which would spin.
    void zeroMsPhasesDoNotSpin()
    {
        // C 0.001 in nF is 1 pF. With 100 Ω each, 0.7 × 200 Ω × 1 pF is far below a millisecond,
        // so both durations come out as 0 ms.
        QVERIFY(Type("edC", "0.001"));
        Control<QComboBox>(fAstable, "cobUC")->setCurrentIndex(1);
        QVERIFY(Type("edR1", "0.1"));
        QVERIFY(Type("edR2", "0.1"));
        Click("btCalc");
        QCOMPARE(fAstable->View().iMarkMs, 0);
        QCOMPARE(fAstable->View().iSpaceMs, 0);
        int ticks = 0, wakeUps = 0, changes = 0;
        double output = -1;
        // Counts a change of pin 3 after a timer tick or a deadline wake-up. output starts at −1,
        // so nothing is counted until the start has read the first value.
        const auto afterTick = [&] {
            if (output >= 0 && fAstable->View().Timer555.pin(3) != output)
                ++changes;
            output = fAstable->View().Timer555.pin(3);
        };
        QObject scope;
        QObject::connect(fAstable->findChild<QTimer*>("tiCapacitor"), &QTimer::timeout, &scope, [&] { ++ticks; afterTick(); });
        QObject::connect(fAstable->findChild<TDeadline*>(), &TDeadline::reached, &scope, [&] { ++wakeUps; afterTick(); });
        // Counts the paint events of shLed1 without stopping any of them.
        struct TPaints : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                count += event->type() == QEvent::Paint;
                return false;
            }
        } paints;
        fAstable->shLed1->installEventFilter(&paints);
        QElapsedTimer running;
        running.start();
        Click("btStart");
        output = fAstable->View().Timer555.pin(3);
        // 300 ms on the wall clock.
        WaitMs(300);
        Click("btStart");
        const qint64 spent = running.elapsed();
        fAstable->shLed1->removeEventFilter(&paints);
        // No screen shows a change per millisecond: the LED is painted at most
        // once a frame of the time it ran, which a loaded machine stretches,
        // and once more each for the start, the stop and a frame cut short.
        QVERIFY2(paints.count <= spent / TFramePacer::FrameMs + 3,
                 qPrintable(QString("%1 paints in %2 ms").arg(paints.count).arg(spent)));
        // At least one tick and one change, and never more changes than ticks, because each tick
        // moves the oscillator on by at most one phase.
        QVERIFY2(ticks > 0 && changes > 0, qPrintable(QString("%1 ticks, %2 changes").arg(ticks).arg(changes)));
        QVERIFY2(changes <= ticks, qPrintable(QString("%1 changes in %2 ticks").arg(changes).arg(ticks)));
        // wakeUps counts TDeadline::reached. Zero means every 0 ms phase was ended by a tick.
        QCOMPARE(wakeUps, 0);
    }

    // Each phase is announced as it begins, with the output already switched
    // for it, and its planned end known: what the benchmark times the
    // switches by.
    void phaseBegunAfterTheSwitch()
    {
        QVERIFY(CalculateOscillator());
        QList<std::pair<double, double>> begun;   // output, planned end
        auto* clock = fAstable->findChild<TPhaseClock*>();
        QVERIFY(clock);
        QObject scope;
        QObject::connect(clock, &TPhaseClock::begun, &scope, [&] {
            // Recorded inside the signal: the output at that moment and the planned end of the
            // phase just begun.
            begun.append({fAstable->View().Timer555.pin(3), clock->PhaseEnd()});
        });
        FakeClock::Start(5000);
        Click("btStart");
        QVERIFY(ClockTo(5077));
        QVERIFY(ClockTo(5147));
        Click("btStart");
        // Started at 5000, the output is high until 5077, then low until 5147, then high until
        // 5224. The stop adds no entry.
        const QList<std::pair<double, double>> expected = {{15.0, 5077.0}, {0.0, 5147.0}, {15.0, 5224.0}};
        QCOMPARE(begun, expected);
    }

    void stopThenStart()
    {
        QVERIFY(CalculateOscillator());
        FakeClock::Start(5000);
        Click("btStart");
        // 5080 is past the 5077 end of the mark, so the space has begun.
        QVERIFY(ClockTo(5080));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("discharge"));
        QVERIFY(ClockTo(5100));

        // Stop at 5100, during the space: the output stays low, and both displays are emptied.
        Click("btStart");
        QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Start"));
        QVERIFY(fAstable->View().sPhase.isEmpty());
        QVERIFY(!Find<QTimer>("tiCapacitor")->isActive());
        QVERIFY(Edit("edTimeMark")->text().isEmpty());
        QVERIFY(Edit("edTimeSpace")->text().isEmpty());
        QCOMPARE(fAstable->View().Timer555.pin(3), 0.0);   // the LEDs keep their last state
        QVERIFY(Lit("shLed2") == false);
        // Moving the clock while stopped changes nothing.
        QVERIFY(ClockTo(6000));
        QCOMPARE(fAstable->View().Timer555.pin(3), 0.0);
        QVERIFY(Edit("edTimeSpace")->text().isEmpty());

        // A new start at 6000 charges from the current time, ending at 6077, rather than resuming
        // the space.
        Click("btStart");
        QCOMPARE(fAstable->View().Timer555.pin(3), 15.0);
        QVERIFY(Lit("shLed2"));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("charge"));
        QCOMPARE(fAstable->View().dChargeStart, 6000.0);
        QCOMPARE(fAstable->View().dChargeEnd, 6077.0);
        QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Stop"));
    }

    void activationStopsTheOscillator()
    {
        QVERIFY(CalculateOscillator());
        FakeClock::Start(0);
        Click("btStart");
        // 50 ms into the mark.
        QVERIFY(ClockTo(50));
        QCOMPARE(Edit("edTimeMark")->text(), QStringLiteral("00:00,05"));

        // The reactivation stops the run and clears the calculation.
        QVERIFY(ReactivateWindow());
        QVERIFY(fAstable->View().sPhase.isEmpty());
        QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Start"));
        QVERIFY(!fAstable->View().bCalcDone);
        QVERIFY(Find<QTimer>("tiCapacitor")->isActive());   // left running, its ticks do nothing
        QVERIFY(ClockTo(500));
        // At 500 no switch has happened: the output stays high, and the mark display keeps its
        // last text.
        QCOMPARE(fAstable->View().Timer555.pin(3), 15.0);
        QCOMPARE(Edit("edTimeMark")->text(), QStringLiteral("00:00,05"));
        QVERIFY(Edit("edTimeSpace")->text().isEmpty());

        TBoxAnswerer answerer;
        // Start is refused until a new calculation is made.
        Click("btStart");
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].text, NotCalculated);
    }

    void closeStopsTheOscillator()
    {
        QVERIFY(CalculateOscillator());
        FakeClock::Start(0);
        Click("btStart");
        // At 100 the space has begun.
        QVERIFY(ClockTo(100));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("discharge"));

        // The Close button stops the timer, which closing the window alone does not (see
        // hiddenWindowKeepsOscillating).
        Click("btClose");
        QVERIFY(!fAstable->isVisible());
        QVERIFY(!Find<QTimer>("tiCapacitor")->isActive());
        QVERIFY(fAstable->View().sPhase.isEmpty());
        QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Start"));

        // Reopened, the window has empty inputs and a high output, and Start needs a new
        // calculation.
        QVERIFY(OpenWindow());
        QVERIFY(Edit("edC")->text().isEmpty());
        QCOMPARE(fAstable->View().Timer555.pin(3), 15.0);
        TBoxAnswerer answerer;
        Click("btStart");
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].text, NotCalculated);
        QVERIFY(!Find<QTimer>("tiCapacitor")->isActive());
    }

    // A result wider than its field shows its leading digits.
    void longResultShowsItsStart()
    {
        QVERIFY(OpenWindow());
        fOrvex->mSettingsAstableDiode->trigger();
        QVERIFY(ReactivateWindow());
        // Diode circuit with C 1 pF and R1 and R2 at 100 Ω: each phase is 0.7 × 100 Ω × 1 pF = 70
        // ps. The period is 140 ps, and the frequency 1 / 140 ps = 7142857143 Hz, wider than edF.
        QVERIFY(Type("edC", "0.001"));
        QVERIFY(Pick("cobUC", 1));
        QVERIFY(Type("edR1", "0.1"));
        QVERIFY(Type("edR2", "0.1"));
        TBoxAnswerer answerer;
        Click("btCalc");
        QLineEdit* f = Edit("edF");
        QCOMPARE(f->text(), QStringLiteral("7142857143"));
        QVERIFY(f->fontMetrics().horizontalAdvance(f->text()) > f->width());
        // The cursor stands at the start of the written result.
        QCOMPARE(f->cursorPosition(), 0);
        // Painted, the text is scrolled so that its start, where the cursor
        // stands, is seen.
        f->repaint();
        const QRect cursor = f->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(cursor.center().x() >= 0 && cursor.center().x() < f->width() / 4,
                 qPrintable(QString("cursor at x = %1 in %2 px").arg(cursor.center().x()).arg(f->width())));
        fOrvex->mSettingsAstableStd->trigger();
    }

    // The title bar's close box only hides: the oscillator goes on until the next activation.
    void hiddenWindowKeepsOscillating()
    {
        QVERIFY(CalculateOscillator());
        FakeClock::Start(0);
        Click("btStart");
        // close() does what the title bar's close box does.
        fAstable->close();
        QVERIFY(!fAstable->isVisible());
        // At 77 the mark has ended, so the hidden window has switched to discharge.
        QVERIFY(ClockTo(77));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("discharge"));
        QCOMPARE(fAstable->View().Timer555.pin(3), 0.0);

        // Opening the window is an activation, which stops the run. The output comes up high again
        // and stays so at 1000.
        QVERIFY(OpenWindow());
        QVERIFY(fAstable->View().sPhase.isEmpty());
        QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Start"));
        QVERIFY(ClockTo(1000));
        QCOMPARE(fAstable->View().Timer555.pin(3), 15.0);
    }

    // The running phase keeps its end; the next phase takes the new duration.
    void calculationWhileRunning()
    {
        QVERIFY(CalculateOscillator());
        FakeClock::Start(1000);
        Click("btStart");
        QVERIFY(ClockTo(1030));
        QVERIFY(!Edit("edTimeMark")->text().isEmpty());

        // Typing clears bCalcDone but leaves the running phase alone.
        QVERIFY(Type("edR2", "20"));
        QVERIFY(!fAstable->View().bCalcDone);
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("charge"));
        // 0.7 × 21 kΩ × 10 µF = 147 ms and 0.7 × 20 kΩ × 10 µF = 140 ms. The charge begun at 1000
        // still ends at 1077.
        Click("btCalc");
        QVERIFY(Edit("edTimeMark")->text().isEmpty());
        QVERIFY(Edit("edTimeSpace")->text().isEmpty());
        QCOMPARE(fAstable->View().iMarkMs, 147);
        QCOMPARE(fAstable->View().iSpaceMs, 140);
        QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Stop"));
        QCOMPARE(fAstable->View().dChargeEnd, 1077.0);

        // The space after it takes the new duration: 1077 + 140 = 1217.
        QVERIFY(ClockTo(1077));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("discharge"));
        QCOMPARE(fAstable->View().dDischargeEnd, 1217.0);

        // A failed calculation leaves the durations in use.
        QVERIFY(Type("edR2", "1.4"));
        // 1.4 kΩ is rejected as not standard (see inputErrors), so the calculation fails and 147
        // and 140 ms stay in use.
        TBoxAnswerer answerer;
        Click("btCalc");
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(fAstable->View().iSpaceMs, 140);
        QCOMPARE(fAstable->View().iMarkMs, 147);
        QVERIFY(ClockTo(1217));
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("charge"));
        // The next charge ends at 1217 + 147 = 1364.
        QCOMPARE(fAstable->View().dChargeEnd, 1217.0 + 147);
    }

    void calculation_data()
    {
        QTest::addColumn<QAction*>("mode");
        QTest::addColumn<QAction*>("circuit");
        QTest::addColumn<QStringList>("inputs");   // C, R1, R2, Tm, Ts: an input of the mode or ignored
        QTest::addColumn<QList<int>>("inputUnits");   // C, Tm, Ts
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QStringList>("results");   // R1, R2, Tm, Ts, T, unit of T, f, duty cycle
        QTest::addColumn<QList<int>>("units");   // R1, R2, Tm, Ts
        QTest::addColumn<int>("markMs");
        QTest::addColumn<int>("spaceMs");
        QAction* calcT = fOrvex->mSettingsAstableCalcT;
        QAction* calcR = fOrvex->mSettingsAstableCalcR;
        QAction* standard = fOrvex->mSettingsAstableStd;
        QAction* diode = fOrvex->mSettingsAstableDiode;

        // T = 77 + 70 = 147 ms, f = 1 / 0.147 s = 6.803 Hz, and the duty cycle is 77 / 147 = 52.38
        // %.
        QTest::newRow("time period, standard: 77 ms and 70 ms")
            << calcT << standard << QStringList{"10", "1", "10", "", ""} << QList<int>{0, 1, 1} << false
            << QStringList{"1", "10", "77", "70", "147", "ms", "6.803", "52.38"} << QList<int>{0, 0, 0, 0} << 77
            << 70;
        // In the diode circuit the mark takes R1 alone: 0.7 × 1 kΩ × 10 µF = 7 ms. T = 77 ms, f =
        // 13 Hz, and the duty cycle is 7 / 77 = 9.09 %.
        QTest::newRow("time period, diode: 7 ms and 70 ms")
            << calcT << diode << QStringList{"10", "1", "10", "", ""} << QList<int>{0, 1, 1} << false
            << QStringList{"1", "10", "7", "70", "77", "ms", "13", "9.09"} << QList<int>{0, 0, 0, 0} << 7 << 70;
        // With 1000 µF and 1 kΩ each, Tm = 0.7 × 2 kΩ × 1000 µF = 1.4 s, shown in s (unit 1). Ts =
        // 0.7 s is shown as 700 in ms (unit 0), and T = 2.1 s.
        QTest::newRow("time period, standard: times in s")
            << calcT << standard << QStringList{"1000", "1", "1", "", ""} << QList<int>{0, 1, 1} << false
            << QStringList{"1", "1", "1.4", "700", "2.1", "s", "0.476", "66.67"} << QList<int>{0, 0, 1, 0} << 1400
            << 700;
        // R2 = 0.5 s / (0.7 × 10 µF) = 71.4 kΩ, and R1 = 1 s / (0.7 × 10 µF) − 71.4 kΩ = 71.4 kΩ;
        // both are taken down to 68 kΩ. The times become 0.7 × 136 kΩ × 10 µF = 0.952 s and 0.476
        // s, with a notice.
        QTest::newRow("resistance, standard: rounded down to 68 kΩ")
            << calcR << standard << QStringList{"10", "", "", "1", "0.5"} << QList<int>{0, 1, 1} << true
            << QStringList{"68", "68", "0.952", "0.476", "1.428", "s", "0.7", "66.67"} << QList<int>{0, 0, 1, 1}
            << 952 << 476;
        // Diode circuit, 1 µF and 10 ms each: 10 ms / (0.7 × 1 µF) = 14.3 kΩ, taken down to 13 kΩ
        // for both. 0.7 × 13 kΩ × 1 µF = 9.1 ms, counted as 9 ms.
        QTest::newRow("resistance, diode: equal times of 10 ms")
            << calcR << diode << QStringList{"1", "", "", "10", "10"} << QList<int>{0, 0, 0} << true
            << QStringList{"13", "13", "9.1", "9.1", "18.2", "ms", "55", "50"} << QList<int>{0, 0, 0, 0} << 9 << 9;
        // Both resistors come out at exactly 100 kΩ, so no notice appears, and the typed 1.40 and
        // 0.700 stay as written.
        QTest::newRow("resistance, standard: exact values keep the typed times")
            << calcR << standard << QStringList{"10", "", "", "1.40", "0.700"} << QList<int>{0, 1, 1} << false
            << QStringList{"100", "100", "1.40", "0.700", "2.1", "s", "0.476", "66.67"} << QList<int>{0, 0, 1, 1}
            << 1400 << 700;
        // 100 nF: R2 = 0.1 s / 70 nF = 1.43 MΩ, and R1 = 0.2 s / 70 nF − R2 = 1.43 MΩ; both are
        // taken down to 1.3 MΩ. Tm = 0.7 × 2.6 MΩ × 100 nF = 0.182 s, Ts = 0.091 s, and T = 273
        // ms.
        QTest::newRow("resistance, standard: 1.3 MΩ from nF")
            << calcR << standard << QStringList{"100", "", "", "0.2", "0.1"} << QList<int>{1, 1, 1} << true
            << QStringList{"1.3", "1.3", "0.182", "0.091", "273", "ms", "3.663", "66.67"} << QList<int>{1, 1, 1, 1}
            << 182 << 91;
    }

    // What the program writes, typed back, is what it wrote: 8.2 MΩ is
    // 8,199,999.999999999 Ω once multiplied out, and still the table's value.
    void typedStandardValueInMegohms()
    {
        fOrvex->mSettingsAstableCalcT->trigger();
        fOrvex->mSettingsAstableStd->trigger();
        QVERIFY(ReactivateWindow());
        QVERIFY(Type("edC", "1"));
        QVERIFY(Type("edR1", "8.2"));
        QVERIFY(Pick("cobUR1", 1));
        QVERIFY(Type("edR2", "8.2"));
        QVERIFY(Pick("cobUR2", 1));
        TBoxAnswerer answerer;
        // 1 µF with 8.2 MΩ each gives 0.7 × 16.4 MΩ × 1 µF = 11.48 s of mark and 5.74 s of space.
        // No box appears, so 8.2 in MΩ passes the standard-value test.
        Click("btCalc");
        QCOMPARE(answerer.boxes.size(), 0);
        QVERIFY(fAstable->View().bCalcDone);
        QCOMPARE(fAstable->View().iMarkMs, 11480);
        QCOMPARE(fAstable->View().iSpaceMs, 5740);
    }

    void calculation()
    {
        QFETCH(QAction*, mode);
        QFETCH(QAction*, circuit);
        QFETCH(QStringList, inputs);
        QFETCH(QList<int>, inputUnits);
        QFETCH(bool, notice);
        QFETCH(QStringList, results);
        QFETCH(QList<int>, units);
        QFETCH(int, markMs);
        QFETCH(int, spaceMs);
        // Mode and circuit are set before the reactivation that applies them.
        mode->trigger();
        circuit->trigger();
        QVERIFY(ReactivateWindow());
        const bool resistance = mode == fOrvex->mSettingsAstableCalcR;
        QVERIFY(Type("edC", inputs[0]));
        // Pick takes an item index; for C, 0 is µF and 1 is nF.
        QVERIFY(Pick("cobUC", inputUnits[0]));
        if (resistance) {
            QVERIFY(Type("edTm", inputs[3]));
            QVERIFY(Type("edTs", inputs[4]));
            QVERIFY(Pick("cobUTm", inputUnits[1]));
            QVERIFY(Pick("cobUTs", inputUnits[2]));
        } else {
            QVERIFY(Type("edR1", inputs[1]));
            QVERIFY(Type("edR2", inputs[2]));
        }
        // Both displays get text to show that a calculation empties them.
        Edit("edTimeMark")->setText("00:01,00");
        Edit("edTimeSpace")->setText("00:02,00");

        TBoxAnswerer answerer;
        Click("btCalc");
        // Notice rows expect exactly one box, the adaption notice; all other rows expect none.
        QCOMPARE(answerer.boxes.size(), notice ? 1 : 0);
        QVERIFY(fAstable->View().bCalcDone);
        QCOMPARE(Edit("edR1")->text(), results[0]);
        QCOMPARE(Edit("edR2")->text(), results[1]);
        QCOMPARE(Edit("edTm")->text(), results[2]);
        QCOMPARE(Edit("edTs")->text(), results[3]);
        QCOMPARE(Edit("edT")->text(), results[4]);
        QCOMPARE(Find<QLabel>("laUT")->text(), results[5]);
        QCOMPARE(Edit("edF")->text(), results[6]);
        QCOMPARE(Edit("edDutyCycle")->text(), results[7]);
        QCOMPARE(Combo("cobUR1")->currentIndex(), units[0]);
        QCOMPARE(Combo("cobUR2")->currentIndex(), units[1]);
        QCOMPARE(Combo("cobUTm")->currentIndex(), units[2]);
        QCOMPARE(Combo("cobUTs")->currentIndex(), units[3]);
        // The unit indices kept in View() match the boxes.
        QCOMPARE(QList<int>({fAstable->View().iUR1, fAstable->View().iUR2, fAstable->View().iUTm, fAstable->View().iUTs}), units);
        QCOMPARE(fAstable->View().iMarkMs, markMs);
        QCOMPARE(fAstable->View().iSpaceMs, spaceMs);
        QVERIFY(Edit("edTimeMark")->text().isEmpty());
        QVERIFY(Edit("edTimeSpace")->text().isEmpty());
    }

    void adaptionNotice_data()
    {
        AddRows<bool>("warnings", {{"warnings on", true}, {"warnings off", false}});
    }

    // The notice comes before any result is written.
    void adaptionNotice()
    {
        QFETCH(bool, warnings);
        // Triggering turns warnings off; init turns them back on for the next case.
        if (!warnings)
            fOrvex->mSettingsNoWarnings->trigger();
        fOrvex->mSettingsAstableCalcR->trigger();
        QVERIFY(ReactivateWindow());
        // The same inputs as the 68 kΩ row of calculation, so a notice is due.
        QVERIFY(Type("edC", "10"));
        QVERIFY(Type("edTm", "1"));
        QVERIFY(Type("edTs", "0.5"));
        const int markMsBefore = fAstable->View().iMarkMs;
        QStringList seen;
        // Read while the box is up: no result has been written, the typed times are still there,
        // iMarkMs is unchanged and bCalcDone is 0.
        TBoxAnswerer answerer([&seen](QMessageBox* box) {
            seen << Edit("edR1")->text() << Edit("edR2")->text() << Edit("edTm")->text() << Edit("edTs")->text()
                 << Edit("edT")->text() << QString::number(fAstable->View().iMarkMs) << QString::number(fAstable->View().bCalcDone);
            box->button(QMessageBox::Ok)->click();
        });
        Click("btCalc");
        if (warnings) {
            QCOMPARE(answerer.boxes.size(), 1);
            QCOMPARE(answerer.boxes[0].caption, QStringLiteral("Input adaption"));
            QCOMPARE(answerer.boxes[0].text, QStringLiteral("Time periods have been adapted for standard resistor value."));
            QCOMPARE(answerer.boxes[0].icon, QMessageBox::Warning);
            QCOMPARE(seen, QStringList({"", "", "1", "0.5", "", QString::number(markMsBefore), "0"}));
        } else {
            QVERIFY(answerer.boxes.isEmpty());
        }
        // The results are the same with or without the box.
        QCOMPARE(Edit("edTm")->text(), QStringLiteral("0.952"));
        QCOMPARE(Edit("edR1")->text(), QStringLiteral("68"));
        QCOMPARE(fAstable->View().iMarkMs, 952);
        QVERIFY(fAstable->View().bCalcDone);
    }

    void inputErrors_data()
    {
        QTest::addColumn<QAction*>("mode");
        QTest::addColumn<QAction*>("circuit");
        QTest::addColumn<QStringList>("inputs");   // C, R1, R2, Tm, Ts
        // The field expected to hold the focus while the error box is up.
        QTest::addColumn<QString>("focus");
        QAction* calcT = fOrvex->mSettingsAstableCalcT;
        QAction* calcR = fOrvex->mSettingsAstableCalcR;
        QAction* standard = fOrvex->mSettingsAstableStd;
        QAction* diode = fOrvex->mSettingsAstableDiode;
        QTest::newRow("C empty, others not numbers") << calcT << standard << QStringList{"", "x", "y", "", ""} << "edC";
        QTest::newRow("R1 empty") << calcT << standard << QStringList{"10", "", "10", "", ""} << "edR1";
        QTest::newRow("R2 zero") << calcT << standard << QStringList{"10", "1", "0", "", ""} << "edR2";
        QTest::newRow("R1 below 100 Ω") << calcT << standard << QStringList{"10", "0.05", "10", "", ""} << "edR1";
        QTest::newRow("R1 not standard") << calcT << standard << QStringList{"10", "1.4", "10", "", ""} << "edR1";
        QTest::newRow("R2 above 10 MΩ") << calcT << standard << QStringList{"10", "1", "12000", "", ""} << "edR2";
        QTest::newRow("R2 not standard") << calcT << diode << QStringList{"10", "1", "10.5", "", ""} << "edR2";
        // Mark 0.7 × 20 000 kΩ × 200 000 µF = 2.8 × 10⁶ s; the focus goes to C.
        QTest::newRow("mark time too long") << calcT << standard << QStringList{"200000", "10000", "10000", "", ""} << "edC";
        // Diode circuit: space 0.7 × 10 000 kΩ × 400 000 µF = 2.8 × 10⁶ s.
        QTest::newRow("space time too long") << calcT << diode << QStringList{"400000", "0.1", "10000", "", ""} << "edC";
        QTest::newRow("Tm empty") << calcR << standard << QStringList{"10", "", "", "", "0.5"} << "edTm";
        QTest::newRow("Ts empty") << calcR << standard << QStringList{"10", "", "", "1", ""} << "edTs";
        // In the standard circuit Tm − Ts = 0.7·R1·C, so equal times would need R1 = 0.
        QTest::newRow("standard, Tm equal to Ts") << calcR << standard << QStringList{"10", "", "", "1", "1"} << "edTm";
        // R2 = 1 s / 0.7 µF = 1.43 MΩ, and R1 = 60 s / 0.7 µF − 1.43 MΩ = 84.286 MΩ, above the
        // range; the error goes to C.
        QTest::newRow("R1 would be 84.286 MΩ") << calcR << standard << QStringList{"1", "", "", "60", "1"} << "edC";
        // Diode circuit: R2 = 0.001 s / (0.7 × 100 µF) = 14.286 Ω, below the range.
        QTest::newRow("R2 would be 14.286 Ω") << calcR << diode << QStringList{"100", "", "", "0.02", "0.001"} << "edC";
    }

    // The field gets the focus before the box; nothing is written; the
    // calculation is no longer in force.
    void inputErrors()
    {
        QFETCH(QAction*, mode);
        QFETCH(QAction*, circuit);
        QFETCH(QStringList, inputs);
        QFETCH(QString, focus);
        mode->trigger();
        circuit->trigger();
        QVERIFY(ReactivateWindow());
        const bool resistance = mode == fOrvex->mSettingsAstableCalcR;
        // The calculation is put in force first, so the case can see the failing click clear it.
        QVERIFY(EnterInputs(inputs, true));
        const QStringList outputs = resistance ? QStringList{"edR1", "edR2", "edT", "edF", "edDutyCycle"}
                                               : QStringList{"edTm", "edTs", "edT", "edF", "edDutyCycle"};
        // Markers in every result field, which the failed click must leave alone.
        for (const QString& name : outputs)
            Edit(qPrintable(name))->setText(QStringLiteral("before"));
        Edit("edTimeMark")->setText("00:01,00");
        const int markMsBefore = fAstable->View().iMarkMs;
        QVERIFY(fAstable->View().bCalcDone);
        const int unitTm = Combo("cobUTm")->currentIndex();

        QString focused;
        TBoxAnswerer answerer([&focused](QMessageBox* box) {
            focused = FocusOutside(box);
            box->button(QMessageBox::Ok)->click();
        });
        Click("btCalc");
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].caption, QStringLiteral("Input error"));
        // The expected text comes from the calculator itself on the same fields, so the case
        // checks that the window shows the calculator's message, whatever its wording.
        const QString message = CalcErrorText(
            AstableCalculate(FieldsAsInput(fAstable->sCalc, fAstable->sCircuit, fAstable->pResistors)));
        QVERIFY(!message.isEmpty());
        QCOMPARE(answerer.boxes[0].text, message);
        QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(focused, focus);
        QVERIFY(!fAstable->View().bCalcDone);
        for (const QString& name : outputs)
            QCOMPARE(Edit(qPrintable(name))->text(), QStringLiteral("before"));
        QCOMPARE(Combo("cobUTm")->currentIndex(), unitTm);
        QCOMPARE(fAstable->View().iMarkMs, markMsBefore);
        QVERIFY(Edit("edTimeMark")->text().isEmpty());
    }

    // A missing data file leaves the table empty; the calculator says so.
    void emptyResistorTable()
    {
        // A copy of the loaded table, put back right after the click so that a failing comparison
        // below cannot leave it empty for later cases.
        const TResistorTable loaded = fOrvex->Resistors;
        QVERIFY(CalculateOscillator());
        QVERIFY(fAstable->View().bCalcDone);
        const QString lastTm = Edit("edTm")->text();
        fOrvex->Resistors = TResistorTable{};
        QString focused;
        TBoxAnswerer answerer([&focused](QMessageBox* box) {
            focused = FocusOutside(box);
            box->button(QMessageBox::Ok)->click();
        });
        Click("btCalc");
        fOrvex->Resistors = loaded;
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].caption, QStringLiteral("Input error"));
        QCOMPARE(answerer.boxes[0].text,
                 QStringLiteral("No standard resistor values are loaded: check the file resistors.txt."));
        QCOMPARE(focused, QStringLiteral("edC"));
        QVERIFY(!fAstable->View().bCalcDone);
        QCOMPARE(Edit("edTm")->text(), lastTm);
    }

    void invalidFloat_data()
    {
        QTest::addColumn<QAction*>("mode");
        QTest::addColumn<QStringList>("inputs");   // C, R1, R2, Tm, Ts
        QTest::addColumn<bool>("calcDoneBefore");
        QTest::addColumn<QString>("report");
        QAction* calcT = fOrvex->mSettingsAstableCalcT;
        QAction* calcR = fOrvex->mSettingsAstableCalcR;
        QTest::newRow("C, calculation in force") << calcT << QStringList{"abc", "1", "10", "", ""} << true
                                                 << "\"abc\" is an invalid float";
        QTest::newRow("C, no calculation") << calcT << QStringList{"abc", "1", "10", "", ""} << false
                                           << "\"abc\" is an invalid float";
        // R1 = 0 would be an input error, yet the unreadable R2 is what gets reported, so every
        // field is read before any is tested. The next row shows the same for Ts before Tm.
        QTest::newRow("R2 is read before R1 is tested") << calcT << QStringList{"10", "0", "1x", "", ""} << true
                                                        << "\"1x\" is an invalid float";
        QTest::newRow("Ts is read before Tm is tested") << calcR << QStringList{"10", "", "", "0", "0,5s"} << true
                                                        << "\"0,5s\" is an invalid float";
    }

    // Not a number: the general error report, not an input error, and the
    // flag keeps whatever it was.
    void invalidFloat()
    {
        QFETCH(QAction*, mode);
        QFETCH(QStringList, inputs);
        QFETCH(bool, calcDoneBefore);
        QFETCH(QString, report);
        mode->trigger();
        QVERIFY(ReactivateWindow());
        // calcDoneBefore decides whether a calculation, kept by quiet writes, is in force when the
        // click comes.
        QVERIFY(EnterInputs(inputs, calcDoneBefore));
        Edit("edT")->setText(QStringLiteral("before"));
        Edit("edTimeMark")->setText("00:01,00");
        QCOMPARE(fAstable->View().bCalcDone, calcDoneBefore);

        QStringList reportNames;
        TBoxAnswerer answerer([&reportNames](QMessageBox* box) {
            // The box's object name tells the general error report apart from an input-error box.
            reportNames << box->objectName();
            box->button(QMessageBox::Ok)->click();
        });
        Click("btCalc");
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(reportNames, QStringList{"errorReport"});
        QCOMPARE(answerer.boxes[0].text, report);
        // The flag keeps its value, the result marker stays, and only the elapsed display is
        // cleared.
        QCOMPARE(fAstable->View().bCalcDone, calcDoneBefore);
        QCOMPARE(Edit("edT")->text(), QStringLiteral("before"));
        QVERIFY(Edit("edTimeMark")->text().isEmpty());
        QVERIFY(fAstable->isVisible());
    }
};

KELVARIN_GUI_TEST_MAIN(TestAstable)
#include "test_astable.moc"
