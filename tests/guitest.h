#pragma once

// Shared by the window tests: the real program started in a working
// directory of its own; helpers to wait, to answer modal boxes, to find the
// controls of the window a suite drives and to work them as the user does;
// and the one clock the tests move by hand.

#include "checked.h"

#include "app/orvex.h"
#include "app/startup.h"
#include "circuits/astable.h"
#include "calc/calcunits.h"
#include "circuits/bistable.h"
#include "circuits/monostable.h"
#include "core/clock.h"
#include "core/formatting.h"
#include "scope/tolerances.h"
#include "scope/waveforms.h"
#include "drive/drive.h"
#include "ui/form.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>

// Waits until the condition holds or the time is up, looking every
// millisecond; returns the condition. For the cases that time what they wait
// for, where the 50 ms rounds of QTRY_VERIFY would be too coarse. A case that
// has failed waits no more. The caller checks the answer and says what it
// waited for: QVERIFY2(WaitFor(...), "the menu opens").
[[nodiscard]] inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 2000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs || QTest::currentTestFailed())
            return false;
        WaitMs(1);
    }
    return true;
}

// A modal box or a menu that opens where a case expects none waits for a user
// who never comes, and its suite would run into the time-out. Left open past
// the time any case takes to answer its own, it is closed and the case fails,
// saying what it showed.
class TUnansweredGuard {
public:
    static constexpr int GraceMs = 2000;

    TUnansweredGuard()
    {
        tPoll.setInterval(50);
        QObject::connect(&tPoll, &QTimer::timeout, [this] { Poll(); });
        tPoll.start();
    }

private:
    void Poll()
    {
        QWidget* open = QApplication::activeModalWidget();
        if (!open)
            open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (open != pOpen) {
            pOpen = open;
            tOpen.start();
            return;
        }
        if (!open || tOpen.elapsed() < GraceMs)
            return;
        QString what = QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(open->metaObject()->className()),
                                                        open->windowTitle());
        if (auto* box = qobject_cast<QMessageBox*>(open))
            what += QStringLiteral(": ") + box->text();
        if (auto* dialog = qobject_cast<QDialog*>(open))
            dialog->reject();
        else
            open->close();
        pOpen = nullptr;
        QTest::qFail(qPrintable(QStringLiteral("Nobody answered %1").arg(what)), __FILE__, __LINE__);
    }

    QTimer tPoll;
    QPointer<QWidget> pOpen;
    QElapsedTimer tOpen;
};

struct TBoxRecord {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString focus;   // objectName of the focused widget when the box was shown
};

// Closes every modal message box that opens while it lives, as a user
// pressing OK would, and records what each one said.
class TBoxAnswerer {
public:
    explicit TBoxAnswerer(std::function<void(QMessageBox*)> answer = {}) : fAnswer(std::move(answer))
    {
        tPoll.setInterval(5);
        QObject::connect(&tPoll, &QTimer::timeout, [this] { Poll(); });
        tPoll.start();
    }

    QList<TBoxRecord> boxes;

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == pLast)
            return;
        pLast = box;
        QWidget* focused = QApplication::focusWidget();
        boxes.append({box->windowTitle(), box->text(), box->icon(),
                      focused && focused != box && !box->isAncestorOf(focused) ? focused->objectName() : sFocusBefore});
        if (fAnswer)
            fAnswer(box);
        else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    std::function<void(QMessageBox*)> fAnswer;
    QTimer tPoll;
    QPointer<QMessageBox> pLast;   // a box made later at the same address is a new box
    QString sFocusBefore;
};

// The window a suite drives, and the main window's button that opens it.
struct TTestedWindow {
    TForm* form = nullptr;
    QPushButton* opener = nullptr;
};
inline TTestedWindow Tested;

inline void DriveWindow(TForm* form, QPushButton* opener)
{
    Tested = {form, opener};
}

// Every window of the program. The suites that look at all windows walk this
// list (test_ledpanel and test_fit its circuit windows; test_desktop and
// test_shell all), so a new window is covered by them once it is added here.
struct TProgramWindow {
    QWidget* window;
    QPushButton* opener = nullptr;        // the main window's button that shows it
    TCircuitForm* circuit = nullptr;      // a circuit window, with the LED panel
    std::function<TTimer555()> chip = {}; // a circuit window's simulated chip
};

