#include "guitest.h"

#include "circuits/waveforms.h"
#include "core/clock.h"
#include "core/waveform.h"
#include "ui/waveplot.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalSpy>

namespace {

// Runs the substituted clock on to the given time and lets two ticks of the
// circuit's timer see it.
void ClockTo(QTimer* timer, double ms)
{
    FakeClock::now = ms;
    // After a failure the case goes on to its end: no more waiting.
    if (QTest::currentTestFailed())
        return;
    QSignalSpy ticks(timer, &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 2, 1000);
}

bool Activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

bool OpenWaveforms()
{
    fOrvex->show();
    if (!Activate(fOrvex))
        return false;
    fOrvex->mViewWaveforms->trigger();
    return QTest::qWaitForWindowExposed(fWaveforms);
}

// A pixel of the colour within two pixels of the point: the trace passes there.
bool TraceAt(const QImage& image, QPointF at, const QColor& color)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(qRound(at.x()) + dx, qRound(at.y()) + dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p);
            if (std::abs(c.red() - color.red()) < 60 && std::abs(c.green() - color.green()) < 60
                && std::abs(c.blue() - color.blue()) < 60)
                return true;
        }
    return false;
}

TWavePlot* Plot()
{
    return fWaveforms->imPlot;
}

// Both traces at a time: the capacitor where the function puts it, the
// output at its level, and neither at the other level.
void CheckTraces(const QImage& image, double ms, TWavePhase phase, double startMs, double durationMs)
{
    const double volts = CapacitorVolts(phase, durationMs, ms - startMs);
    const double output = OutputVolts(phase);
    const QString where = QStringLiteral("at %1 ms").arg(ms);
    QVERIFY2(TraceAt(image, Plot()->CapacitorPoint(ms, volts), TWavePlot::CapacitorColor), qPrintable(where));
    QVERIFY2(!TraceAt(image, Plot()->CapacitorPoint(ms, volts > 7.5 ? volts - 2.5 : volts + 2.5),
                      TWavePlot::CapacitorColor),
             qPrintable(where));
    QVERIFY2(TraceAt(image, Plot()->OutputPoint(ms, output), TWavePlot::OutputColor), qPrintable(where));
    QVERIFY2(!TraceAt(image, Plot()->OutputPoint(ms, 15 - output), TWavePlot::OutputColor), qPrintable(where));
}

QString Volts(double volts)
{
    return QString::number(volts, 'f', 1);
}

} // namespace

