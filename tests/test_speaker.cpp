#include "guitest.h"

#include "circuits/speaker.h"
#include "scope/tracelistener.h"
#include "scope/waveforms.h"
#include "scope/waveplot.h"
#include "ui/accessible.h"
#include "ui/shape.h"
#include "ui/silentsink.h"
#include "ui/soundoutput.h"
#include "ui/soundstream.h"
#include "ui/spoken.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QSignalSpy>

namespace {

TSpeaker* SpeakerOf(TCircuitForm* circuit)
{
    return circuit->findChild<TSpeaker*>();
}

// Stands in for the system's sink as it behaves: it pulls the stream on a
// timer of its own, and while it stops it runs events (the system's waits
// for its sound server so), through which it still reads the stream.
class TStandInSink : public TSilentSink {
public:
    static inline int starts = 0;
    static inline int stops = 0;
    static inline TStandInSink* latest = nullptr;

    TStandInSink() { latest = this; }
    ~TStandInSink() override
    {
        if (latest == this)
            latest = nullptr;
    }
    bool Start(TSoundStream* stream) override
    {
        ++starts;
        return TSilentSink::Start(stream);
    }
    void Stop() override
    {
        ++stops;
        QEventLoop loop;
        QTimer::singleShot(30, &loop, &QEventLoop::quit);
        loop.exec();
        TSilentSink::Stop();
    }
    // The sound server went away.
    void Fail() { emit failed(); }
};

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

// A change as a teacher makes it: new values calculated, a time scale from
// the context menu's keys, Start or Stop.
[[nodiscard]] bool Change(const QString& change)
{
    static const QHash<QString, Qt::Key> scaleKeys = {
        {"real", Qt::Key_1}, {"1/10", Qt::Key_2}, {"1/100", Qt::Key_3}, {"1/1000", Qt::Key_4}, {"fast", Qt::Key_5}};
    if (change == "tone")
        return CalculateAstable("0.1", "1", "1");
    if (change == "clicks")
        return CalculateAstable("10", "1", "10");
    if (change == "above")
        return CalculateAstable("0.001", "1", "1");
    if (change == "start" || change == "stop") {
        Click("btStart");
        return true;
    }
    if (!scaleKeys.contains(change))
        return false;
    QTest::keyClick(fAstable, scaleKeys[change], Qt::ControlModifier);
    return true;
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

    void cleanupTestCase()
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
            if (!QTest::qWaitFor([circuit] { return !SpeakerOf(circuit)->Sound().open; }, 2000))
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
        QVERIFY(!SpeakerOf(circuit)->Sound().on);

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
        QVERIFY(SpeakerOf(circuit)->Sound().on);

        // Kept while the program runs: closed and opened again, still on.
        Click("btClose");
        QVERIFY(OpenCircuit(circuit));
        QVERIFY(action->isChecked());
        QVERIFY(SpeakerOf(circuit)->Sound().on);
        QTest::keyClick(circuit, Qt::Key_F9);
        QVERIFY(!action->isChecked());
        QVERIFY(!SpeakerOf(circuit)->Sound().on);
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
        QVERIFY(!SpeakerOf(fAstable)->Sound().tone);   // nothing runs yet
        Click("btStart");
        TSpeakerSound sound = SpeakerOf(fAstable)->Sound();
        QVERIFY(sound.tone);
        QVERIFY(std::abs(sound.frequencyHz - 1000 / 0.21) < 0.01);
        QVERIFY(std::abs(sound.duty - 2.0 / 3) < 1e-6);

        QVERIFY(SetScale(fAstable, qPrintable(scale)));
        sound = SpeakerOf(fAstable)->Sound();
        QCOMPARE(sound.tone, tone);
        QVERIFY2(std::abs(sound.frequencyHz - hertz) < 1e-3 * hertz + 1e-9, qPrintable(QString::number(sound.frequencyHz)));

        // And back: the tone again.
        QVERIFY(SetScale(fAstable, "acTimeScale1"));
        QVERIFY(SpeakerOf(fAstable)->Sound().tone);
    }

