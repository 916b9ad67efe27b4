/*
 * Checks the voltage model of the three timer phases (mark, space, period) and the TWaveTrace
 * record built from them. CapacitorVolts, ThresholdVolts, OutputVolts and TimeConstantMs are free
 * functions tested against worked values. The record tests drive a TWaveTrace with PhaseBegun and
 * RunEnded. They read it back through VoltsAt, SpanMs, Segments and Revision, or build it from a
 * script string with Record. They cover late ticks, a clock set back, resets, 0 ms phases and the
 * cap on stored segments.
 */
#include "core/waveform.h"
#include "core/wavetrace.h"
#include "recordscript.h"

#include <QTest>

#include <cmath>

// Lets TWavePhase serve as a QTest column type and as a QFETCH target.
Q_DECLARE_METATYPE(TWavePhase)

class TestWaveform : public QObject {
    Q_OBJECT
private slots:
    void capacitorVolts_data()
    {
        QTest::addColumn<TWavePhase>("phase");
        QTest::addColumn<double>("durationMs");
        QTest::addColumn<double>("elapsedMs");
        QTest::addColumn<double>("volts");
        // Used to build an expected value from the charging curve itself, e = exp(-ln2 · elapsed /
        // duration), rather than from a literal.
        const double ln2 = std::log(2.0);
        QTest::newRow("mark start") << TWavePhase::Mark << 77.0 << 0.0 << 5.0;
        // A time before the phase starts is held at the start voltage, 5 V for a mark.
        QTest::newRow("mark before start") << TWavePhase::Mark << 77.0 << -3.0 << 5.0;
        QTest::newRow("mark planned end") << TWavePhase::Mark << 77.0 << 77.0 << 10.0;
        // The mark charges from 5 V toward 15 V and reaches 10 V at its duration T, so τ = T/ln2;
        // at T/2 the gap 10 · exp(-ln2/2) leaves 15 − 10/√2 ≈ 7.93 V.
        QTest::newRow("mark halfway") << TWavePhase::Mark << 77.0 << 38.5 << 15 - 10 / std::sqrt(2.0);
        // An end noticed late: the curve waits at the threshold, never beyond it.
        QTest::newRow("mark late tick") << TWavePhase::Mark << 2000.0 << 2001.0 << 10.0;
        QTest::newRow("mark just before its end") << TWavePhase::Mark << 2000.0 << 1999.0
                                                  << 15 - 10 * std::exp(-ln2 * 1999 / 2000);
        // A late space is held at its 5 V threshold, the mirror of the late mark above.
        QTest::newRow("space late tick") << TWavePhase::Space << 70.0 << 77.0 << 5.0;
        QTest::newRow("space start") << TWavePhase::Space << 70.0 << 0.0 << 10.0;
        QTest::newRow("space planned end") << TWavePhase::Space << 70.0 << 70.0 << 5.0;
        // The space discharges from 10 V toward 0 V and reaches 5 V at its duration; halfway it
        // reads 10/√2 ≈ 7.07 V.
        QTest::newRow("space halfway") << TWavePhase::Space << 70.0 << 35.0 << 10 / std::sqrt(2.0);
        QTest::newRow("period start") << TWavePhase::Period << 110.0 << 0.0 << 0.0;
        QTest::newRow("period planned end") << TWavePhase::Period << 110.0 << 110.0 << 10.0;
        // The period charges from 0 V toward 15 V and reaches 10 V at T, so τ = T/ln3; halfway it
        // reads 15(1 − 1/√3) ≈ 6.34 V.
        QTest::newRow("period halfway") << TWavePhase::Period << 110.0 << 55.0 << 15 * (1 - 1 / std::sqrt(3.0));
        // At a thousand times its duration the period still reads its 10 V threshold; it does not
        // go on toward 15 V.
        QTest::newRow("period long after") << TWavePhase::Period << 1.0 << 1000.0 << 10.0;
        // A 0 ms phase reads its threshold at once and at any later time, and isfinite below
        // checks that no division by the zero duration leaks out.
        QTest::newRow("mark 0 ms") << TWavePhase::Mark << 0.0 << 0.0 << 10.0;
        QTest::newRow("mark 0 ms later") << TWavePhase::Mark << 0.0 << 1.0 << 10.0;
        QTest::newRow("space 0 ms") << TWavePhase::Space << 0.0 << 0.0 << 5.0;
        QTest::newRow("space 0 ms later") << TWavePhase::Space << 0.0 << 1.0 << 5.0;
        QTest::newRow("period 0 ms") << TWavePhase::Period << 0.0 << 0.0 << 10.0;
    }

