/*
 * Drives the program's main window and its three circuit windows through Qt Test, checking
 * start-up state, the Settings menu, how windows are shown and activated, the help fallback, error
 * reports, keys, fonts and layout. Helpers in the anonymous namespace read and write the circuit
 * windows' option fields as "window.field=value" strings, so a data row can state expected fields
 * as changes from the defaults. Checked Settings items are compared by object name. Every case
 * works on the global window pointers shared by the whole suite, and cleanup puts back the default
 * marks and fields and hides the circuit windows after each case. Cases that build fresh windows
 * hold a TSuiteWindows so that the suite's windows are restored when they end. Modal boxes are
 * answered by TBoxAnswerer callbacks, which record what each box showed through See.
 */
#include "guitest.h"

#include "app/datafiles.h"
#include "app/helpwindow.h"
#include "scope/waveforms.h"
#include "core/errors.h"
#include "ui/design.h"
#include "ui/messages.h"
#include "ui/accessible.h"

#include <QAction>
#include <QAccessible>
#include <QScrollBar>
#include <QTextBrowser>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QUrl>

#include <sys/stat.h>

namespace {

// The windows the suite started with, put back, and those a case made in
// their place deleted, when the case ends.
struct TSuiteWindows {
    // Each pointer is read from the globals when the object is constructed. Declaring one before a
    // case replaces the globals therefore records the windows the suite was using.
    TfOrvex* const orvex = fOrvex;
    TfBistable* const bistable = fBistable;
    TfMonoStable* const monostable = fMonoStable;
    TfAstable* const astable = fAstable;
    TfWaveforms* const waveforms = fWaveforms;
    TfTolerance* const tolerance = fTolerance;

    // Reads the globals as they are at destruction. A window the case did not replace matches one
    // of the saved pointers and is kept. Any other window is deleted, and only then are the saved
    // pointers written back; doing it the other way round would lose the only reference to the
    // windows the case made.
    ~TSuiteWindows()
    {
        // The test is against all six saved pointers, not only the matching one, so a saved window
        // that the case stored under another global is still not deleted.
        for (QWidget* w : std::initializer_list<QWidget*>{fTolerance, fWaveforms, fAstable, fMonoStable, fBistable, fOrvex})
            if (w != tolerance && w != waveforms && w != astable && w != monostable && w != bistable && w != orvex)
                delete w;
        fTolerance = tolerance;
        fWaveforms = waveforms;
        fOrvex = orvex;
        fBistable = bistable;
        fMonoStable = monostable;
        fAstable = astable;
    }
};

// Object names of the checkable Settings items that start checked. RestoreOptions checks exactly
// these, and settingsCommands builds its expected marks from them. mSettingsNoWarnings is
// checkable but absent, so it starts clear.
const QStringList DefaultMarks = {
    "mSettingsBistableReset", "mSettingsMonostableNoReset", "mSettingsMonostableCalcT",
    "mSettingsAstableStd",    "mSettingsAstableCalcT",      "mSettingsOutputHigh",
};

// The option fields at start-up, in the same order OptionFields produces them. QStringList
// comparison is ordered, so the order here must match for the whole-list QCOMPAREs to pass.
const QStringList DefaultFields = {
    "fBistable.sReset=reset",
    "fBistable.bLed1=false",
    "fBistable.bLed2=true",
    "fMonoStable.bLed1=false",
    "fMonoStable.bLed2=true",
    "fMonoStable.bResetSwitch=false",
    "fMonoStable.bWarnings=true",
    "fMonoStable.sCalc=time period",
    "fAstable.bLed1=false",
    "fAstable.bLed2=true",
    "fAstable.bWarnings=true",
    "fAstable.sCircuit=standard",
    "fAstable.sCalc=time period",
};

// Spells a flag the way the field strings do, so a bool field compares equal to its entry in
// DefaultFields.
QString Bool(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Reads the thirteen fields live from the global windows into the key order of DefaultFields. A
// failing comparison then shows exactly which field differs.
QStringList OptionFields()
{
    return {
        "fBistable.sReset=" + fBistable->sReset,
        "fBistable.bLed1=" + Bool(fBistable->bLed1),
        "fBistable.bLed2=" + Bool(fBistable->bLed2),
        "fMonoStable.bLed1=" + Bool(fMonoStable->bLed1),
        "fMonoStable.bLed2=" + Bool(fMonoStable->bLed2),
        "fMonoStable.bResetSwitch=" + Bool(fMonoStable->bResetSwitch),
        "fMonoStable.bWarnings=" + Bool(fMonoStable->bWarnings),
        "fMonoStable.sCalc=" + fMonoStable->sCalc,
        "fAstable.bLed1=" + Bool(fAstable->bLed1),
        "fAstable.bLed2=" + Bool(fAstable->bLed2),
        "fAstable.bWarnings=" + Bool(fAstable->bWarnings),
        "fAstable.sCircuit=" + fAstable->sCircuit,
        "fAstable.sCalc=" + fAstable->sCalc,
    };
}

// Writes "window.field=value" entries straight into the windows.
void WriteFields(const QStringList& entries)
{
    // Each entry is split at its first '=' only, because section with a start of 1 and no end
    // keeps the rest. For example "fMonoStable.sCalc=time period" gives the key fMonoStable.sCalc
    // and the value "time period".
    for (const QString& entry : entries) {
        const QString key = entry.section('=', 0, 0);
        const QString value = entry.section('=', 1);
        // Only the exact text "true" sets a bool field; any other value, such as "True" or "1",
        // sets it false. String fields ignore flag and take value as written.
        const bool flag = value == "true";
        // An unknown key stops the whole run through qFatal rather than failing one case, so a
        // misspelt row cannot go unnoticed.
        if (key == "fBistable.sReset") fBistable->sReset = value;
        else if (key == "fBistable.bLed1") fBistable->bLed1 = flag;
        else if (key == "fBistable.bLed2") fBistable->bLed2 = flag;
        else if (key == "fMonoStable.bLed1") fMonoStable->bLed1 = flag;
        else if (key == "fMonoStable.bLed2") fMonoStable->bLed2 = flag;
        else if (key == "fMonoStable.bResetSwitch") fMonoStable->bResetSwitch = flag;
        else if (key == "fMonoStable.bWarnings") fMonoStable->bWarnings = flag;
        else if (key == "fMonoStable.sCalc") fMonoStable->sCalc = value;
        else if (key == "fAstable.bLed1") fAstable->bLed1 = flag;
        else if (key == "fAstable.bLed2") fAstable->bLed2 = flag;
        else if (key == "fAstable.bWarnings") fAstable->bWarnings = flag;
        else if (key == "fAstable.sCircuit") fAstable->sCircuit = value;
        else if (key == "fAstable.sCalc") fAstable->sCalc = value;
        else
            qFatal("unknown option field %s", qPrintable(key));
    }
}

// The default fields with some of them replaced.
QStringList FieldsWith(const QStringList& changes)
{
    // Starts from the defaults and overwrites entries in place. The result keeps DefaultFields'
    // order and can be compared with OptionFields directly.
    QStringList fields = DefaultFields;
    for (const QString& change : changes) {
        // The '=' is part of the prefix, so a key cannot match a longer key that starts with the
        // same text; for example, "fBistable.bLed1=" would not match a field named
        // "fBistable.bLed10".
        const QString key = change.section('=', 0, 0) + '=';
        bool found = false;
        // Every default with the key is replaced. When changes repeat a key, the last one wins. A
        // change whose key is not among the defaults aborts the run.
        for (QString& field : fields)
            if (field.startsWith(key)) {
                field = change;
                found = true;
            }
        if (!found)
            qFatal("unknown option field %s", qPrintable(change));
    }
    return fields;
}

QList<QAction*> SettingsItems()
{
    QList<QAction*> items;
    // findChildren searches the whole object tree under mSettings. Keeping only checkable actions
    // leaves out separators and anything else that cannot carry a mark.
    for (QAction* action : fOrvex->mSettings->findChildren<QAction*>())
        if (action->isCheckable())
            items << action;
    return items;
}

QStringList CheckedItems()
{
    QStringList names;
    for (QAction* action : SettingsItems())
        if (action->isChecked())
            names << action->objectName();
    // Sorted, so the comparison does not depend on the order in which findChildren returns the
    // actions.
    names.sort();
    return names;
}

// The menu and the fields as the program starts, set directly so that no
// handler under test is needed to get there.
void RestoreOptions()
{
    // setChecked changes the mark without emitting triggered, so no menu handler runs. The fields
    // are then written directly, and the state does not depend on the handlers under test.
    for (QAction* action : SettingsItems())
        action->setChecked(DefaultMarks.contains(action->objectName()));
    WriteFields(DefaultFields);
}

QAction* Item(const QString& name)
{
    // Searches all of the main window's descendants, so a menu item is found by object name
    // without walking the menus. A missing name aborts the run.
    auto* action = fOrvex->findChild<QAction*>(name);
    if (!action)
        qFatal("no menu item %s", qPrintable(name));
    return action;
}

// One line per menu entry: indentation, objectName, caption and its mark.
void DescribeMenu(const QMenu* menu, int depth, QStringList& lines)
{
    // Walks the actions in display order and recurses into submenus one level deeper. For example,
    // the Reset item under Bistable at depth 2 becomes four spaces, mSettingsBistableReset, its
    // quoted caption and " [x]".
    for (const QAction* action : menu->actions()) {
        const QString indent(depth * 2, ' ');
        if (action->isSeparator()) {
            // Separators are listed by object name, so the expected listing pins both their names
            // and their positions between items.
            lines << indent + action->objectName() + " ----";
        } else if (action->menu()) {
            // A submenu is named by its QMenu's objectName, not by the action that opens it, while
            // the caption comes from the action.
            lines << indent + action->menu()->objectName() + " \"" + action->text() + "\"";
            DescribeMenu(action->menu(), depth + 1, lines);
        } else {
            // Only checkable items get a mark, so a plain command such as Exit ends with its
            // closing quote.
            const QString mark = !action->isCheckable() ? "" : action->isChecked() ? " [x]" : " [ ]";
            lines << indent + action->objectName() + " \"" + action->text() + "\"" + mark;
        }
    }
}

QWidget* MainControl(const char* name)
{
    return Control<QWidget>(fOrvex->centralWidget(), name);
}

QPushButton* FindButton(QMessageBox* box, const QString& text)
{
    // The caption must match exactly, mnemonic ampersand included, as in "&End program". The
    // result is null when no button has that text or the button is not a QPushButton.
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

// A control of the test whose handler fails the way a program handler can.
class TThrower : public QObject {
    Q_OBJECT
public:
    // Counts calls to Throw, so a case can tell how many times the handler ran even though every
    // call ends in an exception.
    int iThrown = 0;
public slots:
    void Throw()
    {
        // Incremented before the throw, so the count includes the call that fails.
        ++iThrown;
        throw EKelvarinError("the handler failed");
    }

protected:
    // A posted QEvent::User makes the object throw while the event is being delivered, which gives
    // generalErrorReport its PostedEvent source. Any other event goes to QObject as usual.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            Throw();
        return QObject::event(event);
    }
};

// What a modal box said and offered, and which windows existed while it was open.
struct TBoxSeen {
    // Captured while the box is still open, inside the answerer's callback.
    QString objectName, caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    // mainVisible, mainWindow and bistable record what start-up had made when the box appeared,
    // which resistorFileErrorsAtStartUp uses to place the report inside the main window's
    // creation.
    bool mainVisible = false;
    TfOrvex* mainWindow = nullptr;
    TfBistable* bistable = nullptr;
    Qt::TextFormat textFormat = Qt::AutoText;
    // The frame width, checked against 1024 so a long text cannot produce a box wider than a small
    // screen.
    int width = 0;
};

TBoxSeen See(QMessageBox* box)
{
    // Aggregate initialisation fills the fields in declaration order up to bistable, leaving
    // textFormat and width to be set below. The && keeps fOrvex from being dereferenced when it is
    // null, and then mainVisible is false.
    TBoxSeen seen{box->objectName(), box->windowTitle(), box->text(), box->icon(), {}, fOrvex && fOrvex->isVisible(),
                  fOrvex, fBistable};
    for (QAbstractButton* button : box->buttons())
        seen.buttons << button->text();
    // Button texts are sorted, so a case compares the set offered, not the order of the layout.
    seen.buttons.sort();
    seen.textFormat = box->textFormat();
    seen.width = box->frameGeometry().width();
    return seen;
}

// Types C into the monostable window, clicks Calculate and sees the one box
// that follows.
[[nodiscard]] bool CalculateMonostableWithC(const QString& typed, QList<TBoxSeen>& seen)
{
    // On failure, QVERIFY and QCOMPARE return from the lambda, not from the caller. nodiscard
    // makes every caller test the result Checked hands back.
    return Checked([&] {
        QVERIFY(ActivateMain());
        fOrvex->btMonostable->click();
        QVERIFY(QTest::qWaitForWindowActive(fMonoStable));
        // The text is set directly rather than typed. The comparison confirms the edit held it
        // unchanged, so a NUL or a long text that differs in the report was changed by the
        // calculation's report, not by the edit.
        Control<QLineEdit>(fMonoStable, "edC")->setText(typed);
        QCOMPARE(Control<QLineEdit>(fMonoStable, "edC")->text(), typed);
        {
            // The inner block limits the answerer's lifetime to the click and the wait for its
            // box, so it is gone before the window is closed.
            TBoxAnswerer answerer([&](QMessageBox* box) {
                seen << See(box);
                // OK is clicked from inside the callback, so the click that opened the box can
                // return.
                box->button(QMessageBox::Ok)->click();
            });
            Control<QPushButton>(fMonoStable, "btCalc")->click();
            // Keeps the event loop running until the answerer has seen the box. seen is filled
            // from the callback, not from the click's return.
            QTRY_VERIFY(seen.size() == 1);
        }
        fMonoStable->close();
    });
}


} // namespace

// Where an error leaves a handler.
enum TErrorSource { FromClick, TimerTick, PostedEvent };

// Qt Test runs the private slots in declaration order and calls cleanup after each.
// startUpDefaults has to come first because it checks the windows before any other case has
// touched them.
class TestShell : public QObject {
    Q_OBJECT
private slots:
    // Runs before anything else has touched the program.
    void startUpDefaults()
    {
        // All four windows exist at start-up, but none is shown yet, including the main window.
        QVERIFY(fOrvex && fBistable && fMonoStable && fAstable);
        QVERIFY(!fOrvex->isVisible());
        QVERIFY(!fBistable->isVisible());
        QVERIFY(!fMonoStable->isVisible());
        QVERIFY(!fAstable->isVisible());

        QCOMPARE(OptionFields(), DefaultFields);
        // Neither window has a resistor table until it is shown; buttonsShowWindowsNonModally
        // checks that it is attached at that point.
        QCOMPARE(fMonoStable->pResistors, nullptr);
        QCOMPARE(fAstable->pResistors, nullptr);
        // The lambda sorts a copy of the defaults, because CheckedItems returns its names sorted.
        QCOMPARE(CheckedItems(), [] { QStringList marks = DefaultMarks; marks.sort(); return marks; }());
        QVERIFY(!fOrvex->mSettingsNoWarnings->isChecked());

        // The table was loaded while the main window was created.
        QCOMPARE(fOrvex->Resistors.front(), 2.0);
        QCOMPARE(fOrvex->Resistors.back(), 10000000.0);
        // The table stays sorted: its first entry is the smallest, 2.0, and its last is the
        // largest, 10000000.0.
        QVERIFY(std::is_sorted(fOrvex->Resistors.begin(), fOrvex->Resistors.end()));

        QVERIFY(fBistable->View().sSwitch.isEmpty());
        // Before any switch is pressed, the bistable view reports 0.0 on each of the eight 555
        // pins.
        for (int pin = 1; pin <= 8; ++pin)
            QCOMPARE(fBistable->View().Timer555.pin(pin), 0.0);
    }

