/*
 * Checks from the outside that the application's circuit windows, main window, Waveforms window
 * and help window can be used with a keyboard and a screen reader. Each test drives the shared
 * global windows by key presses, clicks or accessibility actions, then reads what assistive
 * technology would see: accessible names, descriptions, roles, relations, text interfaces and the
 * announcements a window makes. The helpers in the anonymous namespace find windows and controls
 * by object name and count the notices a window shows. Data-driven tests pair each `_data`
 * function with the test of the same name, one row per case. Every test uses the same windows, so
 * each one closes what it opened and restores any settings it changed, such as the decimal
 * separator or the monostable mode, for the tests that follow.
 */
#include "guitest.h"

#include "app/helpwindow.h"
#include "circuits/circuitform.h"
#include "ui/accessible.h"
#include "ui/shape.h"
#include "ui/spoken.h"
#include "scope/waveforms.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <algorithm>
#include <memory>

namespace {

// Finds the named control anywhere under the form, because findChild searches recursively by
// default. Returns that control's accessible interface, or null when there is no such control.
// Callers QVERIFY the result, or use null to mean "absent", as keysAreTold does for the astable
// window, which has no switches.
QAccessibleInterface* Accessible(QWidget* form, const QString& name)
{
    QWidget* control = form->findChild<QWidget*>(name);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

// The main window's button that opens the circuit window of that name.
QPushButton* Opener(const QString& name)
{
    // Any name other than the bistable and monostable ones falls through to the astable button.
    // That includes "fAstable" but also unknown names, so Opener("fOrvex") would give btAstable as
    // well.
    if (name == QLatin1String("fBistable"))
        return fOrvex->btBistable;
    if (name == QLatin1String("fMonoStable"))
        return fOrvex->btMonostable;
    return fOrvex->btAstable;
}

// Unknown names, including "fWaveforms", fall back to the main window. noOldNoticeOnReopening
// therefore picks the Waveforms window itself instead of passing that name here.
QWidget* Form(const QString& name)
{
    if (name == QLatin1String("fBistable"))
        return fBistable;
    if (name == QLatin1String("fMonoStable"))
        return fMonoStable;
    if (name == QLatin1String("fAstable"))
        return fAstable;
    return fOrvex;
}

// Looks only at the parent's direct accessible children and returns the first one whose Name
// matches exactly, or null when none does. Tests use the null result to prove that a printed label
// is not read out as a child.
QAccessibleInterface* ChildNamed(QAccessibleInterface* parent, const QString& name)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (QAccessibleInterface* child = parent->child(i); child && child->text(QAccessible::Name) == name)
            return child;
    return nullptr;
}

// The labels that name a control, by their texts.
QStringList LabelledBy(QWidget* control)
{
    QStringList texts;
    // Each Label relation pairs the labelling interface with its relation flags. The labelling
    // object is read as a QLabel, so the list holds the visible label texts in relation order.
    // fieldsAndUnitBoxesAreNamed expects exactly one of them.
    for (const auto& [label, relation] : QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label))
        texts << static_cast<QLabel*>(label->object())->text();
    return texts;
}

// What a screen reader reads as a closed list box's value: the text the
// bridge takes from its text interface.
QString UnitShown(QComboBox* box)
{
    // When the box has no text interface, a marker string is returned instead of null. It can
    // never equal a unit, so the comparison fails with a readable message.
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text interface)");
}

// The notifications a window shows to assistive technology, or would when
// shown itself.
int NoticesShown(const QWidget* window)
{
    int shown = 0;
    // Counts only direct children named kvNotice. It tests isHidden, not isVisible, so a notice
    // whose own hidden flag is clear still counts while its window is closed. This is how the
    // tests can check that closing the window removed the notice and did not just hide it along
    // with the window.
    for (const QWidget* notice : window->findChildren<QWidget*>("kvNotice", Qt::FindDirectChildrenOnly))
        shown += notice->isHidden() ? 0 : 1;
    return shown;
}

// Runs out the timer that hides the notice showing, after checking that it
// is set to hide it a few seconds on.
[[nodiscard]] bool RunOutNoticeTimer(const QWidget* window)
{
    // QVERIFY and QCOMPARE inside the lambda return from the lambda when they fail. The caller
    // wraps this function's bool in QVERIFY, so a failed check here also fails the calling test.
    return Checked([&] {
        QTimer* running = nullptr;
        // If several notices were showing, the timer of the last one found would be taken. The
        // tests call this right after a single announcement, so only one should be showing.
        for (const QWidget* notice : window->findChildren<QWidget*>("kvNotice", Qt::FindDirectChildrenOnly))
            if (!notice->isHidden())
                running = notice->findChild<QTimer*>("kvNoticeGone");
        QVERIFY(running);
        QVERIFY(running->isActive());
        QVERIFY(running->isSingleShot());
        QCOMPARE(running->interval(), 3000);
        // Restarting the single-shot timer with a zero interval makes its timeout fire on the next
        // pass of the event loop. The caller's QTRY wait then sees the notice go within a second
        // instead of after the full 3000 ms.
        running->start(0);
    });
}

// How many announcements a window has made: each takes the next notice.
int Turn(const QWidget* window)
{
    // An unset property converts to 0. Tests compare the value before and after one announcement
    // as (turn + 1) % 3, so the counter is expected to cycle through three values, one per notice.
    return window->property("kvNoticeTurn").toInt();
}

void Calculate(QWidget* form, std::initializer_list<std::pair<const char*, const char*>> fields)
{
    // Each field is cleared and then typed into key by key rather than set with setText, so the
    // field's own key and edit handling runs as it would for a user. After all fields are filled,
    // btCalc is clicked once.
    for (const auto& [name, text] : fields) {
        auto* edit = Control<QLineEdit>(form, name);
        edit->clear();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }
    Control<QPushButton>(form, "btCalc")->click();
}

} // namespace

