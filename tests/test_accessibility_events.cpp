#include "guitest.h"

#include "ui/accessible.h"
#include "ui/shape.h"
#include "ui/spoken.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

// What a screen reader is told, and when. Qt sends accessibility events only
// through a platform's accessibility bridge, so this runs on X11 (Xvfb) with
// the accessibility bus of a D-Bus session.

namespace {

// What reaches assistive technology while a test records it.
struct TEventRecord {
    QAccessible::Event type;
    QObject* object;
    QString text;   // the text inserted by a text event, the new name
    bool checkedChanged = false;
    QString line;   // a field's line as a screen reader reads it when the event comes
};
QList<TEventRecord> Events;

// A field's line read as Orca reads it: the text of each run of attributes
// from the offset not yet covered (runs tell it where languages change).
QString LineAsRead(QAccessibleInterface* accessible)
{
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    if (!text)
        return {};
    QString line;
    for (int offset = 0; offset < text->characterCount();) {
        int start = offset;
        int end = offset;
        text->attributes(offset, &start, &end);
        line += text->text(std::max(start, offset), end);
        offset = std::max(end, offset + 1);
    }
    return line;
}

void Record(QAccessibleEvent* event)
{
    TEventRecord record{event->type(), event->object(), {}};
    if (qobject_cast<QLineEdit*>(event->object()))
        record.line = LineAsRead(event->accessibleInterface());
    if (event->type() == QAccessible::TextInserted)
        record.text = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    if (event->type() == QAccessible::TextUpdated)
        record.text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    if (event->type() == QAccessible::NameChanged && event->accessibleInterface())
        record.text = event->accessibleInterface()->text(QAccessible::Name);
    if (event->type() == QAccessible::StateChanged)
        record.checkedChanged = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked;
    Events.append(record);
}

// Records the events that pass the program's own filter, as the platform's
// bridge would get them, while it lives.
class TRecorder {
public:
    TRecorder()
    {
        Events.clear();
        QAccessible::setActive(true);
        QAccessible::installUpdateHandler(Record);
        InstallAccessibility();
    }
    ~TRecorder()
    {
        QAccessible::installUpdateHandler(nullptr);
        InstallAccessibility();
        Events.clear();
    }
    QList<TEventRecord> Of(QObject* object, std::initializer_list<QAccessible::Event> types) const
    {
        QList<TEventRecord> found;
        for (const TEventRecord& record : Events)
            if (record.object == object && std::find(types.begin(), types.end(), record.type) != types.end())
                found.append(record);
        return found;
    }
};

QAccessibleInterface* Accessible(QWidget* form, const QString& name)
{
    QWidget* control = form->findChild<QWidget*>(name);
    return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

// A window that makes its controls before it is first shown, as the circuit
// windows do.
class TProbeForm : public TForm {
public:
    TProbeForm() : TForm("fProbe", "Probe", {400, 300}, {20, 20}) {}
    QLineEdit* edResult = nullptr;
    QPlainTextEdit* edExplanation = nullptr;

protected:
    void BuildContents() override
    {
        edResult = new QLineEdit(this);
        edResult->setGeometry(10, 10, 100, 30);
        edResult->setReadOnly(true);
        edResult->setFocusPolicy(Qt::ClickFocus);
        edExplanation = new QPlainTextEdit(this);
        edExplanation->setGeometry(10, 50, 300, 100);
        auto* close = new QPushButton(QStringLiteral("Close"), this);
        close->setGeometry(10, 200, 100, 30);
    }
};

} // namespace

class TestAccessibilityEvents : public QObject {
    Q_OBJECT
private slots:
    void bridgeIsThere()
    {
        fOrvex->show();
        QTRY_VERIFY(QAccessible::isActive());
    }

    // A window built and filled in while hidden tells assistive technology
    // nothing until it shows: a reader that heard of its objects then would
    // keep them as invisible, and its review of the window would skip them.
    // Shown, each object is told showing, and reports itself showing and
    // visible; from then on its changes are told again.
    void windowBuiltHiddenIsToldOnceShown()
    {
        TProbeForm form;
        TRecorder recorder;
        form.EnsureBuilt();
        form.edResult->setAccessibleName(QStringLiteral("Time period T"));
        form.edResult->setText(QStringLiteral("147"));
        form.edExplanation->setPlainText(QStringLiteral("How the capacitor charges"));
        const auto fromForm = [&form] {
            QStringList told;
            for (const TEventRecord& record : Events)
                if (record.object == &form || (record.object && form.isAncestorOf(qobject_cast<QWidget*>(record.object))))
                    told << QStringLiteral("%1 %2").arg(record.object->metaObject()->className()).arg(int(record.type));
            return told;
        };
        QCOMPARE(fromForm(), QStringList());

        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (QWidget* child : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            QVERIFY2(!recorder.Of(child, {QAccessible::ObjectShow}).isEmpty(), child->metaObject()->className());
            const QAccessible::State state = QAccessible::queryAccessibleInterface(child)->state();
            QVERIFY(!state.invisible && !state.offscreen);
        }
        form.edResult->setText(QStringLiteral("148"));
        QVERIFY(!recorder.Of(form.edResult, {QAccessible::TextUpdated, QAccessible::TextInserted}).isEmpty());
        form.hide();
        // Hidden again: its changes wait for the next showing.
        Events.clear();
        form.edResult->setText(QStringLiteral("149"));
        QCOMPARE(fromForm(), QStringList());
    }

