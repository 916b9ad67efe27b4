/*
 * Drives the bistable-circuit window through QtTest and checks its layout, colours, texts, the 555
 * pin voltages held in View().Timer555, and the switch animation run by the single timer
 * tiSwitches. Every slot works on the one shared window fBistable, and QtTest runs the slots in
 * declaration order, so firstShowing sees a window that has never been shown. Helpers read switch
 * positions, click where a user would, and wait for tiSwitches to stop. The cleanup slot runs
 * after each test: it waits for the timer and then re-triggers the RESET-pin and OutputHigh
 * options, so every slot starts from those settings.
 */
#include "guitest.h"

#include <QScreen>

#include "ui/design.h"
#include "ui/image.h"
#include "ui/shape.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// Expected first paragraph of edBistable in every variant. It is compared verbatim, so each space
// in it must match the window's text.
const QString SetText = QStringLiteral(
    "When the SET switch is pushed, the active low Trigger input (pin 2) sets the 555 internal RS latch. The logic "
    "low at the latch output is inverted and the timer's  output (pin 3) becomes  logic high. It will stay  high, "
    "when the  switch is released (the RS latch memorizes the logic high state).");
// Second paragraph when RESET drives pin 4. It is joined to SetText with "\n", giving the two
// blocks that variant() counts.
const QString ResetPinText = QStringLiteral(
    "When the  RESET switch is pushed, the active low  Reset input (pin 4) resets the 555 internal RS latch. The "
    "logic high at the latch  output is inverted and the  timer's output (pin 3) becomes logic  low. It will stay  "
    "low, when the switch is released (the RS latch memorizes the logic low state).");
// Second paragraph when RESET drives the Threshold pin 6, used by the threshold row of
// variant_data.
const QString ThresholdPinText = QStringLiteral(
    "When the  RESET switch is pushed, the  active high  Threshold input (pin 6) resets the 555 internal RS latch. "
    "The logic high at the  latch output is  inverted and the timer's output (pin 3) becomes logic  low. It will "
    "stay low, when the switch is released (the RS latch memorizes the logic low state).");

// Lefts of click area, contact bar and push rod.
const QList<int> ResetReleased = {75, 94, 79};
// Each pushed left is exactly 10 px right of its released left, for the click area, the bar and
// the rod alike.
const QList<int> ResetPushed = {85, 104, 89};
// The SET switch has the RESET switch's layout shifted 100 px to the right.
const QList<int> SetReleased = {175, 194, 179};
const QList<int> SetPushed = {185, 204, 189};

// Returns the lefts in the same order as the constants above, so one QCOMPARE of the lists checks
// all three parts.
QList<int> ResetSwitch()
{
    // imSwitch1 is the click area, shSwitch1a the contact bar and shSwitch1b the push rod,
    // matching the order in the comment above the constants.
    return {fBistable->imSwitch1->x(), fBistable->shSwitch1a->x(), fBistable->shSwitch1b->x()};
}

// SET-switch counterpart of ResetSwitch, built from the imSwitch2, shSwitch2a and shSwitch2b
// lefts.
QList<int> SetSwitch()
{
    return {fBistable->imSwitch2->x(), fBistable->shSwitch2a->x(), fBistable->shSwitch2b->x()};
}

// Looks up a widget of fBistable by object name for the checks that are driven by a table of
// names.
QWidget* Child(const char* name) { return Control<QWidget>(fBistable, name); }

// Clicks a switch where the user sees it: whatever lies on top there gets the click.
void Push(TImage* area)
{
    // childAt returns the topmost visible child under the centre of the click area. When nothing
    // is there, the window itself gets the click.
    QWidget* target = fBistable->childAt(area->geometry().center());
    // mouseClick takes a position local to the widget, so the centre is mapped from window
    // coordinates into the target's coordinates.
    QTest::mouseClick(target ? target : fBistable, Qt::LeftButton, {},
                      target ? target->mapFrom(fBistable, area->geometry().center()) : area->geometry().center());
}

// Milliseconds from the push until the click area is back at its released left; -1 if it never is.
qint64 ReleaseTime(const QElapsedTimer& sincePush, TImage* area, int releasedLeft)
{
    // The clock started before the push, so the time returned also includes the handling of the
    // click itself.
    if (!WaitFor([&] { return area->x() == releasedLeft; }))
        return -1;
    // Example: tiSwitches has a 25 ms interval, so a typical return is about 25 to 40, which
    // ReleasedInTime accepts.
    return sincePush.elapsed();
}