    void capacitorVolts()
    {
        QFETCH(TWavePhase, phase);
        QFETCH(double, durationMs);
        QFETCH(double, elapsedMs);
        QFETCH(double, volts);
        const double got = CapacitorVolts(phase, durationMs, elapsedMs);
        QVERIFY2(std::abs(got - volts) < 1e-9, qPrintable(QString::number(got, 'g', 12)));
        QVERIFY(std::isfinite(got));
    }

    // The ratios follow the curves: a mark halves its 10 V gap to 15 V, hence ln2. A period leaves
    // a third of its 15 V gap on reaching 10 V, hence ln3.
    void levels()
    {
        QCOMPARE(ThresholdVolts(TWavePhase::Mark), 10.0);
        QCOMPARE(ThresholdVolts(TWavePhase::Space), 5.0);
        QCOMPARE(ThresholdVolts(TWavePhase::Period), 10.0);
        QCOMPARE(OutputVolts(TWavePhase::Mark), 15.0);
        QCOMPARE(OutputVolts(TWavePhase::Space), 0.0);
        QCOMPARE(OutputVolts(TWavePhase::Period), 15.0);
        QCOMPARE(TimeConstantMs(TWavePhase::Mark, 693.147), 693.147 / std::log(2.0));
        QCOMPARE(TimeConstantMs(TWavePhase::Period, 1098.6), 1098.6 / std::log(3.0));
    }

    // The astable record: each phase ends where the next begins, the voltage
    // is continuous at the thresholds, and a stop leaves nothing after it.
    void astableRecord()
    {
        TWaveTrace trace;
        QVERIFY(!trace.Running());
        double capacitor = -1, output = -1;
        QVERIFY(!trace.VoltsAt(0, capacitor, output));
        QCOMPARE(trace.SpanMs(), TWaveTrace::MinSpanMs);

        trace.PhaseBegun(TWavePhase::Mark, 1000, 1077);
        QVERIFY(trace.Running());
        QVERIFY(trace.VoltsAt(1000, capacitor, output));
        QCOMPARE(capacitor, 5.0);
        QCOMPARE(output, 15.0);
        // The mark's planned end is 1077, so its segment is stretched to the space's start at 1078
        // and read at its 10 V threshold in between.
        trace.PhaseBegun(TWavePhase::Space, 1078, 1148);   // a tick 1 ms late
        QVERIFY(trace.VoltsAt(1077, capacitor, output));
        QVERIFY(std::abs(capacitor - 10.0) < 1e-9);
        QVERIFY(trace.VoltsAt(1078, capacitor, output));
        QCOMPARE(capacitor, 10.0);
        QCOMPARE(output, 0.0);
        QVERIFY(trace.VoltsAt(1148, capacitor, output));
        QVERIFY(std::abs(capacitor - 5.0) < 1e-9);
        // Three cycles of the planned durations: 3 × (77 + 70) = 441 ms.
        QCOMPARE(trace.SpanMs(), 3 * (77.0 + 70.0));
        QCOMPARE(trace.Segments().front().endMs, 1078.0);

        // RunEnded raises Revision, so a reader comparing revisions sees that the record changed.
        const auto revision = trace.Revision();
        trace.RunEnded(1100);
        QVERIFY(!trace.Running());
        QVERIFY(trace.Revision() > revision);
        QCOMPARE(trace.RunEndMs(), 1100.0);
        // After an astable run ends, later times are unknown: VoltsAt returns false.
        QVERIFY(!trace.VoltsAt(1101, capacitor, output));
        trace.RunEnded(1200);   // nothing runs: no change
        QCOMPARE(trace.RunEndMs(), 1100.0);

        trace.PhaseBegun(TWavePhase::Mark, 2000, 2077);
        // A phase after a gap starts a new run; a time inside the gap is unknown.
        QCOMPARE(trace.RunStartMs(), 2000.0);
        QVERIFY(!trace.VoltsAt(1500, capacitor, output));

        // A clock set back starts the record afresh, in time order.
        trace.RunEnded(2010);
        // A phase starting before the whole record clears it, leaving only this one segment.
        trace.PhaseBegun(TWavePhase::Mark, 0, 77);
        QCOMPARE(trace.Segments().size(), std::size_t{1});
        QVERIFY(trace.VoltsAt(76, capacitor, output));
        QCOMPARE(output, 15.0);
    }

