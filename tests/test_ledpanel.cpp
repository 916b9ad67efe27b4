/*
 * Tests the output-LED panel that the circuit windows share. ShowLED and Update555 are checked on
 * standalone shapes. For every circuit window and every LED menu setting, the test checks which
 * controls the opened window shows, its texts, its geometry and its label captions. Panels holds
 * each window's design rectangles and its two LED descriptions, and the expected texts are built
 * from them by OneLedText and BothLedsText. The data functions add one row per window and mode
 * through AddWindowRows. cleanup sets the high-output setting again and hides every window, so
 * each row starts from the same options.
 */
#include "chiptest.h"
#include "guitest.h"

#include "circuits/ledpanel.h"
#include "ui/design.h"
#include "ui/shape.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Every control the panel may show or hide. Visible looks only at these names, so a control
// outside this list is never compared.
const QStringList LedControls = {"shLed1", "shLed2", "laLED1", "laLED2", "shLed1a",
                                 "shLed1b", "shLed2a", "shLed2b", "shLed12c"};
// The controls of LED1 alone and of LED2 alone. The "both" mode expects their union plus shLed12c.
const QStringList Led1Controls = {"shLed1", "laLED1", "shLed1a", "shLed1b"};
const QStringList Led2Controls = {"shLed2", "laLED2", "shLed2a", "shLed2b"};

// One row per circuit window. The rectangles are the design geometry every mode must keep. The
// exceptions are edLeds' height and edComponents' top, which come from the Both/One integers
// below.
struct TPanelDesign {
    const char* window;
    const char* led1Text;
    const char* led2Text;
    QRect shLed1, shLed1a, shLed1b, shLed2, shLed2a, shLed2b, shLed12c, laLED1, laLED2, edLeds, edComponents;
    // For fAstable both label values are 0, so its laLED1 and laLED2 are expected at their design
    // x in every mode.
    int ledsHeightBoth, componentsTopBoth, labelLeftBoth;   // labelLeft 0: the labels stay put
    int ledsHeightOne, componentsTopOne, labelLeftOne;
};

// The rectangles follow the field order of TPanelDesign. From edLeds the layout test uses only the
// top-left corner and the width, and from edComponents only the left edge and the size; the
// mode-dependent values replace the rest.
const TPanelDesign Panels[] = {
    {"fBistable",
     "LED1 goes on, if the timer output is logic low: LED1 = on indicates that the flip-flop is reset, LED1 = out "
     "that the flip-flop is set.",
     "LED2 goes on, if the timer output is logic high: LED2 = on indicates that the flip-flop is set, LED2 = out "
     "that the flip-flop is reset.",
     {533, 302, 50, 50}, {557, 219, 3, 84}, {557, 351, 3, 84}, {533, 517, 50, 50}, {557, 434, 3, 84},
     {557, 566, 3, 109}, {552, 430, 12, 12}, {490, 296, 38, 23}, {490, 511, 38, 23}, {616, 200, 312, 174},
     {616, 384, 312, 63}, 172, 382, 490, 80, 290, 500},
    {"fMonoStable",
     "LED1 goes on, if the timer output is logic low: LED1 = on indicates the stable (default) state, LED1 = out "
     "indicates the unstable state (triggered time period).",
     "LED2 goes on, if the timer output is logic high: LED2 = on indicates the unstable state (triggered time "
     "period), LED2 = out indicates the stable (default) state.",
     {553, 302, 50, 50}, {577, 219, 3, 84}, {577, 351, 3, 45}, {553, 517, 50, 50}, {577, 394, 3, 124},
     {577, 566, 3, 109}, {572, 389, 12, 12}, {530, 351, 38, 23}, {530, 494, 38, 23}, {640, 200, 291, 208},
     {640, 418, 291, 63}, 208, 418, 530, 117, 326, 540},
    {"fAstable",
     "LED1 goes on, if the timer output is logic low: LED1 = on indicates the space time period, LED1 = out the "
     "mark time period.",
     "LED2 goes on, if the timer output is logic high: LED2 = on indicates the mark time period, LED2 = out the "
     "space time period.",
     {552, 286, 50, 50}, {576, 203, 3, 84}, {576, 335, 3, 85}, {552, 501, 50, 50}, {576, 418, 3, 84},
     {576, 550, 3, 109}, {571, 414, 12, 12}, {529, 336, 38, 23}, {529, 478, 38, 23}, {639, 184, 605, 102},
     {639, 304, 605, 48}, 102, 305, 0, 48, 250, 0},
};

// A circuit window of the program's list without a row in Panels ends the
// suite here, naming it.
const TPanelDesign& Panel(const QString& window)
{
    // Linear search by the window's objectName; the first matching row wins.
    for (const TPanelDesign& panel : Panels)
        if (window == QLatin1String(panel.window))
            return panel;
    // qFatal does not return, so the function needs no return after it.
    qFatal("test_ledpanel: the window %s has no row in Panels", qPrintable(window));
}

