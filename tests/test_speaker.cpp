#include "guitest.h"

#include "circuits/speaker.h"
#include "scope/tracelistener.h"
#include "scope/waveforms.h"
#include "scope/waveplot.h"
#include "ui/accessible.h"
#include "ui/shape.h"
#include "ui/soundoutput.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

namespace {

// The time scale chosen as in the circuit's context menu.
[[nodiscard]] bool SetScale(TCircuitForm* circuit, const char* item)
{
    return Checked([&] {
        QAction* action = circuit->findChild<QAction*>(QString::fromLatin1(item));
        QVERIFY2(action, item);
        action->trigger();
    });
}

// Runs the fake clock on to the given time and lets two ticks see it.
[[nodiscard]] bool ClockTo(double ms)
{
    return Checked([&] {
        FakeClock::now = ms;
        QSignalSpy ticks(Find<QTimer>("tiCapacitor"), &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 1000);
    });
}

bool OpenCircuit(TCircuitForm* circuit)
{
    DriveWindow(circuit, circuit == fAstable ? fOrvex->btAstable : fOrvex->btMonostable);
    return OpenWindow();
}

// C and the resistors of an astable, calculated.
[[nodiscard]] bool CalculateAstable(const char* c, const char* r1, const char* r2)
{
    if (!Type("edC", QString::fromLatin1(c)) || !Type("edR1", QString::fromLatin1(r1)) || !Type("edR2", QString::fromLatin1(r2)))
        return false;
    Click("btCalc");
    return true;
}

void SwitchOn(TCircuitForm* circuit)
{
    if (!circuit->acSpeaker->isChecked())
        QTest::keyClick(circuit, Qt::Key_F9);
}

void SwitchOff(TCircuitForm* circuit)
{
    if (circuit->acSpeaker->isChecked())
        QTest::keyClick(circuit, Qt::Key_F9);
}

bool Lit(const char* led)
{
    return Find<TShape>(led)->brushStyle() == Qt::SolidPattern;
}

} // namespace