    void menuStructure()
    {
        QCOMPARE(fOrvex->menuBar()->objectName(), QStringLiteral("mMenu"));
        QStringList lines;
        // Every top-level action must open a menu. Its line has no indent, and DescribeMenu starts
        // that menu's items at depth 1.
        for (const QAction* action : fOrvex->menuBar()->actions()) {
            QVERIFY(action->menu());
            lines << action->menu()->objectName() + " \"" + action->text() + "\"";
            DescribeMenu(action->menu(), 1, lines);
        }
        const QStringList expected = {
            "mCircuit \"&Circuit\"",
            "  mCircuitExit \"E&xit\"",
            "mSettings \"&Settings\"",
            "  mSettingsBistable \"&Bistable circuits\"",
            "    mSettingsBistableReset \"Use &Reset pin to reset flip-flop\" [x]",
            "    mSettingsBistableThreshold \"Use &Threshold pin to reset flip-flop\" [ ]",
            "  mSettingsMonostable \"&Monostable circuits\"",
            "    MenuItem1 ----",
            "    mSettingsMonostableNoReset \"&Trigger switch only\" [x]",
            "    mSettingsMonostableReset \"Trigger and Reset &switches\" [ ]",
            "    MenuItem2 ----",
            "    mSettingsMonostableCalcT \"Calculate time &period\" [x]",
            "    mSettingsMonostableCalcR \"Calculate &resistance\" [ ]",
            "  mSettingsAstable \"&Astable circuits\"",
            "    mSettingsAstableStd \"&Standard circuit\" [x]",
            "    mSettingsAstableDiode \"Circuit with &diode\" [ ]",
            "    MenuItem3 ----",
            "    mSettingsAstableCalcT \"Calculate &mark and space time\" [x]",
            "    mSettingsAstableCalcR \"Calculate &resistances\" [ ]",
            "  mSettingsOutput \"&Output LEDs\"",
            "    mSettingsOutputHigh \"LED on when output &high\" [x]",
            "    mSettingsOutputLow \"LED on when output &low\" [ ]",
            "    mSettingsOutput2Leds \"&Two LEDs output\" [ ]",
            "  mSettingsNoWarnings \"&Don't display warnings\" [ ]",
            "mView \"&View\"",
            "  mViewWaveforms \"&Waveforms\"",
            "mHelp \"&Help\"",
            "  mHelpHelp \"&Help\"",
            "  mHelpAbout \"&About\"",
        };
        // One comparison pins names, captions with their mnemonics, separators, nesting and the
        // starting marks all together.
        QCOMPARE(lines, expected);
        // A separator that opens a menu is drawn, not collapsed away.
        QVERIFY(!fOrvex->mSettingsMonostable->separatorsCollapsible());

        // Plain marks set by the handlers: no radio groups, no keys.
        for (const QAction* action : fOrvex->findChildren<QAction*>()) {
            // The failure message names the action, so a shortcut or group that appears on any
            // action in the window points straight at it.
            QVERIFY2(action->shortcuts().isEmpty(), qPrintable(action->objectName()));
            QVERIFY2(!action->actionGroup(), qPrintable(action->objectName()));
        }
    }

