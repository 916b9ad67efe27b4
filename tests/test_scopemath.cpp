/*
 * Checks the oscilloscope arithmetic on recorded waveforms: MeasureCycles over a TWaveTrace, the
 * circuit clock's time scales, rising edges and the sweep trigger, time per division, CSV rows and
 * the derived percentages. Record from recordscript.h builds each trace from a short script, and
 * Edges and EdgeText convert edge lists to and from a "0* 147" notation. randomWalk drives a
 * TWalk, which passes user actions to a real TWaveTrace while keeping its own list of the phases
 * drawn. After each step, TWalk::Check compares MeasureCycles with what that list predicts.
 */
#include "core/scopemath.h"
#include "recordscript.h"

#include <QTest>

#include <cmath>
#include <random>

namespace {

// Edges written as "0* 147 294": a star marks the first edge of a run.
std::vector<TEdge> Edges(const QString& text)
{
    std::vector<TEdge> edges;
    for (QString edge : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool first = edge.endsWith(QLatin1Char('*'));
        edge.remove(QLatin1Char('*'));
        edges.push_back({edge.toDouble(), first});
    }
    return edges;
}

// Inverse of Edges: QString::number prints 147.0 as "147", so results compare directly with the
// rows' notation.
QString EdgeText(const std::vector<TEdge>& edges)
{
    QStringList parts;
    for (const TEdge& e : edges)
        parts << QString::number(e.atMs) + (e.first ? QStringLiteral("*") : QString());
    return parts.join(QLatin1Char(' '));
}

// An absolute tolerance of 1e-9 ms, for figures summed or averaged from phase times that doubles
// cannot hold exactly.
bool Near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}


// A walk over what a user does to the astable, played on a record as the
// circuit plays it (a tick every millisecond of the wall clock ends a phase
// whose planned end has come, and the next begins at once), beside a model
// of its own that knows only which phases were drawn and where sections
// began.
struct TWalk {
    // One drawn phase in circuit ms. endMs is NaN while the phase is open and stays NaN for a
    // phase cut short by Stop; section records the section the phase began in.
    struct TPhase {
        bool mark;
        double startMs, endMs;
        int section;
    };
    TWaveTrace trace;
    // Wall-clock time in ms; only the time-going-by steps advance it, one millisecond per tick.
    double wallMs = 1000;
    TTimeScale scale = TTimeScale::RealTime;
    bool running = false, calculated = false, mark = false;
    // markMs and spaceMs are the last calculated values; plannedEndMs is the circuit time at which
    // the current phase is due to end.
    double markMs = 0, spaceMs = 0, plannedEndMs = 0;
    // The model.
    int section = 0;
    std::vector<TPhase> drawn;
    QStringList steps;