inline QList<TProgramWindow> ProgramWindows()
{
    return {{fOrvex},
            {fBistable, fOrvex->btBistable, fBistable, [] { return fBistable->View().Timer555; }},
            {fMonoStable, fOrvex->btMonostable, fMonoStable, [] { return fMonoStable->View().Timer555; }},
            {fAstable, fOrvex->btAstable, fAstable, [] { return fAstable->View().Timer555; }},
            {fWaveforms},
            {fTolerance}};
}

inline QList<TProgramWindow> CircuitWindows()
{
    QList<TProgramWindow> circuits;
    for (const TProgramWindow& window : ProgramWindows())
        if (window.circuit)
            circuits << window;
    return circuits;
}

// A window of the list by its objectName; an empty entry if none.
inline TProgramWindow ProgramWindow(const QString& name)
{
    for (const TProgramWindow& window : ProgramWindows())
        if (window.window->objectName() == name)
            return window;
    return {nullptr};
}

template <class T = QWidget>
T* Find(const char* name)
{
    return Tested.form->findChild<T*>(QString::fromLatin1(name));
}

inline QLineEdit* Edit(const char* name)
{
    return Find<QLineEdit>(name);
}

inline QComboBox* Combo(const char* name)
{
    return Find<QComboBox>(name);
}

inline bool ActivateMain()
{
    fOrvex->show();
    fOrvex->raise();
    fOrvex->activateWindow();
    return QTest::qWaitForWindowActive(fOrvex);
}

// Opens a window with the main window's button, as the user does: always
// an activation.
inline bool ShowCircuit(QPushButton* button, QWidget* form)
{
    if (!ActivateMain())
        return false;
    button->click();
    return QTest::qWaitForWindowActive(form);
}

inline bool OpenWindow()
{
    return ShowCircuit(Tested.opener, Tested.form);
}

// Another window of the program in between, as when the user switches away and back.
inline bool ReactivateWindow(QWidget* form = nullptr)
{
    if (!form)
        form = Tested.form;
    if (!ActivateMain())
        return false;
    form->activateWindow();
    return QTest::qWaitForWindowActive(form);
}

// Typed as the user types, so the change handlers see each key.
[[nodiscard]] inline bool Type(const char* name, const QString& text)
{
    return Checked([&] {
        QLineEdit* edit = Edit(name);
        QVERIFY2(edit, name);
        QVERIFY2(!edit->isReadOnly(), name);
        edit->clear();
        QTest::keyClicks(edit, text);
    });
}

// Writes a field without its change event: the window keeps a result that
// this text would have withdrawn, a state no user can reach, to show what a
// failing calculation does to a result in force.
inline void SetQuietly(const char* name, const QString& text)
{
    const QSignalBlocker quiet(Edit(name));
    Edit(name)->setText(text);
}

// Clicks go through the application's event handling, where the general
// error report catches what a handler throws.
inline void Click(const char* name)
{
    QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton);
}