class TestSpeaker : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        TSoundOutput::UseSilentOutput(true);
    }

    // Every step runs even after a failed one, so that one fault fails its
    // own case and not, through a circuit left open, all that follow.
    void cleanup()
    {
        QStringList open;
        bool scaled = true;
        for (TCircuitForm* circuit : {static_cast<TCircuitForm*>(fAstable), static_cast<TCircuitForm*>(fMonoStable)}) {
            SwitchOff(circuit);
            scaled = SetScale(circuit, "acTimeScale1") && scaled;
            circuit->close();
            // Switched off, the output fades out in milliseconds and closes.
            if (!QTest::qWaitFor([circuit] { return !circuit->pSpeaker->Sound().open; }, 2000))
                open << circuit->objectName();
        }
        SetClockSource(nullptr);
        QVERIFY2(open.isEmpty(), qPrintable(QStringLiteral("the sound output of %1 is open 2 s after its loudspeaker was "
                                                           "switched off").arg(open.join(QStringLiteral(", ")))));
        QVERIFY(scaled);
    }

    void action_data()
    {
        QTest::addColumn<bool>("astable");
        QTest::newRow("astable") << true;
        QTest::newRow("monostable") << false;
    }

    // A marked item with its key in the circuit's context menu, off at start.
    void action()
    {
        QFETCH(bool, astable);
        TCircuitForm* circuit = astable ? static_cast<TCircuitForm*>(fAstable) : static_cast<TCircuitForm*>(fMonoStable);
        QAction* action = circuit->findChild<QAction*>(QStringLiteral("acSpeaker"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Loudspeaker on the output"));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F9));
        QVERIFY(action->isCheckable());
        QVERIFY(!action->isChecked());
        QVERIFY(!circuit->pSpeaker->Sound().on);

        QVERIFY(OpenCircuit(circuit));
        QString shown;
        bool marked = false;
        QTimer::singleShot(0, [&] {
            QVERIFY2(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }), "the context menu opens");
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            if (menu->actions().contains(action))
                shown = action->shortcut().toString(QKeySequence::NativeText);
            menu->close();
            action->trigger();
            marked = action->isChecked();
        });
        const QPoint at = circuit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, circuit->mapToGlobal(at));
        QApplication::sendEvent(circuit, &event);
        QCOMPARE(shown, QStringLiteral("F9"));
        QVERIFY(action->isShortcutVisibleInContextMenu());
        QVERIFY(marked);
        QVERIFY(circuit->pSpeaker->Sound().on);

        // Kept while the program runs: closed and opened again, still on.
        Click("btClose");
        QVERIFY(OpenCircuit(circuit));
        QVERIFY(action->isChecked());
        QVERIFY(circuit->pSpeaker->Sound().on);
        QTest::keyClick(circuit, Qt::Key_F9);
        QVERIFY(!action->isChecked());
        QVERIFY(!circuit->pSpeaker->Sound().on);
    }

    void scale_data()
    {
        QTest::addColumn<QString>("scale");   // the menu item
        QTest::addColumn<bool>("tone");
        QTest::addColumn<double>("hertz");
        // C 100 nF, R1 = R2 = 1 kΩ: Tm 0.14 ms, Ts 0.07 ms.
        QTest::newRow("real time") << "acTimeScale1" << true << 1000 / 0.21;
        QTest::newRow("1/10") << "acTimeScale10" << true << 100 / 0.21;
        QTest::newRow("1/100: a buzz") << "acTimeScale100" << true << 10 / 0.21;
        QTest::newRow("1/1000: clicks") << "acTimeScale1000" << false << 0.0;
        QTest::newRow("10 times: beyond hearing") << "acTimeScaleFast10" << false << 0.0;
    }

    // The calculated oscillator sounds at its frequency over the time scale,
    // however fast the real-time run; slower than hearing, it clicks.
    void scale()
    {
        QFETCH(QString, scale);
        QFETCH(bool, tone);
        QFETCH(double, hertz);
        QVERIFY(OpenCircuit(fAstable));
        QVERIFY(CalculateAstable("0.1", "1", "1"));
        SwitchOn(fAstable);
        QVERIFY(!fAstable->pSpeaker->Sound().tone);   // nothing runs yet
        Click("btStart");
        TSpeakerSound sound = fAstable->pSpeaker->Sound();
        QVERIFY(sound.tone);
        QVERIFY(std::abs(sound.frequencyHz - 1000 / 0.21) < 0.01);
        QVERIFY(std::abs(sound.duty - 2.0 / 3) < 1e-6);

        QVERIFY(SetScale(fAstable, qPrintable(scale)));
        sound = fAstable->pSpeaker->Sound();
        QCOMPARE(sound.tone, tone);
        QVERIFY2(std::abs(sound.frequencyHz - hertz) < 1e-3 * hertz + 1e-9, qPrintable(QString::number(sound.frequencyHz)));

        // And back: the tone again.
        QVERIFY(SetScale(fAstable, "acTimeScale1"));
        QVERIFY(fAstable->pSpeaker->Sound().tone);
    }

    // A new calculation, Stop and Close: the tone follows each.
    void followsTheRun()
    {
        QVERIFY(OpenCircuit(fAstable));
        QVERIFY(CalculateAstable("0.1", "1", "1"));
        SwitchOn(fAstable);
        Click("btStart");
        QVERIFY(fAstable->pSpeaker->Sound().tone);

        QVERIFY(CalculateAstable("0.05", "1", "1"));
        QVERIFY(std::abs(fAstable->pSpeaker->Sound().frequencyHz - 2000 / 0.21) < 0.01);
        QVERIFY(CalculateAstable("1", "1", "1"));
        QVERIFY(std::abs(fAstable->pSpeaker->Sound().frequencyHz - 100 / 0.21) < 0.01);

        Click("btStart");   // Stop
        QVERIFY(!fAstable->pSpeaker->Sound().tone);
        Click("btStart");
        QVERIFY(fAstable->pSpeaker->Sound().tone);
        Click("btClose");
        QVERIFY(!fAstable->pSpeaker->Sound().tone);
        QVERIFY(fAstable->pSpeaker->Sound().on);
        // Once its fade is over, a closed window lets the output go.
        QTRY_VERIFY2_WITH_TIMEOUT(!fAstable->pSpeaker->Sound().open, "the output is let go once the fade is over", 2000);
    }

    // Slower than hearing, each switch of the output is one click, as its
    // LED changes.
    void clicksWithTheLeds()
    {
        QVERIFY(OpenCircuit(fAstable));
        QVERIFY(CalculateAstable("10", "1", "10"));
        SwitchOn(fAstable);
        FakeClock::Start(1000);
        Click("btStart");
        QVERIFY(Lit("shLed2"));
        int clicks = 0;
        QCOMPARE(fAstable->pSpeaker->Sound().clicks, clicks);
        QVERIFY(!fAstable->pSpeaker->Sound().tone);
        // Mark 77 ms, space 70 ms: each phase end switches the output.
        double at = 1000;
        for (double phase : {77.0, 70.0, 77.0, 70.0}) {
            QVERIFY(ClockTo(at + phase - 1));
            QCOMPARE(fAstable->pSpeaker->Sound().clicks, clicks);
            at += phase;
            QVERIFY(ClockTo(at));
            QCOMPARE(fAstable->pSpeaker->Sound().clicks, ++clicks);
            QCOMPARE(Lit("shLed2"), clicks % 2 == 0);
        }
    }

    // The one-shot clicks as its period starts and as it ends.
    void monostableClicks()
    {
        QVERIFY(OpenCircuit(fMonoStable));
        QVERIFY(Type("edC", "10"));
        QVERIFY(Type("edR", "10"));
        Click("btCalc");
        SwitchOn(fMonoStable);
        FakeClock::Start(1000);
        fMonoStable->imSwitch1Click();
        QCOMPARE(fMonoStable->pSpeaker->Sound().clicks, 1);
        QVERIFY(WaitFor([] { return fMonoStable->View().bRunning; }));
        QVERIFY(ClockTo(1000 + fMonoStable->View().dPeriodEnd - fMonoStable->View().dPeriodStart));
        QVERIFY(WaitFor([] { return !fMonoStable->View().bRunning; }));
        QCOMPARE(fMonoStable->pSpeaker->Sound().clicks, 2);
        QVERIFY(!fMonoStable->pSpeaker->Sound().tone);
    }

    // Listen plays the sweep in view and tells its start and end; a cursor
    // moved in the selected picture sounds the voltage there.
    void listen()
    {
        QVERIFY(OpenCircuit(fAstable));
        QVERIFY(CalculateAstable("10", "1", "10"));
        Click("btStart");
        QTest::keyClick(fAstable, Qt::Key_F8);
        QVERIFY(QTest::qWaitForWindowExposed(fWaveforms));
        QTRY_VERIFY(fWaveforms->imPlot->DrawnUntilMs() > fWaveforms->imPlot->ViewStartMs() + 100);
        auto* listener = fWaveforms->findChild<TTraceListener*>();
        auto* output = listener->findChild<TSoundOutput*>();
        QVERIFY(!output->IsOpen());

        QElapsedTimer played;
        played.start();
        QTest::mouseClick(fWaveforms->findChild<QPushButton*>(QStringLiteral("btListen")), Qt::LeftButton);
        QVERIFY(listener->SweepPlaying());
        QVERIFY(output->IsOpen());
        QVERIFY2(LastAnnouncement(fWaveforms).startsWith(QStringLiteral("Listening to the trace")),
                 qPrintable(LastAnnouncement(fWaveforms)));
        QTRY_VERIFY_WITH_TIMEOUT(!listener->SweepPlaying(), 4000);
        QVERIFY(played.elapsed() >= 1900);
        QCOMPARE(LastAnnouncement(fWaveforms), QStringLiteral("End of the trace"));
        QTRY_VERIFY2_WITH_TIMEOUT(!output->IsOpen(), "Listen lets its output go once the sweep has ended", 2000);

        // Pressed again while it plays, it stops.
        fWaveforms->btListen->click();
        QVERIFY(listener->SweepPlaying());
        fWaveforms->btListen->click();
        QVERIFY(!listener->SweepPlaying());
        QCOMPARE(LastAnnouncement(fWaveforms), QStringLiteral("End of the trace"));
        QTRY_VERIFY2_WITH_TIMEOUT(!output->IsOpen(), "Listen, stopped, lets its output go", 2000);

        // Not selected, the picture's cursor is silent; selected, it sounds.
        fWaveforms->btPause->click();
        fWaveforms->imPlot->PlaceCursor(0, 10);
        QVERIFY(!output->IsOpen());
        fWaveforms->activateWindow();
        fWaveforms->imPlot->setFocus();
        QTRY_VERIFY(fWaveforms->imPlot->hasFocus());
        QTest::keyClick(fWaveforms->imPlot, Qt::Key_Right);
        QVERIFY(output->IsOpen());
        QVERIFY(!listener->SweepPlaying());
        QTRY_VERIFY2_WITH_TIMEOUT(!output->IsOpen(), "the cursor's note fades and lets the output go", 2000);
        fWaveforms->btPause->click();

        // Whole and on its own at any size the window can take.
        const QSize before = fWaveforms->size();
        for (const QSize size : {fWaveforms->minimumSize(), QSize(fWaveforms->minimumWidth() + 150, fWaveforms->minimumHeight()),
                                 QSize(fWaveforms->minimumWidth() * 2, fWaveforms->minimumHeight())}) {
            fWaveforms->resize(size);
            WaitMs(20);
            const QRect listen = fWaveforms->btListen->geometry();
            QVERIFY2(fWaveforms->rect().contains(listen), qPrintable(QStringLiteral("%1 wide").arg(size.width())));
            const QList<QWidget*> others = {fWaveforms->cbTrigger, fWaveforms->cobTimeScale, fWaveforms->btHold,
                                            fWaveforms->btPause, fWaveforms->btCopy, fWaveforms->btSavePicture,
                                            fWaveforms->btSaveData, fWaveforms->laCursors};
            for (QWidget* other : others)
                QVERIFY2(!listen.intersects(other->geometry()), qPrintable(other->objectName()));
        }
        fWaveforms->resize(before);
        fWaveforms->close();
    }

    void noSound_data()
    {
        QTest::addColumn<bool>("astable");
        QTest::newRow("astable") << true;
        QTest::newRow("monostable") << false;
    }

    // Where nothing can sound: the choice is told, shown and spoken, and
    // undone; the circuit goes on.
    void noSound()
    {
        QFETCH(bool, astable);
        TCircuitForm* circuit = astable ? static_cast<TCircuitForm*>(fAstable) : static_cast<TCircuitForm*>(fMonoStable);
        TSoundOutput::UseSilentOutput(false);
        QVERIFY(OpenCircuit(circuit));
        TBoxAnswerer answerer;
        QTest::keyClick(circuit, Qt::Key_F9);
        QTRY_COMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].text, QStringLiteral("No sound output is available"));
        QCOMPARE(answerer.boxes[0].icon, QMessageBox::Information);
        QCOMPARE(LastAnnouncement(circuit), QStringLiteral("No sound output is available"));
        QVERIFY(!circuit->acSpeaker->isChecked());
        QVERIFY(!circuit->pSpeaker->Sound().on);
        if (astable) {
            QVERIFY(CalculateAstable("10", "1", "10"));
            Click("btStart");
            QVERIFY(fAstable->Running());

            // Listen says the same.
            fAstable->acWaveforms->trigger();
            QVERIFY(QTest::qWaitForWindowExposed(fWaveforms));
            QTRY_VERIFY(fWaveforms->imPlot->DrawnUntilMs() > fWaveforms->imPlot->ViewStartMs() + 100);
            fWaveforms->btListen->click();
            QTRY_COMPARE(answerer.boxes.size(), 2);
            QCOMPARE(answerer.boxes[1].text, QStringLiteral("No sound output is available"));
            QCOMPARE(LastAnnouncement(fWaveforms), QStringLiteral("No sound output is available"));
            fWaveforms->close();
        }
    }
};

int main(int argc, char** argv)
{
    // No sound server is reached, and none is started for the suite.
    qputenv("PULSE_SERVER", "unix:/nonexistent/kelvarin-test");
    return RunGuiTest<TestSpeaker>(argc, argv);
}

#include "test_speaker.moc"