TForm* Form(const QString& window)
{
    // The window is looked up through ProgramWindow each time, so every call reads the program's
    // current form.
    return ProgramWindow(window).circuit;
}

TTimer555 Timer(const QString& window)
{
    // Returned by value: a snapshot of the chip at the moment of the call, which later changes in
    // the window do not reach.
    return ProgramWindow(window).chip();
}

// Opens the window with its button, as the user does; an open window is
// left for the main window first, so the activation runs again.
bool Open(const QString& window)
{
    return ShowCircuit(ProgramWindow(window).opener, Form(window));
}

// Any mode other than "LED1" or "both" picks the high-output action, so "LED2" and an unknown
// string act alike.
QAction* LedCommand(const QString& mode)
{
    if (mode == "LED1")
        return fOrvex->mSettingsOutputLow;
    if (mode == "both")
        return fOrvex->mSettingsOutput2Leds;
    return fOrvex->mSettingsOutputHigh;
}

// Every LED1 and LED2 in the text becomes "LED", and "The " is put in front. For example, "LED2
// goes on, if …" becomes "The LED goes on, if …".
QString OneLedText(const char* text) { return "The " + QString::fromUtf8(text).replace("LED1", "LED").replace("LED2", "LED"); }

QString BothLedsText(const TPanelDesign& panel)
{
    // The blank line between the two descriptions makes three text blocks, which layout checks
    // with blockCount.
    QString text = QString::fromUtf8(panel.led1Text) + "\n\n" + QString::fromUtf8(panel.led2Text);
    return text.replace("LED1", "LED₁").replace("LED2", "LED₂");
}

QString ExpectedText(const TPanelDesign& panel, const QString& mode)
{
    if (mode == "both")
        return BothLedsText(panel);
    // A single-LED mode shows only that LED's description, rewritten by OneLedText.
    return OneLedText(mode == "LED1" ? panel.led1Text : panel.led2Text);
}

QStringList Visible(QWidget* form)
{
    QStringList names;
    for (const QString& name : LedControls)
        if (Control<QWidget>(form, qPrintable(name))->isVisibleTo(form))
            names << name;
    names.sort();
    return names;
}

// Calls addRow once per entry of CircuitWindows with its objectName and the suffix, so a data
// function calling this once per mode gets windows × modes rows.
void AddWindowRows(const char* suffix, const std::function<void(const QString&, const QString&)>& addRow)
{
    for (const TProgramWindow& window : CircuitWindows())
        addRow(window.window->objectName(), QString::fromLatin1(suffix));
}

} // namespace

// Each data row is one window and one menu setting. cleanup restores the high-output setting and
// hides the windows after every row.
class TestLedPanel : public QObject {
    Q_OBJECT
private slots:
    void showLed_data()
    {
        // The rows show that the comparison is exact: a source LED is lit only at 0 V (−0.0
        // compares equal), a sink LED only at 15 V. 1e-300 and 14.999999999999998 are already
        // unlit.
        QTest::addColumn<QString>("role");
        QTest::addColumn<double>("voltage");
        QTest::addColumn<bool>("lit");
        QTest::newRow("source 0.0") << "source" << 0.0 << true;
        QTest::newRow("source -0.0") << "source" << -0.0 << true;
        QTest::newRow("source 15.0") << "source" << 15.0 << false;
        QTest::newRow("source 7.5") << "source" << 7.5 << false;
        QTest::newRow("source -1.0") << "source" << -1.0 << false;
        QTest::newRow("source just above 0") << "source" << 1e-300 << false;
        QTest::newRow("sink 0.0") << "sink" << 0.0 << false;
        QTest::newRow("sink 15.0") << "sink" << 15.0 << true;
        QTest::newRow("sink 7.5") << "sink" << 7.5 << false;
        QTest::newRow("sink -1.0") << "sink" << -1.0 << false;
        QTest::newRow("sink just below 15") << "sink" << 14.999999999999998 << false;
    }

    void showLed()
    {
        QFETCH(QString, role);
        QFETCH(double, voltage);
        QFETCH(bool, lit);
        // Lit means a solid brush and unlit a diagonal cross. Each row is run from both starting
        // styles, so a no-op ShowLED cannot pass by chance.
        const Qt::BrushStyle expected = lit ? Qt::SolidPattern : Qt::DiagCrossPattern;
        // From either state, and the colour stays lime.
        for (Qt::BrushStyle before : {Qt::SolidPattern, Qt::DiagCrossPattern}) {
            TShape led;
            led.setBrushColor(Colors::Lime);
            led.setBrushStyle(before);
            // Only the brush style may change; the colour check that follows catches a ShowLED
            // that repaints the LED.
            ShowLED(led, role, voltage);
            QCOMPARE(led.brushStyle(), expected);
            QCOMPARE(led.brushColor(), Colors::Lime);
        }
    }