    void settingsCommands_data()
    {
        QTest::addColumn<QStringList>("stale");      // fields spoiled beforehand, marks left alone
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("marks");      // beside the defaults that stay
        QTest::addColumn<QStringList>("unmarked");   // defaults that lose their mark
        QTest::addColumn<QStringList>("fields");     // beside the defaults

        // Each row starts from the state cleanup leaves. It first spoils the stale fields, then
        // triggers the commands in order, and states its results as differences from the defaults.
        const QStringList none;
        // Re-selecting an item that is already marked still writes its field: the stale
        // "threshold" is set back to "reset", although no mark changes.
        QTest::newRow("reset pin, already marked") << QStringList{"fBistable.sReset=threshold"}
                                                   << QStringList{"mSettingsBistableReset"} << none << none << none;
        QTest::newRow("threshold pin") << none << QStringList{"mSettingsBistableThreshold"}
                                       << QStringList{"mSettingsBistableThreshold"}
                                       << QStringList{"mSettingsBistableReset"}
                                       << QStringList{"fBistable.sReset=threshold"};
        // QAction::trigger toggles a checkable item. The second trigger would therefore clear the
        // mark unless the handler sets it again, and the row expects it still set.
        QTest::newRow("threshold pin twice") << none
                                             << QStringList{"mSettingsBistableThreshold", "mSettingsBistableThreshold"}
                                             << QStringList{"mSettingsBistableThreshold"}
                                             << QStringList{"mSettingsBistableReset"}
                                             << QStringList{"fBistable.sReset=threshold"};
        // Selecting the partner afterwards clears the first mark and returns both marks and field
        // to the defaults.
        QTest::newRow("threshold then reset pin") << none
                                                  << QStringList{"mSettingsBistableThreshold", "mSettingsBistableReset"}
                                                  << none << none << none;
        // With the reset switch wrongly on, selecting "trigger only" again must switch it off.
        QTest::newRow("trigger only, already marked") << QStringList{"fMonoStable.bResetSwitch=true"}
                                                      << QStringList{"mSettingsMonostableNoReset"} << none << none << none;
        QTest::newRow("trigger and reset") << none << QStringList{"mSettingsMonostableReset"}
                                           << QStringList{"mSettingsMonostableReset"}
                                           << QStringList{"mSettingsMonostableNoReset"}
                                           << QStringList{"fMonoStable.bResetSwitch=true"};
        QTest::newRow("trigger and reset, then trigger only")
            << none << QStringList{"mSettingsMonostableReset", "mSettingsMonostableNoReset"} << none << none << none;
        QTest::newRow("monostable time period, already marked") << QStringList{"fMonoStable.sCalc=resistance"}
                                                                << QStringList{"mSettingsMonostableCalcT"} << none
                                                                << none << none;
        QTest::newRow("monostable resistance") << none << QStringList{"mSettingsMonostableCalcR"}
                                               << QStringList{"mSettingsMonostableCalcR"}
                                               << QStringList{"mSettingsMonostableCalcT"}
                                               << QStringList{"fMonoStable.sCalc=resistance"};
        QTest::newRow("monostable resistance, then time period")
            << none << QStringList{"mSettingsMonostableCalcR", "mSettingsMonostableCalcT"} << none << none << none;
        QTest::newRow("standard circuit, already marked") << QStringList{"fAstable.sCircuit=diode"}
                                                          << QStringList{"mSettingsAstableStd"} << none << none << none;
        QTest::newRow("diode circuit") << none << QStringList{"mSettingsAstableDiode"}
                                       << QStringList{"mSettingsAstableDiode"} << QStringList{"mSettingsAstableStd"}
                                       << QStringList{"fAstable.sCircuit=diode"};
        QTest::newRow("diode, then standard circuit")
            << none << QStringList{"mSettingsAstableDiode", "mSettingsAstableStd"} << none << none << none;
        QTest::newRow("astable times, already marked") << QStringList{"fAstable.sCalc=resistance"}
                                                       << QStringList{"mSettingsAstableCalcT"} << none << none << none;
        QTest::newRow("astable resistances") << none << QStringList{"mSettingsAstableCalcR"}
                                             << QStringList{"mSettingsAstableCalcR"}
                                             << QStringList{"mSettingsAstableCalcT"}
                                             << QStringList{"fAstable.sCalc=resistance"};
        QTest::newRow("astable resistances, then times")
            << none << QStringList{"mSettingsAstableCalcR", "mSettingsAstableCalcT"} << none << none << none;
        // Three LED fields are spoiled at once. Selecting the high option again must restore all
        // of them.
        QTest::newRow("LED high, already marked")
            << QStringList{"fBistable.bLed1=true", "fMonoStable.bLed2=false", "fAstable.bLed1=true"}
            << QStringList{"mSettingsOutputHigh"} << none << none << none;
        // LED low swaps both LED flags in all three circuit windows: bLed1 becomes true and bLed2
        // false.
        QTest::newRow("LED low") << none << QStringList{"mSettingsOutputLow"} << QStringList{"mSettingsOutputLow"}
                                 << QStringList{"mSettingsOutputHigh"}
                                 << QStringList{"fBistable.bLed1=true", "fBistable.bLed2=false",
                                                "fMonoStable.bLed1=true", "fMonoStable.bLed2=false",
                                                "fAstable.bLed1=true", "fAstable.bLed2=false"};
        // Two LEDs turns bLed1 on in each window and leaves bLed2 at its default true.
        QTest::newRow("two LEDs") << none << QStringList{"mSettingsOutput2Leds"} << QStringList{"mSettingsOutput2Leds"}
                                  << QStringList{"mSettingsOutputHigh"}
                                  << QStringList{"fBistable.bLed1=true", "fMonoStable.bLed1=true",
                                                 "fAstable.bLed1=true"};
        // The later command decides: the result is the same as for LED low alone, with no trace of
        // the two-LED setting.
        QTest::newRow("two LEDs, then LED low")
            << none << QStringList{"mSettingsOutput2Leds", "mSettingsOutputLow"} << QStringList{"mSettingsOutputLow"}
            << QStringList{"mSettingsOutputHigh"}
            << QStringList{"fBistable.bLed1=true", "fBistable.bLed2=false", "fMonoStable.bLed1=true",
                           "fMonoStable.bLed2=false", "fAstable.bLed1=true", "fAstable.bLed2=false"};
        QTest::newRow("LED low, then high")
            << none << QStringList{"mSettingsOutputLow", "mSettingsOutputHigh"} << none << none << none;
        // No warnings has no partner item. A single trigger checks it and clears both windows'
        // warning flags.
        QTest::newRow("no warnings") << none << QStringList{"mSettingsNoWarnings"}
                                     << QStringList{"mSettingsNoWarnings"} << none
                                     << QStringList{"fMonoStable.bWarnings=false", "fAstable.bWarnings=false"};
        // A second trigger toggles it back, leaving the defaults, unlike the grouped items, which
        // stay marked.
        QTest::newRow("no warnings twice") << none << QStringList{"mSettingsNoWarnings", "mSettingsNoWarnings"} << none
                                           << none << none;
        // unmarked is the whole of DefaultMarks, because each of the six commands takes the mark
        // from the default of its own group.
        QTest::newRow("one of each group")
            << none
            << QStringList{"mSettingsBistableThreshold", "mSettingsMonostableReset", "mSettingsMonostableCalcR",
                           "mSettingsAstableDiode", "mSettingsAstableCalcR", "mSettingsOutput2Leds"}
            << QStringList{"mSettingsBistableThreshold", "mSettingsMonostableReset", "mSettingsMonostableCalcR",
                           "mSettingsAstableDiode", "mSettingsAstableCalcR", "mSettingsOutput2Leds"}
            << DefaultMarks
            << QStringList{"fBistable.sReset=threshold", "fBistable.bLed1=true", "fMonoStable.bLed1=true",
                           "fMonoStable.bResetSwitch=true", "fMonoStable.sCalc=resistance", "fAstable.bLed1=true",
                           "fAstable.sCircuit=diode", "fAstable.sCalc=resistance"};
    }