class TestWaveforms : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        SetClockSource(nullptr);
        QVERIFY(OpenWaveforms());
    }

    void cleanup()
    {
        SetClockSource(nullptr);
        if (Plot()->Frozen())
            fWaveforms->btPauseClick();
        fAstable->btCloseClick();
        fMonoStable->btCloseClick();
        fWaveforms->close();
    }

    void viewMenuAndWindow()
    {
        const QList<QAction*> menus = fOrvex->menuBar()->actions();
        QStringList names;
        for (const QAction* action : menus)
            names << action->menu()->objectName();
        QCOMPARE(names, (QStringList{"mCircuit", "mSettings", "mView", "mHelp"}));
        QCOMPARE(fOrvex->mView->title(), QStringLiteral("View"));
        QCOMPARE(fOrvex->mView->actions(), QList<QAction*>{fOrvex->mViewWaveforms});
        QCOMPARE(fOrvex->mViewWaveforms->text(), QStringLiteral("Waveforms"));
        QVERIFY(!fOrvex->mViewWaveforms->isCheckable());

        QCOMPARE(fWaveforms->objectName(), QStringLiteral("fWaveforms"));
        QVERIFY(fWaveforms->isVisible());
        QVERIFY(!fWaveforms->isModal());
        QVERIFY(fWaveforms->minimumSize() != fWaveforms->maximumSize());
        fWaveforms->resize(fWaveforms->width() + 200, fWaveforms->height() + 100);
        WaitMs(20);
        QCOMPARE(Plot()->width(), fWaveforms->width() - 20);
        QVERIFY(fWaveforms->btCopy->geometry().right() < fWaveforms->width());
        QVERIFY(fWaveforms->btCopy->geometry().bottom() < fWaveforms->height());
        QVERIFY(Plot()->geometry().bottom() < fWaveforms->btPause->y());

        // Shown again from the menu it only comes to the front; the main
        // window stays usable.
        QVERIFY(Activate(fOrvex));
        fOrvex->mViewWaveforms->trigger();
        QCOMPARE(fOrvex->findChildren<QWidget*>().contains(fWaveforms), false);
        QVERIFY(fOrvex->isEnabled());
    }

    void followsTheCircuitActivatedLast()
    {
        fOrvex->btAstable->click();
        QVERIFY(QTest::qWaitForWindowActive(fAstable));
        QCOMPARE(fWaveforms->windowTitle(), QStringLiteral("Waveforms – astable circuit"));
        QCOMPARE(fWaveforms->Followed(), fAstable);
        QVERIFY(fWaveforms->laHint->isVisible());
        QVERIFY(fWaveforms->laHint->text().contains(QStringLiteral("Start")));

        fOrvex->btMonostable->click();
        QVERIFY(QTest::qWaitForWindowActive(fMonoStable));
        QCOMPARE(fWaveforms->windowTitle(), QStringLiteral("Waveforms – monostable circuit"));
        QVERIFY(fWaveforms->laHint->text().contains(QStringLiteral("Set switch")));

        // Going to the waveform window and back is no activation of the circuit.
        Control<QLineEdit>(fMonoStable, "edC")->setText(QStringLiteral("10"));
        QVERIFY(Activate(fWaveforms));
        QVERIFY(Activate(fMonoStable));
        QCOMPARE(Control<QLineEdit>(fMonoStable, "edC")->text(), QStringLiteral("10"));
        QCOMPARE(fWaveforms->windowTitle(), QStringLiteral("Waveforms – monostable circuit"));
    }

    // 77 ms mark, 70 ms space on the substituted clock: both traces where
    // the voltage function puts them; Pause freezes the picture while the
    // circuit goes on; Copy puts the picture on the clipboard.
    void astableTraces()
    {
        fOrvex->btAstable->click();
        QVERIFY(QTest::qWaitForWindowActive(fAstable));
        Type(fAstable, "edC", "10");
        Type(fAstable, "edR1", "1");
        Type(fAstable, "edR2", "10");
        fAstable->btCalc->click();
        QCOMPARE(fAstable->View().iMarkMs, 77);
        QCOMPARE(fAstable->View().iSpaceMs, 70);

        FakeClock::Start(100000);
        fAstable->btStart->click();
        QTimer* ticks = fAstable->findChild<QTimer*>("tiCapacitor");
        ClockTo(ticks, 100040);
        QTRY_VERIFY(!fWaveforms->laHint->isVisible());
        QCOMPARE(Plot()->accessibleName(), QStringLiteral("Waveforms plot"));
        const QString described = QStringLiteral("Output high; capacitor %1 V, rising towards 10 V")
                                      .arg(Volts(CapacitorVolts(TWavePhase::Mark, 77, 40)));
        QTRY_COMPARE(Plot()->accessibleDescription(), described);
        ClockTo(ticks, 100077);
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("discharge"));
        ClockTo(ticks, 100147);
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("charge"));
        ClockTo(ticks, 100200);

        QCOMPARE(Plot()->ViewEndMs(), 100200.0);
        QCOMPARE(Plot()->ViewSpanMs(), 3 * 147.0);
        const QImage running = Plot()->grab().toImage();
        // Times a few pixels away from the edges, where both levels are drawn.
        CheckTraces(running, 100004, TWavePhase::Mark, 100000, 77);
        CheckTraces(running, 100040, TWavePhase::Mark, 100000, 77);
        CheckTraces(running, 100073, TWavePhase::Mark, 100000, 77);
        CheckTraces(running, 100081, TWavePhase::Space, 100077, 70);
        CheckTraces(running, 100110, TWavePhase::Space, 100077, 70);
        CheckTraces(running, 100143, TWavePhase::Space, 100077, 70);
        CheckTraces(running, 100151, TWavePhase::Mark, 100147, 77);
        CheckTraces(running, 100196, TWavePhase::Mark, 100147, 77);
        // Nothing before the start of the run.
        for (double volts : {0.0, 5.0, 10.0})
            QVERIFY(!TraceAt(running, Plot()->CapacitorPoint(99950, volts), TWavePlot::CapacitorColor));

        // Pause: the picture stands, the circuit runs on.
        fWaveforms->btPause->click();
        QCOMPARE(fWaveforms->btPause->text(), QStringLiteral("Resume"));
        const QImage frozen = Plot()->grab().toImage();
        QCOMPARE(frozen, running);
        ClockTo(ticks, 100230);
        QCOMPARE(fAstable->View().sPhase, QStringLiteral("discharge"));
        WaitMs(40);
        QCOMPARE(Plot()->grab().toImage(), frozen);
        QCOMPARE(Plot()->ViewEndMs(), 100200.0);
        QVERIFY(Plot()->accessibleDescription().startsWith(QStringLiteral("Paused; ")));

        // Copy picture: the plot as an image on the clipboard.
        QGuiApplication::clipboard()->clear();
        fWaveforms->btCopy->click();
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), Plot()->size());
        QCOMPARE(copied.convertToFormat(frozen.format()), frozen);

        // Resume: the picture catches up with the circuit.
        fWaveforms->btPause->click();
        QCOMPARE(fWaveforms->btPause->text(), QStringLiteral("Pause"));
        WaitMs(40);
        QCOMPARE(Plot()->ViewEndMs(), 100230.0);
        const QImage resumed = Plot()->grab().toImage();
        QVERIFY(resumed != frozen);
        QCOMPARE(fAstable->View().dDischargeStart, 100230.0);   // the tick that saw the end
        CheckTraces(resumed, 100220, TWavePhase::Mark, 100147, 77);

        // Stopped: the last traces stay, with the hint.
        fAstable->btStart->click();
        WaitMs(40);
        QVERIFY(fWaveforms->laHint->isVisible());
        const QImage stopped = Plot()->grab().toImage();
        CheckTraces(stopped, 100110, TWavePhase::Space, 100077, 70);
        QCOMPARE(Plot()->accessibleDescription(), QStringLiteral("Not running"));
    }

    // 110 ms period: the capacitor rises to 10 V at the planned end and then
    // rests at 0 V with the output low.
    void monostableTraces()
    {
        fOrvex->btMonostable->click();
        QVERIFY(QTest::qWaitForWindowActive(fMonoStable));
        Type(fMonoStable, "edC", "10");
        Type(fMonoStable, "edR", "10");
        fMonoStable->btCalc->click();
        QCOMPARE(fMonoStable->View().iPeriodMs, 110);

        FakeClock::Start(5000);
        fMonoStable->imSwitch1Click();
        QTRY_VERIFY(fMonoStable->View().bRunning);
        QCOMPARE(fMonoStable->View().dPeriodStart, 5000.0);
        QTimer* ticks = fMonoStable->findChild<QTimer*>("tiCapacitor");
        ClockTo(ticks, 5060);
        WaitMs(40);
        QCOMPARE(Plot()->ViewSpanMs(), 1.25 * 110);
        QCOMPARE(Plot()->ViewEndMs(), 5060.0);
        CheckTraces(Plot()->grab().toImage(), 5030, TWavePhase::Period, 5000, 110);

        ClockTo(ticks, 5110);
        QVERIFY(!fMonoStable->View().bRunning);
        WaitMs(40);
        QVERIFY(fWaveforms->laHint->isVisible());
        QCOMPARE(Plot()->ViewEndMs(), 5110 + 0.1 * 137.5);
        const QImage ended = Plot()->grab().toImage();
        for (double ms : {5001.0, 5030.0, 5090.0, 5108.0})
            CheckTraces(ended, ms, TWavePhase::Period, 5000, 110);
        // Drop to 0 V at the end; the output low.
        QVERIFY(TraceAt(ended, Plot()->CapacitorPoint(5120, 0), TWavePlot::CapacitorColor));
        QVERIFY(!TraceAt(ended, Plot()->CapacitorPoint(5120, 10), TWavePlot::CapacitorColor));
        QVERIFY(TraceAt(ended, Plot()->OutputPoint(5120, 0), TWavePlot::OutputColor));
        QVERIFY(!TraceAt(ended, Plot()->OutputPoint(5120, 15), TWavePlot::OutputColor));
        QCOMPARE(Plot()->accessibleDescription(), QStringLiteral("Not running; output low; capacitor 0.0 V"));
    }

    // The shortest span is 20 ms, even with phases of 0 ms.
    void zeroMsPhasesKeepTwentyMs()
    {
        fOrvex->btAstable->click();
        QVERIFY(QTest::qWaitForWindowActive(fAstable));
        Type(fAstable, "edC", "0.001");
        Type(fAstable, "edR1", "1");
        Type(fAstable, "edR2", "1");
        fAstable->btCalc->click();
        QCOMPARE(fAstable->View().iMarkMs, 0);
        QCOMPARE(fAstable->View().iSpaceMs, 0);
        FakeClock::Start(0);
        fAstable->btStart->click();
        for (int ms = 1; ms <= 30; ++ms)
            ClockTo(fAstable->findChild<QTimer*>("tiCapacitor"), ms);
        WaitMs(40);
        QCOMPARE(Plot()->ViewSpanMs(), 20.0);
        const QImage image = Plot()->grab().toImage();
        // Each tick at a threshold: the capacitor between 5 V and 10 V only.
        QVERIFY(TraceAt(image, Plot()->CapacitorPoint(20, 10), TWavePlot::CapacitorColor)
                || TraceAt(image, Plot()->CapacitorPoint(20, 5), TWavePlot::CapacitorColor));
        QVERIFY(!TraceAt(image, Plot()->CapacitorPoint(20, 0), TWavePlot::CapacitorColor));
        QVERIFY(!TraceAt(image, Plot()->CapacitorPoint(20, 15), TWavePlot::CapacitorColor));
    }
};

KELVARIN_GUI_TEST_MAIN(TestWaveforms)
#include "test_waveforms.moc"