    void update555_data()
    {
        // Each row gives three inputs for Chip and the expected pin 3. With trigger and reset both
        // at 15 V the output equals the held value.
        QTest::addColumn<double>("trigger");
        QTest::addColumn<double>("reset");
        QTest::addColumn<double>("held");
        QTest::addColumn<double>("output");
        QTest::newRow("trigger low sets") << 0.0 << 15.0 << 0.0 << 15.0;
        QTest::newRow("reset low resets") << 15.0 << 0.0 << 15.0 << 0.0;
        QTest::newRow("holds high") << 15.0 << 15.0 << 15.0 << 15.0;
        QTest::newRow("holds low") << 15.0 << 15.0 << 0.0 << 0.0;
    }

    // The chip is evaluated first, and both LEDs follow, hidden or not.
    void update555()
    {
        QFETCH(double, trigger);
        QFETCH(double, reset);
        QFETCH(double, held);
        QFETCH(double, output);
        TTimer555 timer = Chip(trigger, reset, 0.0, held);
        TShape source, sink;
        // Hidden shapes check that Update555 updates an LED even when it is not shown.
        source.hide();
        sink.hide();
        // Both LEDs start in the opposite of their expected style, so only a write by Update555
        // can make the comparisons pass.
        source.setBrushStyle(output == 0.0 ? Qt::DiagCrossPattern : Qt::SolidPattern);
        sink.setBrushStyle(output == 15.0 ? Qt::DiagCrossPattern : Qt::SolidPattern);

        Update555(timer, source, sink);
        QCOMPARE(timer.pin(3), output);
        QCOMPARE(source.brushStyle(), output == 0.0 ? Qt::SolidPattern : Qt::DiagCrossPattern);
        QCOMPARE(sink.brushStyle(), output == 15.0 ? Qt::SolidPattern : Qt::DiagCrossPattern);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("mode");
        // Rows are grouped by mode, LED2 first, and within a mode follow the order of
        // CircuitWindows.
        for (const char* mode : {"LED2", "LED1", "both"})
            AddWindowRows(mode, [](const QString& window, const QString& mode) {
                QTest::addRow("%s, %s", qPrintable(window), qPrintable(mode)) << window << mode;
            });
    }

    void layout()
    {
        QFETCH(QString, window);
        QFETCH(QString, mode);
        TForm* form = Form(window);
        // A window without an edLeds control fails here, before any Control lookup for it.
        QVERIFY(form->findChild<QPlainTextEdit*>("edLeds"));
        const TPanelDesign& panel = Panel(window);
        const bool both = mode == "both";

        // The setting is chosen before opening because the panel is built at the window's
        // activation.
        LedCommand(mode)->trigger();
        QVERIFY(Open(window));

        // Single-LED modes show one LED's four controls; "both" shows all eight plus the common
        // shLed12c.
        QStringList shown = mode == "LED1" ? Led1Controls : mode == "LED2" ? Led2Controls : Led1Controls + Led2Controls;
        if (both)
            shown << "shLed12c";
        shown.sort();
        QCOMPARE(Visible(form), shown);

        auto* edLeds = Control<QPlainTextEdit>(form, "edLeds");
        QCOMPARE(edLeds->toPlainText(), ExpectedText(panel, mode));
        // Three blocks for "both": two paragraphs with the empty line between them.
        QCOMPARE(edLeds->document()->blockCount(), both ? 3 : 1);

        const auto rect = [form](const char* name) { return Control<QWidget>(form, name)->geometry(); };
        QCOMPARE(rect("shLed1"), panel.shLed1);
        QCOMPARE(rect("shLed1a"), panel.shLed1a);
        QCOMPARE(rect("shLed1b"), panel.shLed1b);
        QCOMPARE(rect("shLed2"), panel.shLed2);
        QCOMPARE(rect("shLed2a"), panel.shLed2a);
        QCOMPARE(rect("shLed2b"), panel.shLed2b);
        QCOMPARE(rect("shLed12c"), panel.shLed12c);
        // Worked example, fBistable: with both LEDs edLeds is QRect(616, 200, 312, 172), with one
        // it is QRect(616, 200, 312, 80).
        QCOMPARE(rect("edLeds"), QRect(panel.edLeds.topLeft(), QSize(panel.edLeds.width(),
                                                                      both ? panel.ledsHeightBoth : panel.ledsHeightOne)));
        // Worked example, fBistable: edComponents moves between top 382 with both LEDs and top 290
        // with one, keeping its left edge and size.
        QCOMPARE(rect("edComponents"),
                 QRect(QPoint(panel.edComponents.left(), both ? panel.componentsTopBoth : panel.componentsTopOne),
                       panel.edComponents.size()));

        const int labelLeft = both ? panel.labelLeftBoth : panel.labelLeftOne;
        auto* laLED1 = Control<QLabel>(form, "laLED1");
        auto* laLED2 = Control<QLabel>(form, "laLED2");
        // A labelLeft of 0 keeps the design x; a nonzero one moves the label's x but never its y.
        QCOMPARE(laLED1->pos(), QPoint(labelLeft ? labelLeft : panel.laLED1.left(), panel.laLED1.top()));
        QCOMPARE(laLED2->pos(), QPoint(labelLeft ? labelLeft : panel.laLED2.left(), panel.laLED2.top()));
        QCOMPARE(laLED1->text(), both ? QStringLiteral("LED₁") : QStringLiteral("LED"));
        QCOMPARE(laLED2->text(), both ? QStringLiteral("LED₂") : QStringLiteral("LED"));
        // The caption width check fails a row whose font makes LED₁ or LED₂ wider than the label.
        for (QLabel* label : {laLED1, laLED2})
            QVERIFY2(label->sizeHint().width() <= label->width(), "the caption is cut");

        // The LEDs show the output, the hidden one included.
        const double output = Timer(window).pin(3);
        // Both LEDs are checked even where one is hidden: a source LED lights at 0 V, a sink LED
        // at 15 V.
        QCOMPARE(Control<TShape>(form, "shLed1")->brushStyle(), output == 0.0 ? Qt::SolidPattern : Qt::DiagCrossPattern);
        QCOMPARE(Control<TShape>(form, "shLed2")->brushStyle(), output == 15.0 ? Qt::SolidPattern : Qt::DiagCrossPattern);
    }