    // The monostable record: the capacitor rests at 0 V after the end of a
    // period and after a Reset.
    void monostableRecord()
    {
        TWaveTrace trace;
        trace.PhaseBegun(TWavePhase::Period, 5025, 5135);
        double capacitor = -1, output = -1;
        QVERIFY(trace.VoltsAt(5135, capacitor, output));
        QVERIFY(std::abs(capacitor - 10.0) < 1e-9);
        // For a period the span is 1.25 × 110 = 137.5 ms.
        QCOMPARE(trace.SpanMs(), 1.25 * 110);
        trace.RunEnded(5136);
        // Unlike the astable record, after a period's run ends the capacitor is known, resting at
        // 0 V with the output low.
        QVERIFY(trace.VoltsAt(5137, capacitor, output));
        QCOMPARE(capacitor, 0.0);
        QCOMPARE(output, 0.0);

        // Reset halfway through the next period.
        trace.PhaseBegun(TWavePhase::Period, 5300, 5410);
        QVERIFY(trace.VoltsAt(5355, capacitor, output));
        // Halfway through the period the model gives about 6.34 V, hence the window between 5 V
        // and 10 V.
        QVERIFY(capacitor > 5 && capacitor < 10);
        trace.RunEnded(5355);
        // A reset at 5355 makes that same instant read 0 V, replacing the charging value seen just
        // before.
        QVERIFY(trace.VoltsAt(5355, capacitor, output));
        QCOMPARE(capacitor, 0.0);
        QCOMPARE(output, 0.0);
        // Between the two periods too.
        QVERIFY(trace.VoltsAt(5200, capacitor, output));
        QCOMPARE(capacitor, 0.0);
    }