    void settingsCommands()
    {
        QFETCH(QStringList, stale);
        QFETCH(QStringList, commands);
        QFETCH(QStringList, marks);
        QFETCH(QStringList, unmarked);
        QFETCH(QStringList, fields);

        // The stale fields are written after cleanup's defaults. The marks are left at their
        // defaults, so the commands start from the program's start-up marks.
        WriteFields(stale);
        // trigger toggles a checkable action and emits triggered, as a click on the menu item
        // would.
        for (const QString& command : commands)
            Item(command)->trigger();

        // Expected marks are the row's marks plus each default not listed as unmarked. For
        // "threshold pin" that is mSettingsBistableThreshold and the five other defaults, without
        // mSettingsBistableReset.
        QStringList expectedMarks = marks;
        for (const QString& mark : DefaultMarks)
            if (!unmarked.contains(mark))
                expectedMarks << mark;
        expectedMarks.sort();
        QCOMPARE(CheckedItems(), expectedMarks);
        // FieldsWith lays the row's changes over the defaults, so rows with no field changes
        // expect exactly DefaultFields.
        QCOMPARE(OptionFields(), FieldsWith(fields));
    }

    // The menu only writes fields: an open window shows a change at its next activation.
    void optionTakesEffectAtActivation()
    {
        QVERIFY(ActivateMain());
        fOrvex->btBistable->click();
        QVERIFY(QTest::qWaitForWindowActive(fBistable));
        // The RESET pin label reads "4" while sReset is "reset" and "6" once it is "threshold".
        QCOMPARE(fBistable->laReset->text(), QStringLiteral("4"));

        fOrvex->mSettingsBistableThreshold->trigger();
        QCOMPARE(fBistable->laReset->text(), QStringLiteral("4"));
        // Switching away and back is the activation that rebuilds the label, as
        // activationRunsOnShowAndSwitchOnly checks.
        QVERIFY(ReactivateWindow(fBistable));
        QCOMPARE(fBistable->laReset->text(), QStringLiteral("6"));
    }

    // Activations counted by their effect: each one rebuilds the RESET pin
    // label from sReset, so a changed option shows whether one ran.
    void activationRunsOnShowAndSwitchOnly()
    {
        QVERIFY(ActivateMain());
        // Set directly before the window is first shown, so a "6" after the click proves that
        // showing ran an activation.
        fBistable->sReset = "threshold";
        fOrvex->btBistable->click();
        QVERIFY(QTest::qWaitForWindowActive(fBistable));
        QCOMPARE(fBistable->laReset->text(), QStringLiteral("6"));   // on show

        // Changed back before the box, so any activation from now on would turn the label to "4".
        fBistable->sReset = "reset";
        {
            TBoxAnswerer answerer;
            // A box opened for the window itself. The answerer closes it at once, so the
            // activation that follows is the one checked below.
            ShowMessage(fBistable, "Input error", "probe", TMessageKind::Error);
            QCOMPARE(answerer.boxes.size(), 1);
        }
        fBistable->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fBistable));
        QCOMPARE(fBistable->laReset->text(), QStringLiteral("6"));   // not after its own box

        QVERIFY(ReactivateWindow(fBistable));
        QCOMPARE(fBistable->laReset->text(), QStringLiteral("4"));   // on a switch between windows