    void bothBackToOne_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("mode");
        // Only the single-LED modes are targets, since each row starts from "both".
        for (const char* mode : {"LED2", "LED1"})
            AddWindowRows(mode, [](const QString& window, const QString& mode) {
                QTest::addRow("%s, both to %s", qPrintable(window), qPrintable(mode)) << window << mode;
            });
    }

    // The panel is rebuilt from the window's texts, not from what it showed.
    void bothBackToOne()
    {
        QFETCH(QString, window);
        QFETCH(QString, mode);
        TForm* form = Form(window);
        QVERIFY(form->findChild<QPlainTextEdit*>("edLeds"));
        const TPanelDesign& panel = Panel(window);

        fOrvex->mSettingsOutput2Leds->trigger();
        QVERIFY(Open(window));
        QVERIFY(Open(window));   // twice, so a second activation with both LEDs changes nothing
        auto* edLeds = Control<QPlainTextEdit>(form, "edLeds");
        QCOMPARE(edLeds->toPlainText(), BothLedsText(panel));

        LedCommand(mode)->trigger();
        // The text still shows both LEDs here, so only the next activation rebuilds the panel.
        QCOMPARE(edLeds->toPlainText(), BothLedsText(panel));   // the menu only writes the options
        QVERIFY(Open(window));
        const QString text = edLeds->toPlainText();
        QCOMPARE(text, ExpectedText(panel, mode));
        // No subscripted name may survive, and "The " appears once, so the two descriptions were
        // not both rewritten and joined.
        QVERIFY(!text.contains("LED₁") && !text.contains("LED₂"));
        QCOMPARE(text.count("The "), 1);
        QVERIFY(!Control<QWidget>(form, "shLed12c")->isVisibleTo(form));
        QCOMPARE(Control<QLabel>(form, "laLED1")->text(), QStringLiteral("LED"));
        QCOMPARE(Control<QLabel>(form, "laLED2")->text(), QStringLiteral("LED"));
        QCOMPARE(edLeds->height(), panel.ledsHeightOne);
        QCOMPARE(Control<QWidget>(form, "edComponents")->y(), panel.componentsTopOne);
        // Skipped for windows whose labelLeftOne is 0, whose labels stay at their design x.
        if (panel.labelLeftOne)
            QCOMPARE(Control<QWidget>(form, "laLED2")->x(), panel.labelLeftOne);
    }

    void cleanup()
    {
        // Resets the menu to the high-output LED, which the next row's LedCommand or trigger may
        // change again.
        fOrvex->mSettingsOutputHigh->trigger();
        // Every circuit window is hidden, so the next row's Open starts from a hidden window.
        for (const TProgramWindow& window : CircuitWindows())
            window.window->hide();
    }
};

KELVARIN_GUI_TEST_MAIN(TestLedPanel)
#include "test_ledpanel.moc"