    // Every time in the model is circuit time, read from the trace's own clock at the current wall
    // time.
    double Now() const { return trace.Clock().CircuitMs(wallMs); }
    double PhaseMs(bool charge) const
    {
        const double ms = charge ? markMs : spaceMs;
        // In real time a phase is planned in whole ms, so 77 stays 77 while 1.4 and 0.7 both
        // become 1.
        return scale == TTimeScale::RealTime ? std::round(ms) : ms;
    }
    void Begin(bool charge)
    {
        const double now = Now();
        // The previous phase is closed only while running, so the first phase of a new run leaves
        // the earlier run's cut-short phase with its NaN end.
        if (running && !drawn.empty())
            drawn.back().endMs = now;
        mark = charge;
        plannedEndMs = now + PhaseMs(charge);
        trace.PhaseBegun(charge ? TWavePhase::Mark : TWavePhase::Space, now, plannedEndMs);
        drawn.push_back({charge, now, NAN, section});
    }
    void Do(int action, std::mt19937& random)
    {
        // Mark and space pairs in ms, from 0.14/0.07 to 7700/7000, so every time scale meets both
        // phases it draws as planned and phases it cannot.
        static const double Values[][2] = {{77, 70}, {1.4, 0.7}, {7700, 7000}, {3, 2}, {0.14, 0.07}};
        static const TTimeScale Scales[] = {TTimeScale::RealTime, TTimeScale::Slow10, TTimeScale::Slow100,
                                            TTimeScale::Slow1000, TTimeScale::Fast10};
        switch (action) {
        // Start needs a prior Calculate; when neither running nor calculated, this step changes
        // nothing and logs nothing.
        case 0:   // Start or Stop
            if (running) {
                trace.RunEnded(Now());
                drawn.back().endMs = NAN;   // cut short: never complete
                running = false;
                steps << QStringLiteral("Stop");
            } else if (calculated) {
                ++section;
                Begin(true);
                running = true;
                steps << QStringLiteral("Start");
            }
            break;
        case 1: {   // Calculate
            const auto& v = Values[random() % std::size(Values)];
            markMs = v[0];
            spaceMs = v[1];
            calculated = true;
            trace.NewValues(Now());
            ++section;
            steps << QStringLiteral("Calculate %1/%2").arg(v[0]).arg(v[1]);
            break;
        }
        case 2: {   // a time scale
            const TTimeScale next = Scales[random() % std::size(Scales)];
            // Choosing the scale already in use starts no section, as the "same scale chosen
            // again" record below also shows.
            if (next != scale)
                ++section;
            trace.SetTimeScale(next, wallMs);
            scale = next;
            steps << QStringLiteral("Scale %1").arg(int(next));
            break;
        }
        default: {   // time goes by
            // Between 1 and 60 ticks of one wall millisecond each.
            const int ms = 1 + int(random() % 60);
            for (int i = 0; i < ms; ++i) {
                wallMs += 1;
                // At most one phase begins per tick, with a 1e-9 slack for rounding. At fast
                // forward one tick covers 10 circuit ms, so a 1.4 ms mark lasts 10 ms, as the
                // record row "fast forward draws 10 ms phases" also expects.
                if (running && Now() >= plannedEndMs - 1e-9)
                    Begin(!mark);
            }
            steps << QStringLiteral("Wait %1 ms").arg(ms);
            break;
        }
        }
    }
    // What is wrong with the measurement now, or nothing.
    QString Check() const
    {
        // The model's last cycle whole in the current section.
        const TPhase* lastMark = nullptr;
        const TPhase* lastSpace = nullptr;
        // Writing i + 1 < size keeps the unsigned arithmetic from wrapping when drawn is empty.
        for (std::size_t i = 0; i + 1 < drawn.size(); ++i) {
            const TPhase& m = drawn[i];
            const TPhase& s = drawn[i + 1];
            // The exact equality holds for back-to-back phases, because Begin closes one and opens
            // the next with the same now.
            if (m.mark && !s.mark && m.section == section && s.section == section && !std::isnan(m.endMs)
                && !std::isnan(s.endMs) && m.endMs == s.startMs) {
                lastMark = &m;
                lastSpace = &s;
            }
        }
        const TMeasured all = MeasureCycles(trace);
        // With no whole cycle in the current section, MeasureCycles must report no cycle either.
        if (!lastMark)
            return all.cycle ? QStringLiteral("measured %1 cycles where none is whole in the section").arg(all.cycles)
                             : QString();
        if (!all.cycle)
            return QStringLiteral("no cycle measured where one is whole in the section");
        // Measuring only the span of the model's last whole cycle must give exactly one cycle with
        // the drawn lengths.
        const TMeasured last = MeasureCycles(trace, lastMark->startMs, lastSpace->endMs);
        const double mark = lastMark->endMs - lastMark->startMs;
        const double space = lastSpace->endMs - lastSpace->startMs;
        if (last.cycles != 1 || !Near(last.markMs, mark) || !Near(last.spaceMs, space))
            return QStringLiteral("the last cycle measured %1 + %2 ms (%3 cycles), drawn %4 + %5 ms")
                .arg(last.markMs).arg(last.spaceMs).arg(last.cycles).arg(mark).arg(space);
        // Whatever is measured lies within a tick of what the section planned.
        const double tick = 1 / WallPerCircuit(scale);
        if (std::abs(all.markMs - PhaseMs(true)) > tick + 1e-6 || std::abs(all.spaceMs - PhaseMs(false)) > tick + 1e-6)
            return QStringLiteral("measured %1 + %2 ms, planned %3 + %4 ms at this scale")
                .arg(all.markMs).arg(all.spaceMs).arg(PhaseMs(true)).arg(PhaseMs(false));
        return QString();
    }
};

} // namespace

// Qt Test runs each private slot as a test function, and a slot named x_data supplies the rows for
// x.
class TestScopeMath : public QObject {
    Q_OBJECT
private slots:
    void measure_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("cycle");
        QTest::addColumn<double>("markMs");
        QTest::addColumn<double>("spaceMs");
        QTest::addColumn<bool>("pulse");
        QTest::addColumn<double>("periodMs");
        QTest::addColumn<double>("holdMs");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<double>("lateMs");