// A release about 25 ms after the push; the upper bound only guards against a lost release.
bool ReleasedInTime(qint64 ms) { return ms >= 20 && ms <= 1000; }

// Returns true once tiSwitches is no longer active and false if WaitFor gives up. The timer is
// looked up by object name on each call.
bool WaitIdle()
{
    // Slots call this before each push, so a release tick left over from an earlier push cannot
    // land inside a new check.
    return WaitFor([] { return !fBistable->findChild<QTimer*>("tiSwitches")->isActive(); });
}

// Brush style an LED is expected to have: solid when lit, diagonal cross when unlit.
Qt::BrushStyle Lit(bool lit) { return lit ? Qt::SolidPattern : Qt::DiagCrossPattern; }

// One row of design_data: a control and the geometry it should have in the RESET-on-pin-4 layout.
struct TDesignRect {
    // Object name of the control; it is also used as the row tag, so a failure names the control.
    const char* name;
    // Expected geometry in window coordinates.
    QRect rect;
    bool text;   // a caption that may widen the control to fit the face
};

// The window as shown with the RESET switch on pin 4, both switches released.
const TDesignRect Design[] = {
    {"Shape20", {10, 200, 582, 488}, false},   {"Shape1", {260, 334, 200, 200}, false},
    {"Shape2", {110, 394, 150, 3}, false},     {"Shape3", {210, 474, 50, 3}, false},
    {"Shape4", {460, 434, 100, 3}, false},     {"Shape5", {320, 219, 3, 115}, false},
    {"shRs6a", {400, 534, 3, 137}, false},     {"Shape7", {320, 534, 3, 137}, false},
    {"laReset", {272, 384, 9, 23}, true},      {"Label2", {272, 464, 9, 23}, true},
    {"Label3", {316, 342, 9, 23}, true},       {"Label4", {316, 504, 9, 23}, true},
    {"laRs6", {397, 504, 9, 23}, true},        {"Label6", {440, 424, 9, 23}, true},
    {"StaticText1", {320, 424, 81, 21}, true}, {"Shape8", {210, 344, 3, 240}, false},
    {"Shape9", {200, 269, 23, 75}, false},     {"Shape10", {210, 219, 3, 50}, false},
    {"shReset2", {110, 344, 3, 240}, false},   {"shResetR", {100, 269, 23, 75}, false},
    {"shReset1", {110, 219, 3, 50}, false},    {"Shape14", {60, 219, 500, 3}, false},
    {"Shape15", {105, 214, 12, 12}, false},    {"Shape16", {205, 214, 12, 12}, false},
    {"Shape17", {315, 214, 12, 12}, false},    {"Shape18", {205, 469, 12, 12}, false},
    {"Shape19", {105, 389, 12, 12}, false},    {"shSwitch1a", {94, 575, 5, 39}, false},
    {"shReset4", {105, 579, 12, 12}, false},   {"shReset5", {105, 599, 12, 12}, false},
    {"Shape23", {205, 579, 12, 12}, false},    {"Shape24", {205, 599, 12, 12}, false},
    {"shSwitch2a", {194, 575, 5, 39}, false},  {"shSwitch1b", {79, 592, 15, 5}, false},
    {"shSwitch2b", {179, 592, 15, 5}, false},  {"Shape28", {210, 611, 3, 60}, false},
    {"shReset3", {110, 611, 3, 60}, false},    {"Shape30", {60, 673, 500, 3}, false},
    {"Shape31", {205, 669, 12, 12}, false},    {"Shape32", {105, 669, 12, 12}, false},
    {"Shape33", {315, 669, 12, 12}, false},    {"shRs6b", {395, 669, 12, 12}, false},
    {"Label7", {20, 208, 32, 23}, true},       {"Label8", {32, 662, 20, 23}, true},
    {"imSwitch2", {175, 571, 28, 47}, false},  {"imSwitch1", {75, 571, 28, 47}, false},
    {"StaticText2", {10, 10, 478, 29}, true},
    {"laResetSw", {56, 624, 46, 23}, true},    // the activation moves it up from 626
    {"Label10", {176, 624, 27, 23}, true},     {"edBistable", {10, 56, 918, 120}, false},
    {"laR1", {75, 296, 19, 23}, true},         {"laR2", {175, 296, 19, 23}, true},
    {"btClose", {834, 657, 94, 31}, false},    {"shTh4a", {400, 219, 3, 115}, false},
    {"shTh4b", {395, 214, 12, 12}, false},     {"laTh4", {395, 342, 9, 23}, true},
};

} // namespace