// All tests share the application's global windows (fOrvex, fBistable, fMonoStable, fAstable,
// fWaveforms). Their order matters only through the state they leave behind, which each test
// restores at its end.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        // Controls that every circuit window has. Each circuit row adds its own controls to these,
        // so a shared control is checked once per window.
        const QStringList shared = {"shLed1", "shLed2", "btClose", "edLeds", "edComponents"};
        for (const char* name : {"btBistable", "btMonostable", "btAstable", "Memo1"})
            QTest::addRow("main %s", name) << "fOrvex" << name;
        for (const QString& name : shared + QStringList{"imSwitch1", "imSwitch2", "edBistable"})
            QTest::addRow("bistable %s", qPrintable(name)) << "fBistable" << name;
        for (const QString& name : shared + QStringList{"imSwitch1", "imSwitch2", "edC", "cobUC", "edR", "cobUR",
                                                         "edT", "cobUT", "btCalc", "edTime"})
            QTest::addRow("monostable %s", qPrintable(name)) << "fMonoStable" << name;
        for (const QString& name :
             shared + QStringList{"edC", "cobUC", "edR1", "cobUR1", "edR2", "cobUR2", "edTm", "cobUTm", "edTs",
                                  "cobUTs", "edT", "edF", "edDutyCycle", "btCalc", "btStart", "edTimeMark",
                                  "edTimeSpace"})
            QTest::addRow("astable %s", qPrintable(name)) << "fAstable" << name;
    }

    void everyControlIsNamed()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QAccessibleInterface* accessible = Accessible(Form(form), control);
        QVERIFY(accessible);
        // Both the Name and the Description must be non-blank after trimming, so a text made only
        // of spaces fails just like an empty one.
        QVERIFY(!accessible->text(QAccessible::Name).trimmed().isEmpty());
        QVERIFY(!accessible->text(QAccessible::Description).trimmed().isEmpty());
    }

    // A screen reader hears whether each LED is lit, and can push a switch.
    void ledsSayWhetherTheyAreLit()
    {
        fOrvex->show();
        QVERIFY(QTest::qWaitForWindowActive(fOrvex));
        // Choosing the two-LED output before opening the bistable window makes it show both LEDs,
        // which the checks below read one by one.
        fOrvex->mSettingsOutput2Leds->trigger();
        fOrvex->btBistable->click();
        QVERIFY(QTest::qWaitForWindowActive(fBistable));

        QAccessibleInterface* reset = Accessible(fBistable, "imSwitch1");
        QAccessibleInterface* set = Accessible(fBistable, "imSwitch2");
        QCOMPARE(set->role(), QAccessible::Button);
        QVERIFY(set->actionInterface());
        QVERIFY(set->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

        // The switch is pressed through its accessibility action, the way a screen reader would
        // press it, not by a mouse click. After RESET the chip's pin 3 reads 0.0, LED₁ is lit and
        // LED₂ is dark. The LED's checked state mirrors its "lit" name.
        reset->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(fBistable->View().Timer555.pin(3), 0.0);
        QCOMPARE(Accessible(fBistable, "shLed1")->text(QAccessible::Name), QStringLiteral("LED₁, lit"));
        QCOMPARE(Accessible(fBistable, "shLed2")->text(QAccessible::Name), QStringLiteral("LED₂, dark"));
        QVERIFY(Accessible(fBistable, "shLed1")->state().checked);
        // The next press waits until the window's tiSwitches timer has stopped, so each press
        // starts with that timer idle.
        QTRY_VERIFY(!fBistable->findChild<QTimer*>("tiSwitches")->isActive());

        set->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // After SET, pin 3 reads 15.0 and the LEDs swap: LED₁ goes dark and LED₂ lights.
        QCOMPARE(fBistable->View().Timer555.pin(3), 15.0);
        QCOMPARE(Accessible(fBistable, "shLed1")->text(QAccessible::Name), QStringLiteral("LED₁, dark"));
        QCOMPARE(Accessible(fBistable, "shLed2")->text(QAccessible::Name), QStringLiteral("LED₂, lit"));
        QVERIFY(!Accessible(fBistable, "shLed1")->state().checked);
        QTRY_VERIFY(!fBistable->findChild<QTimer*>("tiSwitches")->isActive());
        fBistable->btCloseClick();

        // With one LED its name is the label on screen.
        fOrvex->mSettingsOutputHigh->trigger();
        // With the single-output setting only one LED is named. It loses its subscript and is read
        // as "LED". The reset and set pointers fetched earlier are used again after reopening, so
        // the window keeps its switch objects across closing and showing.
        QVERIFY(ShowCircuit(fOrvex->btBistable, fBistable));
        reset->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(Accessible(fBistable, "shLed2")->text(QAccessible::Name), QStringLiteral("LED, dark"));
        QTRY_VERIFY(!fBistable->findChild<QTimer*>("tiSwitches")->isActive());
        fBistable->btCloseClick();
    }

    // Each circuit window is a window named by its caption; the drawing is
    // not there, and the chip is one object holding its pin numbers.
    void circuitWindowsAndTheirChips_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("pins");
        QTest::newRow("bistable") << "fBistable" << 7;   // pin 4 or 6 is hidden
        QTest::newRow("monostable") << "fMonoStable" << 8;
        QTest::newRow("astable") << "fAstable" << 8;
    }

    void circuitWindowsAndTheirChips()
    {
        QFETCH(QString, form);
        QFETCH(int, pins);
        QWidget* window = Form(form);
        // The window's accessible object must have the Window role, and its Name must equal the
        // title bar text.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window);
        QCOMPARE(accessible->role(), QAccessible::Window);
        QCOMPARE(accessible->text(QAccessible::Name), window->windowTitle());

        // Each direct child is checked for a consistent tree: no TShape is exposed with the
        // generic Client role, every child has a name, and indexOfChild and parent lead back to
        // the same index and to the window.
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface* child = accessible->child(i);
            QVERIFY(child);
            QVERIFY2(!qobject_cast<TShape*>(child->object()) || child->role() != QAccessible::Client,
                     qPrintable(child->object()->objectName()));
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(), qPrintable(child->object()->objectName()));
            QCOMPARE(accessible->indexOfChild(child), i);
            QCOMPARE(child->parent()->object(), window);
        }
        // Every shape other than the LEDs and the chip (Shape1) must be left out of the tree,
        // which indexOfChild reports as -1.
        for (TShape* shape : window->findChildren<TShape*>())
            if (!shape->objectName().startsWith(QLatin1String("shLed")) && shape->objectName() != QLatin1String("Shape1"))
                QCOMPARE(accessible->indexOfChild(QAccessible::queryAccessibleInterface(shape)), -1);

        // Labels printed on the drawing ("+VS", "0V", "10 nF", "R₁") are not
        // read in among the texts; the chip's own are inside the chip.
        const QList<TShape*> shapes = window->findChildren<TShape*>();
        // The drawing is taken to be the TShape with the largest area (width × height).
        // max_element returns the first of any shapes with equal areas.
        const TShape* drawing = *std::ranges::max_element(
            shapes, {}, [](const TShape* shape) { return shape->width() * shape->height(); });
        const QRect chipArea = window->findChild<TShape*>(QStringLiteral("Shape1"))->geometry();
        int printedLabels = 0;
        // A label counts as printed on the drawing when its geometry lies wholly inside the
        // drawing but not inside the chip. Each such label must be missing from the window's
        // children.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!drawing->geometry().contains(label->geometry()) || chipArea.contains(label->geometry()))
                continue;
            ++printedLabels;
            QVERIFY2(accessible->indexOfChild(QAccessible::queryAccessibleInterface(label)) == -1,
                     qPrintable(label->objectName()));
        }
        // Requiring at least four printed labels keeps the loop above from passing when it found
        // none at all, for example if the drawing were chosen wrongly.
        QVERIFY(printedLabels >= 4);
        for (const char* printed : {"+VS", "0V", "10 nF"})
            QVERIFY2(!ChildNamed(accessible, QString::fromUtf8(printed)), printed);

        // The chip is one accessible object named "555 timer", and its children are the pins. Each
        // pin is StaticText with its number as Name and a non-empty Description, and indexOfChild
        // and parent lead back correctly. Pin "2" must be described as "Trigger".
        QAccessibleInterface* chip = ChildNamed(accessible, QStringLiteral("555 timer"));
        QVERIFY(chip);
        QCOMPARE(chip->object()->objectName(), QStringLiteral("Shape1"));
        QCOMPARE(chip->childCount(), pins);
        for (int i = 0; i < chip->childCount(); ++i) {
            QAccessibleInterface* pin = chip->child(i);
            QCOMPARE(pin->role(), QAccessible::StaticText);
            QVERIFY(!pin->text(QAccessible::Name).isEmpty());
            QVERIFY(!pin->text(QAccessible::Description).isEmpty());
            QCOMPARE(pin->parent()->object(), chip->object());
            QCOMPARE(chip->indexOfChild(pin), i);
        }
        QAccessibleInterface* trigger = ChildNamed(chip, QStringLiteral("2"));
        QVERIFY(trigger);
        QCOMPARE(trigger->text(QAccessible::Description), QStringLiteral("Trigger"));
    }

    // Every field is labelled by the text beside it; unit boxes are named
    // after their quantity, not after the unit they show.
    void fieldsAndUnitBoxesAreNamed_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        // Columns: the window, the control, the visible label that should be related to it, and
        // its expected accessible name. An empty label marks a unit box, which has no label of its
        // own, so no relation is checked for it.
        QTest::newRow("main bistable") << "fOrvex" << "Memo2" << "Bistable circuit." << "Bistable circuit";
        QTest::newRow("main monostable") << "fOrvex" << "Memo3" << "Monostable circuit." << "Monostable circuit";
        QTest::newRow("main astable") << "fOrvex" << "Memo4" << "Astable circuit." << "Astable circuit";
        QTest::newRow("mono C") << "fMonoStable" << "edC" << "Capacitance (C)" << "Capacitance C, in microfarads";
        QTest::newRow("mono R") << "fMonoStable" << "edR" << "Resistance (R)" << "Resistance R, in kilohms";
        QTest::newRow("mono T") << "fMonoStable" << "edT" << "Time period (T)" << "Time period T, in seconds";
        QTest::newRow("mono C unit") << "fMonoStable" << "cobUC" << "" << "Capacitance unit";
        QTest::newRow("mono R unit") << "fMonoStable" << "cobUR" << "" << "Resistance unit";
        QTest::newRow("mono T unit") << "fMonoStable" << "cobUT" << "" << "Time period unit";
        QTest::newRow("astable C") << "fAstable" << "edC" << "Capacitance (C)" << "Capacitance C, in microfarads";
        QTest::newRow("astable R1") << "fAstable" << "edR1" << "R₁" << "Resistance R₁, in kilohms";
        QTest::newRow("astable R2") << "fAstable" << "edR2" << "R₂" << "Resistance R₂, in kilohms";
        QTest::newRow("astable Tm") << "fAstable" << "edTm" << "Mark time (Tm)" << "Mark time Tm, in seconds";
        QTest::newRow("astable Ts") << "fAstable" << "edTs" << "Space time (Ts)" << "Space time Ts, in seconds";
        QTest::newRow("astable T") << "fAstable" << "edT" << "Time period (T)" << "Time period T, in seconds";
        QTest::newRow("astable f") << "fAstable" << "edF" << "Frequency (f)" << "Frequency f, in hertz";
        QTest::newRow("astable duty") << "fAstable" << "edDutyCycle" << "Duty cycle" << "Duty cycle, in percent";
        QTest::newRow("astable mark") << "fAstable" << "edTimeMark" << "Mark" << "Mark time elapsed";
        QTest::newRow("astable space") << "fAstable" << "edTimeSpace" << "Space" << "Space time elapsed";
        QTest::newRow("astable C unit") << "fAstable" << "cobUC" << "" << "Capacitance unit";
        QTest::newRow("astable R1 unit") << "fAstable" << "cobUR1" << "" << "Resistance R₁ unit";
        QTest::newRow("astable R2 unit") << "fAstable" << "cobUR2" << "" << "Resistance R₂ unit";
        QTest::newRow("astable Tm unit") << "fAstable" << "cobUTm" << "" << "Mark time unit";
        QTest::newRow("astable Ts unit") << "fAstable" << "cobUTs" << "" << "Space time unit";
    }

    void fieldsAndUnitBoxesAreNamed()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QWidget* widget = Form(form)->findChild<QWidget*>(control);
        QVERIFY(widget);
        // The name must match exactly, unit in words included, e.g. "Resistance R₁, in kilohms"
        // for edR1.
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), name);
        if (!label.isEmpty())
            QCOMPARE(LabelledBy(widget), QStringList{label});
        // For a unit box, three things must agree on the unit it shows: the Value, the text
        // interface and currentText. The box must also have exactly one accessible child.
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(accessible->role(), QAccessible::ComboBox);
            QCOMPARE(accessible->text(QAccessible::Value), box->currentText());
            QCOMPARE(UnitShown(box), box->currentText());
            QCOMPARE(accessible->childCount(), 1);
        }
    }

    // Enter and Return press the focused button; Enter in a given quantity
    // calculates; no menu item has a shortcut.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(int, key);
        // Enter on the numeric keypad carries KeypadModifier on a real keyboard, so the test sends
        // it the same way. Return is sent with no modifier.
        const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        fOrvex->show();
        fOrvex->raise();
        fOrvex->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fOrvex));
        // The key goes to a focused button in the main window and must open the monostable window.
        // Then each circuit window's focused Close button must close its window with the same key.
        fOrvex->btMonostable->setFocus();
        QTest::keyClick(fOrvex->btMonostable, Qt::Key(key), modifiers);
        QVERIFY(QTest::qWaitForWindowActive(fMonoStable));

        fMonoStable->btClose->setFocus();
        QTest::keyClick(fMonoStable->btClose, Qt::Key(key), modifiers);
        QTRY_VERIFY(!fMonoStable->isVisible());

        QVERIFY(ShowCircuit(fOrvex->btBistable, fBistable));
        fBistable->btClose->setFocus();
        QTest::keyClick(fBistable->btClose, Qt::Key(key), modifiers);
        QTRY_VERIFY(!fBistable->isVisible());

        QVERIFY(ShowCircuit(fOrvex->btAstable, fAstable));
        fAstable->btClose->setFocus();
        QTest::keyClick(fAstable->btClose, Qt::Key(key), modifiers);
        QTRY_VERIFY(!fAstable->isVisible());
    }

    void enterCalculates_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("result");
        // Monostable: C and R are given and T is computed. Astable: C, R1 and R2 are given, and
        // edT is checked as one of the results.
        QTest::newRow("monostable") << "fMonoStable" << QStringList{"edC", "edR"} << QStringList{"10", "100"}
                                    << "edT";
        QTest::newRow("astable") << "fAstable" << QStringList{"edC", "edR1", "edR2"}
                                 << QStringList{"10", "10", "100"} << "edT";
    }

    void enterCalculates()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        QFETCH(QString, result);
        QWidget* window = Form(form);
        QVERIFY(ShowCircuit(form == QLatin1String("fAstable") ? fOrvex->btAstable : fOrvex->btMonostable, window));
        // The fields and texts lists are paired by index, so each data row lists them in the same
        // order and at the same length.
        for (qsizetype i = 0; i < fields.size(); ++i)
            QTest::keyClicks(window->findChild<QLineEdit*>(fields[i]), texts[i]);
        auto* computed = window->findChild<QLineEdit*>(result);
        // The result field starts out empty. This lets the next step prove that Return in the
        // result field itself does not calculate.
        QVERIFY(computed->text().isEmpty());

        // Enter in a computed field does not calculate.
        QTest::keyClick(computed, Qt::Key_Return);
        QVERIFY(computed->text().isEmpty());

        auto* last = window->findChild<QLineEdit*>(fields.last());
        // Return in the last given field calculates, fills the result and sets the window's
        // bCalcDone flag.
        QTest::keyClick(last, Qt::Key_Return);
        QVERIFY(!computed->text().isEmpty());
        QVERIFY(form == QLatin1String("fAstable") ? fAstable->View().bCalcDone : fMonoStable->View().bCalcDone);

        // An error shows its box, as a click would.
        QTest::keyClicks(window->findChild<QLineEdit*>("edC"), "x");
        // The answerer is created before the key press, so it is in place when the error box
        // appears. Its boxes list must then gain an entry.
        TBoxAnswerer answerer;
        QTest::keyClick(window->findChild<QLineEdit*>("edC"), Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_VERIFY(!answerer.boxes.isEmpty());
        // A failed calculation must leave bCalcDone false, even though the previous calculation
        // had set it.
        QVERIFY(form == QLatin1String("fAstable") ? !fAstable->View().bCalcDone : !fMonoStable->View().bCalcDone);
        window->close();
    }

    void noMenuItemHasAShortcut()
    {
        // findChildren is recursive, so every action in every menu and submenu under the menu bar
        // is checked. Each must carry no keyboard shortcut.
        for (QAction* action : fOrvex->menuBar()->findChildren<QAction*>())
            QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
    }

    // Every menu title and item has an access key of its own within its
    // menu, and Alt with a title's key opens that menu.
    void menusHaveAccessKeys()
    {
        // Builds a string of the access-key letters of a list of actions, skipping separators.
        // QKeySequence::mnemonic gives e.g. "Alt+C" for "&Circuit", and right(1) keeps the "C".
        // When an item has no key, or a letter repeats, the lambda returns a message starting with
        // "none for" or "twice" instead.
        const auto keysOf = [](const QList<QAction*>& actions) {
            QString keys;
            for (QAction* action : actions) {
                if (action->isSeparator())
                    continue;
                const QKeySequence key = QKeySequence::mnemonic(action->text());
                if (key.isEmpty())
                    return QStringLiteral("none for ") + action->text();
                const QString letter = key.toString().right(1);
                if (keys.contains(letter))
                    return QStringLiteral("twice ") + letter;
                keys += letter;
            }
            return keys;
        };
        // The menu titles' keys must be exactly C, S, V and H, in menu bar order.
        QCOMPARE(keysOf(fOrvex->menuBar()->actions()), QStringLiteral("CSVH"));
        // Letters only need to be unique within each menu, so the same letter may be used in
        // different menus. The message shows the menu's keys when the check fails.
        for (QMenu* menu : fOrvex->menuBar()->findChildren<QMenu*>())
            QVERIFY2(!keysOf(menu->actions()).startsWith(QLatin1String("none"))
                         && !keysOf(menu->actions()).startsWith(QLatin1String("twice")),
                     qPrintable(menu->objectName() + ": " + keysOf(menu->actions())));

        QVERIFY(ActivateMain());
        const std::pair<Qt::Key, QMenu*> titles[] = {
            {Qt::Key_C, fOrvex->mCircuit}, {Qt::Key_S, fOrvex->mSettings}, {Qt::Key_V, fOrvex->mView},
            {Qt::Key_H, fOrvex->mHelp}};
        // Alt with each title's letter, sent to the main window, must open that menu. The menu is
        // closed, and the test waits for it to hide, before the next title is tried.
        for (const auto& [key, menu] : titles) {
            QTest::keyClick(fOrvex, key, Qt::AltModifier);
            QTRY_VERIFY2(menu->isVisible(), qPrintable(menu->objectName()));
            menu->close();
            QTRY_VERIFY(!menu->isVisible());
        }
    }

    // Escape does what Close does, also to a running oscillator.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("bistable") << "fBistable";
        QTest::newRow("monostable") << "fMonoStable";
        QTest::newRow("astable") << "fAstable";
    }

    void escapeCloses()
    {
        QFETCH(QString, form);
        QWidget* window = Form(form);
        QVERIFY(ShowCircuit(Opener(form), window));
        // For the astable window the oscillator is first calculated and started, so Escape is
        // tested on a running circuit. sPhase reads "charge" once it has started.
        if (window == fAstable) {
            QTest::keyClicks(Control<QLineEdit>(fAstable, "edC"), "10");
            QTest::keyClicks(Control<QLineEdit>(fAstable, "edR1"), "1");
            QTest::keyClicks(Control<QLineEdit>(fAstable, "edR2"), "10");
            fAstable->btCalc->click();
            fAstable->btStart->click();
            QCOMPARE(fAstable->View().sPhase, QStringLiteral("charge"));
        }
        // Escape goes to whichever widget has the focus, as a real key press would, rather than to
        // the window itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        // Closing with Escape must stop the oscillator: sPhase is empty and the start button's
        // caption is back to "Start".
        if (window == fAstable) {
            QVERIFY(fAstable->View().sPhase.isEmpty());
            QCOMPARE(fAstable->btStart->text(), QStringLiteral("Start"));
        }
    }

    // An opened window has the focus on its first input, or on Close where
    // it has none, so a screen reader says where the user is.
    void focusOnOpening_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("focus");
        // The bistable window has no input fields, so its focus is expected on Close.
        QTest::newRow("bistable") << "fBistable" << "btClose";
        QTest::newRow("monostable") << "fMonoStable" << "edC";
        QTest::newRow("astable") << "fAstable" << "edC";
    }

    void focusOnOpening()
    {
        QFETCH(QString, form);
        QFETCH(QString, focus);
        QWidget* window = Form(form);
        QVERIFY(ShowCircuit(Opener(form), window));
        // The focus widget can be null while the window is still being activated. Null is read as
        // an empty name, so QTRY keeps polling instead of dereferencing it.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        window->close();
    }

    // The button's name is its caption, so a screen reader says the new one.
    void startStopIsNamedByItsCaption()
    {
        QVERIFY(ShowCircuit(fOrvex->btAstable, fAstable));
        // The interface is fetched once and read again after each click, so the name has to follow
        // the caption as it changes, not keep a copy. Start only runs after a calculation, so the
        // fields are filled and Calc is clicked first.
        QAccessibleInterface* start = Accessible(fAstable, "btStart");
        QCOMPARE(start->text(QAccessible::Name), QStringLiteral("Start"));
        QTest::keyClicks(Control<QLineEdit>(fAstable, "edC"), "10");
        QTest::keyClicks(Control<QLineEdit>(fAstable, "edR1"), "1");
        QTest::keyClicks(Control<QLineEdit>(fAstable, "edR2"), "10");
        fAstable->btCalc->click();
        fAstable->btStart->click();
        QCOMPARE(start->text(QAccessible::Name), QStringLiteral("Stop"));
        fAstable->btStart->click();
        QCOMPARE(start->text(QAccessible::Name), QStringLiteral("Start"));
        fAstable->btCloseClick();
    }

    // A unit typed after a given quantity's number picks its unit when the
    // field is left, and the field's name and description say the unit;
    // other texts stay as typed.
    void unitTypedAfterTheNumber_data()
    {
        // Columns: the decimal separator in force, the field, the text typed, the number the field
        // should keep, and the unit the box should show afterwards. For example "4k7" in edR
        // leaves 4.7 (or 4,7 with a comma separator) and picks kΩ, the letter standing where the
        // separator goes.
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("unit");
        QTest::newRow("C nF") << "." << "edC" << "10n" << "10" << "nF";
        QTest::newRow("C uF") << "." << "edC" << "2.2 uF" << "2.2" << "µF";
        QTest::newRow("R RKM") << "." << "edR" << "4k7" << "4.7" << "kΩ";
        QTest::newRow("R MOhm") << "." << "edR" << "1MOhm" << "1" << "MΩ";
        QTest::newRow("R RKM comma") << "," << "edR" << "4k7" << "4,7" << "kΩ";
        QTest::newRow("T min comma") << "," << "edT" << "1,5 min" << "1,5" << "min";
        QTest::newRow("T ms") << "." << "edT" << "77 ms" << "77" << "ms";
        // The examples the fields' descriptions give.
        QTest::newRow("C u") << "." << "edC" << "10u" << "10" << "µF";
        QTest::newRow("R M") << "." << "edR" << "1M" << "1" << "MΩ";
        QTest::newRow("T ms, no space") << "." << "edT" << "20ms" << "20" << "ms";
        QTest::newRow("T min, no space") << "." << "edT" << "2min" << "2" << "min";
        // These last rows are left as typed and the box keeps its unit: a unit in the wrong case,
        // a capacitance unit in the resistance field, and a comma number while the separator is a
        // point.
        QTest::newRow("wrong case") << "." << "edC" << "10N" << "10N" << "µF";
        QTest::newRow("wrong field") << "." << "edR" << "10n" << "10n" << "kΩ";
        QTest::newRow("comma with point") << "." << "edT" << "1,5 min" << "1,5 min" << "s";
    }

    void unitTypedAfterTheNumber()
    {
        QFETCH(QString, separator);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, number);
        QFETCH(QString, unit);
        // SetDecimalSeparator takes a std::string. The point is restored at the end of the test.
        SetDecimalSeparator(separator.toStdString());
        // T is given in the mode that computes the resistance.
        (field == QLatin1String("edT") ? fOrvex->mSettingsMonostableCalcR : fOrvex->mSettingsMonostableCalcT)->trigger();
        QVERIFY(ShowCircuit(fOrvex->btMonostable, fMonoStable));
        auto* edit = Control<QLineEdit>(fMonoStable, qPrintable(field));
        // The unit box's name comes from the field's: "edC".mid(2) is "C", giving "cobUC".
        auto* box = Control<QComboBox>(fMonoStable, qPrintable("cobU" + field.mid(2)));
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        // Units are taken when the field is left, so Tab is what triggers the split into number
        // and unit.
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->text(), number);
        QCOMPARE(box->currentText(), unit);
        // The name and description say the unit as a speech engine should.
        QVERIFY2(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name).endsWith(", in " + SpokenUnitName(unit)),
                 qPrintable(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name)));
        // The description must begin with the unit spoken in words, e.g. "In nanofarads. ", and
        // must not begin with the bare symbol.
        QVERIFY(edit->accessibleDescription().startsWith("In " + SpokenUnitName(unit) + ". "));
        QVERIFY(!edit->accessibleDescription().startsWith("In " + unit + ". "));
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value), unit);
        QCOMPARE(UnitShown(box), unit);
        // A unit taken is told with the value, in words; a text left as
        // typed tells nothing. The description says how to type one.
        const QString name = QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name).section(", in ", 0, 0);
        const bool taken = number != typed;
        QCOMPARE(LastAnnouncement(fMonoStable), taken ? SpokenText(name + ": " + number + " " + unit) : QString());
        QVERIFY2(edit->accessibleDescription().contains("A unit may be typed after the number"),
                 qPrintable(edit->accessibleDescription()));
        // Closes the window and puts back the mode and the separator that other tests expect.
        fMonoStable->btCloseClick();
        fOrvex->mSettingsMonostableCalcT->trigger();
        SetDecimalSeparator(".");
    }

    // Typed units are taken before a calculation also when Enter calculates
    // from the field itself; the calculation reads the number alone.
    void typedUnitsAreCalculated()
    {
        QVERIFY(ShowCircuit(fOrvex->btMonostable, fMonoStable));
        // "10n" is typed into edC, and moving the focus to edR leaves edC, which should take the
        // nF unit.
        QTest::keyClicks(Control<QLineEdit>(fMonoStable, "edC"), "10n");
        auto* edR = Control<QLineEdit>(fMonoStable, "edR");
        edR->setFocus();
        QTest::keyClicks(edR, "4k7");
        // Return in edR calculates from that field. "4k7" must be split into 4.7 and kΩ before the
        // calculation reads the number alone. The nF taken for C shows as index 1 of cobUC, and
        // edT must show 0.052.
        QTest::keyClick(edR, Qt::Key_Return);
        QVERIFY(fMonoStable->View().bCalcDone);
        QCOMPARE(edR->text(), QStringLiteral("4.7"));
        QCOMPARE(Control<QComboBox>(fMonoStable, "cobUC")->currentIndex(), 1);
        QCOMPARE(Control<QLineEdit>(fMonoStable, "edT")->text(), QStringLiteral("0.052"));
        fMonoStable->btCloseClick();
    }

    // Menus opened by their keys and closed by Escape give the focus back to
    // where it was: the menu bar never keeps it with no menu open.
    void escapeFromTheMenusGivesTheFocusBack()
    {
        QVERIFY(ActivateMain());
        fOrvex->btMonostable->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), fOrvex->btMonostable);
        // Each key goes where the keyboard's would: to the open menu, or to the focus.
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QWidget* target = QApplication::activePopupWidget();
            if (!target)
                target = QApplication::focusWidget() ? QApplication::focusWidget() : fOrvex;
            QTest::keyClick(target, key, modifiers);
        };
        // View is opened and closed with Escape. Then Help is opened, Down moves within it, and
        // Escape closes it. A further Escape with no menu open must leave no popup behind, and the
        // focus must be back on btMonostable.
        press(Qt::Key_V, Qt::AltModifier);
        QTRY_VERIFY(fOrvex->mView->isVisible());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!fOrvex->mView->isVisible());
        press(Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(fOrvex->mHelp->isVisible());
        press(Qt::Key_Down);
        press(Qt::Key_Escape);
        QTRY_VERIFY(!fOrvex->mHelp->isVisible());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_COMPARE(fOrvex->focusWidget(), fOrvex->btMonostable);
        // And Space works the button again (this platform may leave the
        // closed menu the active window for a moment).
        QVERIFY(ActivateMain());
        QTRY_COMPARE(QApplication::focusWidget(), fOrvex->btMonostable);
        press(Qt::Key_Space);
        QVERIFY(QTest::qWaitForWindowActive(fMonoStable));
        fMonoStable->btCloseClick();
    }

    // A notice is read once: it is gone when its window hides, so that
    // showing the window again tells nothing old as new, and a while after
    // it was read.
    void noOldNoticeOnReopening_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("notice");
        // Each row gets one notice into a window, closes the window and reopens it. The notice
        // must be gone and the repeat key empty, and a new notice must still show and then go.
        QTest::newRow("astable running") << "fAstable" << "running";
        QTest::newRow("astable results") << "fAstable" << "results";
        QTest::newRow("monostable period over") << "fMonoStable" << "period";
        QTest::newRow("monostable Reset") << "fMonoStable" << "reset";
        QTest::newRow("monostable without Reset") << "fMonoStable" << "no reset";
        QTest::newRow("bistable SET") << "fBistable" << "set";
        QTest::newRow("waveforms cursor") << "fWaveforms" << "cursor";
    }

    void noOldNoticeOnReopening()
    {
        QFETCH(QString, form);
        QFETCH(QString, notice);
        // Only the "reset" row selects the monostable Reset switch. Every other row selects the
        // mode without it, which is also what the test restores at its end.
        const bool reset = notice == QLatin1String("reset");
        (reset ? fOrvex->mSettingsMonostableReset : fOrvex->mSettingsMonostableNoReset)->trigger();
        // The Waveforms row starts from the monostable window, which makes the announcement, and
        // switches window to fWaveforms only after opening it.
        QWidget* window = form == QLatin1String("fWaveforms") ? fMonoStable : Form(form);
        // Reopens by the window's object name, so that name must be one Opener knows. It is only
        // called for circuit windows, never for the Waveforms window.
        const auto open = [&] { return ShowCircuit(Opener(window->objectName()), window); };
        QVERIFY(open());
        if (form == QLatin1String("fAstable")) {
            // Astable: a calculation leaves a results notice, and the "running" row also starts
            // the oscillator.
            Calculate(fAstable, {{"edC", "10"}, {"edR1", "1"}, {"edR2", "10"}});
            if (notice == QLatin1String("running"))
                fAstable->btStart->click();
        } else if (form == QLatin1String("fBistable")) {
            QTest::keyClick(fBistable, Qt::Key_S, Qt::AltModifier);
        } else if (notice == QLatin1String("no reset")) {
            // Without a Reset switch, Alt+R is expected to announce that there is none (see
            // altRWithoutResetSwitch).
            QTest::keyClick(fMonoStable, Qt::Key_R, Qt::AltModifier);
        } else {
            Calculate(fMonoStable, {{"edC", "10"}, {"edR", "10"}});
            QTest::keyClick(fMonoStable, Qt::Key_S, Qt::AltModifier);
            // With Reset, the test waits until the period runs and then resets it. Without Reset,
            // it waits for the period to end on its own, which is announced.
            if (reset) {
                QTRY_VERIFY(fMonoStable->View().bRunning);
                QTest::keyClick(fMonoStable, Qt::Key_R, Qt::AltModifier);
            } else {
                QTRY_COMPARE(LastAnnouncement(fMonoStable), QStringLiteral("Time period over: output low"));
            }
        }
        if (form == QLatin1String("fWaveforms")) {
            window = fWaveforms;
            // The cursor row opens Waveforms from the monostable window and moves the plot's
            // cursor with Right, which makes its own announcement.
            fMonoStable->acWaveforms->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(fWaveforms));
            auto* plot = fWaveforms->findChild<QWidget*>("imPlot");
            plot->setFocus();
            QTest::keyClick(plot, Qt::Key_Right);
        }
        // At this point each row has exactly one notice showing, and it holds the last
        // announcement.
        QVERIFY(!LastAnnouncement(window).isEmpty());
        QCOMPARE(NoticesShown(window), 1);

        if (window == fWaveforms) {
            // F8 again in the circuit window shows the Waveforms without the old cursor reading.
            fWaveforms->close();
            QTRY_VERIFY(!fWaveforms->isVisible());
            QCOMPARE(NoticesShown(window), 0);
            fMonoStable->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fMonoStable));
            QTest::keyClick(fMonoStable, Qt::Key_F8);
            QVERIFY(QTest::qWaitForWindowExposed(fWaveforms));
        } else {
            // Escape closes the circuit window and must remove its notice. After reopening, the
            // last announcement must be empty too.
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(!window->isVisible());
            QCOMPARE(NoticesShown(window), 0);
            QVERIFY(open());
            // The activation stopped the run and emptied the fields: the
            // repeat key has nothing of before to say.
            QCOMPARE(LastAnnouncement(window), QString());
        }
        QCOMPARE(NoticesShown(window), 0);
        // The next notice shows, and goes a while after: its timer is run
        // out here rather than waited for.
        Announce(window, QStringLiteral("Next"));
        QCOMPARE(NoticesShown(window), 1);
        QVERIFY(RunOutNoticeTimer(window));
        QTRY_COMPARE_WITH_TIMEOUT(NoticesShown(window), 0, 1000);
        QCOMPARE(LastAnnouncement(window), QStringLiteral("Next"));
        if (window == fWaveforms)
            fWaveforms->close();
        // Closes the circuit window with Escape. For the Waveforms row that is the monostable
        // window it was opened from.
        QTest::keyClick(Form(form == QLatin1String("fWaveforms") ? QStringLiteral("fMonoStable") : form), Qt::Key_Escape);
        fOrvex->mSettingsMonostableNoReset->trigger();
    }

    // A screen reader reads a field's line by its runs of text attributes
    // (to find each part's language): every run is the whole text, at every
    // offset, so the line read is the whole value, as is the selection a
    // Tab into the field makes. The file dialog's name field is one too.
    void fieldTellsItsWholeText_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // Every text is tried in both a capacitance field and a resistance field, empty text
        // included. The file row uses the name field of Qt's own file dialog.
        for (const char* text : {"10", "100n", "1M", "abc", "1", "1,4", "astable-waveforms.csv", ""}) {
            QTest::newRow(qPrintable(QStringLiteral("C %1").arg(text))) << "edC" << text;
            QTest::newRow(qPrintable(QStringLiteral("R1 %1").arg(text))) << "edR1" << text;
        }
        QTest::newRow("file name") << "fileNameEdit" << "astable-waveforms.csv";
    }

    void fieldTellsItsWholeText()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        // The dialog is owned here, so it is destroyed when the test returns, whether the test
        // passes or fails.
        std::unique_ptr<QFileDialog> dialog;
        QLineEdit* edit = nullptr;
        if (field == QLatin1String("fileNameEdit")) {
            dialog = std::make_unique<QFileDialog>();
            // The non-native dialog is built from Qt widgets, which is what gives it the
            // fileNameEdit child looked up below.
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->show();
            edit = dialog->findChild<QLineEdit*>(field);
            QVERIFY(edit);
            edit->setText(text);
        } else {
            QVERIFY(ShowCircuit(fOrvex->btAstable, fAstable));
            edit = Control<QLineEdit>(fAstable, qPrintable(field));
            edit->setFocus();
            // The text is typed key by key, so a trailing unit can be split off when the field is
            // left.
            QTest::keyClicks(edit, text);
            // Away and back, as Tab and Shift+Tab do: the text comes selected.
            QTest::keyClick(edit, Qt::Key_Tab);
            QVERIFY(!edit->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_VERIFY_WITH_TIMEOUT(edit->hasFocus(), 1000);
            // A unit typed after the number went into the unit box.
            const QString left = edit->text();
            // After leaving the field and coming back, its text must be either the whole typed
            // text or a non-empty prefix of it, the unit having gone to the box. For example
            // "100n" leaves "100". The expected text becomes what is left.
            QVERIFY2(text.startsWith(left) && (left == text || !left.isEmpty()), qPrintable(left));
            text = left;
            QCOMPARE(edit->selectedText(), text);
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
        QAccessibleTextInterface* textInterface = accessible->textInterface();
        QVERIFY(textInterface);
        QVERIFY(accessible->editableTextInterface());
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QCOMPARE(accessible->text(QAccessible::Value), text);
        QCOMPARE(textInterface->characterCount(), text.size());
        // Every caret position is tried, the end included, because a reader asks about the text
        // relative to the caret. For empty text this runs once, at 0.
        for (int caret = 0; caret <= text.size(); ++caret) {
            edit->setCursorPosition(caret);
            // The reader's way: a run at each offset not yet covered.
            QString read;
            // Each call gives the run [start, end) that contains offset. Only the part from offset
            // on is appended, and offset then moves to end, or at least one further so the loop
            // always ends. With "100" as one run 0–3, a single pass reads "100". Runs 0–1 and 0–3
            // would read "1" and then "00".
            for (int offset = 0; offset < textInterface->characterCount();) {
                int start = -1;
                int end = -1;
                textInterface->attributes(offset, &start, &end);
                // A run that does not contain the offset it was asked about fails here, and the
                // message shows the offset and the run.
                QVERIFY2(start <= offset && end > offset, qPrintable(QStringLiteral("%1: %2-%3").arg(offset).arg(start).arg(end)));
                read += textInterface->text(std::max(start, offset), end);
                offset = std::max(end, offset + 1);
            }
            QCOMPARE(read, text);
            int start = -1;
            int end = -1;
            // Reading by line must also give the whole value, from any caret position.
            QCOMPARE(textInterface->textAtOffset(caret, QAccessible::LineBoundary, &start, &end), text);
        }
        // An empty field has nothing to select, so the selection check is skipped for empty text.
        if (!text.isEmpty()) {
            edit->selectAll();
            int start = -1;
            int end = -1;
            QCOMPARE(textInterface->selectionCount(), 1);
            textInterface->selection(0, &start, &end);
            QCOMPARE(textInterface->text(start, end), text);
        }
        // Only the circuit rows opened the astable window, so only they close it.
        if (!dialog) {
            QTest::keyClick(fAstable, Qt::Key_Escape);
            QTRY_VERIFY(!fAstable->isVisible());
        }
    }

    // After the general error report for a text that is no number, the
    // focus is back in the field whose text failed, wherever Enter was
    // pressed, and its text is whole.
    void focusBackToFieldAtFault_data()
    {
        QTest::addColumn<QString>("form");
        // Each entry is "field=text". section(…, 1) keeps everything after the first '=', so a
        // text that held an '=' would stay whole.
        QTest::addColumn<QStringList>("texts");   // field=text, in tab order
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<QString>("atFault");
        QTest::newRow("astable R1, Enter in R2") << "fAstable" << QStringList{"edC=10", "edR1=1.5x", "edR2=10"}
                                                 << "edR2" << "edR1";
        QTest::newRow("astable C, Enter in R2") << "fAstable" << QStringList{"edC=abc", "edR1=1", "edR2=10"}
                                                << "edR2" << "edC";
        // Both C ("x1") and R2 ("1,4") are bad here, and the field expected back is edC.
        QTest::newRow("astable R2 and C, first read") << "fAstable" << QStringList{"edC=x1", "edR1=1", "edR2=1,4"}
                                                      << "edR1" << "edC";
        QTest::newRow("astable R2, Enter in C") << "fAstable" << QStringList{"edC=10", "edR1=1", "edR2=1e"}
                                                << "edC" << "edR2";
        QTest::newRow("monostable R, Enter in C") << "fMonoStable" << QStringList{"edC=100", "edR=1..0"}
                                                  << "edC" << "edR";
    }

    void focusBackToFieldAtFault()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, texts);
        QFETCH(QString, enterIn);
        QFETCH(QString, atFault);
        QWidget* window = Form(form);
        QVERIFY(ShowCircuit(Opener(form), window));
        QString faultyText;
        for (const QString& pair : texts) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            const QString text = pair.section(QLatin1Char('='), 1);
            // The field names are plain object names, so their Latin-1 bytes are what Control
            // receives.
            QTest::keyClicks(Control<QLineEdit>(window, name.toLatin1().constData()), text);
            if (name == atFault)
                faultyText = text;
        }
        auto* enter = Control<QLineEdit>(window, enterIn.toLatin1().constData());
        enter->setFocus();
        {
            // The answerer lives only in this block. It collects the one error box and ends before
            // the focus is checked. The box text must quote the faulty text.
            TBoxAnswerer boxes;
            QTest::keyClick(enter, Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 2000);
            QVERIFY2(boxes.boxes.first().text.contains(faultyText), qPrintable(boxes.boxes.first().text));
        }
        // The window's focus, which it gives back once it is active again.
        QTRY_VERIFY_WITH_TIMEOUT(window->focusWidget(), 2000);
        // The field at fault has the focus, and its text, read the way a screen reader reads it,
        // is still the text typed, not cut short.
        QCOMPARE(window->focusWidget()->objectName(), atFault);
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(window->focusWidget());
        QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()), faultyText);
        Control<QPushButton>(window, "btClose")->click();
        QTRY_VERIFY(!window->isVisible());
    }

    // A change of time scale by hand is announced with the scale's name:
    // Ctrl+1 to Ctrl+5 in the circuit, Up and Down in the Waveforms' box.
    // Alt+L says it again there too: no button of the Waveforms window
    // takes that key.
    void timeScaleChangeIsAnnounced_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("told");
        // Each row gives the key and the window it goes to, and the exact announcement expected.
        QTest::newRow("Ctrl+3") << "circuit" << int(Qt::Key_3) << "Time scale: Slow motion 1/100";
        QTest::newRow("Ctrl+5") << "circuit" << int(Qt::Key_5) << "Time scale: Fast forward 10×";
        QTest::newRow("Ctrl+2") << "circuit" << int(Qt::Key_2) << "Time scale: Slow motion 1/10";
        QTest::newRow("box Down") << "waveforms" << int(Qt::Key_Down) << "Time scale: Slow motion 1/10";
    }

    void timeScaleChangeIsAnnounced()
    {
        QFETCH(QString, where);
        QFETCH(int, key);
        QFETCH(QString, told);
        QVERIFY(ShowCircuit(fOrvex->btAstable, fAstable));
        QWidget* window = fAstable;
        if (where == QLatin1String("circuit")) {
            QTest::keyClick(fAstable, Qt::Key(key), Qt::ControlModifier);
        } else {
            fAstable->acWaveforms->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(fWaveforms));
            window = fWaveforms;
            auto* box = fWaveforms->findChild<QComboBox*>("cobTimeScale");
            // The box is pressed only once it is enabled, which can take a moment after the window
            // is exposed.
            QTRY_VERIFY_WITH_TIMEOUT(box->isEnabled(), 1000);
            box->setFocus();
            QTest::keyClick(box, Qt::Key(key));
        }
        QCOMPARE(LastAnnouncement(window), told);
        // Alt+L must make one new announcement, moving the turn on by one, and repeat the same
        // text.
        const int turn = Turn(window);
        QTest::keyClick(window, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(Turn(window), (turn + 1) % 3);
        QCOMPARE(LastAnnouncement(window), told);
        if (window == fWaveforms) {
            // No button in the Waveforms window may use Alt+L as its mnemonic, so the key stays
            // free to repeat the last notice.
            for (QAbstractButton* button : fWaveforms->findChildren<QAbstractButton*>())
                QVERIFY2(QKeySequence::mnemonic(button->text()) != QKeySequence(Qt::ALT | Qt::Key_L),
                         qPrintable(button->text()));
            fWaveforms->close();
        }
        // Restores real time, so later tests start at the normal speed.
        fAstable->SetTimeScale(TTimeScale::RealTime);
        fAstable->btCloseClick();
    }

    // Each item of a circuit's context menu that has a shortcut gives it to
    // assistive technology where screen readers look for it: third of its
    // key bindings. Pressed through its interface, the item does its work.
    void contextMenuItemsTellTheirKeys_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("monostable") << "fMonoStable";
        QTest::newRow("astable") << "fAstable";
    }

    void contextMenuItemsTellTheirKeys()
    {
        QFETCH(QString, form);
        QWidget* window = Form(form);
        QVERIFY(ShowCircuit(Opener(form), window));
        // A menu built here from the window's own actions stands in for its context menu. It pops
        // up at (40, 40) inside the window, mapped to screen coordinates.
        QMenu menu(window);
        menu.addActions(window->actions());
        menu.popup(window->mapToGlobal(QPoint(40, 40)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&menu);
        QStringList told;
        int withKeys = 0;
        // Only items with a shortcut are checked. Each must be a MenuItem of this menu at a
        // matching index. Its name holds no '&'. Its Accelerator and the third of its key bindings
        // both give the shortcut's native text. Its checked state matches the action, and its
        // rectangle is the size of the item's geometry.
        for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* item = list->child(i);
            auto* action = qobject_cast<QAction*>(item->object());
            QVERIFY(action);
            if (action->shortcut().isEmpty())
                continue;
            ++withKeys;
            const QString key = action->shortcut().toString(QKeySequence::NativeText);
            QCOMPARE(item->role(), QAccessible::MenuItem);
            QCOMPARE(item->parent()->object(), &menu);
            QCOMPARE(list->indexOfChild(item), i);
            QVERIFY(!item->text(QAccessible::Name).contains(QLatin1Char('&')));
            QCOMPARE(item->text(QAccessible::Accelerator), key);
            QAccessibleActionInterface* actions = item->actionInterface();
            QVERIFY(actions);
            // value(0) yields an empty name when the item has no actions. In that case the binding
            // count check fails.
            const QStringList bindings = actions->keyBindingsForAction(actions->actionNames().value(0));
            QCOMPARE(bindings.size(), 3);
            QCOMPARE(bindings.at(2), key);
            QCOMPARE(item->state().checked, action->isChecked());
            QVERIFY(menu.actionGeometry(action).isValid());
            QCOMPARE(item->rect().size(), menu.actionGeometry(action).size());
            told << key;
        }
        // At least six items must have shortcuts, F8 and Ctrl+3 among them. A failure prints the
        // keys found.
        QVERIFY2(withKeys >= 6, qPrintable(told.join(QLatin1Char(' '))));
        QVERIFY(told.contains(QStringLiteral("F8")) && told.contains(QStringLiteral("Ctrl+3")));

        // Pressing Ctrl+3's item through its interface slows the circuit.
        auto* slow = window->findChild<QAction*>(QStringLiteral("acTimeScale100"));
        QVERIFY(slow);
        // The action is pressed through its own accessible interface, not the menu item's. It must
        // become checked and announce the slower time scale.
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(slow);
        item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(slow->isChecked());
        QVERIFY(item->state().checked);
        QCOMPARE(LastAnnouncement(window), QStringLiteral("Time scale: Slow motion 1/100"));
        menu.close();
        // Both windows this test runs on are circuit forms, so the cast gives access to
        // SetTimeScale, which puts real time back.
        static_cast<TCircuitForm*>(window)->SetTimeScale(TTimeScale::RealTime);
        Control<QPushButton>(window, "btClose")->click();
        QTRY_VERIFY(!window->isVisible());
    }

    // The Waveforms window tells its keys, and the keys it tells work: a
    // cursor chosen and moved is heard, Alt+L says the last notice again,
    // Escape closes the window.
    void waveformsTellsItsKeys()
    {
        QVERIFY(ShowCircuit(fOrvex->btAstable, fAstable));
        fAstable->acWaveforms->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(fWaveforms));
        // The window's description must name every key it offers, and the measurement readout's
        // description must mention Down.
        const QString described = QAccessible::queryAccessibleInterface(fWaveforms)->text(QAccessible::Description);
        for (const char* key : {"Tab", "Space", "Left", "Right", "Shift", "Home", "Down", "Up", "Alt+L", "Escape"})
            QVERIFY2(described.contains(QLatin1String(key)), key);
        const QString readOut = QAccessible::queryAccessibleInterface(fWaveforms->findChild<QWidget*>("laMeasured"))
                                    ->text(QAccessible::Description);
        QVERIFY2(readOut.contains(QLatin1String("Down")), qPrintable(readOut));

        auto* plot = fWaveforms->findChild<QWidget*>("imPlot");
        plot->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(plot->hasFocus(), 1000);
        // Each plot key (B, Space, Right, Home) must make exactly one announcement, moving the
        // turn on by one, with non-empty text.
        for (const Qt::Key key : {Qt::Key_B, Qt::Key_Space, Qt::Key_Right, Qt::Key_Home}) {
            const int turn = Turn(fWaveforms);
            QTest::keyClick(plot, key);
            QCOMPARE(Turn(fWaveforms), (turn + 1) % 3);
            QVERIFY(!LastAnnouncement(fWaveforms).isEmpty());
        }
        const QString cursors = LastAnnouncement(fWaveforms);
        const int turn = Turn(fWaveforms);
        // Alt+L repeats the last cursor announcement. Escape must then close the window within a
        // second.
        QTest::keyClick(fWaveforms, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(Turn(fWaveforms), (turn + 1) % 3);
        QCOMPARE(LastAnnouncement(fWaveforms), cursors);
        QTest::keyClick(fWaveforms, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!fWaveforms->isVisible(), 1000);
        fAstable->btCloseClick();
    }

    // F6 moves the focus into the window's explanation texts, one after the
    // other from the top and round again; the arrow keys move a caret
    // through the lines, typing changes nothing, and Tab leaves them.
    void explanationKey_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("bistable") << "fBistable";
        QTest::newRow("monostable") << "fMonoStable";
        QTest::newRow("astable") << "fAstable";
    }

    void explanationKey()
    {
        QFETCH(QString, form);
        QWidget* window = Form(form);
        QVERIFY(ShowCircuit(Opener(form), window));
        QList<QPlainTextEdit*> texts;
        // Only visible explanation texts count. Every window must have at least two, so the round
        // trip below is tested.
        for (QPlainTextEdit* text : window->findChildren<QPlainTextEdit*>())
            if (text->isVisible())
                texts.append(text);
        QVERIFY(texts.size() >= 2);
        QList<QPlainTextEdit*> reached;
        // Each F6 press must reach a text not reached before, no higher on the window than the
        // last one, with the caret at the start. After all of them, one more F6 wraps round to the
        // first.
        for (int i = 0; i < texts.size(); ++i) {
            QTest::keyClick(window, Qt::Key_F6);
            auto* text = qobject_cast<QPlainTextEdit*>(window->focusWidget());
            QVERIFY2(text, qPrintable(window->focusWidget() ? window->focusWidget()->objectName() : QString()));
            QVERIFY(!reached.contains(text));
            // From the top down.
            if (!reached.isEmpty())
                QVERIFY(text->mapTo(window, QPoint()).y() >= reached.last()->mapTo(window, QPoint()).y());
            reached.append(text);
            QCOMPARE(text->textCursor().position(), 0);
        }
        QTest::keyClick(window, Qt::Key_F6);
        QCOMPARE(window->focusWidget(), reached.first());
        QPlainTextEdit* first = reached.first();
        const QString before = first->toPlainText();
        // Down only moves the caret when there is a second line, whether a second paragraph or a
        // wrapped line.
        if (first->blockCount() > 1 || first->document()->lineCount() > 1) {
            QTest::keyClick(first, Qt::Key_Down);
            QVERIFY(first->textCursor().position() > 0);
        }
        // Typing must leave the text unchanged, and Tab must move the focus out of the explanation
        // texts.
        QTest::keyClicks(first, "x");
        QCOMPARE(first->toPlainText(), before);
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(!qobject_cast<QPlainTextEdit*>(window->focusWidget()));
        Control<QPushButton>(window, "btClose")->click();
        QTRY_VERIFY(!window->isVisible());
    }

    // Help's own window: its headings are listed to jump to, a link reached
    // by Tab is said, and a link followed moves the reading position (the
    // caret) to its heading, which is said.
    void helpWindowLinks()
    {
        // The temporary directory and the page written into it are removed when the test ends. The
        // page has three headings and one link to the second h2 by its id.
        QTemporaryDir dir;
        const QString page = dir.filePath("help.html");
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body><h1>Top</h1><p><a href=\"#second\">To the second</a></p>"
                   "<h2>First section</h2><p>Text one.</p><h2 id=\"second\">Second section</h2><p>Text two.</p>"
                   "</body></html>");
        file.close();
        THelpWindow help;
        help.ShowPage(page);
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        // Every heading is listed, h1 included, in page order, so "Second section" is item 2.
        QCOMPARE(help.cobHeadings->count(), 3);
        QCOMPARE(help.cobHeadings->itemText(2), QStringLiteral("Second section"));
        help.GoToHeading(1);
        QCOMPARE(help.edPage->textCursor().block().text(), QStringLiteral("First section"));
        QCOMPARE(LastAnnouncement(&help), QStringLiteral("First section"));
        // Focus can only be checked when the help window is active, so an inactive window passes.
        QVERIFY(help.edPage->hasFocus() || !help.isActiveWindow());

        help.GoToHeading(0);
        help.edPage->setFocus();
        // Tab from the top reaches the link, which is announced with "Link: " before its text.
        // Return follows it, which moves the caret to the "Second section" block and announces it.
        QTest::keyClick(help.edPage, Qt::Key_Tab);
        QTRY_COMPARE_WITH_TIMEOUT(LastAnnouncement(&help), QStringLiteral("Link: To the second"), 1000);
        QTest::keyClick(help.edPage, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(help.edPage->textCursor().block().text(), QStringLiteral("Second section"), 1000);
        QCOMPARE(LastAnnouncement(&help), QStringLiteral("Second section"));
        // GoToAnchor reports whether the anchor exists: true for "second", false for one that is
        // not on the page.
        QVERIFY(help.GoToAnchor("second"));
        QVERIFY(!help.GoToAnchor("nowhere"));
    }

    // A second push of Set while the period runs changes nothing, and says so.
    void setDuringThePeriodSaysSo()
    {
        QVERIFY(ShowCircuit(fOrvex->btMonostable, fMonoStable));
        // C and R both 100 give a period long enough for a second Set press to land while it still
        // runs.
        Calculate(fMonoStable, {{"edC", "100"}, {"edR", "100"}});
        QVERIFY(fMonoStable->View().bCalcDone);
        QTest::keyClick(fMonoStable, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(fMonoStable->View().bRunning, 2000);
        QCOMPARE(LastAnnouncement(fMonoStable), QStringLiteral("Time period started: output high"));
        // The second Set must be announced and must leave the period running.
        QTest::keyClick(fMonoStable, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(LastAnnouncement(fMonoStable),
                                  QStringLiteral("Set pushed during the time period: nothing changes"), 2000);
        QVERIFY(fMonoStable->View().bRunning);
        QTest::keyClick(fMonoStable, Qt::Key_Escape);
        QTRY_VERIFY(!fMonoStable->isVisible());
    }

    // Alt+L says the last notice again; before any, that there is none.
    void lastNoticeRepeated()
    {
        // Alt+R in the bistable window announces the reset. Alt+L repeats it, and only one notice
        // shows afterwards, so the repeat replaces the notice rather than adding a second.
        QVERIFY(ShowCircuit(fOrvex->btBistable, fBistable));
        QTest::keyClick(fBistable, Qt::Key_R, Qt::AltModifier);
        const QString said = LastAnnouncement(fBistable);
        QCOMPARE(said, QStringLiteral("RESET pushed: output low"));
        const int turn = Turn(fBistable);
        QTest::keyClick(fBistable, Qt::Key_L, Qt::AltModifier);
        QCOMPARE(Turn(fBistable), (turn + 1) % 3);
        QCOMPARE(LastAnnouncement(fBistable), said);
        QCOMPARE(NoticesShown(fBistable), 1);
        QTest::keyClick(fBistable, Qt::Key_Escape);

        // A window that has announced nothing says so; the key types nothing.
        QWidget window;
        auto* field = new QLineEdit(&window);
        AddRepeatKey(&window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_L, Qt::AltModifier);
        QVERIFY(field->text().isEmpty());
        QCOMPARE(LastAnnouncement(&window), QStringLiteral("Nothing has been announced yet."));
    }

    // In the monostable window without a Reset switch, Alt+R types nothing
    // into the field that has the focus and says, once, where the switch is
    // to be had; Set then works as before.
    void altRWithoutResetSwitch()
    {
        fOrvex->mSettingsMonostableNoReset->trigger();
        QVERIFY(ShowCircuit(fOrvex->btMonostable, fMonoStable));
        auto* edC = Control<QLineEdit>(fMonoStable, "edC");
        // The field holds "100" before Alt+R and must still hold it afterwards, so the key is not
        // typed into it.
        QTest::keyClicks(edC, "100");
        const int turn = Turn(fMonoStable);
        const QString switchBefore = fMonoStable->View().sSwitch;
        QTest::keyClick(edC, Qt::Key_R, Qt::AltModifier);
        QCOMPARE(edC->text(), QStringLiteral("100"));
        QCOMPARE(Turn(fMonoStable), (turn + 1) % 3);
        QVERIFY2(LastAnnouncement(fMonoStable).contains("no Reset switch")
                     && LastAnnouncement(fMonoStable).contains("Settings"),
                 qPrintable(LastAnnouncement(fMonoStable)));
        // Pin 4 stays at 15.0 and sSwitch is unchanged, so the missing switch was not acted on.
        QCOMPARE(fMonoStable->View().Timer555.pin(4), 15.0);
        QCOMPARE(fMonoStable->View().sSwitch, switchBefore);

        QTest::keyClicks(Control<QLineEdit>(fMonoStable, "edR"), "10");
        fMonoStable->btCalc->click();
        QVERIFY(fMonoStable->View().bCalcDone);
        // After a calculation, Alt+S must start the period without any message box appearing.
        TBoxAnswerer boxes;
        QTest::keyClick(edC, Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(fMonoStable->View().bRunning);
        QCOMPARE(boxes.boxes.size(), 0);
        fMonoStable->btCloseClick();
    }

    // Each circuit window's description names its keys; the switches' names
    // carry theirs.
    void keysAreTold_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("switches");
        // Columns: keys the window's description must mention, and the exact names of its
        // switches. The astable window has no switches, so its list is empty.
        QTest::newRow("bistable") << "fBistable" << QStringList{"Alt+S", "Alt+R", "Alt+L", "Escape", "F6"}
                                  << QStringList{"SET switch (Alt+S)", "RESET switch (Alt+R)"};
        QTest::newRow("monostable") << "fMonoStable"
                                    << QStringList{"Alt+S", "Alt+R", "Enter", "10n", "F8", "F9", "Ctrl+1", "Ctrl+5", "Alt+L", "Escape", "F6"}
                                    << QStringList{"Set switch (Alt+S)", "Reset switch (Alt+R)"};
        QTest::newRow("astable") << "fAstable" << QStringList{"Enter", "10n", "F8", "F9", "Ctrl+1", "Ctrl+5", "Alt+L", "Escape", "F6"}
                                 << QStringList{};
    }

    void keysAreTold()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, switches);
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Form(form));
        const QString description = window->text(QAccessible::Description);
        for (const QString& key : keys)
            QVERIFY2(description.contains(key), qPrintable(description));
        QStringList named;
        // A switch that does not exist adds no name, because Accessible returns null for it. Both
        // lists are sorted, so the order of the switches does not matter.
        for (const char* name : {"imSwitch1", "imSwitch2"})
            if (QAccessibleInterface* area = Accessible(Form(form), name))
                named << area->text(QAccessible::Name);
        named.sort();
        switches.sort();
        QCOMPARE(named, switches);
    }

    // What is spoken says units as words, a minus sign as a word, the
    // cursors as cursors and a running time in seconds; the rest, numbers in
    // the user's notation included, as shown.
    void spokenText_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("results") << "."
                                 << "Mark time Tm 77 ms, Frequency f 6.803 Hz, Duty cycle 52.38 %"
                                 << "Mark time Tm 77 milliseconds, Frequency f 6.803 hertz, Duty cycle 52.38 percent";
        // Only a number written exactly "1" takes the singular, so "1.0 s" stays "seconds".
        QTest::newRow("one of a unit") << "." << "1 ms, 1.0 s, 1 min, 10 s" << "1 millisecond, 1.0 seconds, 1 minute, 10 seconds";
        QTest::newRow("units of the fields") << "." << "C = 10 µF, R = 4.7 kΩ, 1 MΩ, 10 nF, 15 V, 2.5 kHz"
                                             << "C = 10 microfarads, R = 4.7 kilohms, 1 megohm, 10 nanofarads, 15 volts, "
                                                "2.5 kilohertz";
        QTest::newRow("unit without space") << "." << "after 20ms" << "after 20 milliseconds";
        // A unit without its number is named by the sentence that shows it (SpokenUnitName).
        QTest::newRow("unit without a number") << "." << "Capacitance C, in µF. In kΩ. In ms"
                                               << "Capacitance C, in µF. In kΩ. In ms";
        // Symbols are spoken only as whole tokens after a number. "Volt" is not a symbol, and
        // "Ms", "Hz alone" and "sA" stay as written.
        QTest::newRow("no unit inside a word") << "." << "5 seconds, 3 Volt, Hz alone, Ms Smith, 2 sA"
                                               << "5 seconds, 3 Volt, Hz alone, Ms Smith, 2 sA";
        // A hyphen-minus or a minus sign before a number, or between spaces, is spoken as "minus".
        // A hyphen inside a word stays.
        QTest::newRow("hyphen minus") << "." << "B − A = -55.0 ms, -3" << "B minus A = minus 55.0 milliseconds, minus 3";
        QTest::newRow("real minus") << "." << "−4.50 V" << "minus 4.50 volts";
        QTest::newRow("hyphen in a word") << "." << "One-shot, R1-R2" << "One-shot, R1-R2";
        QTest::newRow("cursors") << "." << "A at 12.0 ms: 4.95 V; B − A = 3.0 ms, 1/(B − A) = 333.3 Hz"
                                 << "A at 12.0 milliseconds: 4.95 volts; B minus A = 3.0 "
                                    "milliseconds, 1/(B minus A) = 333.3 hertz";
        QTest::newRow("a lone A elsewhere") << "." << "A standard value, or computed" << "A standard value, or computed";
        // An elapsed time mm:ss,cc is read as seconds: "00:00,07" is 0.07 seconds, and a zero
        // minute part is dropped. "01:02,50" becomes "1 minute 2.5 seconds" with the trailing zero
        // dropped. "12:00,00" keeps "0 seconds" beside its minutes.
        QTest::newRow("elapsed") << "." << "00:00,07" << "0.07 seconds";
        QTest::newRow("elapsed whole") << "." << "00:01,00" << "1 second";
        QTest::newRow("elapsed minutes") << "." << "01:02,50 and 12:00,00" << "1 minute 2.5 seconds and 12 minutes 0 seconds";
        // With a comma separator the elapsed seconds keep the comma, 10,25, and so does 4,7.
        QTest::newRow("elapsed comma notation") << "," << "00:10,25, 4,7 kΩ" << "10,25 seconds, 4,7 kilohms";
        QTest::newRow("signed percent") << "." << "(calculated 77 ms, +0.0 %)" << "(calculated 77 milliseconds, +0.0 percent)";
        QTest::newRow("plain") << "." << "Oscillator running. Stop" << "Oscillator running. Stop";
        QTest::newRow("empty") << "." << "" << "";
    }

    // Units named without a number, as the field names say them.
    void spokenUnitNames_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("µF") << "µF" << "microfarads";
        QTest::newRow("nF") << "nF" << "nanofarads";
        QTest::newRow("kΩ") << "kΩ" << "kilohms";
        // Without a number, units are always plural: "MΩ" gives "megohms", while "1 MΩ" inside a
        // text gives "1 megohm".
        QTest::newRow("MΩ") << "MΩ" << "megohms";
        QTest::newRow("ms") << "ms" << "milliseconds";
        QTest::newRow("min") << "min" << "minutes";
        // A text that is not a unit symbol comes back unchanged.
        QTest::newRow("no unit") << "Tm" << "Tm";
    }
    void spokenUnitNames()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenUnitName(symbol), spoken);
    }

    void spokenText()
    {
        QFETCH(QString, separator);
        QFETCH(QString, visible);
        QFETCH(QString, spoken);
        // The separator is restored before QCOMPARE, which returns at once on failure. A mismatch
        // therefore cannot leave the comma set for the tests that follow.
        SetDecimalSeparator(separator.toStdString());
        const QString said = SpokenText(visible);
        SetDecimalSeparator(".");
        QCOMPARE(said, spoken);
    }

    // After a calculation a notification tells the results with their units.
    void resultsAreTold()
    {
        QVERIFY(ShowCircuit(fOrvex->btAstable, fAstable));
        QTest::keyClicks(Control<QLineEdit>(fAstable, "edC"), "10");
        QTest::keyClicks(Control<QLineEdit>(fAstable, "edR1"), "1");
        auto* edR2 = Control<QLineEdit>(fAstable, "edR2");
        edR2->setFocus();
        QTest::keyClicks(edR2, "10");
        QTest::keyClick(edR2, Qt::Key_Return);
        // The expected results agree with each other: T = 77 + 70 = 147 ms, f = 1/0.147 s ≈ 6.803
        // Hz, and the duty cycle 77/147 ≈ 52.38 %.
        QCOMPARE(LastAnnouncement(fAstable),
                 QStringLiteral("Mark time Tm 77 milliseconds, Space time Ts 70 milliseconds, Time period T 147 "
                                "milliseconds, Frequency f 6.803 hertz, Duty cycle 52.38 percent"));
        // One notification shows, named by the text.
        QWidget* shown = nullptr;
        // Notices are searched recursively here. Exactly one must be visible, and a second visible
        // one fails at once.
        for (QWidget* notice : fAstable->findChildren<QWidget*>("kvNotice"))
            if (notice->isVisible()) {
                QVERIFY(!shown);
                shown = notice;
            }
        QVERIFY(shown);
        // The visible notice has the Notification role, and its name is the announced text itself.
        QCOMPARE(QAccessible::queryAccessibleInterface(shown)->role(), QAccessible::Notification);
        QCOMPARE(QAccessible::queryAccessibleInterface(shown)->text(QAccessible::Name), LastAnnouncement(fAstable));
        fAstable->btCloseClick();
    }
};

KELVARIN_GUI_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