    // A new calculation, Stop and Close: the tone follows each.
    void followsTheRun()
    {
        QVERIFY(OpenCircuit(fAstable));
        QVERIFY(CalculateAstable("0.1", "1", "1"));
        SwitchOn(fAstable);
        Click("btStart");
        QVERIFY(SpeakerOf(fAstable)->Sound().tone);

        QVERIFY(CalculateAstable("0.05", "1", "1"));
        QVERIFY(std::abs(SpeakerOf(fAstable)->Sound().frequencyHz - 2000 / 0.21) < 0.01);
        QVERIFY(CalculateAstable("1", "1", "1"));
        QVERIFY(std::abs(SpeakerOf(fAstable)->Sound().frequencyHz - 100 / 0.21) < 0.01);

        Click("btStart");   // Stop
        QVERIFY(!SpeakerOf(fAstable)->Sound().tone);
        Click("btStart");
        QVERIFY(SpeakerOf(fAstable)->Sound().tone);
        Click("btClose");
        QVERIFY(!SpeakerOf(fAstable)->Sound().tone);
        QVERIFY(SpeakerOf(fAstable)->Sound().on);
        // Once its fade is over, a closed window lets the output go.
        QTRY_VERIFY2_WITH_TIMEOUT(!SpeakerOf(fAstable)->Sound().open, "the output is let go once the fade is over", 2000);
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
        QCOMPARE(SpeakerOf(fAstable)->Sound().clicks, clicks);
        QVERIFY(!SpeakerOf(fAstable)->Sound().tone);
        // Mark 77 ms, space 70 ms: each phase end switches the output.
        double at = 1000;
        for (double phase : {77.0, 70.0, 77.0, 70.0}) {
            QVERIFY(ClockTo(at + phase - 1));
            QCOMPARE(SpeakerOf(fAstable)->Sound().clicks, clicks);
            at += phase;
            QVERIFY(ClockTo(at));
            QCOMPARE(SpeakerOf(fAstable)->Sound().clicks, ++clicks);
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
        QCOMPARE(SpeakerOf(fMonoStable)->Sound().clicks, 1);
        QVERIFY(WaitFor([] { return fMonoStable->View().bRunning; }));
        QVERIFY(ClockTo(1000 + fMonoStable->View().dPeriodEnd - fMonoStable->View().dPeriodStart));
        QVERIFY(WaitFor([] { return !fMonoStable->View().bRunning; }));
        QCOMPARE(SpeakerOf(fMonoStable)->Sound().clicks, 2);
        QVERIFY(!SpeakerOf(fMonoStable)->Sound().tone);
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
        QVERIFY(!SpeakerOf(circuit)->Sound().on);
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
    void oneSink_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("tone to clicks and back by new values") << QStringList{"clicks", "tone", "clicks", "tone"};
        QTest::newRow("to clicks by slow motion and back") << QStringList{"1/1000", "real", "1/1000", "1/10", "real"};
        QTest::newRow("fast forward, clicks to a buzz") << QStringList{"clicks", "fast", "real", "fast", "tone"};
        QTest::newRow("stop and start") << QStringList{"stop", "start", "clicks", "stop", "tone", "start"};
        QTest::newRow("above hearing and back") << QStringList{"fast", "1/100", "fast", "real"};
    }

    // The speaker keeps the one sink it opened through every change of what
    // it plays, with a sink that runs events while it stops, as the
    // system's does; switched off, it lets that sink go, once.
    void oneSink()
    {
        QFETCH(QStringList, changes);
        TSoundOutput::UseSinks([] { return std::make_unique<TStandInSink>(); });
        TStandInSink::starts = TStandInSink::stops = 0;
        QVERIFY(OpenCircuit(fAstable));
        QVERIFY(CalculateAstable("0.1", "1", "1"));
        SwitchOn(fAstable);
        Click("btStart");
        QCOMPARE(TStandInSink::starts, 1);
        TStandInSink* sink = TStandInSink::latest;
        for (const QString& change : changes) {
            QVERIFY(Change(change));
            WaitMs(20);
            QVERIFY2(TStandInSink::starts == 1 && TStandInSink::stops == 0 && TStandInSink::latest == sink, qPrintable(change));
            QVERIFY(SpeakerOf(fAstable)->Sound().open);
        }
        SwitchOff(fAstable);
        QTRY_VERIFY_WITH_TIMEOUT(!SpeakerOf(fAstable)->Sound().open, 5000);
        QCOMPARE(TStandInSink::stops, 1);
        QCOMPARE(TStandInSink::starts, 1);
        Click("btStart");
    }

    // Random changes as a class might make them, checked against what the
    // speaker should do: a tone while it is on, the window shows and the
    // calculated oscillator runs at a pitch within hearing; the notice
    // while that pitch is above hearing; the one sink kept while it is on.
    void randomWalk()
    {
        TSoundOutput::UseSinks([] { return std::make_unique<TStandInSink>(); });
        QRandomGenerator random(37);
        QVERIFY(OpenCircuit(fAstable));
        QVERIFY(CalculateAstable("0.1", "1", "1"));
        struct TModel {
            bool on = false, running = false, shown = true;
            double periodMs = 0.21;
            QString scale = QStringLiteral("real");
        } model;
        const QHash<QString, double> wallPerCircuit = {{"real", 1}, {"1/10", 10}, {"1/100", 100}, {"1/1000", 1000}, {"fast", 0.1}};
        const QStringList scales = wallPerCircuit.keys();
        QString walked;
        for (int step = 0; step < 60; ++step) {
            TStandInSink* sink = TStandInSink::latest;
            bool sinkMayChange = false;
            QString change;
            // A closed window is opened again before anything else.
            switch (model.shown ? random.bounded(7) : 6) {
            case 0: change = "tone"; model.periodMs = 0.21; break;
            case 1: change = "clicks"; model.periodMs = 147; break;
            case 2: change = "above"; model.periodMs = 0.0021; break;
            case 3: change = scales[random.bounded(static_cast<int>(scales.size()))]; model.scale = change; break;
            case 4:
                change = model.running ? "stop" : "start";
                model.running = !model.running;
                break;
            case 5: change = "F9"; model.on = !model.on; sinkMayChange = true; break;
            default:
                change = model.shown ? "close" : "open";
                model.shown = !model.shown;
                model.running = false;
                sinkMayChange = true;
                break;
            }
            walked += QLatin1Char(' ') + change;
            if (change == "F9")
                QTest::keyClick(fAstable, Qt::Key_F9);
            else if (change == "open")
                QVERIFY(OpenCircuit(fAstable));
            else if (change == "close")
                Click("btClose");
            else
                QVERIFY(Change(change));
            const QString at = QStringLiteral("step %1:%2").arg(step).arg(walked);
            const double hz = 1000.0 / (model.periodMs * wallPerCircuit[model.scale]);
            const bool tone = model.on && model.shown && model.running && hz >= 20 && hz <= 20000;
            const TSpeakerSound sound = SpeakerOf(fAstable)->Sound();
            QVERIFY2(sound.on == model.on, qPrintable(at));
            QVERIFY2(sound.tone == tone, qPrintable(at));
            if (tone)
                QVERIFY2(std::abs(sound.frequencyHz - hz) < 1e-6 * hz, qPrintable(at));
            QVERIFY2(SpeakerOf(fAstable)->Notice().isEmpty() == !(model.on && hz > 20000), qPrintable(at));
            if (model.on && model.shown)
                QVERIFY2(sound.open && (sinkMayChange || TStandInSink::latest == sink), qPrintable(at));
        }
        if (!model.shown)
            QVERIFY(OpenCircuit(fAstable));
        if (model.running)
            Click("btStart");
    }

    void aboveHearing_data()
    {
        QTest::addColumn<QString>("c");       // µF; R1 = R2 = 1 kΩ
        QTest::addColumn<QString>("scale");
        QTest::addColumn<bool>("tone");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("spoken");  // a part of what is said
        QTest::newRow("476 kHz") << "0.001" << "real" << false
                                 << QStringLiteral("476 kHz is above hearing; slow motion 1/100 makes it 4.76 kHz")
                                 << "476 kilohertz";
        QTest::newRow("47.6 kHz at fast forward") << "0.1" << "fast" << false
                                                  << QStringLiteral("47.6 kHz is above hearing; real time makes it 4.76 kHz")
                                                  << "real time makes it 4.76 kilohertz";
        QTest::newRow("21.6 kHz, just above") << "0.022" << "real" << false
                                              << QStringLiteral("21.6 kHz is above hearing; slow motion 1/10 makes it 2.16 kHz")
                                              << "slow motion 1/10";
        QTest::newRow("17.6 kHz sounds") << "0.027" << "real" << true << QString() << QString();
        QTest::newRow("476 kHz at 1/1000 sounds") << "0.001" << "1/1000" << true << QString() << QString();
    }

    // Above hearing the speaker stays on and silent, and says so, shown in
    // the window and spoken, with the slow motion that brings the tone into
    // hearing; below, it sounds and says nothing.
    void aboveHearing()
    {
        QFETCH(QString, c);
        QFETCH(QString, scale);
        QFETCH(bool, tone);
        QFETCH(QString, notice);
        QFETCH(QString, spoken);
        QVERIFY(OpenCircuit(fAstable));
        QVERIFY(CalculateAstable(qPrintable(c), "1", "1"));
        SwitchOn(fAstable);
        Click("btStart");
        QVERIFY(Change(scale));
        QCOMPARE(SpeakerOf(fAstable)->Sound().tone, tone);
        QVERIFY(SpeakerOf(fAstable)->Sound().on);
        QVERIFY(fAstable->acSpeaker->isChecked());
        const QString shown = SpeakerOf(fAstable)->Notice();
        QCOMPARE(QString(shown).replace(QChar(0x00A0), QLatin1Char(' ')), QString(notice).replace(QChar(0x00A0), QLatin1Char(' ')));
        QCOMPARE(Find<QLabel>("laSpeaker")->text(), shown);
        QCOMPARE(Find<QLabel>("laSpeaker")->isVisible(), !shown.isEmpty());
        if (!spoken.isEmpty())
            QTRY_VERIFY2(LastAnnouncement(fAstable).contains(spoken), qPrintable(LastAnnouncement(fAstable)));
        // Said again as a run starts in silence.
        Click("btStart");
        Click("btStart");
        if (!spoken.isEmpty())
            QTRY_VERIFY2(LastAnnouncement(fAstable).contains(spoken), qPrintable(LastAnnouncement(fAstable)));
        Click("btStart");
    }

    // The stream holds still while nothing sounds, and goes on with the
    // next Start, at once.
    void suspendedWhileStopped()
    {
        TSoundOutput::UseSinks([] { return std::make_unique<TStandInSink>(); });
        QVERIFY(OpenCircuit(fAstable));
        QVERIFY(CalculateAstable("0.1", "1", "1"));
        SwitchOn(fAstable);
        QTRY_VERIFY_WITH_TIMEOUT(SpeakerOf(fAstable)->Sound().suspended, 4000);
        QVERIFY(TStandInSink::latest->Suspended());
        Click("btStart");
        QVERIFY(!SpeakerOf(fAstable)->Sound().suspended);
        QVERIFY(!TStandInSink::latest->Suspended());
        QVERIFY(SpeakerOf(fAstable)->Sound().tone);
        WaitMs(500);
        QVERIFY(!SpeakerOf(fAstable)->Sound().suspended);
        Click("btStart");
        QTRY_VERIFY_WITH_TIMEOUT(SpeakerOf(fAstable)->Sound().suspended, 4000);
        // Clicks wake it as they come.
        QVERIFY(CalculateAstable("10", "1", "10"));
        Click("btStart");
        QTRY_VERIFY_WITH_TIMEOUT(SpeakerOf(fAstable)->Sound().clicks > 0, 2000);
        QVERIFY(!SpeakerOf(fAstable)->Sound().suspended);
        Click("btStart");
    }

    // A sound server gone away: the sound stops, the mark goes, and the
    // speaker says so, shown and spoken; the next F9 opens a fresh output.
    void lost()
    {
        TSoundOutput::UseSinks([] { return std::make_unique<TStandInSink>(); });
        TStandInSink::starts = 0;
        QVERIFY(OpenCircuit(fAstable));
        QVERIFY(CalculateAstable("0.1", "1", "1"));
        SwitchOn(fAstable);
        Click("btStart");
        QVERIFY(SpeakerOf(fAstable)->Sound().tone);
        TStandInSink::latest->Fail();
        QTRY_VERIFY(!fAstable->acSpeaker->isChecked());
        QVERIFY(!SpeakerOf(fAstable)->Sound().on);
        QVERIFY(!SpeakerOf(fAstable)->Sound().open);
        QCOMPARE(SpeakerOf(fAstable)->Notice(), QStringLiteral("The sound output was lost"));
        QCOMPARE(Find<QLabel>("laSpeaker")->text(), QStringLiteral("The sound output was lost"));
        QTRY_COMPARE(LastAnnouncement(fAstable), QStringLiteral("The sound output was lost"));
        QVERIFY(fAstable->Running());

        QTest::keyClick(fAstable, Qt::Key_F9);
        QVERIFY(fAstable->acSpeaker->isChecked());
        QCOMPARE(TStandInSink::starts, 2);
        QVERIFY(SpeakerOf(fAstable)->Sound().tone);
        QVERIFY(SpeakerOf(fAstable)->Notice().isEmpty());
        QVERIFY(!Find<QLabel>("laSpeaker")->isVisible());
        Click("btStart");
    }
};

int main(int argc, char** argv)
{
    // No sound server is reached, and none is started for the suite.
    qputenv("PULSE_SERVER", "unix:/nonexistent/kelvarin-test");
    return RunGuiTest<TestSpeaker>(argc, argv);
}

#include "test_speaker.moc"