// Each slot calls OpenWindow itself, and most wait for tiSwitches to go idle before pushing, so
// the slots do not depend on where an earlier one left the timer.
class TestBistable : public QObject {
    Q_OBJECT
private slots:
    // Passes the window and the main form's btBistable button to DriveWindow once, before any slot
    // calls OpenWindow.
    void initTestCase()
    {
        DriveWindow(fBistable, fOrvex->btBistable);
    }

    // Runs first: the window has never been shown.
    void firstShowing()
    {
        // This showing is the first one, so the size, position and initial pin levels checked
        // below are the values the window starts with.
        QVERIFY(OpenWindow());
        QCOMPARE(fBistable->windowTitle(), QStringLiteral("Bistable circuit"));
        QCOMPARE(fBistable->size(), QSize(937, 696));
        // The design position, moved only as far as the test screen needs.
        const QRect area = fBistable->screen()->availableGeometry();
        const QSize frame = fBistable->frameSize();
        // Design left 303 and top 171, pulled back so the frame fits the available area, but never
        // past its left or top edge. Example: an area 1280 px wide from x 0 with a 1000 px frame
        // gives min(303, 280) = 280, then max(0, 280) = 280.
        QCOMPARE(fBistable->pos(), QPoint(std::max(area.left(), std::min(303, area.right() + 1 - frame.width())),
                                          std::max(area.top(), std::min(171, area.bottom() + 1 - frame.height()))));
        QCOMPARE(fBistable->font().pixelSize(), 17);
        const Qt::WindowFlags flags = fBistable->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // The title bar must offer a close box but neither a minimise nor a maximise button.
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        // Only LED2, unlit: the output starts low.
        for (const char* name : {"shLed2", "laLED2", "shLed2a", "shLed2b"})
            QVERIFY2(Child(name)->isVisibleTo(fBistable), name);
        // The LED1 parts and shLed12c must all be hidden when the window is first shown.
        for (const char* name : {"shLed1", "laLED1", "shLed1a", "shLed1b", "shLed12c"})
            QVERIFY2(!Child(name)->isVisibleTo(fBistable), name);
        QCOMPARE(fBistable->shLed2->brushStyle(), Qt::DiagCrossPattern);
        QCOMPARE(fBistable->shLed2->brushColor(), Colors::Lime);

        // Expected levels for pins 1 to 8 in order. The loop reads pins[pin - 1] because pins are
        // numbered from 1 and the list from 0.
        const QList<double> pins = {0.0, 15.0, 0.0, 15.0, -1.0, 0.0, 0.0, 15.0};
        for (int pin = 1; pin <= 8; ++pin)
            QCOMPARE(fBistable->View().Timer555.pin(pin), pins[pin - 1]);

        // The RESET switch on pin 4 with R1 above it.
        QCOMPARE(fBistable->laReset->text(), QStringLiteral("4"));
        // In the pin-4 layout R1's top lies above shReset4; in the threshold layout variant()
        // expects 536 for R1, below shReset4 at 316.
        QVERIFY(fBistable->shResetR->y() < fBistable->shReset4->y());
        QCOMPARE(fBistable->edBistable->toPlainText(), SetText + "\n" + ResetPinText);

        QCOMPARE(fBistable->edComponents->toPlainText(),
                 QStringLiteral("The supply voltage VS should best be between +4.5V and +15V.\nR₁ = R₂ ≈ 10 kΩ."));
        QCOMPARE(fBistable->laR1->text(), QStringLiteral("R₁"));
        QCOMPARE(fBistable->laR2->text(), QStringLiteral("R₂"));

        QCOMPARE(ResetSwitch(), ResetReleased);
        QCOMPARE(SetSwitch(), SetReleased);
        // sSwitch names the switch pushed last; it is empty because nothing has been pushed yet.
        QVERIFY(fBistable->View().sSwitch.isEmpty());
        QCOMPARE(fBistable->findChild<QTimer*>("tiSwitches")->objectName(), QStringLiteral("tiSwitches"));
        // The 25 ms interval is the release delay that ReleasedInTime and
        // secondPushWithinTheInterval rely on.
        QCOMPARE(fBistable->findChild<QTimer*>("tiSwitches")->interval(), 25);
        QVERIFY(!fBistable->findChild<QTimer*>("tiSwitches")->isActive());
    }

