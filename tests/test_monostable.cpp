/*
 * Tests the monostable circuit window fMonoStable through the main window's settings actions, its
 * widgets and its switch handlers. The cases check its design, the calculation of the time period
 * or the resistance with its messages, and the timing of the one-shot period. Options are written
 * by SetOptions before each opening, inputs are typed with Enter, and calculations run through a
 * real click on btCalc. Many cases put FakeClock in place of the clock so that period start, end
 * and stopwatch text can be compared exactly. TBoxWatch answers each message box with OK and
 * records it. init and cleanup clear the clock source and close the window.
 */
#include "guitest.h"

#include "calc/monostablecalc.h"
#include "circuits/calcerror.h"
#include "core/clock.h"
#include "core/errors.h"
#include "ui/design.h"
#include "ui/image.h"
#include "ui/shape.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace {

// Defaults equal the window's settings at creation, as defaultsAtCreation checks: no reset switch,
// T calculated, LED2 only, warnings on. Cases set only the fields that differ, with designated
// initializers.
struct TOptions {
    bool resetSwitch = false;
    bool calcR = false;
    bool led1 = false;
    bool led2 = true;
    bool warnings = true;
};

TImage* SetArea() { return Find<TImage>("imSwitch1"); }
TImage* ResetArea() { return Find<TImage>("imSwitch2"); }
// The two timers of the window, found by objectName. tiSwitches ticks every 25 ms and tiCapacitor
// every 1 ms, as defaultsAtCreation checks.
QTimer* Switches() { return fMonoStable->findChild<QTimer*>(QStringLiteral("tiSwitches")); }
QTimer* Capacitor() { return fMonoStable->findChild<QTimer*>(QStringLiteral("tiCapacitor")); }
// The output is pin 3 of the window's chip; 15 V is high and 0 V low in these cases.
double Output() { return fMonoStable->View().Timer555.pin(3); }

// Each option is written by triggering its menu action, as a user would, so the window sees the
// same calls as from the menu.
void SetOptions(const TOptions& options)
{
    (options.resetSwitch ? fOrvex->mSettingsMonostableReset : fOrvex->mSettingsMonostableNoReset)->trigger();
    (options.calcR ? fOrvex->mSettingsMonostableCalcR : fOrvex->mSettingsMonostableCalcT)->trigger();
    // With led1 and led2 both false the high-output action is triggered, the same as the default.
    if (options.led1 && options.led2)
        fOrvex->mSettingsOutput2Leds->trigger();
    else if (options.led1)
        fOrvex->mSettingsOutputLow->trigger();
    else
        fOrvex->mSettingsOutputHigh->trigger();
    // Triggered only when bWarnings differs from the wanted value: the action is used as a toggle,
    // so triggering it every time would flip the setting back and forth.
    if (fMonoStable->bWarnings != options.warnings)
        fOrvex->mSettingsNoWarnings->trigger();
}

// The options take effect when OpenWindow activates the window, so they are set first.
bool Open(const TOptions& options = {})
{
    SetOptions(options);
    return OpenWindow();
}

// The unit defaults are µF, kΩ and s, by the item lists checked in textBoxesAndLists. setText
// fires the change events, unlike SetQuietly.
void Enter(const char* c, const char* r, const char* t, int unitC = 0, int unitR = 0, int unitT = 1)
{
    Edit("edC")->setText(QString::fromUtf8(c));
    Edit("edR")->setText(QString::fromUtf8(r));
    Edit("edT")->setText(QString::fromUtf8(t));
    Combo("cobUC")->setCurrentIndex(unitC);
    Combo("cobUR")->setCurrentIndex(unitR);
    Combo("cobUT")->setCurrentIndex(unitT);
}

// A calculation of 110 ms, then the given texts and units in its place,
// without their change events.
void EnterAfterCalculation(bool calcR, const QString& c, const QString& r, const QString& t, int unitC = 0,
                           int unitR = 0, int unitT = 1)
{
    // Either branch gives 110 ms from T = 1.1·R·C. In the T mode, 1.1 × 10 kΩ × 10 µF = 0.11 s; in
    // the R mode, C 10 µF and T 0.11 s give R 10 kΩ.
    if (calcR)
        Enter("10", "", "0.11");
    else
        Enter("10", "10", "");
    // Kept alive across the click, so a box the calculation may raise does not stop the case.
    TBoxAnswerer answerer;
    QTest::mouseClick(Find<QPushButton>("btCalc"), Qt::LeftButton);
    // Written without change events, so the earlier calculation still counts as done; inputErrors
    // checks this with bCalcDone.
    SetQuietly("edC", c);
    SetQuietly("edR", r);
    SetQuietly("edT", t);
    // The units are set normally; a unit change keeps bCalcDone, as calcDoneWithdrawnByInputEdits
    // shows.
    Combo("cobUC")->setCurrentIndex(unitC);
    Combo("cobUR")->setCurrentIndex(unitR);
    Combo("cobUT")->setCurrentIndex(unitT);
}

// A real click, delivered through the application like the user's, so that
// an error escaping the handler reaches the general error report.
void ClickCalc()
{
    QTest::mouseClick(Find<QPushButton>("btCalc"), Qt::LeftButton);
}

// Opens the window with the given options and calculates the usual period:
// C 10 µF and R 10 kΩ, T 110 ms, or with R calculated, C 10 µF and T 0.11 s,
// R 10 kΩ. Where T is calculated, another C may be given in µF.
bool OpenCalculated(const TOptions& options = {}, const char* microfaradsForT = "10")
{
    // False when the window does not open, so callers can wrap the call in QVERIFY.
    if (!Open(options))
        return false;
    // Only the T mode uses microfaradsForT; the R mode always enters C 10 µF and T 0.11 s.
    if (options.calcR)
        Enter("10", "", "0.11");
    else
        Enter(microfaradsForT, "10", "");
    ClickCalc();
    return true;
}

// What a message box showed, and the state of the window while it was open.
struct TSeenBox {
    // Caption, text, icon and objectName of the box. errorReport is the name invalidNumber expects
    // for the general error report.
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString objectName;
    // The box holds the application's focus while it is up; the window keeps
    // the widget that had it when the box appeared, and gives it back after.
    QString windowFocus;
    // The T and R edit texts while the box was up. adaptionWarning uses them to show that nothing
    // is written before the notice is answered.
    QString textT, textR;
    bool calcDone = false;
};

// Answers every box with OK while it lives.
class TBoxWatch {
public:
    // The callback runs once for each box. It records the state first and clicks OK after, so each
    // entry shows the window as it was while the box was up.
    TBoxWatch()
        : fAnswerer([this](QMessageBox* box) {
              // Empty windowFocus in the record means the window had no focus widget.
              QWidget* windowFocus = fMonoStable->focusWidget();
              seen.append({box->windowTitle(), box->text(), box->icon(), box->objectName(),
                            windowFocus ? windowFocus->objectName() : QString(), Edit("edT")->text(),
                            Edit("edR")->text(), fMonoStable->View().bCalcDone});
              box->button(QMessageBox::Ok)->click();
          })
    {
    }
    // Entries are in the order the boxes appeared.
    QList<TSeenBox> seen;

private:
    TBoxAnswerer fAnswerer;
};

// The offscreen platform leaves no window active when a box closes; a
// desktop gives the activation back to the window, which is no activation
// of the program's: nothing may be reset by it.
bool BackFromBox()
{
    // The calculation state and the C text are taken before the activation, so a reset caused by
    // it is caught.
    const bool calcDone = fMonoStable->View().bCalcDone;
    const QString c = Edit("edC")->text();
    fMonoStable->activateWindow();
    // True only if the window became active and neither value changed.
    return QTest::qWaitForWindowActive(fMonoStable) && fMonoStable->View().bCalcDone == calcDone && Edit("edC")->text() == c;
}

int LeftOf(const char* name) { return Find<QWidget>(name)->x(); }

// Pushed, each part of a switch is 10 px right of its released place; for example, imSwitch1 is at
// x 75 released (as in designGeometry) and at x 85 pushed.
bool SetDrawnPushed() { return LeftOf("imSwitch1") == 85 && LeftOf("shSwitch1a") == 104 && LeftOf("shSwitch1b") == 89; }
bool SetDrawnReleased() { return LeftOf("imSwitch1") == 75 && LeftOf("shSwitch1a") == 94 && LeftOf("shSwitch1b") == 79; }
bool ResetDrawnPushed() { return LeftOf("imSwitch2") == 483 && LeftOf("shSwitch2a") == 502 && LeftOf("shSwitch2b") == 487; }
bool ResetDrawnReleased() { return LeftOf("imSwitch2") == 473 && LeftOf("shSwitch2a") == 492 && LeftOf("shSwitch2b") == 477; }

// The switch timer stopping is taken as the switch having sprung back; the wait gives up after
// 1000 ms.
bool WaitReleased() { return WaitFor([] { return !Switches()->isActive(); }, 1000); }

// The 110 ms of C 10 µF and R 10 kΩ, triggered on the hand-moved clock at
// the given time; the period starts when the switch springs back.
bool StartPeriodAt(double ms)
{
    if (!OpenCalculated())
        return false;
    // The clock is set before the click. It stays at ms until a case moves it, so the press and
    // the release both read ms and the period runs from ms to ms + 110.
    FakeClock::Start(ms);
    fMonoStable->imSwitch1Click();
    return WaitReleased();
}

