/*
 * Tests a 555 timer model in which Timer555Evaluate reads one pin record and writes only its two
 * output pins. Those pins hold the latch, and the next evaluation reads it back from them. A
 * trigger below a third of the supply sets the latch. A threshold above two thirds resets it. A
 * reset pin at exactly 0 V resets it and outweighs both, and the trigger outweighs the threshold.
 * The output level is the supply voltage or 0 V.
 */
#include "core/timer555.h"

#include "chiptest.h"

#include <QtTest>

class TestTimer555 : public QObject {
    Q_OBJECT

private slots:
    void latch_data();
    void latch();
    void onlyOutputPinsAreWritten();
    void ignoresGroundAndControl();
    void keepsItsStateAcrossEvaluations();
    void activationValues();
};

void TestTimer555::latch_data()
{
    QTest::addColumn<double>("supply");
    QTest::addColumn<double>("pin2");
    QTest::addColumn<double>("pin4");
    QTest::addColumn<double>("pin6");
    QTest::addColumn<double>("held");
    QTest::addColumn<double>("expected");

    // Rows give the supply, pins 2, 4 and 6, the output held before evaluation, and the output
    // expected on pins 3 and 7.
    QTest::newRow("hold low") << 15.0 << 15.0 << 15.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("hold high") << 15.0 << 15.0 << 15.0 << 0.0 << 15.0 << 15.0;
    QTest::newRow("trigger sets") << 15.0 << 0.0 << 15.0 << 0.0 << 0.0 << 15.0;
    QTest::newRow("threshold resets") << 15.0 << 15.0 << 15.0 << 15.0 << 15.0 << 0.0;
    QTest::newRow("reset beats trigger") << 15.0 << 0.0 << 0.0 << 0.0 << 15.0 << 0.0;
    QTest::newRow("reset beats trigger and threshold") << 15.0 << 0.0 << 0.0 << 15.0 << 15.0 << 0.0;
    QTest::newRow("trigger beats threshold") << 15.0 << 0.0 << 15.0 << 15.0 << 0.0 << 15.0;
    // At 15 V the trigger level is 5 V and the threshold level 10 V; the comparisons are strict,
    // as the next four rows show one ulp apart.
    QTest::newRow("trigger at exactly 5 V does not set") << 15.0 << 5.0 << 15.0 << 0.0 << 0.0 << 0.0;
    QTest::newRow("trigger just below 5 V sets") << 15.0 << std::nextafter(5.0, 0.0) << 15.0 << 0.0 << 0.0 << 15.0;
    QTest::newRow("threshold at exactly 10 V does not reset") << 15.0 << 15.0 << 15.0 << 10.0 << 15.0 << 15.0;
    QTest::newRow("threshold just above 10 V resets") << 15.0 << 15.0 << 15.0 << std::nextafter(10.0, 20.0) << 15.0 << 0.0;
    QTest::newRow("reset only at exactly 0 V") << 15.0 << 15.0 << 0.5 << 0.0 << 15.0 << 15.0;
    QTest::newRow("0.5 V on reset lets the trigger set") << 15.0 << 0.0 << 0.5 << 0.0 << 0.0 << 15.0;
    QTest::newRow("0.5 V on reset lets the threshold reset") << 15.0 << 15.0 << 0.5 << 15.0 << 15.0 << 0.0;
    // Negative zero compares equal to 0.0, so it resets like 0 V.
    QTest::newRow("negative zero on reset resets") << 15.0 << 15.0 << -0.0 << 0.0 << 15.0 << 0.0;
    QTest::newRow("output follows the supply") << 9.0 << 0.0 << 9.0 << 0.0 << 0.0 << 9.0;
    // At 5 V, 5 / 3 and 5 * 0.3333333333333333 are different doubles: the levels are products.
    QTest::newRow("trigger level is a product") << 5.0 << 5.0 * 0.3333333333333333 << 5.0 << 0.0 << 0.0 << 0.0;
    // 5 * 2.0 / 3.0 evaluates as 10.0 / 3.0, which lies above the chip's own threshold product, so
    // the latch resets.
    QTest::newRow("threshold level is a product") << 5.0 << 5.0 << 5.0 << 5.0 * 2.0 / 3.0 << 5.0 << 0.0;
}