    // One row per Design entry, so each control is checked and reported on its own.
    void design_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("text");
        for (const TDesignRect& row : Design)
            QTest::newRow(row.name) << row.name << row.rect << row.text;
    }

    void design()
    {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(bool, text);
        QVERIFY(OpenWindow());
        // The Design rows assume RESET on pin 4 with both switches released, which cleanup
        // restores after each slot.
        QVERIFY(CheckDesignRect(Child(qPrintable(name)), rect, text));
    }

    void looks()
    {
        QVERIFY(OpenWindow());
        // Each entry is "objectName=tooltip"; section() splits it at the first '='.
        const QStringList pinHints = {"laReset=Reset", "Label2=Trigger", "Label3=Supply voltage", "Label4=Ground",
                                      "laRs6=Threshold",   "Label6=Output", "laTh4=Reset"};
        for (const QString& entry : pinHints)
            QCOMPARE(Control<QLabel>(fBistable, qPrintable(entry.section('=', 0, 0)))->toolTip(), entry.section('=', 1));

        const QFont title = Child("StaticText2")->font();
        QVERIFY(title.bold());
        QCOMPARE(title.pixelSize(), 20);
        QCOMPARE(Control<QLabel>(fBistable, "StaticText2")->text(),
                 QStringLiteral("Using IC-555 to implement bistable circuits."));
        QCOMPARE(Control<QLabel>(fBistable, "StaticText1")->text(), QStringLiteral("555 timer"));

        QCOMPARE(fBistable->edBistable->palette().color(QPalette::Base), Colors::MoneyGreen);
        QCOMPARE(fBistable->edComponents->palette().color(QPalette::Base), Colors::Cream);
        QCOMPARE(fBistable->edLeds->palette().color(QPalette::Base), Colors::Cream);
        // The same rules hold for all three text boxes.
        for (QPlainTextEdit* memo : {fBistable->edBistable, fBistable->edLeds, fBistable->edComponents}) {
            QVERIFY(memo->isReadOnly());
            // Without the Tab-focus bit, Tab moves past these boxes.
            QVERIFY(!(memo->focusPolicy() & Qt::TabFocus));
            QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            // Every line can be read: the last one ends inside the box.
            QTextCursor end(memo->document());
            end.movePosition(QTextCursor::End);
            // cursorRect is in viewport coordinates, so a bottom above the viewport height means
            // the last line is visible without scrolling.
            QVERIFY2(memo->cursorRect(end).bottom() < memo->viewport()->height(), qPrintable(memo->objectName()));
        }
        for (const char* name : {"laResetSw", "Label10"}) {
            const QPalette palette = Control<QLabel>(fBistable, name)->palette();
            QCOMPARE(palette.color(QPalette::WindowText), Colors::Yellow);
            QCOMPARE(palette.color(QPalette::Window), QColor(Qt::black));
        }
        for (const char* name : {"laR1", "laR2"})
            QCOMPARE(Control<QLabel>(fBistable, name)->palette().color(QPalette::WindowText), Colors::Blue);
        QCOMPARE(fBistable->shResetR->brushColor(), QColor(Qt::white));
        QCOMPARE(Control<TShape>(fBistable, "Shape1")->penWidth(), 5);
    }

    // Later rows cover earlier ones; the text boxes and the button lie above
    // every drawing; a switch's click area lies above its bar and rod.
    void stacking()
    {
        QVERIFY(OpenWindow());
        // Among siblings, children() lists the widgets from bottom to top, so a higher index means
        // the widget is drawn above.
        const QObjectList order = fBistable->children();
        const auto at = [&](const char* name) { return order.indexOf(Child(name)); };
        // Ends as the index of the topmost shape, image or drawing label, or -1 if there is none.
        int topDrawing = -1;
        for (int i = 0; i < order.size(); ++i) {
            auto* widget = qobject_cast<QWidget*>(order[i]);
            // StaticText labels are left out because they are checked below as captions that must
            // lie above the drawings.
            if (widget && (qobject_cast<TShape*>(widget) || qobject_cast<TImage*>(widget)
                           || (qobject_cast<QLabel*>(widget) && !widget->objectName().startsWith("StaticText"))))
                topDrawing = i;
        }
        for (const char* name : {"edBistable", "edLeds", "edComponents", "btClose", "StaticText1", "StaticText2"})
            QVERIFY2(at(name) > topDrawing, name);
        // The image lies above its bar and rod, so Push's childAt hits the image rather than a
        // drawing under it.
        QVERIFY(at("imSwitch1") > at("shSwitch1a") && at("imSwitch1") > at("shSwitch1b"));
        QVERIFY(at("imSwitch2") > at("shSwitch2a") && at("imSwitch2") > at("shSwitch2b"));
        QVERIFY(at("shResetR") > at("shReset2"));   // R1 covers its wire in the threshold variant
    }

    // SET, SET again, RESET, RESET again, SET: the LEDs follow at once and each
    // switch springs back about 25 ms later.
    void pushSequence()
    {
        // With the two-LED output option, shLed1 is checked along with shLed2.
        fOrvex->mSettingsOutput2Leds->trigger();
        QVERIFY(OpenWindow());
        struct TStep {
            bool set;
            double output;
        };
        // Repeating SET and RESET checks that a push matching the current state leaves the output
        // where it is.
        for (const TStep step : {TStep{true, 15.0}, TStep{true, 15.0}, TStep{false, 0.0}, TStep{false, 0.0},
                                 TStep{true, 15.0}}) {
            // Waiting for the timer first keeps the previous step's release tick out of this
            // step's timing.
            QVERIFY(WaitIdle());
            TImage* area = step.set ? fBistable->imSwitch2 : fBistable->imSwitch1;
            QElapsedTimer sincePush;
            sincePush.start();
            Push(area);

            // These checks run right after the click, before the event loop can fire the timer, so
            // the pushed switch is still shifted 10 px.
            QCOMPARE(step.set ? SetSwitch() : ResetSwitch(), step.set ? SetPushed : ResetPushed);
            QCOMPARE(step.set ? ResetSwitch() : SetSwitch(), step.set ? ResetReleased : SetReleased);
            // Ta2 names the SET switch and Ta1 the RESET switch.
            QCOMPARE(fBistable->View().sSwitch, step.set ? QStringLiteral("Ta2") : QStringLiteral("Ta1"));
            // The pushed switch holds its pin at 0: pin 2 for SET, pin 4 for RESET.
            QCOMPARE(fBistable->View().Timer555.pin(step.set ? 2 : 4), 0.0);
            QCOMPARE(fBistable->View().Timer555.pin(3), step.output);
            // Exactly one LED is lit: shLed1 when the output is 0, shLed2 when it is 15.
            QCOMPARE(fBistable->shLed1->brushStyle(), Lit(step.output == 0.0));
            QCOMPARE(fBistable->shLed2->brushStyle(), Lit(step.output == 15.0));
            // The push starts tiSwitches, which performs the release.
            QVERIFY(fBistable->findChild<QTimer*>("tiSwitches")->isActive());

            // 175 and 75 are the click-area lefts in SetReleased and ResetReleased.
            const qint64 released = ReleaseTime(sincePush, area, step.set ? 175 : 75);
            QVERIFY2(ReleasedInTime(released), qPrintable(QString::number(released)));
            QCOMPARE(step.set ? SetSwitch() : ResetSwitch(), step.set ? SetReleased : ResetReleased);
            // After the release both inputs are back at 15, whichever switch was pushed.
            QCOMPARE(fBistable->View().Timer555.pin(2), 15.0);
            QCOMPARE(fBistable->View().Timer555.pin(4), 15.0);
            QCOMPARE(fBistable->View().Timer555.pin(3), step.output);   // the latch holds
            QCOMPARE(fBistable->shLed1->brushStyle(), Lit(step.output == 0.0));
            QCOMPARE(fBistable->shLed2->brushStyle(), Lit(step.output == 15.0));
            QVERIFY(WaitIdle());
        }
    }

    // Each row describes one RESET wiring: which parts show, the texts, the switch branch
    // geometry, and the levels the driven pin takes when the switch is pushed and when it is
    // released.
    void variant_data()
    {
        QTest::addColumn<bool>("threshold");
        QTest::addColumn<QString>("pinLabel");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // shReset1 height, shReset2 top and height, shReset4, shReset5, shResetR, laR1,
        // imSwitch1, shSwitch1a, shSwitch1b and laResetSw tops
        QTest::addColumn<QList<int>>("geometry");
        QTest::addColumn<int>("pin");          // the pin the RESET switch drives
        QTest::addColumn<double>("pushed");
        QTest::addColumn<double>("released");

        const QStringList pin6 = {"laRs6", "shRs6a", "shRs6b"};
        const QStringList pin4 = {"laTh4", "shTh4a", "shTh4b"};
        // Threshold wiring: RESET drives pin 6, which goes to 15 while pushed and 0 when released;
        // the pin-4 tie parts show and the pin-6 parts hide. The branch is shorter, e.g.
        // imSwitch1's top is 308 instead of 571.
        QTest::newRow("threshold") << true << "6" << "Threshold" << ThresholdPinText << pin4 << pin6
                                   << QList<int>{100, 336, 244, 316, 336, 536, 563, 308, 312, 329, 361} << 6 << 15.0
                                   << 0.0;
        // Pin-4 wiring: the same tops as the Design table, e.g. shReset4 at 579 and laResetSw at
        // 624. The active-low pin goes to 0 while pushed.
        QTest::newRow("reset") << false << "4" << "Reset" << ResetPinText << pin6 << pin4
                               << QList<int>{50, 344, 240, 579, 599, 269, 296, 571, 575, 592, 624} << 4 << 0.0
                               << 15.0;
    }

    void variant()
    {
        QFETCH(bool, threshold);
        QFETCH(QString, pinLabel);
        QFETCH(QString, hint);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QList<int>, geometry);
        QFETCH(int, pin);
        QFETCH(double, pushed);
        QFETCH(double, released);

        (threshold ? fOrvex->mSettingsBistableThreshold : fOrvex->mSettingsBistableReset)->trigger();
        QVERIFY(OpenWindow());
        QCOMPARE(fBistable->laReset->text(), pinLabel);
        QCOMPARE(fBistable->laReset->toolTip(), hint);
        QCOMPARE(fBistable->edBistable->toPlainText(), SetText + "\n" + text);
        // Exactly two blocks show that the paragraphs are joined once and nothing is appended.
        QCOMPARE(fBistable->edBistable->document()->blockCount(), 2);
        for (const QString& name : shown)
            QVERIFY2(Child(qPrintable(name))->isVisibleTo(fBistable), qPrintable(name));
        for (const QString& name : hidden)
            QVERIFY2(!Child(qPrintable(name))->isVisibleTo(fBistable), qPrintable(name));

        const QList<int> actual = {
            fBistable->shReset1->height(), fBistable->shReset2->y(),   fBistable->shReset2->height(),
            fBistable->shReset4->y(),      fBistable->shReset5->y(),   fBistable->shResetR->y(),
            fBistable->laR1->y(),          fBistable->imSwitch1->y(),  fBistable->shSwitch1a->y(),
            fBistable->shSwitch1b->y(),    fBistable->laResetSw->y(),
        };
        // The list order matches the comment above the geometry column in variant_data.
        QCOMPARE(actual, geometry);
        // Only tops and heights move; the branch stays in its column.
        QCOMPARE(fBistable->shReset1->geometry().topLeft(), QPoint(110, 219));
        QCOMPARE(fBistable->shReset2->x(), 110);
        QCOMPARE(fBistable->shResetR->size(), QSize(23, 75));
        QCOMPARE(ResetSwitch(), ResetReleased);

        // From high, RESET pulls its pin, the output goes low and stays low.
        QVERIFY(WaitIdle());
        // SET first, so the output starts high and the reset has a visible effect.
        Push(fBistable->imSwitch2);
        QVERIFY(WaitIdle());
        QCOMPARE(fBistable->View().Timer555.pin(3), 15.0);
        // The pin not wired to RESET; its level is read before the push and must not change.
        const int otherPin = pin == 4 ? 6 : 4;
        const double other = fBistable->View().Timer555.pin(otherPin);
        Push(fBistable->imSwitch1);
        QCOMPARE(ResetSwitch(), ResetPushed);
        // pushed is 0 for the active-low pin 4 and 15 for the active-high pin 6.
        QCOMPARE(fBistable->View().Timer555.pin(pin), pushed);
        QCOMPARE(fBistable->View().Timer555.pin(otherPin), other);
        QCOMPARE(fBistable->View().Timer555.pin(3), 0.0);
        QCOMPARE(fBistable->shLed2->brushStyle(), Qt::DiagCrossPattern);
        QVERIFY(WaitIdle());
        QCOMPARE(ResetSwitch(), ResetReleased);
        // After the release the driven pin returns to its resting level, but the latch keeps the
        // output at 0.
        QCOMPARE(fBistable->View().Timer555.pin(pin), released);
        QCOMPARE(fBistable->View().Timer555.pin(3), 0.0);
    }

    // One timer for both switches: a second push within 25 ms takes over the
    // running interval, and its tick releases only the switch pushed last.
    void secondPushWithinTheInterval()
    {
        // WaitIdle ensures the first push below starts a fresh 25 ms interval.
        QVERIFY(OpenWindow());
        QVERIFY(WaitIdle());
        Push(fBistable->imSwitch2);
        // After 5 ms the timer has run part of its interval, so its remaining time is below 25.
        WaitMs(5);
        const int remainingBefore = fBistable->findChild<QTimer*>("tiSwitches")->remainingTime();
        // If the timer has already stopped, the second push would start a fresh interval and the
        // test would prove nothing.
        if (!fBistable->findChild<QTimer*>("tiSwitches")->isActive())
            QSKIP("the machine was too slow to push twice within 25 ms");
        Push(fBistable->imSwitch1);
        // A remaining time no larger than before shows that the second push did not restart the
        // interval.
        QVERIFY(fBistable->findChild<QTimer*>("tiSwitches")->remainingTime() <= remainingBefore);   // not restarted
        // sSwitch now names RESET only, so the coming tick knows nothing of SET.
        QCOMPARE(fBistable->View().sSwitch, QStringLiteral("Ta1"));
        // Both inputs are held low at this moment and the output reads 0, so reset takes priority.
        QCOMPARE(fBistable->View().Timer555.pin(3), 0.0);   // reset beats trigger

        QVERIFY(WaitIdle());
        QCOMPARE(ResetSwitch(), ResetReleased);
        QCOMPARE(fBistable->View().Timer555.pin(4), 15.0);
        // The one tick released only Ta1, so SET stays pushed until it is pushed again.
        QCOMPARE(SetSwitch(), SetPushed);   // nobody releases it
        // The SET switch still holds pin 2 low while it stays pushed.
        QCOMPARE(fBistable->View().Timer555.pin(2), 0.0);
        // With reset released and the trigger still low, the latch is set again.
        QCOMPARE(fBistable->View().Timer555.pin(3), 15.0);   // the trigger still held low wins again

        // The next push of SET is released as usual.
        Push(fBistable->imSwitch2);
        // This push's own tick releases SET and returns pin 2 to 15.
        QVERIFY(WaitIdle());
        QCOMPARE(SetSwitch(), SetReleased);
        QCOMPARE(fBistable->View().Timer555.pin(2), 15.0);
    }

    // Closing the window and changing both options while it is hidden must not touch the latched
    // output.
    void outputKeptAcrossHidingAndOptions()
    {
        QVERIFY(OpenWindow());
        QVERIFY(WaitIdle());
        Push(fBistable->imSwitch2);
        QVERIFY(WaitIdle());
        QCOMPARE(fBistable->View().Timer555.pin(3), 15.0);

        // btClose hides the window; closeButton checks that it also stops the timer.
        QTest::mouseClick(fBistable->btClose, Qt::LeftButton);
        QVERIFY(!fBistable->isVisible());
        // Both options change while the window is hidden; the reopened window shows pin label 6
        // and the two-LED state.
        fOrvex->mSettingsBistableThreshold->trigger();
        fOrvex->mSettingsOutput2Leds->trigger();
        QVERIFY(OpenWindow());
        QCOMPARE(fBistable->laReset->text(), QStringLiteral("6"));
        QCOMPARE(fBistable->View().Timer555.pin(3), 15.0);
        // The two-LED option shows shLed1, which is unlit while the output is high.
        QCOMPARE(fBistable->shLed2->brushStyle(), Qt::SolidPattern);
        QCOMPARE(fBistable->shLed1->brushStyle(), Qt::DiagCrossPattern);
    }

    // Reopening an already shown window must rebuild the texts rather than append to them.
    void secondActivationRebuildsTexts()
    {
        fOrvex->mSettingsOutput2Leds->trigger();
        QVERIFY(OpenWindow());
        const QString explanation = fBistable->edBistable->toPlainText();
        const QString leds = fBistable->edLeds->toPlainText();
        const QString components = fBistable->edComponents->toPlainText();
        // Two more activations; a duplicate append would change the text or raise the block count
        // above 2.
        QVERIFY(OpenWindow());
        QVERIFY(OpenWindow());
        QCOMPARE(fBistable->edBistable->toPlainText(), explanation);
        QCOMPARE(fBistable->edBistable->document()->blockCount(), 2);
        QCOMPARE(fBistable->edLeds->toPlainText(), leds);
        QCOMPARE(fBistable->edComponents->toPlainText(), components);
    }

    // Close stops the timer and lets go a switch pushed just before, as the
    // timer would have: it is drawn open, at the next showing too.
    void closeButton_data()
    {
        // AddRows adds a bool column named set, with rows tagged SET and RESET.
        AddRows<bool>("set", {{"SET", true}, {"RESET", false}});
    }

    void closeButton()
    {
        QFETCH(bool, set);
        QVERIFY(OpenWindow());
        QVERIFY(WaitIdle());
        // Closing follows the push at once, before the 25 ms tick can release the switch.
        Push(set ? fBistable->imSwitch2 : fBistable->imSwitch1);
        QCOMPARE(set ? SetSwitch() : ResetSwitch(), set ? SetPushed : ResetPushed);
        QTest::mouseClick(fBistable->btClose, Qt::LeftButton);
        // With the timer stopped, the released switches and pins back at 15 show the close did the
        // release itself.
        QVERIFY(!fBistable->findChild<QTimer*>("tiSwitches")->isActive());
        QVERIFY(!fBistable->isVisible());
        QCOMPARE(SetSwitch(), SetReleased);
        QCOMPARE(ResetSwitch(), ResetReleased);
        QCOMPARE(fBistable->View().Timer555.pin(2), 15.0);
        QCOMPARE(fBistable->View().Timer555.pin(4), 15.0);
        // The latch keeps what the push set: 15 after SET, 0 after RESET.
        QCOMPARE(fBistable->View().Timer555.pin(3), set ? 15.0 : 0.0);

        QVERIFY(OpenWindow());
        // 60 ms is more than two intervals, enough for any stale tick to move a switch after
        // reopening.
        WaitMs(60);
        QCOMPARE(SetSwitch(), SetReleased);
        QCOMPARE(ResetSwitch(), ResetReleased);
        QVERIFY(!fBistable->findChild<QTimer*>("tiSwitches")->isActive());
    }

    // The title bar's close box runs no handler: the switch still springs back.
    void closeBox()
    {
        // Waits first, so the push below starts a fresh interval that is still running when the
        // window closes.
        QVERIFY(OpenWindow());
        QVERIFY(WaitIdle());
        Push(fBistable->imSwitch1);
        // Closing through the window handle bypasses btClose, so the running timer is left alone.
        fBistable->windowHandle()->close();
        QVERIFY(!fBistable->isVisible());
        QVERIFY(fBistable->findChild<QTimer*>("tiSwitches")->isActive());
        // The tick fires while the window is hidden and still releases RESET.
        QVERIFY(WaitIdle());
        QCOMPARE(ResetSwitch(), ResetReleased);
        QCOMPARE(fBistable->View().Timer555.pin(4), 15.0);
    }

    void keyboardShortcuts_data()
    {
        // The key is stored as an int and cast back to Qt::Key when used.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("set");
        QTest::newRow("Alt+S") << int(Qt::Key_S) << true;
        QTest::newRow("Alt+R") << int(Qt::Key_R) << false;
    }

    void keyboardShortcuts()
    {
        QFETCH(int, key);
        QFETCH(bool, set);
        QVERIFY(OpenWindow());
        QVERIFY(WaitIdle());
        // Alt+S and Alt+R must push the switch exactly as a click does.
        QTest::keyClick(fBistable, Qt::Key(key), Qt::AltModifier);
        QCOMPARE(set ? SetSwitch() : ResetSwitch(), set ? SetPushed : ResetPushed);
        QCOMPARE(fBistable->View().sSwitch, set ? QStringLiteral("Ta2") : QStringLiteral("Ta1"));
        QCOMPARE(fBistable->View().Timer555.pin(3), set ? 15.0 : 0.0);
        // A keyboard push is released by the same timer tick.
        QVERIFY(WaitIdle());
        QCOMPARE(set ? SetSwitch() : ResetSwitch(), set ? SetReleased : ResetReleased);
    }

    // Runs after every slot, including skipped ones.
    void cleanup()
    {
        // Waiting first keeps a pending tick from acting during the next slot.
        QVERIFY(WaitIdle());
        // Restores the RESET-on-pin-4 variant and the OutputHigh option; variant and the two-LED
        // slots change these.
        fOrvex->mSettingsBistableReset->trigger();
        fOrvex->mSettingsOutputHigh->trigger();
    }
};

KELVARIN_GUI_TEST_MAIN(TestBistable)
#include "test_bistable.moc"