    // A field read when it gets the focus, and after its text changed, is
    // read whole: after typing, after Tab and Shift+Tab back, after a typed
    // unit was taken, and after the error report for a text that is no
    // number, which gives the focus back to that field.
    void fieldIsReadWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("10") << "10" << "10";
        QTest::newRow("100n") << "100n" << "100";
        QTest::newRow("1") << "1" << "1";
        QTest::newRow("abc") << "abc" << "abc";
    }

    void fieldIsReadWhole()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QVERIFY(ShowCircuit(fOrvex->btAstable, fAstable));
        auto* edC = Control<QLineEdit>(fAstable, "edC");
        auto* edR1 = Control<QLineEdit>(fAstable, "edR1");
        {
            TRecorder recorder;
            QTest::keyClicks(edC, typed);
            // Told of the typing, a reader asks for the line, and gets it whole.
            QVERIFY(!recorder.Of(edC, {QAccessible::TextInserted, QAccessible::TextUpdated}).isEmpty());
            QCOMPARE(LineAsRead(QAccessible::queryAccessibleInterface(edC)), typed);
            Events.clear();
            QTest::keyClick(edC, Qt::Key_Tab);
            QTRY_VERIFY_WITH_TIMEOUT(edR1->hasFocus(), 1000);
            // A unit taken is announced whole; no lone number is told.
            QVERIFY(recorder.Of(edC, {QAccessible::TextInserted, QAccessible::TextUpdated, QAccessible::TextRemoved})
                        .isEmpty());
            QTest::keyClick(edR1, Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_VERIFY_WITH_TIMEOUT(edC->hasFocus(), 1000);
            const auto focus = recorder.Of(edC, {QAccessible::Focus});
            QVERIFY(!focus.isEmpty());
            QCOMPARE(focus.last().line, kept);
        }
        if (typed == QLatin1String("abc")) {
            QTest::keyClicks(edR1, QStringLiteral("1"));
            auto* edR2 = Control<QLineEdit>(fAstable, "edR2");
            edR2->setFocus();
            QTest::keyClicks(edR2, QStringLiteral("10"));
            TRecorder recorder;
            TBoxAnswerer boxes;
            QTest::keyClick(edR2, Qt::Key_Return);
            QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 2000);
            QTRY_VERIFY_WITH_TIMEOUT(edC->hasFocus(), 2000);
            QTRY_VERIFY_WITH_TIMEOUT(!recorder.Of(edC, {QAccessible::Focus}).isEmpty(), 2000);
            QCOMPARE(recorder.Of(edC, {QAccessible::Focus}).last().line, kept);
        }
        fAstable->btCloseClick();
    }

    // A screen reader is told when the LED it can see goes on or off, and
    // hears nothing of an LED that is hidden or did not change.
    void ledChangeIsAnnounced()
    {
        fOrvex->mSettingsOutputHigh->trigger();
        QVERIFY(ShowCircuit(fOrvex->btBistable, fBistable));
        fBistable->imSwitch1Click();   // RESET: output low
        QTRY_VERIFY(!fBistable->findChild<QTimer*>("tiSwitches")->isActive());

        const auto announced = [](const TRecorder& recorder, QObject* led) {
            const auto events = recorder.Of(led, {QAccessible::NameChanged, QAccessible::StateChanged});
            return events.size() == 2 && events[0].type == QAccessible::NameChanged && events[1].checkedChanged;
        };
        {
            TRecorder recorder;
            fBistable->imSwitch2Click();   // SET
            // At once, or at the end of the quiet second after the last change told.
            QVERIFY(WaitFor([&] { return announced(recorder, fBistable->shLed2); }, 1500));
            QVERIFY(recorder.Of(fBistable->shLed1, {QAccessible::NameChanged, QAccessible::StateChanged}).isEmpty());
            QCOMPARE(Accessible(fBistable, "shLed2")->text(QAccessible::Name), QStringLiteral("LED, lit"));
            QTRY_VERIFY(!fBistable->findChild<QTimer*>("tiSwitches")->isActive());
        }
        fBistable->btCloseClick();

        fOrvex->mSettingsOutput2Leds->trigger();
        QVERIFY(ShowCircuit(fOrvex->btBistable, fBistable));
        {
            TRecorder recorder;
            fBistable->imSwitch2Click();   // SET again: nothing changes
            QTRY_VERIFY(!fBistable->findChild<QTimer*>("tiSwitches")->isActive());
            QVERIFY(recorder.Of(fBistable->shLed1, {QAccessible::NameChanged, QAccessible::StateChanged}).isEmpty());
            QVERIFY(recorder.Of(fBistable->shLed2, {QAccessible::NameChanged, QAccessible::StateChanged}).isEmpty());
            fBistable->imSwitch1Click();   // RESET: both change
            QVERIFY(WaitFor([&] { return announced(recorder, fBistable->shLed1); }, 1500));
            QVERIFY(WaitFor([&] { return announced(recorder, fBistable->shLed2); }, 1500));
            QTRY_VERIFY(!fBistable->findChild<QTimer*>("tiSwitches")->isActive());
        }
        fBistable->btCloseClick();
    }

    // A blinking LED is told about once a second, and then its final state.
    void blinkingLedIsToldOnceASecond()
    {
        fOrvex->mSettingsOutputHigh->trigger();
        QVERIFY(ShowCircuit(fOrvex->btAstable, fAstable));
        QTest::keyClicks(Control<QLineEdit>(fAstable, "edC"), "1");
        QTest::keyClicks(Control<QLineEdit>(fAstable, "edR1"), "1");
        QTest::keyClicks(Control<QLineEdit>(fAstable, "edR2"), "10");
        fAstable->btCalc->click();
        QVERIFY(fAstable->View().bCalcDone);
        int changes = 0;
        {
            TRecorder recorder;
            fAstable->btStart->click();
            QElapsedTimer clock;
            clock.start();
            QString phase = fAstable->View().sPhase;
            while (clock.elapsed() < 2500) {
                WaitMs(1);
                if (fAstable->View().sPhase != phase) {
                    phase = fAstable->View().sPhase;
                    ++changes;
                }
            }
            fAstable->btStart->click();
            const bool lit = fAstable->shLed2->brushStyle() == Qt::SolidPattern;
            WaitMs(1100);
            const auto told = recorder.Of(fAstable->shLed2, {QAccessible::NameChanged});
            QVERIFY2(changes > 20, qPrintable(QString::number(changes)));
            QVERIFY2(told.size() >= 2 && told.size() <= 5, qPrintable(QString::number(told.size())));
            QCOMPARE(told.last().text, lit ? QStringLiteral("LED, lit") : QStringLiteral("LED, dark"));
        }
        fAstable->btCloseClick();
    }

    // While a period runs, the clock is told to assistive technology about
    // once a second, and once more with its final value.
    void elapsedTimeIsToldOnceASecond()
    {
        fOrvex->mSettingsOutputHigh->trigger();
        QVERIFY(ShowCircuit(fOrvex->btMonostable, fMonoStable));
        QTest::keyClicks(Control<QLineEdit>(fMonoStable, "edC"), "200");
        QTest::keyClicks(Control<QLineEdit>(fMonoStable, "edR"), "10");
        fMonoStable->btCalc->click();
        QVERIFY(fMonoStable->View().bCalcDone);
        QCOMPARE(fMonoStable->View().iPeriodMs, 2200);

        QStringList shown;
        const auto connection = connect(fMonoStable->edTime, &QLineEdit::textChanged,
                                        [&](const QString& text) { shown << text; });
        {
            TRecorder recorder;
            fMonoStable->imSwitch1Click();
            QVERIFY(WaitFor([] { return fMonoStable->View().bRunning; }));
            QVERIFY(WaitFor([] { return !fMonoStable->View().bRunning; }, 5000));
            const auto told = recorder.Of(fMonoStable->edTime, {QAccessible::TextInserted, QAccessible::TextUpdated,
                                                                 QAccessible::TextCaretMoved});
            QVERIFY2(shown.size() > 100, qPrintable(QString::number(shown.size())));
            QVERIFY2(told.size() >= 3 && told.size() <= 4, qPrintable(QString::number(told.size())));
            // Told as a speech engine should say it; the field shows the stopwatch.
            QCOMPARE(shown.last(), fMonoStable->edTime->text());
            QCOMPARE(told.last().text, SpokenText(shown.last()));
            QCOMPARE(told.last().text, QStringLiteral("2.2 seconds"));
        }
        disconnect(connection);
        fMonoStable->btCloseClick();
    }
};

KELVARIN_GUI_TEST_MAIN(TestAccessibilityEvents)
#include "test_accessibility_events.moc"