    // What the record says at the instant a run ends, and that a phase never
    // ends before it began.
    void runEnd_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<double>("atMs");
        QTest::addColumn<bool>("known");
        QTest::addColumn<double>("capacitor");
        QTest::addColumn<double>("output");
        QTest::newRow("0 ms mark, run ended as it began") << "M50,50 E50" << 50.0 << true << 10.0 << 15.0;
        QTest::newRow("0 ms space, run ended as it began") << "M40,50 S50,50 E50" << 50.0 << true << 5.0 << 0.0;
        QTest::newRow("after it") << "M50,50 E50" << 50.5 << false << 0.0 << 0.0;
        // A phase with a duration does not cover the instant its run ended; only the 0 ms rows
        // above stay known there.
        QTest::newRow("mark, run ended at its end") << "M0,77 E77" << 77.0 << false << 0.0 << 0.0;
        // The expected capacitor value comes from CapacitorVolts itself, so the row checks only
        // the reading just inside the run's end.
        QTest::newRow("mark, just before the run's end") << "M0,77 E77" << 76.999 << true
                                                         << CapacitorVolts(TWavePhase::Mark, 77, 76.999) << 15.0;
        // A run end read from a clock behind the phase's start (as a tick
        // whose reading came before it could give) ends it at its start.
        QTest::newRow("end before the start") << "M100,177 E90" << 100.0 << true << 5.0 << 15.0;
        QTest::newRow("end before the start, after it") << "M100,177 E90" << 100.5 << false << 0.0 << 0.0;
        QTest::newRow("monostable, period ended as it began") << "D0 P25,25 U25 C25" << 25.0 << true << 10.0 << 15.0;
        QTest::newRow("monostable, Set held") << "D0 P25,135 U25" << 10.0 << true << 0.0 << 15.0;
        QTest::newRow("monostable, before the record") << "D0 P25,135 U25" << -1.0 << false << 0.0 << 0.0;
        QTest::newRow("monostable, after a cut period") << "D0 P25,135 U25 E60" << 61.0 << true << 0.0 << 0.0;
    }

    void runEnd()
    {
        QFETCH(QString, record);
        QFETCH(double, atMs);
        QFETCH(bool, known);
        QFETCH(double, capacitor);
        QFETCH(double, output);
        // Every segment the script produces must end no earlier than it began, which the "end
        // before the start" rows put to the test.
        const TWaveTrace trace = Record(record);
        for (const TWaveTrace::TSegment& s : trace.Segments())
            QVERIFY2(s.endMs >= s.startMs, "a phase ends before it began");
        double c = -1, o = -1;
        // Values are compared only for rows that expect a known reading.
        QCOMPARE(trace.VoltsAt(atMs, c, o), known);
        if (known) {
            QVERIFY2(std::abs(c - capacitor) < 1e-9, qPrintable(QString::number(c)));
            QCOMPARE(o, output);
        }
    }

    // However many phases come at one instant, the record keeps a bounded number.
    void segmentCap()
    {
        TWaveTrace trace;
        // 2 × MaxSegments + 10 phases of 0 ms all at 7 ms; the record holds exactly MaxSegments,
        // keeps running and can still be read at 7 ms.
        for (std::size_t i = 0; i < 2 * TWaveTrace::MaxSegments + 10; ++i)
            trace.PhaseBegun(i % 2 ? TWavePhase::Space : TWavePhase::Mark, 7, 7);
        QCOMPARE(trace.Segments().size(), TWaveTrace::MaxSegments);
        QVERIFY(trace.Running());
        double capacitor = -1, output = -1;
        QVERIFY(trace.VoltsAt(7, capacitor, output));
    }

    // Phases of 0 ms change at every tick: the view keeps its 20 ms and the
    // record stays small however long it runs.
    void zeroMsPhases()
    {
        TWaveTrace trace;
        double t = 0;
        // 200000 alternating 0 ms phases 1 ms apart, so t ends at 200000.
        for (int i = 0; i < 200000; ++i, t += 1)
            trace.PhaseBegun(i % 2 ? TWavePhase::Space : TWavePhase::Mark, t, t);
        QCOMPARE(trace.SpanMs(), TWaveTrace::MinSpanMs);
        QVERIFY(trace.Segments().size() < 100);
        double capacitor = -1, output = -1;
        QVERIFY(trace.VoltsAt(t - 1, capacitor, output));
        // Index 199999 is odd, so the last phase, begun at t − 1, is a space.
        QCOMPARE(capacitor, 5.0);   // the last phase, a space, at its threshold
        QCOMPARE(output, 0.0);
        // A period ending at the same instant it began leaves the capacitor resting at 0 V, known
        // after the run ends.
        trace.PhaseBegun(TWavePhase::Period, t, t);
        trace.RunEnded(t);
        QVERIFY(trace.VoltsAt(t + 1, capacitor, output));
        QCOMPARE(capacitor, 0.0);
    }
};

QTEST_APPLESS_MAIN(TestWaveform)
#include "test_waveform.moc"