void TestTimer555::latch()
{
    QFETCH(double, supply);
    QFETCH(double, pin2);
    QFETCH(double, pin4);
    QFETCH(double, pin6);
    QFETCH(double, held);
    QFETCH(double, expected);

    TTimer555 t = Chip(pin2, pin4, pin6, held, supply);
    Timer555Evaluate(t);
    // Pin 7 follows pin 3 in every row.
    QCOMPARE(t.pin(3), expected);
    QCOMPARE(t.pin(7), expected);
}

void TestTimer555::onlyOutputPinsAreWritten()
{
    TTimer555 t;
    // Pin 2 at 0 V sets the latch, so only indices 2 and 6 (pins 3 and 7) change, to the 15 V
    // supply held in pin 8.
    t.pins = {1.5, 0.0, 7.0, 15.0, 3.25, 2.0, 99.0, 15.0};
    Timer555Evaluate(t);
    const std::array<double, 8> expected = {1.5, 0.0, 15.0, 15.0, 3.25, 2.0, 15.0, 15.0};
    QCOMPARE(t.pins, expected);
}

void TestTimer555::ignoresGroundAndControl()
{
    for (double control : {-1.0, 0.0, 5.0, 15.0, 1e9}) {
        for (double ground : {0.0, -3.0, 15.0}) {
            // Threshold 10 V is not above two thirds of 15 V, so the held 15 V stays.
            TTimer555 hold = Chip(15.0, 15.0, 10.0, 15.0);
            hold.pin(1) = ground;
            hold.pin(5) = control;
            Timer555Evaluate(hold);
            QCOMPARE(hold.pin(3), 15.0);

            // Trigger 5 V is not below a third, and threshold 10.5 V resets.
            TTimer555 reset = Chip(5.0, 15.0, 10.5, 15.0);
            reset.pin(1) = ground;
            reset.pin(5) = control;
            Timer555Evaluate(reset);
            QCOMPARE(reset.pin(3), 0.0);
        }
    }
}

void TestTimer555::keepsItsStateAcrossEvaluations()
{
    TTimer555 t = Chip(0.0, 15.0, 0.0, 0.0);
    Timer555Evaluate(t);
    QCOMPARE(t.pin(3), 15.0);

    t.pin(2) = 15.0;
    Timer555Evaluate(t);
    QCOMPARE(t.pin(3), 15.0);

    t.pin(6) = 15.0;
    Timer555Evaluate(t);
    QCOMPARE(t.pin(3), 0.0);

    // With every input idle the latch keeps its reset state, read back from the output pins.
    t.pin(6) = 0.0;
    Timer555Evaluate(t);
    QCOMPARE(t.pin(3), 0.0);
    QCOMPARE(t.pin(7), 0.0);
}

void TestTimer555::activationValues()
{
    // A fresh record with the bistable and monostable start values holds its 0 V output.
    TTimer555 fresh;
    // Pin 5 at -1 V has no effect, as ignoresGroundAndControl also shows.
    fresh.pins = {0.0, 15.0, 0.0, 15.0, -1.0, 0.0, 0.0, 15.0};
    Timer555Evaluate(fresh);
    QCOMPARE(fresh.pin(3), 0.0);
    QCOMPARE(fresh.pin(7), 0.0);

    // The astable start values pull the trigger low, so the output rises at once.
    TTimer555 astable;
    astable.pins = {0.0, 0.0, 0.0, 15.0, -1.0, 0.0, 0.0, 15.0};
    Timer555Evaluate(astable);
    QCOMPARE(astable.pin(3), 15.0);
    QCOMPARE(astable.pin(7), 15.0);
}

QTEST_APPLESS_MAIN(TestTimer555)
#include "test_timer555.moc"