        // Three marks and two spaces give two whole cycles: 77 + 70 = 147.
        QTest::newRow("astable, steady") << "M0,77 S77,147 M147,224 S224,294 M294,371" << true << 77.0 << 70.0
                                         << false << 147.0 << 0.0 << 2 << 0.0;
        // Ends noticed late are measured as drawn, the lag told apart too.
        QTest::newRow("astable, late phase ends") << "M0,77 S80,150 M151,228" << true << 80.0 << 71.0 << false
                                                  << 151.0 << 0.0 << 1 << 3.0;
        // Marks of 1.5 and 1.0 average 1.25, spaces of 1.0 and 0.5 average 0.75, and the mean
        // period is 2.0.
        QTest::newRow("astable, mean of uneven cycles")
            << "M0,1.5 S1.5,2.5 M2.5,3.5 S3.5,4 M4,5" << true << 1.25 << 0.75 << false << 2.0 << 0.0 << 2 << 0.0;
        QTest::newRow("astable, 0 ms phases") << "M5,5 S5,5 M5,5" << true << 0.0 << 0.0 << false << 0.0 << 0.0 << 1
                                              << 0.0;
        // A mark followed by a space that is cut short is no cycle; a cycle needs its space closed
        // by the next mark.
        QTest::newRow("astable, stopped in the first space") << "M0,77 S77,147 E100" << false << 0.0 << 0.0
                                                             << false << 0.0 << 0.0 << 0 << 0.0;
        QTest::newRow("astable, stopped in a mark") << "M0,77 S77,147 M147,224 E160" << true << 77.0 << 70.0
                                                    << false << 147.0 << 0.0 << 1 << 0.0;
        // The old run is not measured: no cycle until the new one completes one.
        QTest::newRow("astable, a space then a new run")
            << "M0,77 S77,147 M147,224 S224,294 M294,371 E300 M1000,1077 S1077,1147 E1100" << false << 0.0 << 0.0
            << false << 0.0 << 0.0 << 0 << 0.0;
        QTest::newRow("astable, a new run with other values, no cycle yet")
            << "M0,1 S1,2 M2,3 S3,4 M4,5 E5 V100 M200,7900" << false << 0.0 << 0.0 << false << 0.0 << 0.0 << 0
            << 0.0;
        QTest::newRow("astable, a new run with other values, its first cycle")
            << "M0,1 S1,2 M2,3 S3,4 M4,5 E5 V100 M200,7900 S7900,14900 M14900,22600" << true << 7700.0 << 7000.0
            << false << 14700.0 << 0.0 << 1 << 0.0;
        // Calculated anew while running: the cycles on the old values do not count.
        QTest::newRow("astable, new values while running")
            << "M0,77 S77,147 M147,224 V150 S224,294 M294,371 S371,441 M441,518" << true << 77.0 << 70.0 << false
            << 147.0 << 0.0 << 1 << 0.0;
        // Fast forward 10×, 100 µF, 10 kΩ, 100 kΩ run and stopped; real time
        // chosen while stopped puts the clock back to the wall clock's, and
        // 1 µF, 1 kΩ, 1 kΩ calculated then: nothing of the old run counts.
        QTest::newRow("astable, fast run, real time while stopped, new values")
            << "X4,0 M0,7700 S7700,14700 M14700,22400 S22400,29400 M29400,37100 E36000 X0,4000 V4000" << false << 0.0
            << 0.0 << false << 0.0 << 0.0 << 0 << 0.0;
        QTest::newRow("astable, fast run, real time while stopped")
            << "X4,0 M0,7700 S7700,14700 M14700,22400 S22400,29400 M29400,37100 E36000 X0,4000" << false << 0.0
            << 0.0 << false << 0.0 << 0.0 << 0 << 0.0;
        // Fast forward 10×, 1.4 ms and 0.7 ms calculated: a 1 ms tick of the
        // wall clock ends each phase 10 ms after its start, and so it is drawn.
        QTest::newRow("astable, fast forward draws 10 ms phases")
            << "X4,0 M0,1.4 S10,10.7 M20,21.4 S30,30.7 M40,41.4" << true << 10.0 << 10.0 << false << 20.0 << 0.0 << 2
            << 9.3;
        // Real time with 1 ms phases, then 1/1000 from 4.5 ms on: only the
        // cycles begun in slow motion count, not the mark it ran into.
        QTest::newRow("astable, slow motion chosen while running")
            << "M0,1 S1,2 M2,3 S3,4 M4,5 X3,4.5 S5,5.7 M5.7,7.1 S7.1,7.8 M7.8,9.2" << true << 1.4 << 0.7 << false
            << 2.1 << 0.0 << 1 << 0.0;
        QTest::newRow("astable, slow motion chosen while running, no cycle yet")
            << "M0,1 S1,2 M2,3 S3,4 M4,5 X3,4.5 S5,5.7 M5.7,7.1 S7.1,7.8" << false << 0.0 << 0.0 << false << 0.0
            << 0.0 << 0 << 0.0;
        QTest::newRow("astable, the same scale chosen again begins nothing")
            << "M0,77 S77,147 M147,224 X0,200 S224,294 M294,371" << true << 77.0 << 70.0 << false << 147.0 << 0.0 << 2
            << 0.0;
        // Sub-millisecond phases as slow motion records them, in circuit time.
        QTest::newRow("astable, 1/100: 1.4 ms and 0.7 ms")
            << "M0,1.4 S1.4,2.1 M2.1,3.5 S3.5,4.2 M4.2,5.6" << true << 1.4 << 0.7 << false << 2.1 << 0.0 << 2 << 0.0;
        // The space began 0.001 ms after the mark's planned end, so the mark measures 0.141 and
        // the lag is one tick at 1/1000.
        QTest::newRow("astable, 1/1000: 0.14 ms and 0.07 ms, late by a tick")
            << "M0,0.14 S0.141,0.211 M0.211,0.351" << true << 0.141 << 0.07 << false << 0.211 << 0.0 << 1 << 0.001;
        QTest::newRow("astable, nothing yet") << "" << false << 0.0 << 0.0 << false << 0.0 << 0.0 << 0 << 0.0;
        // For a monostable, periodMs runs from 25 to 135, which is 110, and holdMs is 25;
        // pulseWidthMs must be their sum, 135, as the check in measure requires.
        QTest::newRow("monostable") << "D0 P25,135 U25 C135" << false << 0.0 << 0.0 << true << 110.0 << 25.0 << 0
                                    << 0.0;
        QTest::newRow("monostable, late end") << "D0 P25,135 U25 C137" << false << 0.0 << 0.0 << true << 112.0
                                              << 25.0 << 0 << 2.0;
        QTest::newRow("monostable, the last period of several pushes")
            << "D0 P25,135 U25 C135 D500 P510,620 U510 C620 D900" << false << 0.0 << 0.0 << true << 110.0 << 10.0 << 0
            << 0.0;
        // A new time scale or new values after the period clear the pulse, so pulse is false and
        // every figure is 0.
        QTest::newRow("monostable, a new time scale after its period")
            << "D0 P25,135 U25 C135 X1,200" << false << 0.0 << 0.0 << false << 0.0 << 0.0 << 0 << 0.0;
        QTest::newRow("monostable, running") << "D0 P25,135 U25" << false << 0.0 << 0.0 << false << 0.0 << 0.0 << 0
                                             << 0.0;
        QTest::newRow("monostable, Reset after a full period")
            << "D0 P25,135 U25 C135 D500 P525,635 U525 E560" << false << 0.0 << 0.0 << true << 110.0 << 25.0 << 0
            << 0.0;
        QTest::newRow("monostable, Set during the period") << "D0 P25,135 U25 D50 U75 C135" << false << 0.0 << 0.0
                                                           << true << 110.0 << 25.0 << 0 << 0.0;
        QTest::newRow("monostable, no push recorded") << "P0,110 C110" << false << 0.0 << 0.0 << true << 110.0
                                                      << 0.0 << 0 << 0.0;
        QTest::newRow("monostable, calculated anew after its period")
            << "D0 P25,135 U25 C135 V200" << false << 0.0 << 0.0 << false << 0.0 << 0.0 << 0 << 0.0;
        QTest::newRow("monostable, 0 ms") << "D0 P25,25 U25 C25" << false << 0.0 << 0.0 << true << 0.0 << 25.0 << 0
                                          << 0.0;
    }

    void measure()
    {
        QFETCH(QString, record);
        QFETCH(bool, cycle);
        QFETCH(double, markMs);
        QFETCH(double, spaceMs);
        QFETCH(bool, pulse);
        QFETCH(double, periodMs);
        QFETCH(double, holdMs);
        QFETCH(int, cycles);
        QFETCH(double, lateMs);
        // Record builds a TWaveTrace from the script.
        const TMeasured m = MeasureCycles(Record(record));
        QCOMPARE(m.cycle, cycle);
        QCOMPARE(m.pulse, pulse);
        QVERIFY2(Near(m.markMs, markMs), qPrintable(QString::number(m.markMs)));
        QVERIFY2(Near(m.spaceMs, spaceMs), qPrintable(QString::number(m.spaceMs)));
        QVERIFY2(Near(m.periodMs, periodMs), qPrintable(QString::number(m.periodMs)));
        QCOMPARE(m.holdMs, holdMs);
        // Zero when no pulse is measured.
        QVERIFY(Near(m.pulseWidthMs, pulse ? holdMs + periodMs : 0.0));
        QCOMPARE(m.cycles, cycles);
        QVERIFY2(Near(m.lateMs, lateMs), qPrintable(QString::number(m.lateMs)));
    }

    // Only the cycles whole in view count; none in view, the last one.
    void measureInView_data()
    {
        QTest::addColumn<double>("fromMs");
        QTest::addColumn<double>("toMs");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<double>("markMs");

        // The record's three whole cycles have marks 79, 78 and 77: all give 78, and the first two
        // give 78.5.
        QTest::newRow("all") << 0.0 << 450.0 << 3 << 78.0;
        QTest::newRow("the first two") << 0.0 << 300.0 << 2 << 78.5;
        QTest::newRow("a cycle cut at the start is left out") << 10.0 << 450.0 << 2 << 77.5;
        // No cycle lies whole in 10 to 100, so the record's last cycle is measured, with its mark
        // of 77.
        QTest::newRow("none whole: the last") << 10.0 << 100.0 << 1 << 77.0;
        // The third cycle runs from 297 to 444, past the view's end at 400.
        QTest::newRow("a cycle that ends after the view's end is left out") << 0.0 << 400.0 << 2 << 78.5;
    }

    void measureInView()
    {
        QFETCH(double, fromMs);
        QFETCH(double, toMs);
        QFETCH(int, cycles);
        QFETCH(double, markMs);
        const TMeasured m = MeasureCycles(Record("M0,79 S79,149 M149,227 S227,297 M297,374 S374,444 M444,500"),
                                          fromMs, toMs);
        QCOMPARE(m.cycles, cycles);
        QVERIFY2(Near(m.markMs, markMs), qPrintable(QString::number(m.markMs)));
    }

    // Which calculated phases a run at each scale shows as they are.
    void shownAt_data()
    {
        QTest::addColumn<double>("phaseMs");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("shown");
        QTest::newRow("77 ms in real time") << 77.0 << int(TTimeScale::RealTime) << true;
        QTest::newRow("1.4 ms in real time") << 1.4 << int(TTimeScale::RealTime) << false;
        QTest::newRow("1.4 ms at 1/100") << 1.4 << int(TTimeScale::Slow100) << true;
        QTest::newRow("0.07 ms at 1/10") << 0.07 << int(TTimeScale::Slow10) << true;
        // At fast forward, 199 ms is not shown but 200 ms is, and 0 (nothing calculated) counts as
        // shown.
        QTest::newRow("1.4 ms in fast forward") << 1.4 << int(TTimeScale::Fast10) << false;
        QTest::newRow("77 ms in fast forward") << 77.0 << int(TTimeScale::Fast10) << false;
        QTest::newRow("199 ms in fast forward") << 199.0 << int(TTimeScale::Fast10) << false;
        QTest::newRow("200 ms in fast forward") << 200.0 << int(TTimeScale::Fast10) << true;
        QTest::newRow("7.7 s in fast forward") << 7700.0 << int(TTimeScale::Fast10) << true;
        QTest::newRow("nothing calculated") << 0.0 << int(TTimeScale::Fast10) << true;
    }

    void shownAt()
    {
        QFETCH(double, phaseMs);
        QFETCH(int, scale);
        QFETCH(bool, shown);
        QCOMPARE(ShownAt(phaseMs, static_cast<TTimeScale>(scale)), shown);
    }

    // The circuit's clock goes on from the same instant whatever scale is
    // chosen during a run, and starts afresh from the wall clock between runs.
    void circuitClock_data()
    {
        // The rows show the scale numbers: 0 real time, 1 for 1/10, 2 for 1/100, 3 for 1/1000, 4
        // for 10× fast forward.
        QTest::addColumn<QString>("changes");   // "scale@wall" during a run; "scale@wall!" between runs
        QTest::addColumn<double>("wallMs");
        QTest::addColumn<double>("circuitMs");
        QTest::newRow("real time") << "" << 1234.0 << 1234.0;
        // 1000 + (3000 − 1000) / 100 = 1020; going on at 1/10 from wall 3000 adds 1000 / 10,
        // giving 1120 at 4000.
        QTest::newRow("1/100 from 1 s on") << "2@1000" << 3000.0 << 1020.0;
        QTest::newRow("1/100, then 1/10") << "2@1000 1@3000" << 4000.0 << 1120.0;
        QTest::newRow("fast forward from 1 s on") << "4@1000" << 1500.0 << 6000.0;
        // 100 + 2000 / 1000 = 102 at wall 2100, and real time then adds the remaining 100.
        QTest::newRow("1/1000, then real time") << "3@100 0@2100" << 2200.0 << 202.0;
        QTest::newRow("between runs: the wall clock again") << "4@1000 0@1500!" << 2000.0 << 2000.0;
        // Set between runs, the scale applies from the wall clock's zero: 2000 / 10 = 200.
        QTest::newRow("between runs: 1/10 from the wall clock's zero") << "0@0 1@700!" << 2000.0 << 200.0;
    }

    void circuitClock()
    {
        QFETCH(QString, changes);
        QFETCH(double, wallMs);
        QFETCH(double, circuitMs);
        TCircuitClock clock;
        for (QString change : changes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // A trailing "!" marks a change between runs; it is removed before the scale and the
            // wall time are split at "@".
            const bool between = change.endsWith(QLatin1Char('!'));
            change.remove(QLatin1Char('!'));
            const auto scale = static_cast<TTimeScale>(change.section(QLatin1Char('@'), 0, 0).toInt());
            const double at = change.section(QLatin1Char('@'), 1).toDouble();
            const double before = clock.CircuitMs(at);
            clock.SetScale(scale, at, !between);
            QCOMPARE(clock.Scale(), scale);
            // A change during a run must not make the circuit time jump at the instant of the
            // change.
            if (!between)
                QVERIFY2(Near(clock.CircuitMs(at), before), qPrintable(QStringLiteral("jumps at %1 ms").arg(at)));
            // WallMs must undo CircuitMs under every scale.
            QVERIFY(Near(clock.WallMs(clock.CircuitMs(at + 10)), at + 10));
        }
        QVERIFY2(Near(clock.CircuitMs(wallMs), circuitMs), qPrintable(QString::number(clock.CircuitMs(wallMs))));
    }

    // Seeded random walks over Start, Stop, Calculate with fast and slow
    // values, the time scales and time going by, each step checked against
    // the model; a failure shows the shortest walk found that fails.
    // KELVARIN_WALKS sets how many walks (the CI runs more).
    void randomWalk_data()
    {
        // A fixed walk's steps are C n (the nth of the value pairs), S n (scale n), P (Start or
        // Stop) and T n (n ticks).
        QTest::addColumn<QString>("fixed");   // a walk to play first, or none
        QTest::newRow("random") << QString();
        // The fixed walks: fast forward, stopped, real time, new values; and
        // slow motion chosen while running.
        QTest::newRow("fast run, real time while stopped, new values") << "C2 S4 P T800 T800 T800 P S0 C1";
        QTest::newRow("1/1000 while running") << "C1 P T30 S3 T600 T600 T600 T600 T600 T600 T600 T600";
        QTest::newRow("fast forward while running") << "C1 P T30 S4 T5 T5 T5";
        QTest::newRow("new values while running") << "C0 P T300 C1 T30 C0 T400";
    }

    void randomWalk()
    {
        QFETCH(QString, fixed);
        QStringList shortest;
        QString why;
        if (!fixed.isEmpty()) {
            TWalk walk;
            // Start and Stop never draw from the generator, so any seed does here.
            std::mt19937 none(0);
            static const double Values[][2] = {{77, 70}, {1.4, 0.7}, {7700, 7000}};
            for (const QString& step : fixed.split(QLatin1Char(' '))) {
                const int n = step.mid(1).toInt();
                switch (step.at(0).toLatin1()) {
                case 'C':   // calculate the nth of the values
                    walk.markMs = Values[n][0];
                    walk.spaceMs = Values[n][1];
                    walk.calculated = true;
                    walk.trace.NewValues(walk.Now());
                    ++walk.section;
                    walk.steps << step;
                    break;
                case 'S': {   // a scale
                    const auto next = static_cast<TTimeScale>(n);
                    if (next != walk.scale)
                        ++walk.section;
                    walk.trace.SetTimeScale(next, walk.wallMs);
                    walk.scale = next;
                    walk.steps << step;
                    break;
                }
                case 'P':
                    walk.Do(0, none);
                    break;
                case 'T':
                    // Same tick loop as Do's time step, so a fixed walk can choose the exact
                    // number of milliseconds.
                    for (int i = 0; i < n; ++i) {
                        walk.wallMs += 1;
                        if (walk.running && walk.Now() >= walk.plannedEndMs - 1e-9)
                            walk.Begin(!walk.mark);
                    }
                    walk.steps << step;
                    break;
                }
                // Fixed walks stop at the first step that fails, with every step so far in the
                // message.
                why = walk.Check();
                QVERIFY2(why.isEmpty(), qPrintable(walk.steps.join(QStringLiteral(", ")) + QStringLiteral(": ") + why));
            }
            return;
        }
        // qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, which
        // falls back to 3000 walks.
        const int walks = qEnvironmentVariableIntValue("KELVARIN_WALKS") > 0 ? qEnvironmentVariableIntValue("KELVARIN_WALKS")
                                                                            : 3000;
        for (int seed = 1; seed <= walks; ++seed) {
            // Seeds run from 1 upwards, so a failing walk repeats exactly on the next run.
            std::mt19937 random(seed);
            TWalk walk;
            const int length = 1 + int(random() % 14);
            for (int step = 0; step < length; ++step) {
                // Time going by half the time, each of the others a sixth.
                const int roll = int(random() % 6);
                walk.Do(roll < 3 ? 3 : roll - 3, random);
                const QString wrong = walk.Check();
                if (!wrong.isEmpty()) {
                    // Only a failure in fewer steps than the one kept replaces it; either way this
                    // walk ends at its first failure.
                    if (shortest.isEmpty() || walk.steps.size() < shortest.size()) {
                        shortest = walk.steps;
                        why = wrong;
                    }
                    break;
                }
            }
        }
        QVERIFY2(shortest.isEmpty(), qPrintable(QStringLiteral("after ") + shortest.join(QStringLiteral(", ")) + QStringLiteral(": ") + why));
    }

    void slowMotionToShow_data()
    {
        QTest::addColumn<double>("shortestMs");
        QTest::addColumn<int>("scale");   // -1: real time shows it

        // SlowMotionToShow returns nothing when real time already shows the shortest phase; the
        // data maps that to −1.
        QTest::newRow("whole milliseconds") << 70.0 << -1;
        // 77.3 rounds to 77, off by under 1 %, which still counts as shown in real time.
        QTest::newRow("rounded by under 1 %") << 77.3 << -1;
        QTest::newRow("7.7 ms: 1/10") << 7.7 << int(TTimeScale::Slow10);
        QTest::newRow("0.7 ms: 1/100") << 0.7 << int(TTimeScale::Slow100);
        QTest::newRow("1.4 ms: 1/100") << 1.4 << int(TTimeScale::Slow100);
        QTest::newRow("0.07 ms: 1/1000") << 0.07 << int(TTimeScale::Slow1000);
        // 1/1000 is the slowest scale, so it is returned even for phases too short for it.
        QTest::newRow("too short even for 1/1000") << 0.001 << int(TTimeScale::Slow1000);
        QTest::newRow("nothing calculated") << 0.0 << -1;
    }

    void slowMotionToShow()
    {
        QFETCH(double, shortestMs);
        QFETCH(int, scale);
        const std::optional<TTimeScale> slow = SlowMotionToShow(shortestMs);
        QCOMPARE(slow ? int(*slow) : -1, scale);
    }

    void derived()
    {
        // Periods are in ms, so 147 ms gives 1000 / 147 Hz; a period of 0 gives no frequency.
        QVERIFY(Near(*FrequencyHz(147), 1000 / 147.0));
        QVERIFY(!FrequencyHz(0));
        QVERIFY(Near(*DutyCyclePercent(77, 147), 100 * 77 / 147.0));
        QVERIFY(!DutyCyclePercent(0, 0));
        QVERIFY(Near(*DutyCyclePercent(0, 10), 0));
        // The difference is taken relative to the second argument: (151 − 147) / 147, and 99
        // against 110 is −10 %; a reference of 0 gives no value.
        QVERIFY(Near(*DifferencePercent(151, 147), 100 * 4 / 147.0));
        QVERIFY(Near(*DifferencePercent(147, 147), 0));
        QVERIFY(Near(*DifferencePercent(99, 110), -10));
        QVERIFY(!DifferencePercent(3, 0));
    }

    void risingEdges_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("edges");
        // One edge per mark start, with the star on each run's first edge: 0*, then 147, then
        // 300*, which starts a new run.
        QTest::newRow("astable, two runs") << "M0,77 S77,147 M147,224 E200 M300,377" << "0* 147 300*";
        QTest::newRow("astable, 0 ms") << "M5,5 S5,5 M5,5" << "5* 5";
        QTest::newRow("monostable, the push raises") << "D0 P25,135 U25 C135" << "0*";
        QTest::newRow("monostable, Set during the period") << "D0 P25,135 U25 D50 U75 C135" << "0*";
        // A push and release with no period still makes an edge, and a later period with no push
        // starts its own run.
        QTest::newRow("monostable, released without a period, then a period alone")
            << "D0 U10 P600,700 C700" << "0* 600*";
        QTest::newRow("nothing") << "" << "";
    }

    void risingEdges()
    {
        QFETCH(QString, record);
        QFETCH(QString, edges);
        QCOMPARE(EdgeText(RisingEdges(Record(record))), edges);
    }

    void sweepTrigger_data()
    {
        QTest::addColumn<QString>("edges");
        QTest::addColumn<double>("knownUntilMs");
        QTest::addColumn<double>("spanMs");
        QTest::addColumn<double>("preMs");
        QTest::addColumn<double>("trigger");   // -1: none

        // A steady oscillation shows the latest full sweep, which looks the same each time.
        QTest::newRow("steady") << "0* 147 294 441 588" << 600.0 << 500.0 << 50.0 << 147.0;
        QTest::newRow("steady, later") << "0* 147 294 441 588 735" << 750.0 << 500.0 << 50.0 << 294.0;
        // The bound is inclusive: 100 − 50 + 500 = 550.
        QTest::newRow("full exactly at the edge") << "0* 100" << 550.0 << 500.0 << 50.0 << 100.0;
        // Before any sweep of the latest run is complete, that run's first edge is used; the same
        // holds for 1000* and for the monostable's 500*.
        QTest::newRow("first sweep still drawn") << "0* 147 294" << 400.0 << 500.0 << 50.0 << 0.0;
        QTest::newRow("a new run starts its own") << "0* 147 294 441 1000* 1147" << 1200.0 << 500.0 << 50.0
                                                  << 1000.0;
        QTest::newRow("monostable, the latest trigger") << "0* 500*" << 600.0 << 200.0 << 20.0 << 500.0;
        QTest::newRow("0 ms phases") << "5* 5 5 6 6" << 30.0 << 20.0 << 2.0 << 6.0;
        // No edges give no trigger, which the data maps to −1.
        QTest::newRow("none") << "" << 100.0 << 20.0 << 2.0 << -1.0;
    }

    void sweepTrigger()
    {
        QFETCH(QString, edges);
        QFETCH(double, knownUntilMs);
        QFETCH(double, spanMs);
        QFETCH(double, preMs);
        QFETCH(double, trigger);
        const std::vector<TEdge> list = Edges(edges);
        const std::optional<double> got = SweepTrigger(list, knownUntilMs, spanMs, preMs);
        QCOMPARE(got.value_or(-1), trigger);
    }

    void timePerDivision_data()
    {
        QTest::addColumn<double>("wantedSpanMs");
        QTest::addColumn<double>("perDivisionMs");
        // The rows fit the smallest 1, 2 or 5 times a power of ten that is at least a tenth of the
        // span, never below 1 ms: 49 → 50, 10.1 → 20, 770 → 1000.
        QTest::newRow("three astable cycles") << 490.0 << 50.0;
        QTest::newRow("shortest span") << 20.0 << 2.0;
        QTest::newRow("below 1 ms a division") << 5.0 << 1.0;
        QTest::newRow("a decade exactly") << 100.0 << 10.0;
        QTest::newRow("just over a decade") << 101.0 << 20.0;
        QTest::newRow("monostable 110 ms") << 165.0 << 20.0;
        QTest::newRow("seconds") << 7700.0 << 1000.0;
        QTest::newRow("minutes") << 150000.0 << 20000.0;
    }

    void timePerDivision()
    {
        QFETCH(double, wantedSpanMs);
        QFETCH(double, perDivisionMs);
        QCOMPARE(TimePerDivisionMs(wantedSpanMs), perDivisionMs);
    }

    // Rows at every millisecond and twice at each switching instant; the
    // curve waits at the threshold when the end is noticed late.
    void csv_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<double>("fromMs");
        QTest::addColumn<double>("toMs");
        QTest::addColumn<double>("originMs");
        QTest::addColumn<QString>("text");
        QTest::newRow("astable") << "M0,2 S2,4 E4" << 0.0 << 4.0 << 0.0
                                 << "# Astable\n"
                                    "Time (ms),Capacitor (V),Output (V)\n"
                                    "0.000,5.000,15.000\n"
                                    "1.000,7.929,15.000\n"
                                    "2.000,10.000,15.000\n"
                                    "2.000,10.000,0.000\n"
                                    "3.000,7.071,0.000\n"
                                    "4.000,5.000,0.000\n";
        // Times are printed relative to originMs: 11 becomes 1.000. The capacitor holds at 10 V
        // from the mark's planned end at 12 until the space begins at 13.
        QTest::newRow("astable, end noticed late") << "M10,12 S13,15 E15" << 11.0 << 13.0 << 10.0
                                                   << "# Astable\n"
                                                      "Time (ms),Capacitor (V),Output (V)\n"
                                                      "1.000,7.929,15.000\n"
                                                      "2.000,10.000,15.000\n"
                                                      "3.000,10.000,15.000\n"
                                                      "3.000,10.000,0.000\n";
        // Rows start no earlier than the record, and toMs is included even when it falls between
        // whole milliseconds.
        QTest::newRow("before the record and half milliseconds") << "M0,2 E2" << -1.5 << 0.5 << 0.0
                                                                 << "# Astable\n"
                                                                    "Time (ms),Capacitor (V),Output (V)\n"
                                                                    "0.000,5.000,15.000\n"
                                                                    "0.500,6.591,15.000\n";
        // The monostable adds a trigger column: it doubles the row at the push at 1 ms and again
        // when the period ends at 3 ms.
        QTest::newRow("monostable") << "D0 P1,3 U1 C3" << 0.0 << 4.0 << 0.0
                                    << "# Monostable\n"
                                       "Time (ms),Capacitor (V),Output (V),Trigger (V)\n"
                                       "0.000,0.000,15.000,0.000\n"
                                       "1.000,0.000,15.000,0.000\n"
                                       "1.000,0.000,15.000,15.000\n"
                                       "2.000,6.340,15.000,15.000\n"
                                       "3.000,10.000,15.000,15.000\n"
                                       "3.000,0.000,0.000,15.000\n"
                                       "4.000,0.000,0.000,15.000\n";
    }

    void csv()
    {
        QFETCH(QString, record);
        QFETCH(double, fromMs);
        QFETCH(double, toMs);
        QFETCH(double, originMs);
        QFETCH(QString, text);
        const TWaveTrace trace = Record(record);
        const std::vector<TSample> rows = SampleRows(trace, fromMs, toMs);
        // The header lines come first, then the time column's title; each other column is a title
        // plus a pointer to the TSample member it prints.
        const std::string header[] = {trace.Monostable() ? "Monostable" : "Astable"};
        std::vector<TCsvColumn> columns = {{"Capacitor (V)", &TSample::capacitor}, {"Output (V)", &TSample::output}};
        if (trace.Monostable())
            columns.push_back({"Trigger (V)", &TSample::trigger});
        QCOMPARE(QString::fromStdString(CsvText(header, "Time (ms)", columns, rows, originMs)), text);
    }

    // Phases of 0 ms at one instant: rows just before it and at it, each once.
    void csvZeroMsPhases()
    {
        const TWaveTrace trace = Record(QStringLiteral("M0,1 S1,1 M1,1 S1,1 E1"));
        const std::vector<TSample> rows = SampleRows(trace, 0, 1);
        // The four 0 ms phases at 1 ms collapse into one row before the switch (output 15 V,
        // capacitor 10 V) and one after it (0 V and 5 V).
        QCOMPARE(rows.size(), std::size_t{3});
        QCOMPARE(rows[1].atMs, 1.0);
        QCOMPARE(rows[1].output, 15.0);
        QCOMPARE(rows[1].capacitor, 10.0);
        QCOMPARE(rows[2].atMs, 1.0);
        QCOMPARE(rows[2].output, 0.0);
        QCOMPARE(rows[2].capacitor, 5.0);
    }
};

// Builds main without a QApplication.
QTEST_APPLESS_MAIN(TestScopeMath)
#include "test_scopemath.moc"