// Picks an item as the user does: with the arrow keys in the closed list, or
// with the mouse in the open one; the program's setCurrentIndex raises no
// change event, a pick raises activated.
inline void Pick(QComboBox* combo, int index, bool byKey = true)
{
    if (byKey) {
        // A locked box springs back after every step, so count the steps first.
        const int steps = index - combo->currentIndex();
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(combo, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    } else {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
}

// Picks an item of a box that keeps the pick.
[[nodiscard]] inline bool Pick(const char* name, int index)
{
    return Checked([&] {
        QComboBox* combo = Combo(name);
        QVERIFY2(combo, name);
        Pick(combo, index);
        QCOMPARE(combo->currentIndex(), index);
    });
}

// What the calculator gets from the driven window's fields as they stand;
// a window suite compares its boxes with the calculator's own message, which
// the calculator tables check word for word.
inline TCalcInput FieldsAsInput(const QString& calc, const QString& circuit, const TResistorTable* resistors)
{
    TCalcInput input;
    input.calc = calc.toStdString();
    input.circuit = circuit.toStdString();
    input.resistors = resistors;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const auto field = static_cast<TCalcField>(i);
        const std::string name = FieldName(field);
        if (QLineEdit* edit = Edit(name.c_str())) {
            QComboBox* box = Combo(("cobU" + name.substr(2)).c_str());
            input.Set(field, edit->text().toStdString(), box ? box->currentIndex() : input.Unit(field));
        }
    }
    return input;
}

// A data table of one column: a row per tag and value.
template <class T>
void AddRows(const char* column, std::initializer_list<std::pair<const char*, T>> rows)
{
    QTest::addColumn<T>(column);
    for (const auto& [tag, value] : rows)
        QTest::newRow(tag) << value;
}

// A control where its design row puts it; a text may widen it when the face
// is wider than the design's, and a label's caption is never cut.
[[nodiscard]] inline bool CheckDesignRect(QWidget* control, const QRect& design, bool mayWiden)
{
    return Checked([&] {
        const QRect actual = control->geometry();
        QCOMPARE(actual.topLeft(), design.topLeft());
        QCOMPARE(actual.height(), design.height());
        if (mayWiden)
            QVERIFY2(actual.width() >= design.width(), qPrintable(QString::number(actual.width())));
        else
            QCOMPARE(actual.width(), design.width());
        if (auto* label = qobject_cast<QLabel*>(control))
            QVERIFY2(label->sizeHint().width() <= actual.width(), "the caption is cut");
    });
}

// The clock the tests move by hand. Queued readings are handed out first,
// one per call, so a test can give the readings of one tick different values;
// readings asked for beyond a script are counted.
namespace FakeClock {
inline double now = 0.0;
inline QList<double> readings;
inline bool scripted = false;
inline int extraReadings = 0;
inline double Read()
{
    if (!readings.isEmpty())
        return readings.takeFirst();
    if (scripted)
        ++extraReadings;
    return now;
}
inline void Start(double at)
{
    now = at;
    readings.clear();
    scripted = false;
    extraReadings = 0;
    SetClockSource(&Read);
}
inline void Script(const QList<double>& script)
{
    Start(0);
    readings = script;
    scripted = true;
}
} // namespace FakeClock

// The program's working directory for the tests, with the shipped data files.
// The standard data folders point to folders in it that do not exist, so that
// a copy installed on the machine (~/.local/share/kelvarin,
// /usr/local/share/kelvarin, ...) never stands in for a file a test removed.
inline std::unique_ptr<QTemporaryDir> MakeWorkingDirectory(bool withResistors = true)
{
    auto dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir->filePath(QStringLiteral("no-data/home"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir->filePath(QStringLiteral("no-data/system"))));
    if (withResistors)
        QFile::copy(QStringLiteral(KELVARIN_DATA_DIR "/resistors.txt"), dir->filePath(QStringLiteral("resistors.txt")));
    QFile::copy(QStringLiteral(KELVARIN_DATA_DIR "/help.html"), dir->filePath(QStringLiteral("help.html")));
    QDir::setCurrent(dir->path());
    return dir;
}

// The program as it starts, with "." as decimal separator, in a working
// directory of its own; `prepare` runs before the windows are made, the
// suite after them.
template <class TestObject>
int RunGuiTest(int argc, char** argv, const std::function<void()>& prepare = {})
{
    std::unique_ptr<QTemporaryDir> workingDirectory;
    const auto application = StartProgram(argc, argv, [&] {
        SetDecimalSeparator(".");
        workingDirectory = MakeWorkingDirectory();
        if (prepare)
            prepare();
    });
    // The windows as they are once the main window has been painted.
    BuildCircuitWindows();
    TUnansweredGuard guard;
    TestObject test;
    return QTest::qExec(&test, argc, argv);
}

#define KELVARIN_GUI_TEST_MAIN(TestObject)                                                                            \
    int main(int argc, char** argv)                                                                                   \
    {                                                                                                                 \
        return RunGuiTest<TestObject>(argc, argv);                                                                    \
    }