        // A hidden window counts as shown afresh.
        fBistable->close();
        fBistable->sReset = "threshold";
        QVERIFY(ActivateMain());
        fOrvex->btBistable->click();
        QVERIFY(QTest::qWaitForWindowActive(fBistable));
        QCOMPARE(fBistable->laReset->text(), QStringLiteral("6"));
    }

    void buttonsShowWindowsNonModally_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("getsTable");
        QTest::newRow("bistable") << "btBistable" << "fBistable" << false;
        QTest::newRow("monostable") << "btMonostable" << "fMonoStable" << true;
        QTest::newRow("astable") << "btAstable" << "fAstable" << true;
    }

    void buttonsShowWindowsNonModally()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(bool, getsTable);

        // Maps the row's name to the global window. The objectName check below catches a row whose
        // names do not match.
        QWidget* const form = window == "fBistable" ? static_cast<QWidget*>(fBistable)
                            : window == "fMonoStable" ? static_cast<QWidget*>(fMonoStable)
                                                      : static_cast<QWidget*>(fAstable);
        QCOMPARE(form->objectName(), window);
        const auto table = [&]() -> const TResistorTable* {
            if (form == fMonoStable)
                return fMonoStable->pResistors;
            if (form == fAstable)
                return fAstable->pResistors;
            return nullptr;
        };

        // A closed window that has no table yet, as at start-up.
        form->hide();
        if (form == fMonoStable)
            fMonoStable->pResistors = nullptr;
        if (form == fAstable)
            fAstable->pResistors = nullptr;

        // What the window sees of pResistors when it is shown and activated.
        QList<const TResistorTable*> seen;
        // An event filter sees each event before the window itself handles it, so the values
        // recorded here are those of pResistors before the window's own Show and WindowActivate
        // handling. The table must already be attached when showing begins. Returning false lets
        // every event through.
        struct TProbe : QObject {
            std::function<void()> onEvent;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
                    onEvent();
                return false;
            }
        } probe;
        probe.onEvent = [&] { seen << table(); };
        form->installEventFilter(&probe);

        QVERIFY(ActivateMain());
        // Counted before the first press, so the later comparison shows that neither press made a
        // new top-level window.
        const int windowsBefore = QApplication::topLevelWidgets().size();
        QTest::mouseClick(Control<QPushButton>(fOrvex->centralWidget(), qPrintable(button)), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Shown non-modally: no modal widget is active, and the main window stays enabled.
        QCOMPARE(form->windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(fOrvex->isEnabled());

        // A second press only brings the open window back to the front.
        QVERIFY(ActivateMain());
        QTest::mouseClick(Control<QPushButton>(fOrvex->centralWidget(), qPrintable(button)), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
        QVERIFY(fOrvex->isVisible());
        form->removeEventFilter(&probe);

        QVERIFY(!seen.isEmpty());
        // Every Show and activation saw the same value: the main window's Resistors for monostable
        // and astable, and null for bistable, which gets no table.
        for (const TResistorTable* atShow : seen)
            QCOMPARE(atShow, getsTable ? static_cast<const TResistorTable*>(&fOrvex->Resistors) : nullptr);
        form->close();
    }

    void aboutBox()
    {
        QVERIFY(ActivateMain());
        QList<TBoxSeen> seen;
        {
            TBoxAnswerer answerer([&](QMessageBox* box) {
                seen << See(box);
                box->button(QMessageBox::Ok)->click();
            });
            // Triggered twice, so the comparison below shows the text is built the same way each
            // time.
            fOrvex->mHelpAbout->trigger();
            fOrvex->mHelpAbout->trigger();
        }
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[1].text, seen[0].text);
        QCOMPARE(seen[0].caption, QStringLiteral("About \"Kelvarin\""));
        QCOMPARE(seen[0].icon, QMessageBox::Information);
        QCOMPARE(seen[0].buttons, QStringList{"OK"});
        const QString text = seen[0].text;
        QVERIFY2(text.startsWith("Electronics - 555 timer IC:\r\nBistable, monostable and astable circuits.\r\n\r\n"
                                 "Version 1.0"),
                 qPrintable(text));
        // Lines are separated by "\r\n". Four parts mean two heading lines, one blank line and a
        // last line that carries the version and more text after it.
        const QStringList lines = text.split("\r\n");
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[2].isEmpty());
        QVERIFY(lines[3].size() > QStringLiteral("Version 1.0").size());   // credit and date follow
        QVERIFY(!lines[3].contains('\r') && !lines[3].contains('\n'));
    }

    // Help hands the page to the desktop's launcher. Where the launcher is
    // missing or ends with an error, no browser opened the page, and the
    // program shows it in a window of its own and says so; where the
    // launcher did its work nothing else happens. A missing page is reported.
    void helpShowsThePageWhereNoBrowserDoes_data()
    {
        // Each non-empty body is written to launcher.sh and run in place of the desktop launcher,
        // with the page's URL as its first argument.
        QTest::addColumn<QString>("launcher");   // a shell script's body, or empty for none at all
        QTest::addColumn<bool>("ownWindow");
        // The script writes its argument to launched.txt and exits 0, so the page counts as opened
        // and no window of the program's own appears.
        QTest::newRow("opens it") << "echo \"$1\" > launched.txt" << false;
        QTest::newRow("exits 1") << "echo \"$1\" > launched.txt; exit 1" << true;
        // Prints a message on standard error and exits 3, one of the error endings.
        QTest::newRow("no method") << "echo 'xdg-open: no method available' >&2; exit 3" << true;
        // No script is written, so the configured launcher path does not exist.
        QTest::newRow("missing") << "" << true;
    }

    void helpShowsThePageWhereNoBrowserDoes()
    {
        QFETCH(QString, launcher);
        QFETCH(bool, ownWindow);
        QVERIFY(ActivateMain());
        const QString page = QDir::current().absoluteFilePath("help.html");
        QVERIFY(QFile::exists(page));
        // The picture is copied beside the page, so the relative image reference in the help
        // window can be resolved.
        QDir().mkpath("pictures");
        QFile::remove("pictures/main.png");
        QVERIFY(QFile::copy(QStringLiteral(KELVARIN_DATA_DIR "/../docs/pictures/main.png"), "pictures/main.png"));
        // Any launched.txt left by an earlier row is removed, so only this row's launcher can
        // satisfy the wait below.
        QFile::remove("launched.txt");
        const QString program = QDir::current().absoluteFilePath("launcher.sh");
        QFile::remove(program);
        if (!launcher.isEmpty()) {
            QFile script(program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(("#!/bin/sh\n" + launcher + "\n").toUtf8());
            script.close();
            // The script gets a shebang line and execute permission for its owner, so it can be
            // run directly as a program.
            QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        }
        // The program's launcher path is swapped for the script and set back at the end of the
        // case.
        const QString previous = fOrvex->sHelpLauncher;
        fOrvex->sHelpLauncher = program;
        // A help window left open by an earlier row is closed, so its visibility below reflects
        // this trigger only.
        if (fOrvex->fHelp)
            fOrvex->fHelp->close();
        // Records every box shown during the case. None may appear while the page can be shown,
        // and one must appear once the page is gone.
        TBoxAnswerer answerer;

        fOrvex->mHelpHelp->trigger();
        // Only the first two rows write launched.txt. Their launcher must have been given the page
        // as a file URL.
        if (!launcher.isEmpty() && launcher.contains("launched.txt")) {
            const auto launched = [] {
                QFile file("launched.txt");
                return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
            };
            QTRY_VERIFY(!launched().isEmpty());
            QCOMPARE(launched(), QUrl::fromLocalFile(page).toString());
        }
        if (!ownWindow) {
            // Gives a late fallback time to show a window before its absence is checked.
            WaitMs(300);
            QVERIFY(!fOrvex->fHelp || !fOrvex->fHelp->isVisible());
        } else {
            QTRY_VERIFY(fOrvex->fHelp && fOrvex->fHelp->isVisible());
            THelpWindow* help = fOrvex->fHelp;
            QVERIFY(QTest::qWaitForWindowActive(help));
            QCOMPARE(help->edPage->source(), QUrl::fromLocalFile(page));
            QVERIFY(help->edPage->isReadOnly());
            QVERIFY(help->edPage->toPlainText().contains("555"));
            // The pictures are found beside the page.
            const QVariant picture =
                help->edPage->document()->resource(QTextDocument::ImageResource, QUrl("pictures/main.png"));
            QVERIFY(picture.isValid() && !picture.value<QImage>().isNull());
            // Read by keyboard: the page has the focus and scrolls with the keys.
            QTRY_COMPARE(QApplication::focusWidget(), help->edPage);
            // Ctrl+Home puts the scroll bar at 0. Page Down must then move it, which needs a page
            // longer than one screen.
            QTest::keyClick(help->edPage, Qt::Key_Home, Qt::ControlModifier);
            QCOMPARE(help->edPage->verticalScrollBar()->value(), 0);
            QTest::keyClick(help->edPage, Qt::Key_PageDown);
            QVERIFY(help->edPage->verticalScrollBar()->value() > 0);
            // Said, and named.
            QVERIFY(LastAnnouncement(help).contains("own window"));
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(help->edPage);
            QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Help page"));
            QVERIFY(accessible->text(QAccessible::Description).contains("Escape"));
            // laWhy is the visible note that the page is shown here because no browser opened it.
            // Escape then closes the window.
            QVERIFY(help->laWhy->isVisible());
            QTest::keyClick(help->edPage, Qt::Key_Escape);
            QTRY_VERIFY(!help->isVisible());
        }
        QCOMPARE(answerer.boxes.size(), 0);

        // A page that is not there, and a launcher that cannot open it: the user is told.
        if (ownWindow) {
            // Renaming the page makes it missing for this trigger. Only rows whose launcher fails
            // reach here, so the program itself reports it.
            QVERIFY(QFile::rename(page, page + ".away"));
            fOrvex->mHelpHelp->trigger();
            QVERIFY(WaitFor([&] { return !answerer.boxes.isEmpty(); }));
            // The page is renamed back before the comparisons, so a failing comparison, which
            // returns at once, cannot leave it missing for later rows.
            QVERIFY(QFile::rename(page + ".away", page));
            QCOMPARE(answerer.boxes[0].caption, QStringLiteral("Help"));
            QCOMPARE(answerer.boxes[0].icon, QMessageBox::Warning);
            // The path in the text uses the platform's separators.
            QVERIFY2(answerer.boxes[0].text.contains(QDir::toNativeSeparators(page)), qPrintable(answerer.boxes[0].text));
            QVERIFY(!fOrvex->fHelp->isVisible());
        }
        fOrvex->sHelpLauncher = previous;
    }

    // The start-up sequence again, in a working directory with a bad table.
    void resistorFileErrorsAtStartUp_data()
    {
        QTest::addColumn<QByteArray>("content");   // empty: no file at all
        QTest::addColumn<QString>("message");
        // %1 is filled in by the case with the searched folders, joined by ", ".
        QTest::newRow("missing") << QByteArray() << "File not found: resistors.txt (looked in %1)";
        QTest::newRow("malformed") << QByteArray("10\n11\nabc\n12\n") << "\"abc\" is an invalid integer";
        // Shown as written, not as markup, and whole.
        QTest::newRow("markup") << QByteArray("10\n<b>bold</b>\n") << "\"<b>bold</b>\" is an invalid integer";
        // The literal is split after "\0" so that the following "2" is not read as part of an
        // octal escape. The explicit size of 6 keeps the NUL inside the QByteArray. The message
        // shows a visible symbol in its place.
        QTest::newRow("NUL") << QByteArray("10\n2\0" "2\n", 6) << QString::fromUtf8(u8"\"2␀2\" is an invalid integer");
        // Neither may hold up the start-up.
        QTest::newRow("FIFO without a writer") << QByteArray("<fifo>") << "resistors.txt is not a regular file";
        QTest::newRow("link to /dev/zero") << QByteArray("<zero>") << "resistors.txt is not a regular file";
        // 70000 bytes is more than 65536, so only the size check can stop this file.
        QTest::newRow("above 64 KiB") << QByteArray(70000, '\n') << "resistors.txt is larger than 64 KiB";
    }

    void resistorFileErrorsAtStartUp()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);

        // The temporary directory is removed when the case ends, after the working directory has
        // been set back.
        QTemporaryDir dir;
        if (content == "<fifo>") {
            // A FIFO with no writer blocks a plain open-and-read until a writer appears, so
            // start-up must reject it without reading.
            QCOMPARE(mkfifo(dir.filePath("resistors.txt").toLocal8Bit().constData(), 0600), 0);
        } else if (content == "<zero>") {
            QVERIFY(QFile::link("/dev/zero", dir.filePath("resistors.txt")));
        } else if (!content.isEmpty()) {
            QFile file(dir.filePath("resistors.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const QString previousDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // No installed copy may stand in for the missing file.
        const QByteArray dataHome = qgetenv("XDG_DATA_HOME"), dataDirs = qgetenv("XDG_DATA_DIRS");
        // Points both search variables at subfolders that do not exist, so only the working
        // directory can supply resistors.txt.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("home")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath("system")));
        if (content.isEmpty()) {
            // The working directory must be searched first. The message names every folder
            // searched, in order.
            const QStringList folders = DataFolders();
            QCOMPARE(folders.value(0), QDir::currentPath());
            message = message.arg(folders.join(", "));
        }
        // Constructed after the environment is set up and before CreateForms, so it records the
        // suite's windows and deletes those start-up makes here. Locals are destroyed in reverse
        // order: restore runs first, then this object, then the temporary directory.
        const TSuiteWindows suite;

        QList<TBoxSeen> seen;
        {
            TBoxAnswerer answerer([&](QMessageBox* box) {
                seen << See(box);
                box->button(QMessageBox::Ok)->click();
            });
            // The whole start-up sequence runs with the answerer active, so the modal report it
            // shows is answered with OK.
            CreateForms();
        }
        TfOrvex* const created = fOrvex;
        const auto restore = qScopeGuard([&] {
            QDir::setCurrent(previousDir);
            qputenv("XDG_DATA_HOME", dataHome);
            qputenv("XDG_DATA_DIRS", dataDirs);
        });

        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].objectName, QStringLiteral("errorReport"));
        QCOMPARE(seen[0].text, message);
        QCOMPARE(seen[0].textFormat, Qt::PlainText);
        QCOMPARE(seen[0].icon, QMessageBox::Critical);
        // The report offers "&End program" beside OK; the order comes from See's sort.
        QCOMPARE(seen[0].buttons, (QStringList{"&End program", "OK"}));
        // Shown from the main window's creation handler: the main window
        // exists, is not shown yet, and no circuit window has been made.
        QCOMPARE(seen[0].mainWindow, created);
        QVERIFY(!seen[0].mainVisible);
        // fBistable was still the suite's window when the box was open, so no circuit window had
        // been made by then.
        QCOMPARE(seen[0].bistable, suite.bistable);

        // Start-up went on: all windows made, options at their defaults, table empty.
        QVERIFY(fBistable != suite.bistable && fMonoStable != suite.monostable && fAstable != suite.astable);
        QCOMPARE(OptionFields(), DefaultFields);
        // After a failed load, every entry of the table is 0.0, whatever its length.
        for (double value : fOrvex->Resistors)
            QCOMPARE(value, 0.0);

        QVERIFY(ActivateMain());
        fOrvex->btBistable->click();
        QVERIFY(QTest::qWaitForWindowActive(fBistable));
        QVERIFY(ActivateMain());
        fOrvex->btMonostable->click();
        QVERIFY(QTest::qWaitForWindowActive(fMonoStable));
        // The monostable window is given the main window's table even when that table holds no
        // usable values.
        QCOMPARE(fMonoStable->pResistors, &fOrvex->Resistors);
    }

    // A typed text comes back in the report as typed: markup as text, a NUL
    // visible, and a long text in part, in a box that fits a small screen.
    void typedTextsShownAsGiven_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("markup") << "<b>1</b>" << "\"<b>1</b>\" is an invalid float";
        // fromUtf16 with a length of 3 keeps the NUL in the middle; a length taken from the
        // literal would stop at it.
        QTest::newRow("NUL") << QString::fromUtf16(u"1\u00002", 3) << QString::fromUtf8(u8"\"1␀2\" is an invalid float");
        // A 10,000-character entry is cut to its first 60 characters plus an ellipsis inside the
        // quotes.
        QTest::newRow("10,000 characters") << QString(10000, 'x')
                                           << "\"" + QString(60, 'x') + QString::fromUtf8(u8"…\" is an invalid float");
    }

    void typedTextsShownAsGiven()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QList<TBoxSeen> seen;
        QVERIFY(CalculateMonostableWithC(typed, seen));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].objectName, QStringLiteral("errorReport"));
        QCOMPARE(seen[0].text, message);
        QCOMPARE(seen[0].textFormat, Qt::PlainText);
        QVERIFY2(seen[0].width <= 1024, qPrintable(QString::number(seen[0].width)));
    }

    // Every box the program shows reads its text as plain text.
    void inputErrorBoxesArePlainText()
    {
        QList<TBoxSeen> seen;
        // An empty C fails the calculation, and its report is the "Input error" box.
        QVERIFY(CalculateMonostableWithC(QString(), seen));
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].caption, QStringLiteral("Input error"));
        QCOMPARE(seen[0].textFormat, Qt::PlainText);
    }

    // A click reaches a handler connected as the windows connect theirs; a
    // timer tick and a posted event leave their handlers into the event loop.
    void generalErrorReport_data()
    {
        // FromClick goes through the wrapper the windows use for their handlers. The other two
        // sources reach Throw with nothing around it, so the exception enters the event loop.
        AddRows<int>("source", {{"click", FromClick}, {"timer tick", TimerTick}, {"posted event", PostedEvent}});
    }

    void generalErrorReport()
    {
        QFETCH(int, source);
        QVERIFY(ActivateMain());

        TThrower thrower;
        QWidget window;
        window.setObjectName("testWindow");
        auto* button = new QPushButton("Fail", &window);
        // Guarded wraps Throw as the circuit windows wrap their own click handlers.
        QObject::connect(button, &QPushButton::clicked, &thrower, Guarded(&thrower, &TThrower::Throw));
        QTimer timer;
        // Single-shot with a 1 ms interval, so each call to fail gives exactly one tick.
        timer.setSingleShot(true);
        timer.setInterval(1);
        // Connected directly, without Guarded, so the exception leaves the handler into the event
        // loop.
        QObject::connect(&timer, &QTimer::timeout, &thrower, &TThrower::Throw);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto fail = [&] {
            if (source == TimerTick)
                timer.start();
            else if (source == PostedEvent)
                QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
            else
                QTest::mouseClick(button, Qt::LeftButton);
        };

        // Going on: the event is abandoned and the program keeps running.
        {
            QList<TBoxSeen> seen;
            TBoxAnswerer answerer([&](QMessageBox* box) {
                seen << See(box);
                box->button(QMessageBox::Ok)->click();
            });
            fail();
            QTRY_VERIFY(seen.size() == 1);
            QCOMPARE(seen[0].objectName, QStringLiteral("errorReport"));
            QCOMPARE(seen[0].text, QStringLiteral("the handler failed"));
            QCOMPARE(seen[0].icon, QMessageBox::Critical);
            QCOMPARE(seen[0].buttons, (QStringList{"&End program", "OK"}));
            // The 20 ms wait gives a second report time to appear. The count must still be one.
            WaitMs(20);
            QCOMPARE(seen.size(), 1);
        }
        // The handler ran once, and the program still works afterwards: the bistable window opens
        // as usual.
        QCOMPARE(thrower.iThrown, 1);
        QVERIFY(ActivateMain());
        fOrvex->btBistable->click();
        QVERIFY(QTest::qWaitForWindowActive(fBistable));
        fBistable->close();

        // Ending the program: the event loop returns.
        {
            // End program is clicked instead of OK, which should end the event loop started below.
            TBoxAnswerer answerer([](QMessageBox* box) { FindButton(box, "&End program")->click(); });
            // Scheduled with a delay of 0, so the failure happens inside the exec call below
            // rather than before it.
            QTimer::singleShot(0, fail);
            QTimer fallback;
            fallback.setSingleShot(true);
            // If nothing ends the loop within 5 seconds, it returns 99, so a hang fails the case
            // instead of stalling the run.
            QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(99); });
            fallback.start(5000);
            const int result = QApplication::exec();
            QVERIFY(result != 99);
            QCOMPARE(thrower.iThrown, 2);
            // The application records that the report ended it, which other code can read after
            // exec returns.
            QVERIFY(static_cast<TApplication*>(QCoreApplication::instance())->Terminated());
        }
    }

    // Faults that go on while the report is open (ticks of other timers) must
    // not pile up boxes behind it; they only abandon their events.
    void faultsDuringAReportShowNoMoreBoxes()
    {
        TThrower thrower;
        QTimer first, second;
        // Two timers repeating every 2 ms throw straight into the event loop, and keep doing so
        // while the report is open.
        for (QTimer* timer : {&first, &second}) {
            timer->setInterval(2);
            QObject::connect(timer, &QTimer::timeout, &thrower, &TThrower::Throw);
        }
        int boxes = 0;
        TBoxAnswerer answerer([&](QMessageBox* box) {
            ++boxes;
            // Both timers keep firing for 100 ms before they are stopped and OK is clicked. The
            // box is the context object, so the call is dropped if the box is gone first.
            QTimer::singleShot(100, box, [box, &first, &second] {
                first.stop();
                second.stop();
                box->button(QMessageBox::Ok)->click();
            });
        });
        first.start();
        second.start();
        QTRY_VERIFY(!first.isActive() && !second.isActive());
        // Gives any report queued behind the first one time to appear.
        WaitMs(20);
        QCOMPARE(boxes, 1);
        // More than two throws show that faults went on during the report, yet only one box was
        // counted.
        QVERIFY(thrower.iThrown > 2);
    }

    void exitEndsTheProgram_data()
    {
        AddRows<bool>("useExitItem", {{"Exit item", true}, {"close box", false}});
    }

    void exitEndsTheProgram()
    {
        QFETCH(bool, useExitItem);
        QVERIFY(ActivateMain());
        fOrvex->btBistable->click();
        QVERIFY(QTest::qWaitForWindowActive(fBistable));

        bool closed = false;
        // Runs inside the exec call below. closed is set only once the exit call has returned.
        QTimer::singleShot(0, [&] {
            if (useExitItem)
                fOrvex->mCircuitExit->trigger();
            else
                fOrvex->windowHandle()->close();
            closed = true;
        });
        QTimer fallback;
        fallback.setSingleShot(true);
        QObject::connect(&fallback, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        fallback.start(5000);
        const int result = QApplication::exec();
        QVERIFY(closed);
        // 0 rather than the fallback's 99 shows that the program ended the loop itself.
        QCOMPARE(result, 0);
        QVERIFY(!fOrvex->isVisible());
        fBistable->hide();
    }

    void mainWindowLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        // Labels may grow wider than designed when the font is wider; memos and buttons must match
        // exactly.
        QTest::addColumn<bool>("mayWiden");   // texts grow when the face is wider than the design's
        QTest::newRow("StaticText1") << "StaticText1" << QRect(10, 10, 422, 29) << true;
        QTest::newRow("Memo1") << "Memo1" << QRect(10, 56, 1237, 192) << false;
        QTest::newRow("Label1") << "Label1" << QRect(10, 264, 124, 23) << true;
        QTest::newRow("Memo2") << "Memo2" << QRect(10, 296, 1125, 48) << false;
        QTest::newRow("btBistable") << "btBistable" << QRect(1146, 312, 101, 31) << false;
        QTest::newRow("Label2") << "Label2" << QRect(10, 360, 154, 23) << true;
        QTest::newRow("Memo3") << "Memo3" << QRect(10, 392, 1125, 48) << false;
        QTest::newRow("btMonostable") << "btMonostable" << QRect(1146, 409, 101, 31) << false;
        QTest::newRow("Label3") << "Label3" << QRect(10, 456, 120, 23) << true;
        QTest::newRow("Memo4") << "Memo4" << QRect(10, 488, 1125, 48) << false;
        QTest::newRow("btAstable") << "btAstable" << QRect(1146, 505, 101, 31) << false;
    }

    void mainWindowLayout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        QFETCH(bool, mayWiden);
        // A factor of 1.0 means the design rectangles apply unscaled.
        QCOMPARE(DesignFactor(), 1.0);
        QVERIFY(ActivateMain());

        QWidget* control = MainControl(qPrintable(name));
        QVERIFY(CheckDesignRect(control, design, mayWiden));
        const QRect rect = control->geometry();

        // The controls stay put when the window is resized.
        const QSize size = fOrvex->size();
        // The window is enlarged by 120×80 and then set back, so later cases see the window at its
        // usual size.
        fOrvex->resize(size + QSize(120, 80));
        QCOMPARE(control->geometry(), rect);
        fOrvex->resize(size);
    }

    void mainWindowFrame()
    {
        QVERIFY(ActivateMain());
        QCOMPARE(fOrvex->windowTitle(), QStringLiteral("Kelvarin"));
        // The design position, moved only as far as the test screen needs.
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize frame = fOrvex->frameSize();
        // The design position 41,108 is clamped to the available area. For an area at 0,0 that is
        // 1024 wide and a frame 1271 wide: x = max(0, min(41, 1024 − 1271)) = 0.
        QCOMPARE(fOrvex->pos(), QPoint(std::max(area.left(), std::min(41, area.right() + 1 - frame.width())),
                                       std::max(area.top(), std::min(108, area.bottom() + 1 - frame.height()))));
        // The client area keeps its design size even when the frame had to move.
        QCOMPARE(fOrvex->centralWidget()->size(), QSize(1255, 546));
        // The central widget starts directly below the menu bar.
        QCOMPARE(fOrvex->centralWidget()->y(), fOrvex->menuBar()->height());
        QCOMPARE(fOrvex->font().pixelSize(), 17);
        const Qt::WindowFlags flags = fOrvex->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        // No maximise button, but the border can still be resized, since the minimum and maximum
        // sizes differ.
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(fOrvex->minimumSize() != fOrvex->maximumSize());   // the border is sizeable

        QCOMPARE(Control<QPushButton>(fOrvex->centralWidget(), "btBistable")->text(), QStringLiteral("Bistable"));
        QCOMPARE(Control<QPushButton>(fOrvex->centralWidget(), "btMonostable")->text(), QStringLiteral("Monostable"));
        QCOMPARE(Control<QPushButton>(fOrvex->centralWidget(), "btAstable")->text(), QStringLiteral("Astable"));
        // The member pointers are the same widgets that are found by name.
        QCOMPARE(fOrvex->btBistable, MainControl("btBistable"));
        QCOMPARE(fOrvex->btMonostable, MainControl("btMonostable"));
        QCOMPARE(fOrvex->btAstable, MainControl("btAstable"));
    }

    void mainWindowFonts()
    {
        // The title is bold at 20 px; the section labels and buttons use 17 px, as does the window
        // itself.
        const QFont title = MainControl("StaticText1")->font();
        QVERIFY(title.bold());
        QCOMPARE(title.pixelSize(), 20);
        QCOMPARE(Control<QLabel>(fOrvex->centralWidget(), "StaticText1")->text(),
                 QStringLiteral("Using IC-555 to implement timer circuits."));

        const QStringList labels = {"Bistable circuit.", "Monostable circuit.", "Astable circuit."};
        for (int i = 0; i < 3; ++i) {
            // Label1 to Label3 carry the section headings, bold and underlined.
            auto* label = Control<QLabel>(fOrvex->centralWidget(), qPrintable(QString("Label%1").arg(i + 1)));
            QCOMPARE(label->text(), labels[i]);
            QVERIFY(label->font().bold());
            QVERIFY(label->font().underline());
            QCOMPARE(label->font().pixelSize(), 17);
        }
        for (const char* name : {"btBistable", "btMonostable", "btAstable"})
            QCOMPARE(MainControl(name)->font().pixelSize(), 17);
    }

    void mainWindowMemos()
    {
        QVERIFY(ActivateMain());
        // The expected texts, compared exactly, so spelling and line breaks are pinned as shown.
        const QStringList texts = {
            "IC-55 pins:\n"
            "===========\n"
            "Pin 1 - Ground\n"
            "Pin 2 - Trigger:  when < ⅓Vs (active low), the output becomes high (+Vs)\n"
            "Pin 3 - Output\n"
            "Pin 4 - Reset: when less than about 0.7V (active low), the output becomes low (0V); other inputs are "
            "overwritten\n"
            "Pin 5 - Control\n"
            "Pin 6 - Threshold: when > ⅔Vs (active high), the output becomes low (0V); overwritten by Trigger input\n"
            "Pin 7 - Discharge: it is connected to 0V when the timer output is low and is used to discharge the "
            "timing capacitor in astable and monostable circuits\n"
            "Pin 8 - Supply voltage Vs",
            "A bistable circuit, or flip-flop, is a circuit that is stable in two states: output high and output low. "
            "Setting or resetting the flip-flop results in the corresponding output state: flip-flops are memory "
            "circuits.",
            "A monostable circuit produces a single output pulse when triggered. It is called monostable because it "
            "is stable in just one state: output low. The output high state is temporary.",
            "An astable circuit produces a square wave, this is a digital waveform with sharp transitions between low "
            "(0V) and high (+Vs). It is called astable because it is not stable in any state: the output is "
            "continually changing between low and high.",
        };
        for (int i = 0; i < 4; ++i) {
            const QString name = QString("Memo%1").arg(i + 1);
            auto* memo = Control<QPlainTextEdit>(fOrvex->centralWidget(), qPrintable(name));
            QCOMPARE(memo->toPlainText(), texts[i]);
            QVERIFY(memo->isReadOnly());
            QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            // A longer text would scroll; the English one fits without a bar.
            QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
            QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            // A maximum of 0 means nothing to scroll: every line fits at this size.
            QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
            // The memos are left out of the Tab chain, which focusOrder relies on.
            QVERIFY(!(memo->focusPolicy() & Qt::TabFocus));
            const QFontMetricsF metrics(memo->font());
            // A monospaced face gives 'i' and 'W' the same advance. On failure the family actually
            // used is reported.
            QVERIFY2(metrics.horizontalAdvance('i') == metrics.horizontalAdvance('W'),
                     qPrintable(QFontInfo(memo->font()).family()));   // monospace
            QCOMPARE(memo->palette().color(QPalette::Base), Colors::MoneyGreen);
            // The colour reaches the screen: a corner where no text stands.
            const QImage image = memo->grab().toImage();
            // The pixel is taken 12 px from the right and 8 px from the bottom of the grabbed
            // image.
            QCOMPARE(QColor(image.pixel(image.width() - 12, image.height() - 8)), Colors::MoneyGreen);

            // Every line can be read: the last one ends inside the box.
            QTextCursor end(memo->document());
            end.movePosition(QTextCursor::End);
            // cursorRect at the end of the document gives the last line's box in viewport
            // coordinates.
            const QRect last = memo->cursorRect(end);
            QVERIFY2(last.bottom() < memo->viewport()->height(),
                     qPrintable(QString("%1: the last line ends at %2, the box shows %3 px")
                                    .arg(name)
                                    .arg(last.bottom())
                                    .arg(memo->viewport()->height())));
        }
    }

    void focusOrder()
    {
        QVERIFY(ActivateMain());
        fOrvex->btBistable->setFocus();
        QTRY_VERIFY(QApplication::focusWidget() == fOrvex->btBistable);
        // Tab goes from button to button and wraps from Astable back to Bistable; the read-only
        // memos are skipped.
        const QList<QWidget*> expected = {fOrvex->btMonostable, fOrvex->btAstable, fOrvex->btBistable};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // A circuit window minimised by the user comes back with its button.
    void minimisedWindowComesBack_data()
    {
        QTest::addColumn<QPushButton*>("button");
        QTest::addColumn<QWidget*>("form");
        // The widget pointers are taken when the data function runs, which works because the
        // suite's windows stay in place between rows.
        QTest::newRow("bistable") << fOrvex->btBistable << static_cast<QWidget*>(fBistable);
        QTest::newRow("monostable") << fOrvex->btMonostable << static_cast<QWidget*>(fMonoStable);
        QTest::newRow("astable") << fOrvex->btAstable << static_cast<QWidget*>(fAstable);
    }

    void minimisedWindowComesBack()
    {
        QFETCH(QPushButton*, button);
        QFETCH(QWidget*, form);
        QVERIFY(ActivateMain());
        button->click();
        QVERIFY(QTest::qWaitForWindowActive(form));
        form->showMinimized();
        QTRY_VERIFY(form->isMinimized());
        QVERIFY(ActivateMain());
        button->click();
        // The button click itself restores the window from minimised, checked before waiting for
        // it to become active.
        QVERIFY(!form->isMinimized());
        QVERIFY(form->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(form));
    }

    void placedOnTheScreen_data()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("design");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("fits where designed") << QSize(100, 100) << QPoint(41, 108) << QPoint(41, 108);
        // The 300-wide window designed at right − 99 would run 201 px past the edge, so x becomes
        // right + 1 − 300 and y stays at 10.
        QTest::newRow("past the right edge") << QSize(300, 100) << QPoint(area.right() - 99, 10)
                                             << QPoint(area.right() + 1 - 300, 10);
        QTest::newRow("past the bottom edge") << QSize(100, 300) << QPoint(10, area.bottom() - 99)
                                              << QPoint(10, area.bottom() + 1 - 300);
        // A position before the top-left corner is clamped to the area's corner.
        QTest::newRow("before the top-left corner") << QSize(100, 100) << QPoint(area.left() - 20, area.top() - 5)
                                                    << area.topLeft();
        // A window wider than the screen keeps its left edge on the screen; its height fits, so y
        // keeps its design value.
        QTest::newRow("wider than the screen: left edge on it")
            << QSize(area.width() + 200, 100) << QPoint(50, 20) << QPoint(area.left(), 20);
        QTest::newRow("larger than the screen: top-left corner on it")
            << QSize(area.width() + 1, area.height() + 1) << QPoint(50, 20) << area.topLeft();
    }

    void placedOnTheScreen()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, design);
        QFETCH(QPoint, expected);
        QWidget window;
        window.resize(size);
        // PlaceOnScreen is given the design position and moves the window only as far as the
        // available area needs.
        PlaceOnScreen(&window, design.x(), design.y());
        QCOMPARE(window.pos(), expected);
    }

    // Each window is wholly on the screen, or has its top-left corner on it
    // where it is larger; the test screen is smaller than every window.
    void windowsOpenOnTheScreen()
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // ProgramWindows lists every window of the program; the loop checks them in their current
        // positions.
        for (const TProgramWindow& listed : ProgramWindows()) {
            QWidget* window = listed.window;
            // The Waveforms window is placed beside its circuit as it is
            // shown, which test_waveforms checks.
            if (window == fWaveforms || window == fTolerance)
                continue;
            const QRect frame = window->frameGeometry();
            QVERIFY2(area.contains(frame.topLeft()), qPrintable(window->objectName()));
            // A window that fits must end inside the area. One that is larger must start at the
            // area's edge in that direction.
            if (frame.width() <= area.width())
                QVERIFY2(frame.right() <= area.right(), qPrintable(window->objectName()));
            else
                QCOMPARE(frame.left(), area.left());
            if (frame.height() <= area.height())
                QVERIFY2(frame.bottom() <= area.bottom(), qPrintable(window->objectName()));
            else
                QCOMPARE(frame.top(), area.top());
        }
    }

    // Only a click on "End program" or its mnemonic ends the program; the
    // keys that go on, or move the focus, never do.
    void errorReportKeys_data()
    {
        // Each key is stored as one int that combines the key and its modifiers.
        QTest::addColumn<QList<int>>("keys");   // combined key and modifiers
        QTest::addColumn<bool>("ends");
        QTest::newRow("Enter") << QList<int>{Qt::Key_Return} << false;
        QTest::newRow("keypad Enter") << QList<int>{Qt::Key_Enter} << false;
        QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << false;
        QTest::newRow("Space") << QList<int>{Qt::Key_Space} << false;
        // Six focus-moving keys, each followed by Enter and by Space, give twelve rows. None may
        // end the program, wherever the focus lands.
        for (Qt::Key arrow : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backtab}) {
            QTest::addRow("%s, Enter", qPrintable(QKeySequence(arrow).toString()))
                << QList<int>{arrow, Qt::Key_Return} << false;
            QTest::addRow("%s, Space", qPrintable(QKeySequence(arrow).toString()))
                << QList<int>{arrow, Qt::Key_Space} << false;
        }
        // Alt+E is the mnemonic of "&End program", the only key sequence that ends.
        QTest::newRow("Alt+E") << QList<int>{(Qt::ALT | Qt::Key_E).toCombined()} << true;
    }

    void errorReportKeys()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, ends);
        // Starts true, so the check below fails if the callback never ran.
        bool defaultIsEnd = true;
        TBoxAnswerer answerer([&](QMessageBox* box) {
            // The default button, which Enter would press, must not be End program.
            defaultIsEnd = box->defaultButton() == FindButton(box, "&End program");
            // The box must be active before keys are sent, or they would go to another window.
            QVERIFY(QTest::qWaitForWindowActive(box));
            for (const int combined : keys) {
                const QKeyCombination key = QKeyCombination::fromCombined(combined);
                // Through the window, as the window system delivers keys:
                // to the focused button, and to the mnemonics.
                QTest::keyClick(box->windowHandle(), key.key(), key.keyboardModifiers());
            }
            // Keys that closed nothing: the user goes on, after the 100 ms a
            // mnemonic's animated click takes.
            QTimer::singleShot(250, Qt::PreciseTimer, box, [box] { box->button(QMessageBox::Ok)->click(); });
        });
        // Returns whether the user chose to end the program, with no parent window.
        QCOMPARE(ShowErrorReport(nullptr, QStringLiteral("a fault")), ends);
        QVERIFY(!defaultIsEnd);
    }

    // Start-up makes the controls of the main window only: the circuit
    // windows make theirs once it has been painted, and one shown before
    // that makes its own as it is shown; each then has every control the
    // start-up of the suite made.
    void circuitWindowsMakeTheirControlsAfterTheMainWindowIsPainted()
    {
        // Saves the suite's windows. At the end, the five made below are deleted and the globals
        // are restored; fTolerance is not replaced and stays.
        const TSuiteWindows suite;
        // As CreateForms makes them; an earlier case may have ended the
        // program, after which it makes the main window only.
        fOrvex = new TfOrvex;
        fBistable = new TfBistable;
        fMonoStable = new TfMonoStable;
        fAstable = new TfAstable;
        fWaveforms = new TfWaveforms;
        // A btClose child marks a window whose controls have been made.
        const auto made = [](QWidget* form) { return form->findChild<QPushButton*>("btClose") != nullptr; };
        QVERIFY(!made(fBistable));
        QVERIFY(!made(fMonoStable));
        QVERIFY(!made(fAstable));

        // A circuit window shown before the main window makes its own controls at once; the others
        // still have none.
        fMonoStable->show();
        QVERIFY(made(fMonoStable));
        QVERIFY(!made(fBistable));
        QVERIFY(!made(fAstable));
        fMonoStable->hide();

        fOrvex->show();
        // The other two make theirs only after the main window is shown and painted, so the loop
        // waits for that.
        QTRY_VERIFY(made(fBistable) && made(fAstable));
        const std::pair<QWidget*, QWidget*> pairs[] = {
            {fBistable, suite.bistable}, {fMonoStable, suite.monostable}, {fAstable, suite.astable}};
        // Each fresh window must have the same set of named child widgets as the suite's window of
        // the same kind.
        for (const auto& [fresh, started] : pairs) {
            QStringList freshNames, startedNames;
            for (const QWidget* child : fresh->findChildren<QWidget*>())
                freshNames << child->objectName();
            for (const QWidget* child : started->findChildren<QWidget*>())
                startedNames << child->objectName();
            freshNames.sort();
            startedNames.sort();
            QCOMPARE(freshNames, startedNames);
        }
    }

    void cleanup()
    {
        RestoreOptions();
        for (const TProgramWindow& window : CircuitWindows())
            window.window->hide();
    }
};

// The .moc include that follows is needed because TThrower and TestShell declare Q_OBJECT in this
// source file.
KELVARIN_GUI_TEST_MAIN(TestShell)
#include "test_shell.moc"
