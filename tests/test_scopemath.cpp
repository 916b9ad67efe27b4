#include "core/scopemath.h"
#include "recordscript.h"

#include <QTest>

#include <cmath>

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

QString EdgeText(const std::vector<TEdge>& edges)
{
    QStringList parts;
    for (const TEdge& e : edges)
        parts << QString::number(e.atMs) + (e.first ? QStringLiteral("*") : QString());
    return parts.join(QLatin1Char(' '));
}

bool Near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

} // namespace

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

        QTest::newRow("astable, steady") << "M0,77 S77,147 M147,224 S224,294 M294,371" << true << 77.0 << 70.0
                                         << false << 147.0 << 0.0 << 2 << 0.0;
        // Ends noticed late are the computer's lag: told apart, not measured.
        QTest::newRow("astable, late phase ends") << "M0,77 S80,150 M151,228" << true << 77.0 << 70.0 << false
                                                  << 147.0 << 0.0 << 1 << 3.0;
        QTest::newRow("astable, mean of uneven cycles")
            << "M0,1.5 S1.5,2.5 M2.5,3.5 S3.5,4 M4,5" << true << 1.25 << 0.75 << false << 2.0 << 0.0 << 2 << 0.0;
        QTest::newRow("astable, 0 ms phases") << "M5,5 S5,5 M5,5" << true << 0.0 << 0.0 << false << 0.0 << 0.0 << 1
                                              << 0.0;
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
            << "M0,77 S77,147 V150 M147,224 S224,294 M294,371 S371,441 M441,518" << true << 77.0 << 70.0 << false
            << 147.0 << 0.0 << 1 << 0.0;
        // Sub-millisecond phases as slow motion records them, in circuit time.
        QTest::newRow("astable, 1/100: 1.4 ms and 0.7 ms")
            << "M0,1.4 S1.4,2.1 M2.1,3.5 S3.5,4.2 M4.2,5.6" << true << 1.4 << 0.7 << false << 2.1 << 0.0 << 2 << 0.0;
        QTest::newRow("astable, 1/1000: 0.14 ms and 0.07 ms, late by a tick")
            << "M0,0.14 S0.141,0.211 M0.211,0.351" << true << 0.14 << 0.07 << false << 0.21 << 0.0 << 1 << 0.001;
        QTest::newRow("astable, nothing yet") << "" << false << 0.0 << 0.0 << false << 0.0 << 0.0 << 0 << 0.0;
        QTest::newRow("monostable") << "D0 P25,135 U25 C135" << false << 0.0 << 0.0 << true << 110.0 << 25.0 << 0
                                    << 0.0;
        QTest::newRow("monostable, late end") << "D0 P25,135 U25 C137" << false << 0.0 << 0.0 << true << 110.0
                                              << 25.0 << 0 << 2.0;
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
        const TMeasured m = MeasureCycles(Record(record));
        QCOMPARE(m.cycle, cycle);
        QCOMPARE(m.pulse, pulse);
        QVERIFY2(Near(m.markMs, markMs), qPrintable(QString::number(m.markMs)));
        QVERIFY2(Near(m.spaceMs, spaceMs), qPrintable(QString::number(m.spaceMs)));
        QVERIFY2(Near(m.periodMs, periodMs), qPrintable(QString::number(m.periodMs)));
        QCOMPARE(m.holdMs, holdMs);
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

        QTest::newRow("all") << 0.0 << 450.0 << 3 << 78.0;
        QTest::newRow("the first two") << 0.0 << 300.0 << 2 << 78.5;
        QTest::newRow("a cycle cut at the start is left out") << 10.0 << 450.0 << 2 << 77.5;
        QTest::newRow("none whole: the last") << 10.0 << 100.0 << 1 << 77.0;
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

    void slowMotionToShow_data()
    {
        QTest::addColumn<double>("shortestMs");
        QTest::addColumn<int>("scale");   // -1: real time shows it

        QTest::newRow("whole milliseconds") << 70.0 << -1;
        QTest::newRow("rounded by under 1 %") << 77.3 << -1;
        QTest::newRow("7.7 ms: 1/10") << 7.7 << int(TTimeScale::Slow10);
        QTest::newRow("0.7 ms: 1/100") << 0.7 << int(TTimeScale::Slow100);
        QTest::newRow("1.4 ms: 1/100") << 1.4 << int(TTimeScale::Slow100);
        QTest::newRow("0.07 ms: 1/1000") << 0.07 << int(TTimeScale::Slow1000);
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
        QVERIFY(Near(*FrequencyHz(147), 1000 / 147.0));
        QVERIFY(!FrequencyHz(0));
        QVERIFY(Near(*DutyCyclePercent(77, 147), 100 * 77 / 147.0));
        QVERIFY(!DutyCyclePercent(0, 0));
        QVERIFY(Near(*DutyCyclePercent(0, 10), 0));
        QVERIFY(Near(*DifferencePercent(151, 147), 100 * 4 / 147.0));
        QVERIFY(Near(*DifferencePercent(147, 147), 0));
        QVERIFY(Near(*DifferencePercent(99, 110), -10));
        QVERIFY(!DifferencePercent(3, 0));
    }

    void risingEdges_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("edges");
        QTest::newRow("astable, two runs") << "M0,77 S77,147 M147,224 E200 M300,377" << "0* 147 300*";
        QTest::newRow("astable, 0 ms") << "M5,5 S5,5 M5,5" << "5* 5";
        QTest::newRow("monostable, the push raises") << "D0 P25,135 U25 C135" << "0*";
        QTest::newRow("monostable, Set during the period") << "D0 P25,135 U25 D50 U75 C135" << "0*";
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
        QTest::newRow("full exactly at the edge") << "0* 100" << 550.0 << 500.0 << 50.0 << 100.0;
        QTest::newRow("first sweep still drawn") << "0* 147 294" << 400.0 << 500.0 << 50.0 << 0.0;
        QTest::newRow("a new run starts its own") << "0* 147 294 441 1000* 1147" << 1200.0 << 500.0 << 50.0
                                                  << 1000.0;
        QTest::newRow("monostable, the latest trigger") << "0* 500*" << 600.0 << 200.0 << 20.0 << 500.0;
        QTest::newRow("0 ms phases") << "5* 5 5 6 6" << 30.0 << 20.0 << 2.0 << 6.0;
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
        QTest::newRow("astable, end noticed late") << "M10,12 S13,15 E15" << 11.0 << 13.0 << 10.0
                                                   << "# Astable\n"
                                                      "Time (ms),Capacitor (V),Output (V)\n"
                                                      "1.000,7.929,15.000\n"
                                                      "2.000,10.000,15.000\n"
                                                      "3.000,10.000,15.000\n"
                                                      "3.000,10.000,0.000\n";
        QTest::newRow("before the record and half milliseconds") << "M0,2 E2" << -1.5 << 0.5 << 0.0
                                                                 << "# Astable\n"
                                                                    "Time (ms),Capacitor (V),Output (V)\n"
                                                                    "0.000,5.000,15.000\n"
                                                                    "0.500,6.591,15.000\n";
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
        QCOMPARE(rows.size(), std::size_t{3});
        QCOMPARE(rows[1].atMs, 1.0);
        QCOMPARE(rows[1].output, 15.0);
        QCOMPARE(rows[1].capacitor, 10.0);
        QCOMPARE(rows[2].atMs, 1.0);
        QCOMPARE(rows[2].output, 0.0);
        QCOMPARE(rows[2].capacitor, 5.0);
    }
};

QTEST_APPLESS_MAIN(TestScopeMath)
#include "test_scopemath.moc"