// The controls shown only with the reset switch. shReset1 is absent because it stays visible in
// both layouts and only changes height.
const QStringList ResetControls = {"shReset2", "shReset3", "shReset4", "shReset5", "shReset6", "shReset7",
                                   "shResetR", "laResetRVal", "imSwitch2", "laResetSw", "shSwitch2a", "shSwitch2b"};

} // namespace

// init and cleanup close the window and clear the clock source around every case, so each one
// opens afresh.
class TestMonoStable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // fOrvex is shown and must become active before the first case, so later activations of
        // fMonoStable have a main window to come from.
        DriveWindow(fMonoStable, fOrvex->btMonostable);
        fOrvex->show();
        QVERIFY(QTest::qWaitForWindowActive(fOrvex));
    }

    void init()
    {
        // Clears any substituted clock, so a case that starts FakeClock affects no later case.
        SetClockSource(nullptr);
        fMonoStable->btCloseClick();
    }

    void cleanup()
    {
        SetClockSource(nullptr);
        fMonoStable->btCloseClick();
        // The stopwatch text is emptied as well, since closing does not clear it, as
        // closeDuringAPeriodOnTheRealClock shows.
        Edit("edTime")->clear();
    }

    void defaultsAtCreation()
    {
        QCOMPARE(fMonoStable->windowTitle(), QStringLiteral("Monostable circuits"));
        QCOMPARE(fMonoStable->bResetSwitch, false);
        QCOMPARE(fMonoStable->sCalc, QStringLiteral("time period"));
        QCOMPARE(fMonoStable->bLed1, false);
        QCOMPARE(fMonoStable->bLed2, true);
        QCOMPARE(fMonoStable->bWarnings, true);
        // The intervals and the precise type are part of the timing that the period cases rely on.
        QCOMPARE(Switches()->interval(), 25);
        QCOMPARE(Capacitor()->interval(), 1);
        QCOMPARE(Capacitor()->timerType(), Qt::PreciseTimer);
        QVERIFY(!Switches()->isActive());
        QVERIFY(!Capacitor()->isActive());
    }

    void designTexts_data()
    {
        // An empty hint means the label must have no tooltip at all.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::newRow("title") << "StaticText2" << "Using IC-555 to implement monostable circuits." << "";
        QTest::newRow("chip") << "StaticText1" << "555 timer" << "";
        QTest::newRow("pin 7") << "Label12" << "7" << "Discharge";
        QTest::newRow("pin 6") << "Label13" << "6" << "Threshold";
        QTest::newRow("pin 2") << "Label2" << "2" << "Trigger";
        QTest::newRow("pin 8") << "Label3" << "8" << "Supply voltage";
        QTest::newRow("pin 1") << "Label4" << "1" << "Ground";
        QTest::newRow("pin 5") << "Label11" << "5" << "Control";
        QTest::newRow("pin 3") << "Label6" << "3" << "Output";
        QTest::newRow("pin 4") << "Label9" << "4" << "Reset";
        QTest::newRow("supply") << "Label7" << "+VS" << "";
        QTest::newRow("ground") << "Label8" << "0V" << "";
        QTest::newRow("control capacitor") << "Label1" << "10 nF" << "";
        QTest::newRow("trigger pull-up") << "Label14" << "10 kΩ" << "";
        QTest::newRow("reset pull-up") << "laResetRVal" << "10 kΩ" << "";
        QTest::newRow("R") << "laR" << "R" << "";
        QTest::newRow("C") << "laC" << "C" << "";
        QTest::newRow("Set") << "laTriggerSw" << "Set" << "";
        QTest::newRow("Reset") << "laResetSw" << "Reset" << "";
        QTest::newRow("capacitance") << "Label5" << "Capacitance (C)" << "";
        QTest::newRow("resistance") << "Label10" << "Resistance (R)" << "";
        QTest::newRow("time period") << "Label16" << "Time period (T)" << "";
    }

    void designTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        auto* label = Find<QLabel>(name.toLatin1().constData());
        QCOMPARE(label->text(), text);
        QCOMPARE(label->toolTip(), hint);
        // The face may be wider than the design's: the text must still fit its label.
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
    }

    void textBoxesAndLists()
    {
        QVERIFY(Open());
        // The description is two paragraphs separated by one newline. The double spaces in the
        // expected strings are part of the text.
        const QStringList description = Find<QPlainTextEdit>("edMonostable")->toPlainText().split('\n');
        QCOMPARE(description.size(), 2);
        QCOMPARE(description[0],
                 QStringLiteral("When the SET switch is pushed, the active low Trigger input (pin 2) sets the 555 "
                                "internal RS latch, the logic low at the  latch output is  inverted and the timer's  "
                                "output (pin 3) becomes  logic high. The  capacitor C starts to charge through "
                                "resistor R. Once the time period has started further trigger pulses are ignored."));
        QCOMPARE(description[1],
                 QStringLiteral("The active high Threshold input (pin 6) monitors the  voltage across C and when this "
                                "reaches ⅔Vs, the time period is over and the output becomes low. At the same time "
                                "the Discharge output (pin 7) is connected to 0V, discharging the capacitor ready for "
                                "the next trigger."));
        QCOMPARE(Find<QPlainTextEdit>("edComponents")->toPlainText(),
                 QStringLiteral("The supply voltage VS should best be between +4.5V and +15V.\n"
                                "R should be between 1kΩ to 1MΩ."));
        for (const char* memo : {"edMonostable", "edLeds", "edComponents"}) {
            QVERIFY(Find<QPlainTextEdit>(memo)->isReadOnly());
            // Without Tab focus the read-only memos are skipped by the Tab chain that
            // fieldRolesAndTabOrder walks.
            QVERIFY(!(Find<QPlainTextEdit>(memo)->focusPolicy() & Qt::TabFocus));
        }
        const auto items = [](const char* name) {
            QStringList list;
            for (int i = 0; i < Combo(name)->count(); ++i)
                list << Combo(name)->itemText(i);
            return list;
        };
        QCOMPARE(items("cobUC"), QStringList({"µF", "nF"}));
        QCOMPARE(items("cobUR"), QStringList({"kΩ", "MΩ"}));
        QCOMPARE(items("cobUT"), QStringList({"ms", "s", "min"}));
        for (const char* combo : {"cobUC", "cobUR", "cobUT"}) {
            QVERIFY(!Combo(combo)->isEditable());
            QVERIFY(!(Combo(combo)->focusPolicy() & Qt::TabFocus));
        }
        QCOMPARE(Find<QPushButton>("btCalc")->text(), QStringLiteral("Calculate"));
        QCOMPARE(Find<QPushButton>("btClose")->text(), QStringLiteral("Close"));
        for (const char* edit : {"edC", "edR", "edT"})
            QVERIFY(Edit(edit)->alignment() & Qt::AlignRight);
        QLineEdit* edTime = Edit("edTime");
        QVERIFY(edTime->isReadOnly());
        QVERIFY(edTime->alignment() & Qt::AlignHCenter);
        QVERIFY(!(edTime->focusPolicy() & Qt::TabFocus));
        // Either a monospace style hint or the Consolas family passes, as platforms resolve fonts
        // differently.
        QVERIFY(edTime->font().styleHint() == QFont::Monospace || edTime->font().family() == "Consolas");
    }

    void componentNamesAndSwitchLabels()
    {
        for (const char* name : {"laR", "laC"}) {
            QCOMPARE(Find<QLabel>(name)->palette().color(QPalette::WindowText), Colors::Blue);
            QVERIFY(Find<QLabel>(name)->font().bold());
        }
        for (const char* name : {"laTriggerSw", "laResetSw"}) {
            auto* label = Find<QLabel>(name);
            QCOMPARE(label->palette().color(QPalette::WindowText), Colors::Yellow);
            QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
            QVERIFY(label->autoFillBackground());
        }
        // The tooltips name the keyboard shortcuts that setRefusedWithoutCalculation and
        // resetSwitchLayout press.
        QVERIFY(SetArea()->toolTip().contains("Alt+S"));
        QVERIFY(ResetArea()->toolTip().contains("Alt+R"));
    }

    void designGeometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        // Design rectangles in window coordinates. The three switch parts here are in their
        // released places, as SetDrawnReleased and ResetDrawnReleased expect.
        QTest::newRow("panel") << "Shape22" << QRect(10, 200, 606, 488);
        QTest::newRow("chip") << "Shape1" << QRect(260, 334, 200, 200);
        QTest::newRow("supply rail") << "Shape14" << QRect(60, 219, 520, 3);
        QTest::newRow("ground rail") << "Shape30" << QRect(60, 673, 520, 3);
        QTest::newRow("R") << "Shape9" << QRect(200, 269, 23, 75);
        QTest::newRow("timing node") << "Shape8" << QRect(210, 344, 3, 240);
        QTest::newRow("C upper plate") << "Shape13" << QRect(186, 584, 50, 9);
        QTest::newRow("C lower plate") << "Shape20" << QRect(186, 599, 50, 9);
        QTest::newRow("trigger node") << "Shape41" << QRect(110, 344, 3, 240);
        QTest::newRow("pin 2 wire") << "Shape3" << QRect(110, 474, 150, 3);
        QTest::newRow("Set area") << "imSwitch1" << QRect(75, 571, 28, 47);
        QTest::newRow("Set blade") << "shSwitch1a" << QRect(94, 575, 5, 39);
        QTest::newRow("Set rod") << "shSwitch1b" << QRect(79, 592, 15, 5);
        QTest::newRow("Reset resistor") << "shResetR" << QRect(498, 269, 23, 75);
        QTest::newRow("Reset node") << "shReset2" << QRect(508, 344, 3, 240);
        QTest::newRow("Reset ground wire") << "shReset3" << QRect(508, 602, 3, 73);
        QTest::newRow("pin 4 wire") << "Shape21" << QRect(460, 474, 50, 3);
        QTest::newRow("Reset area") << "imSwitch2" << QRect(473, 571, 28, 47);
        QTest::newRow("Reset blade") << "shSwitch2a" << QRect(492, 575, 5, 39);
        QTest::newRow("Reset rod") << "shSwitch2b" << QRect(477, 592, 15, 5);
        QTest::newRow("output wire") << "Shape4" << QRect(460, 394, 120, 3);
        QTest::newRow("edC") << "edC" << QRect(765, 512, 98, 31);
        QTest::newRow("cobUC") << "cobUC" << QRect(873, 512, 58, 31);
        QTest::newRow("edR") << "edR" << QRect(765, 552, 98, 31);
        QTest::newRow("cobUR") << "cobUR" << QRect(873, 552, 58, 31);
        QTest::newRow("edT") << "edT" << QRect(765, 592, 98, 31);
        QTest::newRow("cobUT") << "cobUT" << QRect(873, 592, 58, 31);
        QTest::newRow("btCalc") << "btCalc" << QRect(742, 657, 90, 31);
        QTest::newRow("btClose") << "btClose" << QRect(841, 657, 90, 31);
        QTest::newRow("edTime") << "edTime" << QRect(640, 659, 85, 26);
        QTest::newRow("edMonostable") << "edMonostable" << QRect(10, 56, 921, 120);
    }

    void designGeometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        // Opened with the reset switch, so the reset controls are laid out as in that circuit;
        // shReset1, whose height changes, is not listed.
        QVERIFY(Open({.resetSwitch = true}));
        QCOMPARE(Find<QWidget>(name.toLatin1().constData())->geometry(), rect);
        // The window's size is fixed and the same in every row.
        QCOMPARE(fMonoStable->width(), 940);
        QCOMPARE(fMonoStable->height(), 696);
    }

    void fieldRolesAndTabOrder_data()
    {
        QTest::addColumn<bool>("calcR");
        QTest::addColumn<QStringList>("tabChain");
        // From edC, Tab goes to the given field, then btCalc and btClose, and wraps to edC. The
        // computed, read-only field is skipped in both modes.
        QTest::newRow("time period") << false << QStringList({"edR", "btCalc", "btClose", "edC"});
        QTest::newRow("resistance") << true << QStringList({"edT", "btCalc", "btClose", "edC"});
    }

    void fieldRolesAndTabOrder()
    {
        QFETCH(bool, calcR);
        QFETCH(QStringList, tabChain);
        QVERIFY(Open({.calcR = calcR}));
        QLineEdit* given = Edit(calcR ? "edT" : "edR");
        QLineEdit* computed = Edit(calcR ? "edR" : "edT");
        // The application palette for this widget gives the base colour a given field must keep;
        // the computed field instead shows Cream.
        const QColor defaultBase = QApplication::palette(given).color(QPalette::Base);

        QVERIFY(!Edit("edC")->isReadOnly());
        QVERIFY(!given->isReadOnly());
        QVERIFY(given->focusPolicy() & Qt::TabFocus);
        QCOMPARE(given->palette().color(QPalette::Base), defaultBase);
        QVERIFY(computed->isReadOnly());
        QVERIFY(!(computed->focusPolicy() & Qt::TabFocus));
        QCOMPARE(computed->palette().color(QPalette::Base), Colors::Cream);

        // After opening, focus starts on edC; the chain below is walked from there, one Tab per
        // expected name.
        QCOMPARE(QApplication::focusWidget(), Edit("edC"));
        QStringList chain;
        for (int i = 0; i < tabChain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            chain << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(chain, tabChain);
    }

    void modeChangeSwapsRoles()
    {
        // Opened in the R mode first, so the T mode's roles must replace the R mode's, not just
        // keep the design state.
        QVERIFY(Open({.calcR = true}));
        QVERIFY(Open({.calcR = false}));
        QVERIFY(!Edit("edR")->isReadOnly());
        QCOMPARE(Edit("edR")->palette().color(QPalette::Base),
                 QApplication::palette(Edit("edR")).color(QPalette::Base));
        QVERIFY(Edit("edT")->isReadOnly());
        QCOMPARE(Edit("edT")->palette().color(QPalette::Base), Colors::Cream);
    }

    void activationResetsTheCalculator()
    {
        // A period runs on a clock that stands still: the latch is high and
        // the stopwatch shows 30 ms.
        QVERIFY(StartPeriodAt(1000));
        TBoxWatch boxes;
        QVERIFY(fMonoStable->View().bCalcDone);
        // MΩ and nF are picked so the activation can be seen to set both units back.
        Pick(Combo("cobUR"), 1, false);
        Combo("cobUC")->setCurrentIndex(1);
        // 30 ms after the period start; the wait lets the capacitor timer tick and write a
        // stopwatch value other than zero.
        FakeClock::now = 1030;
        QTRY_VERIFY(!Edit("edTime")->text().isEmpty() && Edit("edTime")->text() != "00:00,00");
        const QString stopwatch = Edit("edTime")->text();

        // A second activation while the window is open still resets the inputs, the units and the
        // calculation.
        QVERIFY(OpenWindow());
        QVERIFY(!fMonoStable->View().bCalcDone);
        QVERIFY(!fMonoStable->View().bRunning);
        QCOMPARE(Edit("edC")->text(), QString());
        QCOMPARE(Edit("edR")->text(), QString());
        QCOMPARE(Edit("edT")->text(), QString());
        QCOMPARE(Combo("cobUC")->currentIndex(), 0);
        QCOMPARE(Combo("cobUR")->currentIndex(), 0);
        QCOMPARE(Combo("cobUT")->currentIndex(), 1);
        // The remembered units iUR and iUT are reset along with the combos, so no unit lock
        // outlives the activation.
        QCOMPARE(fMonoStable->View().iUR, 0);
        QCOMPARE(fMonoStable->View().iUT, 1);
        // The stopwatch and the last period survive; the period cut short
        // ends as at its end, the output low.
        QCOMPARE(Edit("edTime")->text(), stopwatch);
        // iPeriodMs keeps the last result's 110 ms although the calculation is no longer done.
        QCOMPARE(fMonoStable->View().iPeriodMs, 110);
        const TTimer555& timer = fMonoStable->View().Timer555;
        // The pin values expected after the cut-short period, with the output at 0 V.
        QCOMPARE(timer.pin(1), 0.0);
        QCOMPARE(timer.pin(2), 15.0);
        QCOMPARE(timer.pin(3), 0.0);
        QCOMPARE(timer.pin(4), 15.0);
        QCOMPARE(timer.pin(5), -1.0);
        QCOMPARE(timer.pin(6), 0.0);
        QCOMPARE(timer.pin(8), 15.0);
        // LED2 is the sink LED and lights only at 15 V, so with the output low it must show the
        // cross pattern.
        QCOMPARE(Find<TShape>("shLed2")->brushStyle(), Qt::DiagCrossPattern);
        QCOMPARE(QApplication::focusWidget(), Edit("edC"));
        QCOMPARE(boxes.seen.size(), 0);
    }

    void resetSwitchLayout_data()
    {
        AddRows<bool>("resetSwitch", {{"trigger switch only", false}, {"trigger and reset switches", true}});
    }

    void resetSwitchLayout()
    {
        QFETCH(bool, resetSwitch);
        // Opened with the other layout first, so each row checks a change of layout and not only
        // the design state.
        QVERIFY(Open({.resetSwitch = !resetSwitch}));
        QVERIFY(Open({.resetSwitch = resetSwitch}));
        // Without the switch shReset1 is 258 px high and spans y 219 to 476, crossing Shape21 at y
        // 474 to 476 near x 508. With the switch it is 50 px high and ends at the reset resistor's
        // top, y 269.
        QCOMPARE(Find<TShape>("shReset1")->geometry(), QRect(508, 219, 3, resetSwitch ? 50 : 258));
        for (const QString& name : ResetControls)
            QVERIFY2(Find<QWidget>(name.toLatin1().constData())->isVisible() == resetSwitch, qPrintable(name));
        for (const char* name : {"shReset1", "Shape21", "Shape23", "Label9"})
            QVERIFY2(Find<QWidget>(name)->isVisible(), name);
        if (!resetSwitch) {
            // Tied to the supply, the wire ends on the pin 4 wire.
            const QRect tie = Find<QWidget>("shReset1")->geometry();
            QVERIFY(tie.intersects(Find<QWidget>("Shape21")->geometry()));
        }

        // Alt+R pushes Reset only while the circuit has it.
        QTest::keyClick(fMonoStable, Qt::Key_R, Qt::AltModifier);
        // Without the reset switch Alt+R draws nothing and pin 4 stays at 15 V; WaitReleased still
        // returns because the switch timer does not run.
        QCOMPARE(ResetDrawnPushed(), resetSwitch);
        QCOMPARE(fMonoStable->View().Timer555.pin(4), resetSwitch ? 0.0 : 15.0);
        QVERIFY(WaitReleased());
        QVERIFY(ResetDrawnReleased());
        QCOMPARE(fMonoStable->View().Timer555.pin(4), 15.0);
    }

    void ledLayout_data()
    {
        QTest::addColumn<bool>("led1");
        QTest::addColumn<bool>("led2");
        QTest::addColumn<int>("ledsHeight");
        QTest::addColumn<int>("componentsTop");
        QTest::addColumn<int>("labelLeft");
        QTest::addColumn<QString>("text");
        // The heights, tops and label x are those of the fMonoStable row in the LED panel tests.
        // The texts are the single-LED and both-LED forms of its descriptions.
        QTest::newRow("LED2") << false << true << 117 << 326 << 540
                              << "The LED goes on, if the timer output is logic high: LED = on indicates the unstable "
                                 "state (triggered time period), LED = out indicates the stable (default) state.";
        QTest::newRow("LED1") << true << false << 117 << 326 << 540
                              << "The LED goes on, if the timer output is logic low: LED = on indicates the stable "
                                 "(default) state, LED = out indicates the unstable state (triggered time period).";
        QTest::newRow("both") << true << true << 208 << 418 << 530
                              << "LED₁ goes on, if the timer output is logic low: LED₁ = on indicates the stable "
                                 "(default) state, LED₁ = out indicates the unstable state (triggered time period).\n\n"
                                 "LED₂ goes on, if the timer output is logic high: LED₂ = on indicates the unstable "
                                 "state (triggered time period), LED₂ = out indicates the stable (default) state.";
    }

    void ledLayout()
    {
        QFETCH(bool, led1);
        QFETCH(bool, led2);
        QFETCH(int, ledsHeight);
        QFETCH(int, componentsTop);
        QFETCH(int, labelLeft);
        QFETCH(QString, text);
        // led1 and led2 are turned into one of the three LED menu actions by SetOptions.
        QVERIFY(Open({.led1 = led1, .led2 = led2}));
        QCOMPARE(Find<QPlainTextEdit>("edLeds")->toPlainText(), text);
        QCOMPARE(Find<QWidget>("edLeds")->height(), ledsHeight);
        QCOMPARE(Find<QWidget>("edComponents")->y(), componentsTop);
        QCOMPARE(LeftOf("laLED1"), labelLeft);
        QCOMPARE(LeftOf("laLED2"), labelLeft);
        QCOMPARE(Find<QWidget>("shLed1")->isVisible(), led1);
        QCOMPARE(Find<QWidget>("shLed2")->isVisible(), led2);
        // The common wire shLed12c is shown only when both LEDs are.
        QCOMPARE(Find<QWidget>("shLed12c")->isVisible(), led1 && led2);
    }

    void unitLocks_data()
    {
        QTest::addColumn<bool>("calcR");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("pick");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("expected");
        // Each row runs twice, once with the mouse and once with the keyboard. The computed
        // field's unit springs back to the one its result was written in, while a given field
        // keeps whatever is picked.
        for (bool byKey : {false, true}) {
            const char* how = byKey ? " (keyboard)" : "";
            QTest::addRow("T computed: min springs back to s%s", how) << false << "cobUT" << 2 << byKey << 1;
            QTest::addRow("T computed: ms springs back to s%s", how) << false << "cobUT" << 0 << byKey << 1;
            QTest::addRow("R given: MΩ is kept%s", how) << false << "cobUR" << 1 << byKey << 1;
            QTest::addRow("R computed: MΩ springs back to kΩ%s", how) << true << "cobUR" << 1 << byKey << 0;
            QTest::addRow("T given: min is kept%s", how) << true << "cobUT" << 2 << byKey << 2;
            QTest::addRow("T given: ms is kept%s", how) << true << "cobUT" << 0 << byKey << 0;
        }
    }

    void unitLocks()
    {
        QFETCH(bool, calcR);
        QFETCH(QString, combo);
        QFETCH(int, pick);
        QFETCH(bool, byKey);
        QFETCH(int, expected);
        // A result whose computed unit is the one an activation sets: 10 kΩ, or 1.1 s.
        QVERIFY(OpenCalculated({.calcR = calcR}, "100"));
        QVERIFY(fMonoStable->View().bCalcDone);
        // A unit change must neither withdraw the calculation nor change the period, so the period
        // is compared before and after the pick.
        const int periodMs = fMonoStable->View().iPeriodMs;
        QComboBox* box = Combo(combo.toLatin1().constData());
        Pick(box, pick, byKey);
        QCOMPARE(box->currentIndex(), expected);
        // The remembered unit must agree with the combo's current index.
        QCOMPARE(combo == "cobUR" ? fMonoStable->View().iUR : fMonoStable->View().iUT, expected);
        QVERIFY(fMonoStable->View().bCalcDone);
        QCOMPARE(fMonoStable->View().iPeriodMs, periodMs);
    }

    void unitLockFollowsTheLastResult_data()
    {
        QTest::addColumn<bool>("calcR");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<int>("locked");
        // 10 µF and 10 kΩ give 110 ms, written in ms. 1 µF and 2.42 s give R = 2.42 / (1.1 × 1 µF)
        // = 2.2 MΩ, written in MΩ. The lock then holds that unit rather than the activation's.
        QTest::newRow("T in ms") << false << "10" << "10" << "" << "cobUT" << 0;
        QTest::newRow("R in MΩ") << true << "1" << "" << "2.42" << "cobUR" << 1;
    }

    void unitLockFollowsTheLastResult()
    {
        QFETCH(bool, calcR);
        QFETCH(QString, c);
        QFETCH(QString, r);
        QFETCH(QString, t);
        QFETCH(QString, combo);
        QFETCH(int, locked);
        QVERIFY(Open({.calcR = calcR}));
        Enter(c.toUtf8(), r.toUtf8(), t.toUtf8());
        TBoxWatch boxes;
        ClickCalc();
        QVERIFY(fMonoStable->View().bCalcDone);
        QComboBox* box = Combo(combo.toLatin1().constData());
        QCOMPARE(box->currentIndex(), locked);
        // Every index in turn is picked and must spring back, including the locked one itself.
        for (int other = 0; other < box->count(); ++other) {
            Pick(box, other, false);
            QCOMPARE(box->currentIndex(), locked);
        }
        QVERIFY(fMonoStable->View().bCalcDone);
    }

    void calcDoneWithdrawnByInputEdits_data()
    {
        QTest::addColumn<bool>("calcR");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("stillDone");
        // Typing into a given input withdraws the calculation. Rewriting the computed field or
        // changing any unit keeps it, even the unit of a given input. The period stays at 110 ms
        // in every row.
        QTest::newRow("T mode, C edited") << false << "edC" << false;
        QTest::newRow("T mode, R edited") << false << "edR" << false;
        QTest::newRow("T mode, T rewritten") << false << "edT" << true;
        QTest::newRow("T mode, unit of C") << false << "cobUC" << true;
        QTest::newRow("T mode, unit of R") << false << "cobUR" << true;
        QTest::newRow("R mode, C edited") << true << "edC" << false;
        QTest::newRow("R mode, T edited") << true << "edT" << false;
        QTest::newRow("R mode, R rewritten") << true << "edR" << true;
        QTest::newRow("R mode, unit of C") << true << "cobUC" << true;
        QTest::newRow("R mode, unit of T") << true << "cobUT" << true;
    }

    void calcDoneWithdrawnByInputEdits()
    {
        QFETCH(bool, calcR);
        QFETCH(QString, change);
        QFETCH(bool, stillDone);
        TBoxWatch boxes;
        QVERIFY(OpenCalculated({.calcR = calcR}));
        QCOMPARE(boxes.seen.size(), 0);
        QVERIFY(fMonoStable->View().bCalcDone);
        QCOMPARE(fMonoStable->View().iPeriodMs, 110);

        if (change.startsWith("ed")) {
            QLineEdit* edit = Edit(change.toLatin1().constData());
            // The read-only field is the computed one, written with setText; a given field gets a
            // real key press so the change arrives through key events.
            if (edit->isReadOnly())
                edit->setText("123");   // the program rewriting a result
            else
                QTest::keyClick(edit, Qt::Key_5);
        } else {
            Pick(Combo(change.toLatin1().constData()), 1, false);
        }
        QCOMPARE(fMonoStable->View().bCalcDone, stillDone);
        QCOMPARE(fMonoStable->View().iPeriodMs, 110);
    }

    void calculationResults_data()
    {
        QTest::addColumn<bool>("calcR");
        QTest::addColumn<QString>("c");
        QTest::addColumn<int>("unitC");
        QTest::addColumn<QString>("r");
        QTest::addColumn<int>("unitR");
        QTest::addColumn<QString>("t");
        QTest::addColumn<int>("unitT");
        QTest::addColumn<QString>("textT");
        QTest::addColumn<int>("newUnitT");
        QTest::addColumn<QString>("textR");
        QTest::addColumn<int>("newUnitR");
        QTest::addColumn<int>("periodMs");
        QTest::addColumn<bool>("adapted");
        // Each row follows T = 1.1·R·C. For example, 10 µF and 100 kΩ give 1.1 s, written in s.
        // 100 Ω and 10 µF give 1.1 ms, written in ms, with a period of 1 ms. 100 µF and 10 MΩ give
        // 1100 s, which stays in s rather than minutes.
        QTest::newRow("T: 10 µF, 10 kΩ") << false << "10" << 0 << "10" << 0 << "" << 1 << "110" << 0 << "10" << 0 << 110
                                         << false;
        QTest::newRow("T: 10 µF, 100 kΩ") << false << "10" << 0 << "100" << 0 << "abc" << 1 << "1.1" << 1 << "100" << 0
                                          << 1100 << false;
        QTest::newRow("T: 100 Ω exactly") << false << "10" << 0 << "0.1" << 0 << "" << 2 << "1.1" << 0 << "0.1" << 0
                                          << 1 << false;
        QTest::newRow("T: 10 MΩ, never in minutes") << false << "100" << 0 << "10" << 1 << "" << 0 << "1100" << 1
                                                    << "10" << 1 << 1100000 << false;
        // 10 nF and 1000 kΩ give 1.1 × 1 MΩ × 10 nF = 11 ms; the R text and unit stay as typed.
        QTest::newRow("T: 10 nF, 1 MΩ typed in kΩ") << false << "10" << 1 << "1000" << 0 << "" << 1 << "11" << 0
                                                    << "1000" << 0 << 11 << false;
        // 1 µF and 8.2 MΩ give 9.02 s.
        QTest::newRow("T: 8.2 MΩ typed back is the table's value")
            << false << "1" << 0 << "8.2" << 1 << "" << 1 << "9.02" << 1 << "8.2" << 1 << 9020 << false;
        // For the R mode, 10 µF and 1 s need R = 90.909 kΩ. It is adapted to 91 kΩ and T rewritten
        // as 1.1 × 91 kΩ × 10 µF = 1.001 s; the adaption notice is the one box counted.
        QTest::newRow("R: adapted to 91 kΩ") << true << "10" << 0 << "" << 0 << "1" << 1 << "1.001" << 1 << "91" << 0
                                             << 1001 << true;
        QTest::newRow("R: adapted, T in ms") << true << "10" << 0 << "" << 0 << "1000" << 0 << "1001" << 0 << "91" << 0
                                             << 1001 << true;
        // Here the typed R "abc" and its unit are ignored: R 10 kΩ comes out exact, is written in
        // kΩ, and T stays as given.
        QTest::newRow("R: exact 10 kΩ, T kept") << true << "10" << 0 << "abc" << 1 << "0.11" << 1 << "0.11" << 1
                                                << "10" << 0 << 110 << false;
        QTest::newRow("R: 2.2 MΩ") << true << "1" << 0 << "" << 0 << "2.42" << 1 << "2.42" << 1 << "2.2" << 1 << 2420
                                   << false;
        QTest::newRow("R: exactly 1 MΩ is shown in MΩ") << true << "1" << 0 << "" << 0 << "1.1" << 1 << "1.1" << 1
                                                        << "1" << 1 << 1100 << false;
        // 1000 µF and 1.1 min (66 s) need 60 kΩ. It is adapted to 62 kΩ, giving 68.2 s, which is
        // written as 1.137 min.
        QTest::newRow("R: adapted, T in minutes") << true << "1000" << 0 << "" << 0 << "1.1" << 2 << "1.137" << 2
                                                  << "62" << 0 << 68200 << true;
    }

    void calculationResults()
    {
        QFETCH(bool, calcR);
        QFETCH(QString, c);
        QFETCH(int, unitC);
        QFETCH(QString, r);
        QFETCH(int, unitR);
        QFETCH(QString, t);
        QFETCH(int, unitT);
        QFETCH(QString, textT);
        QFETCH(int, newUnitT);
        QFETCH(QString, textR);
        QFETCH(int, newUnitR);
        QFETCH(int, periodMs);
        QFETCH(bool, adapted);
        QVERIFY(Open({.calcR = calcR}));
        Enter(c.toUtf8(), r.toUtf8(), t.toUtf8(), unitC, unitR, unitT);
        // A stopwatch text other than empty is written before the click, so its emptying by the
        // calculation can be seen.
        Edit("edTime")->setText("00:01,00");
        TBoxWatch boxes;
        ClickCalc();
        QCOMPARE(boxes.seen.size(), adapted ? 1 : 0);
        QCOMPARE(Edit("edT")->text(), textT);
        QCOMPARE(Combo("cobUT")->currentIndex(), newUnitT);
        QCOMPARE(Edit("edR")->text(), textR);
        QCOMPARE(Combo("cobUR")->currentIndex(), newUnitR);
        // C and its unit are never written by the calculation, in either mode.
        QCOMPARE(Combo("cobUC")->currentIndex(), unitC);
        QCOMPARE(Edit("edC")->text(), c);
        QCOMPARE(fMonoStable->View().iPeriodMs, periodMs);
        QVERIFY(fMonoStable->View().bCalcDone);
        QCOMPARE(Edit("edTime")->text(), QString());
        // The computed unit is locked to the one just written.
        if (calcR)
            QCOMPARE(fMonoStable->View().iUR, newUnitR);
        else
            QCOMPARE(fMonoStable->View().iUT, newUnitT);
    }

    void inputErrors_data()
    {
        QTest::addColumn<bool>("calcR");
        QTest::addColumn<bool>("warnings");
        QTest::addColumn<QString>("c");
        QTest::addColumn<int>("unitC");
        QTest::addColumn<QString>("r");
        QTest::addColumn<int>("unitR");
        QTest::addColumn<QString>("t");
        QTest::addColumn<int>("unitT");
        QTest::addColumn<QString>("focus");
        // The focus column is the field the window keeps for after the error box. Results out of
        // range send it to edC: 10 nF and 1 s would need 90.9 MΩ, and 100 µF and 1 ms would need
        // 9.09 Ω.
        QTest::newRow("C and R empty") << false << true << "" << 0 << "" << 0 << "" << 1 << "edC";
        QTest::newRow("C zero") << false << true << "0" << 0 << "10" << 0 << "" << 1 << "edC";
        QTest::newRow("C negative, R mode") << true << true << "-1" << 0 << "" << 0 << "1" << 1 << "edC";
        QTest::newRow("R empty") << false << true << "10" << 0 << "" << 0 << "5" << 1 << "edR";
        QTest::newRow("R negative") << false << true << "10" << 0 << "-10" << 0 << "" << 1 << "edR";
        QTest::newRow("R below 100 Ω") << false << true << "10" << 0 << "0.05" << 0 << "" << 1 << "edR";
        QTest::newRow("R above 10 MΩ") << false << true << "10" << 0 << "10.1" << 1 << "" << 1 << "edR";
        // A value outside the standard series is an error even with warnings off; warnings only
        // govern the adaption notice.
        QTest::newRow("R not standard") << false << true << "10" << 0 << "10.5" << 0 << "" << 1 << "edR";
        QTest::newRow("R not standard, warnings off") << false << false << "10" << 0 << "10.5" << 0 << "" << 1 << "edR";
        QTest::newRow("T empty") << true << true << "10" << 0 << "10" << 0 << "" << 1 << "edT";
        QTest::newRow("T zero") << true << true << "10" << 0 << "" << 0 << "0" << 0 << "edT";
        QTest::newRow("R would be 90.909 MΩ") << true << true << "10" << 1 << "" << 0 << "1" << 1 << "edC";
        QTest::newRow("R would be 9.091 Ω") << true << true << "100" << 0 << "" << 0 << "1" << 0 << "edC";
        // 200000 µF and 10 MΩ give 1.1 × 10 MΩ × 0.2 F = 2.2 million seconds, about 25 days.
        QTest::newRow("period of 25 days") << false << true << "200000" << 0 << "10" << 1 << "" << 1 << "edC";
    }

    void inputErrors()
    {
        QFETCH(bool, calcR);
        QFETCH(bool, warnings);
        QFETCH(QString, c);
        QFETCH(int, unitC);
        QFETCH(QString, r);
        QFETCH(int, unitR);
        QFETCH(QString, t);
        QFETCH(int, unitT);
        QFETCH(QString, focus);
        QVERIFY(Open({.calcR = calcR, .warnings = warnings}));
        // A valid calculation first, so the test can show that the failing click withdraws it and
        // keeps the last period.
        EnterAfterCalculation(calcR, c, r, t, unitC, unitR, unitT);
        QVERIFY(fMonoStable->View().bCalcDone);
        Edit("edTime")->setText("00:01,00");
        // btCalc holds focus before the click, so finding the field focused afterwards shows that
        // the window moved the focus.
        Find<QPushButton>("btCalc")->setFocus();

        TBoxWatch boxes;
        ClickCalc();
        QCOMPARE(boxes.seen.size(), 1);
        const TSeenBox& box = boxes.seen.first();
        QCOMPARE(box.caption, QStringLiteral("Input error"));
        // The expected message is worked out from the current fields by the calculation itself,
        // not spelled out in each row; it must not be empty.
        const QString message = CalcErrorText(
            MonostableCalculate(FieldsAsInput(fMonoStable->sCalc, {}, fMonoStable->pResistors)));
        QVERIFY(!message.isEmpty());
        QCOMPARE(box.text, message);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.windowFocus, focus);
        // Back from the box, the user types into that field.
        QVERIFY(BackFromBox());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);

        QVERIFY(!fMonoStable->View().bCalcDone);
        // The failed click withdraws the calculation but leaves the last period at 110 ms and
        // empties the stopwatch.
        QCOMPARE(fMonoStable->View().iPeriodMs, 110);
        QCOMPARE(Edit("edTime")->text(), QString());
        QCOMPARE(Edit("edC")->text(), c);
        QCOMPARE(Edit("edR")->text(), r);
        QCOMPARE(Edit("edT")->text(), t);
        QCOMPARE(Combo("cobUR")->currentIndex(), unitR);
        QCOMPARE(Combo("cobUT")->currentIndex(), unitT);
    }

    void emptyResistorTable()
    {
        static const TResistorTable empty{};
        QVERIFY(OpenCalculated());
        QVERIFY(fMonoStable->View().bCalcDone);
        const QString lastT = Edit("edT")->text();
        // The empty table is used for one click only. It is put back before the comparisons, since
        // a failing QCOMPARE returns at once and would leave it in place for later cases.
        fMonoStable->pResistors = &empty;
        TBoxWatch boxes;
        ClickCalc();
        fMonoStable->pResistors = &fOrvex->Resistors;
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].caption, QStringLiteral("Input error"));
        QCOMPARE(boxes.seen[0].text,
                 QStringLiteral("No standard resistor values are loaded: check the file resistors.txt."));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
        QCOMPARE(boxes.seen[0].windowFocus, QStringLiteral("edC"));
        QVERIFY(!fMonoStable->View().bCalcDone);
        // The earlier result in edT stays, although the calculation is withdrawn.
        QCOMPARE(Edit("edT")->text(), lastT);
    }

    void adaptionWarning_data()
    {
        AddRows<bool>("warnings", {{"warnings on", true}, {"warnings off", false}});
    }

    void adaptionWarning()
    {
        QFETCH(bool, warnings);
        QVERIFY(Open({.calcR = true, .warnings = warnings}));
        // 10 µF and 1 s need 90.909 kΩ, which is adapted to 91 kΩ, so T becomes 1.001 s.
        Enter("10", "", "1");
        TBoxWatch boxes;
        ClickCalc();
        QCOMPARE(boxes.seen.size(), warnings ? 1 : 0);
        if (warnings) {
            const TSeenBox& box = boxes.seen.first();
            QCOMPARE(box.caption, QStringLiteral("Input adaption"));
            QCOMPARE(box.text, QStringLiteral("Time period has been adapted for standard resistor value."));
            QCOMPARE(box.icon, QMessageBox::Warning);
            // Nothing is written before the user has read the notice.
            QCOMPARE(box.textT, QStringLiteral("1"));
            QCOMPARE(box.textR, QString());
            QVERIFY(!box.calcDone);
        }
        // The adapted result is written whether or not the notice is shown.
        QCOMPARE(Edit("edT")->text(), QStringLiteral("1.001"));
        QCOMPARE(Edit("edR")->text(), QStringLiteral("91"));
        QCOMPARE(Combo("cobUT")->currentIndex(), 1);
        QCOMPARE(fMonoStable->View().iPeriodMs, 1001);
        QVERIFY(fMonoStable->View().bCalcDone);
    }

    void invalidNumber_data()
    {
        QTest::addColumn<bool>("calcR");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("r");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("report");
        QTest::newRow("C") << false << "abc" << "10" << "" << "\"abc\" is an invalid float";
        // "1k" would be 1 kΩ typed with its unit; a capital K is no unit.
        QTest::newRow("R") << false << "10" << "1K" << "" << "\"1K\" is an invalid float";
        // A comma is not taken as a decimal separator.
        QTest::newRow("T") << true << "10" << "" << "1,5" << "\"1,5\" is an invalid float";
    }

    void invalidNumber()
    {
        QFETCH(bool, calcR);
        QFETCH(QString, c);
        QFETCH(QString, r);
        QFETCH(QString, t);
        QFETCH(QString, report);
        QVERIFY(Open({.calcR = calcR}));
        EnterAfterCalculation(calcR, c, r, t);
        Edit("edTime")->setText("00:01,00");

        // Called directly, the handler lets EConvertError out; the calculation stays done, so
        // nothing was withdrawn before the throw.
        QVERIFY_THROWS_EXCEPTION(EConvertError, fMonoStable->btCalcClick());
        QVERIFY(fMonoStable->View().bCalcDone);

        // Posted as an event of the window's own, so that the error unwinds
        // only through the application's event delivery: from a button's
        // click it would also cross widget code built without unwinding
        // cleanup and leave some of its memory behind.
        TBoxWatch boxes;
        QMetaObject::invokeMethod(fMonoStable, &TfMonoStable::btCalcClick, Qt::QueuedConnection);
        QTRY_VERIFY(!boxes.seen.isEmpty());
        // A short wait after the first box, so a second report, if any, would be counted.
        WaitMs(20);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].objectName, QStringLiteral("errorReport"));
        QCOMPARE(boxes.seen[0].text, report);
        QVERIFY(fMonoStable->View().bCalcDone);
        QCOMPARE(fMonoStable->View().iPeriodMs, 110);
        QCOMPARE(Edit("edTime")->text(), QString());
        QCOMPARE(Edit("edC")->text(), c);
        QCOMPARE(Edit("edR")->text(), r);
        QCOMPARE(Edit("edT")->text(), t);
        // The window stays open after the error report.
        QVERIFY(fMonoStable->isVisible());
    }

    void setRefusedWithoutCalculation_data()
    {
        AddRows<QString>("before", {{"never calculated", QString()},
                                    {"input edited after a calculation", QStringLiteral("edit")},
                                    {"failed calculation", QStringLiteral("fail")}});
    }

    void setRefusedWithoutCalculation()
    {
        QFETCH(QString, before);
        QVERIFY(Open());
        TBoxWatch boxes;
        // For the rows after a calculation, R is changed with change events, which withdraws it;
        // the "fail" row then clicks Calculate on the new R. The boxes from these steps are
        // cleared, so only the switch's box is counted.
        if (!before.isEmpty()) {
            Enter("10", "10", "");
            ClickCalc();
            QVERIFY(fMonoStable->View().bCalcDone);
            Edit("edR")->setText(before == "edit" ? "22" : "21.5");
            if (before == "fail")
                ClickCalc();
            boxes.seen.clear();
        }
        // A copy of the chip, so any pin the refused click might set is caught.
        const TTimer555 pins = fMonoStable->View().Timer555;
        QTest::mouseClick(SetArea(), Qt::LeftButton);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen[0].caption, QStringLiteral("Input error"));
        QCOMPARE(boxes.seen[0].text, QStringLiteral("Circuit calculation has not yet been done!"));
        QCOMPARE(boxes.seen[0].icon, QMessageBox::Critical);
        // A refused Set is not drawn pushed, starts no switch timer and no period.
        QVERIFY(SetDrawnReleased());
        QVERIFY(fMonoStable->View().Timer555.pins == pins.pins);
        QVERIFY(!Switches()->isActive());
        QVERIFY(!fMonoStable->View().bRunning);

        // Alt+S is the same switch.
        QVERIFY(BackFromBox());
        QTest::keyClick(fMonoStable, Qt::Key_S, Qt::AltModifier);
        QCOMPARE(boxes.seen.size(), 2);
        QCOMPARE(boxes.seen[1].text, QStringLiteral("Circuit calculation has not yet been done!"));
    }

    // The 110 ms of the first example, on the real clock, from the release
    // of the switch to the output going low.
    void periodOnTheRealClock()
    {
        QVERIFY(OpenCalculated({.led1 = true, .led2 = true}));
        QCOMPARE(fMonoStable->View().iPeriodMs, 110);
        QCOMPARE(Output(), 0.0);

        // The click time on the real clock, compared later with the period start.
        const double clicked = NowMs();
        QTest::mouseClick(SetArea(), Qt::LeftButton);
        // Pushed, Set pulls pin 2 low and the output goes high at once, but the period does not
        // run until the switch springs back.
        QVERIFY(SetDrawnPushed());
        QCOMPARE(fMonoStable->View().Timer555.pin(2), 0.0);
        QCOMPARE(Output(), 15.0);
        QCOMPARE(Find<TShape>("shLed2")->brushStyle(), Qt::SolidPattern);
        QCOMPARE(Find<TShape>("shLed1")->brushStyle(), Qt::DiagCrossPattern);
        QVERIFY(!fMonoStable->View().bRunning);

        QVERIFY(WaitReleased());
        QVERIFY(SetDrawnReleased());
        QCOMPARE(fMonoStable->View().Timer555.pin(2), 15.0);
        QVERIFY(fMonoStable->View().bRunning);
        QVERIFY(Capacitor()->isActive());
        // The release comes with a tick of the 25 ms switch timer, so the period starts at least
        // 20 ms after the click.
        QVERIFY2(fMonoStable->View().dPeriodStart - clicked >= 20, "the period starts when the switch springs back");
        QCOMPARE(fMonoStable->View().dPeriodEnd, fMonoStable->View().dPeriodStart + 110);
        QCOMPARE(Output(), 15.0);

        QVERIFY(WaitFor([] { return Output() == 0.0; }, 1000));
        const double low = NowMs();
        // The output must go low no earlier than 110 ms after the start and at most 10 ms late.
        QVERIFY2(low - fMonoStable->View().dPeriodStart >= 110, qPrintable(QString::number(low - fMonoStable->View().dPeriodStart)));
        QVERIFY2(low - fMonoStable->View().dPeriodStart <= 110 + 10,
                 qPrintable(QString::number(low - fMonoStable->View().dPeriodStart)));
        QVERIFY(!fMonoStable->View().bRunning);
        // The stopwatch stops showing about 110 ms, that is 00:00,1x.
        QVERIFY(Edit("edTime")->text().startsWith("00:00,1"));
        // At the end pins 6 and 7 are 0 V, the capacitor discharged.
        QCOMPARE(fMonoStable->View().Timer555.pin(6), 0.0);
        QCOMPARE(fMonoStable->View().Timer555.pin(7), 0.0);
        QCOMPARE(Find<TShape>("shLed1")->brushStyle(), Qt::SolidPattern);
        QCOMPARE(Find<TShape>("shLed2")->brushStyle(), Qt::DiagCrossPattern);
        // The timer keeps ticking idly until Reset or Close.
        QVERIFY(Capacitor()->isActive());
    }

    // Close stops the timing and ends the period as at its end: the planned
    // end passing while the window is hidden changes nothing, on the real
    // clock with its extra tick at the end.
    void closeDuringAPeriodOnTheRealClock()
    {
        QVERIFY(OpenCalculated());
        // Set is clicked without a calculation step in between, so the period starts from the
        // calculated 110 ms.
        fMonoStable->imSwitch1Click();
        QVERIFY(WaitReleased());
        QVERIFY(fMonoStable->View().bRunning);
        QTest::mouseClick(Find<QPushButton>("btClose"), Qt::LeftButton);
        const QString shown = Edit("edTime")->text();
        QCOMPARE(Output(), 0.0);
        // 200 ms covers the planned end of 110 ms and any last tick of the timer.
        WaitMs(200);
        QCOMPARE(Output(), 0.0);
        QCOMPARE(Edit("edTime")->text(), shown);
        QVERIFY(OpenWindow());
        QCOMPARE(Output(), 0.0);
    }

    // 2.42 s: the stopwatch counts with the clock and stops at the end.
    void stopwatchCountsALongerPeriod()
    {
        QVERIFY(Open());
        // 1.1 × 220 kΩ × 10 µF = 2.42 s.
        Enter("10", "220", "");
        ClickCalc();
        QCOMPARE(fMonoStable->View().iPeriodMs, 2420);
        // A text that no stopwatch value matches, so the first textChanged is the emptying at the
        // release.
        Edit("edTime")->setText("99:99,99");
        // Each text with the time the clock had run when it was written.
        QStringList shown;
        QList<double> writtenAt;
        // The lambda holds references to the local lists. It is disconnected before they go out of
        // scope.
        connect(Edit("edTime"), &QLineEdit::textChanged, this, [&](const QString& text) {
            shown << text;
            writtenAt << NowMs() - fMonoStable->View().dPeriodStart;
        });
        fMonoStable->imSwitch1Click();
        QVERIFY(WaitReleased());

        QList<double> samples;
        QElapsedTimer waited;
        waited.start();
        while (fMonoStable->View().bRunning) {
            // A period that overruns by 5 s fails instead of hanging the suite.
            QVERIFY2(waited.elapsed() < 2420 + 5000, "the period does not end");
            WaitMs(500);
            if (!fMonoStable->View().bRunning)
                break;
            const QString text = Edit("edTime")->text();
            const double elapsed = writtenAt.last();
            // What it shows is the clock's time when written, cut to hundredths
            // (a millisecond more where the clock moved on within the tick):
            // measured against that, not the wall clock now, so that a
            // machine that delays the ticks does not fail the case.
            const int shownMs = text.mid(3, 2).toInt() * 1000 + text.mid(6, 2).toInt() * 10;
            QVERIFY2(shownMs <= elapsed && elapsed < shownMs + 10 + 1,
                     qPrintable(QStringLiteral("%1 written at %2 ms").arg(text).arg(elapsed)));
            samples << shownMs;
        }
        disconnect(Edit("edTime"), nullptr, this, nullptr);
        // At 500 ms steps over 2.42 s there should be at least three samples, never decreasing.
        QVERIFY(samples.size() >= 3);
        QVERIFY(std::is_sorted(samples.begin(), samples.end()));
        QCOMPARE(shown.first(), QString());   // emptied at the release
        QVERIFY(shown[1].startsWith("00:00,0"));
        QVERIFY2(shown.last().startsWith("00:02,4"), qPrintable(shown.last()));
        QCOMPARE(Output(), 0.0);
    }

    void periodOnASubstitutedClock()
    {
        QVERIFY(OpenCalculated());
        // The press reads 5000; moving the clock to 5025 before the release tick makes the release
        // read 5025. The period therefore runs from 5025 to 5025 + 110 = 5135.
        FakeClock::Start(5000);
        fMonoStable->imSwitch1Click();
        FakeClock::now = 5025;
        QVERIFY(WaitReleased());
        QCOMPARE(fMonoStable->View().dPeriodStart, 5025.0);
        QCOMPARE(fMonoStable->View().dPeriodEnd, 5135.0);
        WaitMs(5);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("00:00,00"));

        // 109 ms into the period: the display cuts it to hundredths, 00:00,10, and the output is
        // still high.
        FakeClock::now = 5134;
        WaitMs(5);
        QVERIFY(fMonoStable->View().bRunning);
        QCOMPARE(Output(), 15.0);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("00:00,10"));

        // The end is judged by a reading of its own, after the display's.
        FakeClock::readings = {5134.0, 5135.0};
        WaitMs(5);
        QVERIFY(!fMonoStable->View().bRunning);
        QCOMPARE(Output(), 0.0);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("00:00,10"));

        // After the end the stopwatch no longer changes, although the capacitor timer keeps
        // ticking.
        FakeClock::now = 9000;
        WaitMs(5);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("00:00,10"));
        QVERIFY(Capacitor()->isActive());
    }

    void longPeriodShowsMinutes()
    {
        QVERIFY(Open());
        // 1.1 × 56 kΩ × 1000 µF = 61.6 s, written in s.
        Enter("1000", "56", "");
        ClickCalc();
        QCOMPARE(Edit("edT")->text(), QStringLiteral("61.6"));
        QCOMPARE(fMonoStable->View().iPeriodMs, 61600);
        FakeClock::Start(0);
        fMonoStable->imSwitch1Click();
        QVERIFY(WaitReleased());
        // 59990 ms shows as 00:59,99. 61599 ms is one minute and 1.599 s and shows cut, as
        // 01:01,59.
        FakeClock::now = 59990;
        WaitMs(5);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("00:59,99"));
        FakeClock::now = 61599;
        WaitMs(5);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("01:01,59"));
        QCOMPARE(Output(), 15.0);
        // At 61600 ms the end is reached: the stopwatch shows 01:01,60 and the output goes low.
        FakeClock::now = 61600;
        WaitMs(5);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("01:01,60"));
        QCOMPARE(Output(), 0.0);
    }

    void setWhileRunningKeepsTheEnd()
    {
        QVERIFY(StartPeriodAt(1000));
        // 60 ms into the period.
        FakeClock::now = 1060;
        WaitMs(5);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("00:00,06"));

        // A second Set during the period draws the switch and keeps the output high, but its
        // release does not restart the period: start and end stay at 1000 and 1110.
        QTest::mouseClick(SetArea(), Qt::LeftButton);
        QVERIFY(SetDrawnPushed());
        QCOMPARE(Output(), 15.0);
        FakeClock::now = 1070;
        QVERIFY(WaitReleased());
        QVERIFY(SetDrawnReleased());
        QCOMPARE(fMonoStable->View().dPeriodStart, 1000.0);
        QCOMPARE(fMonoStable->View().dPeriodEnd, 1110.0);
        QVERIFY(fMonoStable->View().bRunning);

        FakeClock::now = 1109;
        WaitMs(5);
        QCOMPARE(Output(), 15.0);
        FakeClock::now = 1110;
        WaitMs(5);
        QCOMPARE(Output(), 0.0);
        QVERIFY(!fMonoStable->View().bRunning);
    }

    void calculationDuringAPeriod()
    {
        QVERIFY(StartPeriodAt(1000));
        FakeClock::now = 1050;
        WaitMs(5);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("00:00,05"));

        // Editing R withdraws the calculation, but the running period goes on.
        Edit("edR")->setText("20");
        QVERIFY(!fMonoStable->View().bCalcDone);
        QVERIFY(fMonoStable->View().bRunning);
        // The new calculation sets 1.1 × 20 kΩ × 10 µF = 220 ms and empties the stopwatch, but the
        // running period keeps its end at 1110; the next tick shows 50 ms again.
        ClickCalc();
        QCOMPARE(Edit("edTime")->text(), QString());
        QCOMPARE(fMonoStable->View().iPeriodMs, 220);
        QCOMPARE(fMonoStable->View().dPeriodEnd, 1110.0);
        WaitMs(5);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("00:00,05"));
        FakeClock::now = 1110;
        WaitMs(5);
        QCOMPARE(Output(), 0.0);

        // The new value times the next period.
        fMonoStable->imSwitch1Click();
        QVERIFY(WaitReleased());
        QCOMPARE(fMonoStable->View().dPeriodEnd, 1330.0);
    }

    void resetEndsThePeriod()
    {
        QVERIFY(OpenCalculated({.resetSwitch = true}));
        FakeClock::Start(1000);
        fMonoStable->imSwitch1Click();
        QVERIFY(WaitReleased());
        FakeClock::now = 1050;
        WaitMs(5);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("00:00,05"));

        // Reset mid-period pulls pin 4 low, sets the output low, stops the period and stops the
        // capacitor timer. sSwitch holds "Ta2" while Reset is down, as it holds "Ta1" for Set.
        QTest::mouseClick(ResetArea(), Qt::LeftButton);
        QVERIFY(ResetDrawnPushed());
        QCOMPARE(fMonoStable->View().Timer555.pin(4), 0.0);
        QCOMPARE(Output(), 0.0);
        QVERIFY(!fMonoStable->View().bRunning);
        QVERIFY(!Capacitor()->isActive());
        QCOMPARE(fMonoStable->View().sSwitch, QStringLiteral("Ta2"));

        QVERIFY(WaitReleased());
        QVERIFY(ResetDrawnReleased());
        QCOMPARE(fMonoStable->View().Timer555.pin(4), 15.0);
        QCOMPARE(Output(), 0.0);
        // After Reset the stopwatch stays at 50 ms whatever the clock does.
        FakeClock::now = 2000;
        WaitMs(10);
        QCOMPARE(Output(), 0.0);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("00:00,05"));

        // Calculated still: the next trigger runs a whole period.
        fMonoStable->imSwitch1Click();
        QVERIFY(WaitReleased());
        QVERIFY(fMonoStable->View().bRunning);
        QVERIFY(Capacitor()->isActive());
        QCOMPARE(fMonoStable->View().dPeriodEnd, 2110.0);
    }

    void resetWhenIdle()
    {
        // A period cut short by an activation ends as a period does: the
        // output low and nothing running; Reset keeps it low.
        QVERIFY(StartPeriodAt(1000));
        // Opening with the reset switch is an activation, so the running period ends here with the
        // output low.
        QVERIFY(Open({.resetSwitch = true}));
        QCOMPARE(Output(), 0.0);
        QVERIFY(!fMonoStable->View().bRunning);
        fMonoStable->imSwitch2Click();
        QCOMPARE(Output(), 0.0);
        QVERIFY(WaitReleased());
        QCOMPARE(Output(), 0.0);
        QVERIFY(!fMonoStable->View().bRunning);
    }

    void leavingDuringAPeriod_data()
    {
        AddRows<bool>("close", {{"switch to the main window and back", false}, {"close and open again", true}});
    }

    void leavingDuringAPeriod()
    {
        QFETCH(bool, close);
        QVERIFY(StartPeriodAt(1000));
        FakeClock::now = 1050;
        WaitMs(5);
        QVERIFY(fMonoStable->View().bRunning);

        if (close) {
            QTest::mouseClick(Find<QPushButton>("btClose"), Qt::LeftButton);
            QVERIFY(!fMonoStable->isVisible());
            QVERIFY(!Switches()->isActive());
            QVERIFY(!Capacitor()->isActive());
        }
        QVERIFY(OpenWindow());
        QVERIFY(!fMonoStable->View().bRunning);
        QVERIFY(!fMonoStable->View().bCalcDone);
        QCOMPARE(Edit("edC")->text(), QString());
        // The period cut short ends as at its end: a one-shot's output
        // cannot stay high with no period running.
        QCOMPARE(Output(), 0.0);
        QCOMPARE(Capacitor()->isActive(), !close);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("00:00,05"));
        // The wave record stops, and its last segment is left incomplete.
        const TWaveTrace& record = fMonoStable->View().Wave;
        QVERIFY(!record.Running());
        QVERIFY(!record.Segments().back().complete);

        // A clock far past the planned end changes neither the output nor the stopwatch.
        FakeClock::now = 5000;
        WaitMs(10);
        QCOMPARE(Output(), 0.0);
        QCOMPARE(Edit("edTime")->text(), QStringLiteral("00:00,05"));
    }

    // Close within the 25 ms of a push lets the switch go as the timer would
    // have, without starting a period: it is drawn open when the window comes back.
    void closeReleasesAPushedSwitch_data()
    {
        AddRows<bool>("set", {{"Set", true}, {"Reset", false}});
    }

    void closeReleasesAPushedSwitch()
    {
        QFETCH(bool, set);
        QVERIFY(OpenCalculated({.resetSwitch = true}));
        // imSwitch2 is the same area as ResetArea.
        QTest::mouseClick(set ? SetArea() : Find<TImage>("imSwitch2"), Qt::LeftButton);
        QVERIFY(set ? SetDrawnPushed() : ResetDrawnPushed());
        QTest::mouseClick(Find<QPushButton>("btClose"), Qt::LeftButton);
        QVERIFY(!fMonoStable->isVisible());
        QVERIFY(!Switches()->isActive());
        // Close leaves both switches drawn released and both of their pins at 15 V.
        QVERIFY(SetDrawnReleased());
        QVERIFY(ResetDrawnReleased());
        QCOMPARE(fMonoStable->View().Timer555.pin(2), 15.0);
        QCOMPARE(fMonoStable->View().Timer555.pin(4), 15.0);
        QVERIFY(!fMonoStable->View().bRunning);
        // Let go before its period began, Set leaves the output low too.
        QCOMPARE(Output(), 0.0);

        QVERIFY(OpenWindow());
        // 60 ms covers two switch ticks, so a release left pending would redraw the switch by now.
        WaitMs(60);
        QVERIFY(SetDrawnReleased());
        QVERIFY(ResetDrawnReleased());
        QVERIFY(!fMonoStable->View().bRunning);
    }

    void activationLeavesAPushedSwitchAlone()
    {
        QVERIFY(OpenCalculated());
        fMonoStable->imSwitch1Click();
        // FormActivate is called directly while Set is drawn pushed and its release tick is
        // pending.
        fMonoStable->FormActivate();
        QVERIFY(SetDrawnPushed());
        QCOMPARE(fMonoStable->View().sSwitch, QStringLiteral("Ta1"));
        QVERIFY(Switches()->isActive());
        // Pin 2 is back at 15 V, but the drawing waits for the release tick.
        QCOMPARE(fMonoStable->View().Timer555.pin(2), 15.0);
        QVERIFY(WaitReleased());
        QVERIFY(SetDrawnReleased());
    }

    void twoClicksWithinOneTick_data()
    {
        AddRows<bool>("setFirst", {{"Set, then Reset", true}, {"Reset, then Set", false}});
    }

    void twoClicksWithinOneTick()
    {
        // Both clicks come before the first 25 ms tick: the switch clicked second springs back at
        // that tick, and the one clicked first stays pushed.
        QFETCH(bool, setFirst);
        QVERIFY(OpenCalculated({.resetSwitch = true}));
        if (setFirst) {
            fMonoStable->imSwitch1Click();
            fMonoStable->imSwitch2Click();
        } else {
            fMonoStable->imSwitch2Click();
            fMonoStable->imSwitch1Click();
        }
        QVERIFY(WaitReleased());
        // 150 ms is past a 110 ms period, so the checks below see the lasting state.
        WaitMs(150);
        if (setFirst) {
            // Reset is let go, Set stays down: the trigger holds the output high.
            QVERIFY(ResetDrawnReleased());
            QVERIFY(SetDrawnPushed());
            QCOMPARE(fMonoStable->View().Timer555.pin(2), 0.0);
            QCOMPARE(fMonoStable->View().Timer555.pin(4), 15.0);
            QCOMPARE(Output(), 15.0);
            QVERIFY(!fMonoStable->View().bRunning);

            // Clicked again, Set springs back and times a normal period.
            fMonoStable->imSwitch1Click();
            QVERIFY(WaitReleased());
            QVERIFY(SetDrawnReleased());
            QVERIFY(fMonoStable->View().bRunning);
            // On the real clock, with up to a second for the 110 ms period to end.
            QTRY_VERIFY_WITH_TIMEOUT(Output() == 0.0, 1000);
        } else {
            // Set is let go and starts a period, Reset stays down and holds the output low.
            QVERIFY(SetDrawnReleased());
            QVERIFY(ResetDrawnPushed());
            QCOMPARE(fMonoStable->View().Timer555.pin(2), 15.0);
            QCOMPARE(fMonoStable->View().Timer555.pin(4), 0.0);
            QCOMPARE(Output(), 0.0);

            fMonoStable->imSwitch2Click();
            QVERIFY(WaitReleased());
            QVERIFY(ResetDrawnReleased());
            QCOMPARE(fMonoStable->View().Timer555.pin(4), 15.0);
            QCOMPARE(Output(), 0.0);
        }
    }

    void setShortcutPushesTheSwitch()
    {
        QVERIFY(OpenCalculated());
        // Alt+S pushes Set like a click: drawn pushed, output high, and a running period after the
        // release.
        QTest::keyClick(fMonoStable, Qt::Key_S, Qt::AltModifier);
        QVERIFY(SetDrawnPushed());
        QCOMPARE(Output(), 15.0);
        QVERIFY(WaitReleased());
        QVERIFY(fMonoStable->View().bRunning);
    }
};

KELVARIN_GUI_TEST_MAIN(TestMonoStable)
#include "test_monostable.moc"
