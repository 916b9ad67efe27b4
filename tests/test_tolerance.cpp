/*
 * Checks the timing arithmetic against closed forms, with no window involved. Each check is a
 * data-driven pair: the _data slot fills named rows, and the slot of the same name fetches one row
 * at a time with QFETCH, so every row runs as its own case. Ideal and calculator timings,
 * worst-case corners, drawn spreads and their moments, the spread's random generator and the
 * placing of a measurement are checked in turn. The later checks use IdealTiming and WorstCase as
 * their reference. Expected values are written as products of part ends rather than typed-out
 * decimals, so each row shows how it is derived.
 */
#include "core/tolerance.h"

#include <QTest>

#include <cmath>
#include <numeric>

// Registered so these types can serve as column types in the test rows and be read back with
// QFETCH.
Q_DECLARE_METATYPE(TTimingCircuit)
Q_DECLARE_METATYPE(TTimingQuantity)
Q_DECLARE_METATYPE(TMeasuredPlace)

namespace {

using Q = TTimingQuantity;
// These are the ideal chip's constants: a one-shot's period is ln 3·R·C, and an astable's charge
// and discharge are each ln 2·R·C. The calculator uses the rounded 1.1 and 0.7 instead, so each
// timing row holds both forms.
const double Ln3 = std::log(3.0);
const double Ln2 = std::log(2.0);

// The single resistor goes in r1 and r2 stays 0, because the braces fill the fields in the order
// circuit, r1, r2, c.
TTimingParts Mono(double r, double c)
{
    return {TTimingCircuit::Monostable, r, 0, c};
}
// Both astable builders take R1, R2 and C in base units, so Standard(1e3, 10e3, 10e-6) is 1 kΩ, 10
// kΩ and 10 µF.
TTimingParts Standard(double r1, double r2, double c)
{
    return {TTimingCircuit::AstableStandard, r1, r2, c};
}
TTimingParts Diode(double r1, double r2, double c)
{
    return {TTimingCircuit::AstableDiode, r1, r2, c};
}

// Equality is relative to the larger magnitude, so one bound serves both seconds and hertz. With a
// = 1.1 and b = 1.1 + 1e-13, the gap of 1e-13 is under 1.1e-12 and passes; two zeros pass because
// 0 <= 0.
bool Close(double a, double b, double relative = 1e-12)
{
    return std::abs(a - b) <= relative * std::max(std::abs(a), std::abs(b));
}

} // namespace

class TestTolerance : public QObject {
    Q_OBJECT
private slots:
    void timing_data()
    {
        // Each row holds the parts, the quantity to read, and the expected value from the ideal
        // chip and from the calculator's rounded constants.
        QTest::addColumn<TTimingParts>("parts");
        QTest::addColumn<TTimingQuantity>("quantity");
        QTest::addColumn<double>("ideal");
        QTest::addColumn<double>("calculated");

        // R·C = 10 kΩ · 100 µF = 1 s, so the ideal period is ln 3 ≈ 1.0986 s and the calculator's
        // is 1.1 s.
        QTest::newRow("monostable T") << Mono(10e3, 100e-6) << Q::Period << Ln3 << 1.1;
        QTest::newRow("monostable f") << Mono(10e3, 100e-6) << Q::Frequency << 1 / Ln3 << 1 / 1.1;
        // Standard: mark through R1 + R2, space through R2; C 10 µF, 1 kΩ, 10 kΩ.
        QTest::newRow("standard Tm") << Standard(1e3, 10e3, 10e-6) << Q::Mark << Ln2 * 0.11 << 0.7 * 0.11;
        // The space runs through R2 alone: 10 kΩ · 10 µF = 0.1 s.
        QTest::newRow("standard Ts") << Standard(1e3, 10e3, 10e-6) << Q::Space << Ln2 * 0.1 << 0.7 * 0.1;
        // The period is mark plus space, 0.11 + 0.1 = 0.21 s, times the constant; the frequency is
        // its inverse.
        QTest::newRow("standard T") << Standard(1e3, 10e3, 10e-6) << Q::Period << Ln2 * 0.21 << 0.7 * 0.21;
        QTest::newRow("standard f") << Standard(1e3, 10e3, 10e-6) << Q::Frequency << 1 / (Ln2 * 0.21)
                                    << 1 / (0.7 * 0.21);
        // The duty cycle is mark over period, 0.11 / 0.21, so the constant cancels and the ideal
        // and calculated values agree.
        QTest::newRow("standard duty") << Standard(1e3, 10e3, 10e-6) << Q::DutyCycle << 11.0 / 21 << 11.0 / 21;
        // The diode lets R2 out of the charging path.
        QTest::newRow("diode Tm") << Diode(4.7e3, 10e3, 1e-6) << Q::Mark << Ln2 * 4.7e-3 << 0.7 * 4.7e-3;
        // The mark is R1·C = 4.7e-3 s and the space R2·C = 10e-3 s, so the duty is 4.7 / 14.7 ≈
        // 0.32, below one half, unlike the standard circuit's 11/21.
        QTest::newRow("diode duty") << Diode(4.7e3, 10e3, 1e-6) << Q::DutyCycle << 4.7 / 14.7 << 4.7 / 14.7;
    }
    void timing()
    {
        QFETCH(TTimingParts, parts);
        QFETCH(TTimingQuantity, quantity);
        QFETCH(double, ideal);
        QFETCH(double, calculated);
        // Both timing results are indexed by the quantity. On failure, the message prints the
        // ideal value actually found.
        QVERIFY2(Close(IdealTiming(parts)[quantity], ideal), qPrintable(QString::number(IdealTiming(parts)[quantity])));
        // The calculator's value is held to the default 1e-12, so its rounded constant must enter
        // as the rows multiply it.
        QVERIFY(Close(CalculatedTiming(parts)[quantity], calculated));
    }

    // The corners against the closed form: each limit a product of the
    // parts' ends, relative to the ideal chip's value.
    void worstCase_data()
    {
        QTest::addColumn<TTimingParts>("parts");
        // Tolerances are fractions, 0.05 for ±5 %. The chip column is the chip's own timing error,
        // and 0 leaves that term out.
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("chip");
        QTest::addColumn<TTimingQuantity>("quantity");
        QTest::addColumn<double>("low");    // relative to the ideal value
        QTest::addColumn<double>("high");

        // With R and C both at their low ends the period is 0.95 · 0.90 = 0.855 of ideal, and at
        // their high ends 1.05 · 1.10 = 1.155; the ends multiply rather than add.
        QTest::newRow("monostable T, R 5 %, C 10 %") << Mono(10e3, 100e-6) << 0.05 << 0.10 << 0.0 << Q::Period
                                                     << 0.95 * 0.90 << 1.05 * 1.10;
        // The chip adds a third factor of 0.99 or 1.01, giving about 0.846 and 1.167.
        QTest::newRow("monostable T, with the chip") << Mono(10e3, 100e-6) << 0.05 << 0.10 << 0.01 << Q::Period
                                                     << 0.95 * 0.90 * 0.99 << 1.05 * 1.10 * 1.01;
        QTest::newRow("monostable T, R 1 %, C 20 %") << Mono(1e3, 1e-6) << 0.01 << 0.20 << 0.0 << Q::Period
                                                     << 0.99 * 0.80 << 1.01 * 1.20;
        // The frequency's limits are the inverse of the period's.
        QTest::newRow("monostable f") << Mono(10e3, 100e-6) << 0.05 << 0.10 << 0.01 << Q::Frequency
                                      << 1 / (1.05 * 1.10 * 1.01) << 1 / (0.95 * 0.90 * 0.99);
        // Both resistors go to the same end at once, so the astable's period corners take the
        // one-shot's form, here with a chip term of 0.0225.
        QTest::newRow("standard T") << Standard(1e3, 10e3, 10e-6) << 0.05 << 0.10 << 0.0225 << Q::Period
                                    << 0.95 * 0.90 * 0.9775 << 1.05 * 1.10 * 1.0225;
        QTest::newRow("standard f") << Standard(1e3, 10e3, 10e-6) << 0.05 << 0.10 << 0.0225 << Q::Frequency
                                    << 1 / (1.05 * 1.10 * 1.0225) << 1 / (0.95 * 0.90 * 0.9775);
        // Duty cycle (R1 + R2) / (R1 + 2 R2): least with R1 low and R2 high;
        // neither C nor the chip moves it.
        QTest::newRow("standard duty") << Standard(1e3, 10e3, 10e-6) << 0.05 << 0.20 << 0.0225 << Q::DutyCycle
                                       << (0.95 + 10.5) / (0.95 + 21.0) / (11.0 / 21)
                                       << (1.05 + 9.5) / (1.05 + 19.0) / (11.0 / 21);
        // R1 / (R1 + R2) with the diode.
        QTest::newRow("diode duty") << Diode(4.7e3, 10e3, 1e-6) << 0.10 << 0.10 << 0.0225 << Q::DutyCycle
                                    << 4.7 * 0.9 / (4.7 * 0.9 + 11.0) / (4.7 / 14.7)
                                    << 4.7 * 1.1 / (4.7 * 1.1 + 9.0) / (4.7 / 14.7);
        // With the diode the space runs through R2 alone, so only R2's ±2 % and C's ±5 % enter:
        // 0.98 · 0.95 = 0.931 and 1.02 · 1.05 = 1.071.
        QTest::newRow("diode Ts") << Diode(4.7e3, 10e3, 1e-6) << 0.02 << 0.05 << 0.0 << Q::Space << 0.98 * 0.95
                                  << 1.02 * 1.05;
        // The mark runs through R1 + R2. Both resistors moving together keep the sum's relative
        // change at ±1 %, so the low corner is 0.99 · 0.99 = 0.9801.
        QTest::newRow("standard Tm") << Standard(1e3, 10e3, 10e-6) << 0.01 << 0.01 << 0.0 << Q::Mark << 0.99 * 0.99
                                     << 1.01 * 1.01;
    }
    void worstCase()
    {
        QFETCH(TTimingParts, parts);
        QFETCH(double, r);
        QFETCH(double, c);
        QFETCH(double, chip);
        QFETCH(TTimingQuantity, quantity);
        QFETCH(double, low);
        QFETCH(double, high);
        // The expected limits are relative, so the ideal value sets the scale.
        const double ideal = IdealTiming(parts)[quantity];
        // WorstCase returns one range per quantity, indexed by the quantity's integer value.
        const TRange range = WorstCase(parts, {r, c, chip})[static_cast<std::size_t>(quantity)];
        // The tolerance is 1e-9 to allow for the chained products and the division. The message
        // shows the ratio found to 12 digits.
        QVERIFY2(Close(range.low / ideal, low, 1e-9), qPrintable(QString::number(range.low / ideal, 'g', 12)));
        QVERIFY2(Close(range.high / ideal, high, 1e-9), qPrintable(QString::number(range.high / ideal, 'g', 12)));
    }

    // For T = k·R·C with R and C uniform within ±r and ±c (and the chip
    // within ±k), the relative mean is 1 and the variance
    // (1 + r²/3)(1 + c²/3)(1 + k²/3) − 1.
    void moments_data()
    {
        // r, c and chip are fractions. The seed fixes the draws, so each row repeats exactly.
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("chip");
        QTest::addColumn<quint64>("seed");

        // Most rows use the named kSpreadSeed; the rows with seeds 7 and 1 show the moments hold
        // beyond one seed.
        QTest::newRow("R 5 %, C 10 %") << 0.05 << 0.10 << 0.0 << quint64(kSpreadSeed);
        QTest::newRow("R 1 %, C 20 %") << 0.01 << 0.20 << 0.0 << quint64(kSpreadSeed);
        QTest::newRow("R 10 %, C 10 %, another seed") << 0.10 << 0.10 << 0.0 << quint64(7);
        QTest::newRow("R 2 %, C 1 %, chip 1 %") << 0.02 << 0.01 << 0.01 << quint64(kSpreadSeed);
        QTest::newRow("R 5 %, C 5 %, chip 1 %, seed 1") << 0.05 << 0.05 << 0.01 << quint64(1);
    }
    void moments()
    {
        QFETCH(double, r);
        QFETCH(double, c);
        QFETCH(double, chip);
        QFETCH(quint64, seed);
        // A one-shot with R·C = 1 s. The moments are taken relative to the ideal, so only the
        // tolerances shape them.
        const TTimingParts parts = Mono(10e3, 100e-6);
        const TSpread spread = DrawSpread(parts, {r, c, chip}, kSpreadDraws, seed);
        const double ideal = IdealTiming(parts)[Q::Period];
        const TSpreadFigures& f = spread.Figures(Q::Period);
        // For R 5 % and C 10 %: (1 + 0.000833)(1 + 0.00333) − 1 ≈ 0.00417, a relative deviation of
        // about 6.5 %.
        const double variance = (1 + r * r / 3) * (1 + c * c / 3) * (1 + chip * chip / 3) - 1;
        // The drawn mean must lie within 1 % of that deviation from the ideal, which is about
        // 0.00065 in the row above.
        QVERIFY2(std::abs(f.mean / ideal - 1) < 0.01 * std::sqrt(variance) + 1e-12,
                 qPrintable(QString::number(f.mean / ideal, 'g', 10)));
        // The drawn deviation, made relative and squared, is the sample's relative variance.
        const double drawn = (f.deviation / ideal) * (f.deviation / ideal);
        // It must match the formula to within 1 %, so 0.00417 admits about 0.00413 to 0.00421.
        QVERIFY2(std::abs(drawn / variance - 1) < 0.01,
                 qPrintable(QStringLiteral("%1 against %2").arg(drawn).arg(variance)));
    }

    // What the picture is made of: the same every time, every draw in a bin,
    // the central 95 % within the corners, and each quantity's.
    void draw_data()
    {
        // The rows cover each circuit at its default tolerances, plus a wide capacitor tolerance
        // with a large R1 and a small R2.
        QTest::addColumn<TTimingParts>("parts");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("chip");

        QTest::newRow("monostable, defaults") << Mono(10e3, 100e-6) << 0.05 << 0.10 << 0.01;
        QTest::newRow("monostable, 1 % each") << Mono(1e3, 1e-6) << 0.01 << 0.01 << 0.0;
        QTest::newRow("standard, defaults") << Standard(1e3, 10e3, 10e-6) << 0.05 << 0.10 << 0.0225;
        QTest::newRow("standard, C 20 %") << Standard(68e3, 1e3, 100e-9) << 0.10 << 0.20 << 0.0;
        QTest::newRow("diode, defaults") << Diode(4.7e3, 10e3, 1e-6) << 0.05 << 0.10 << 0.0225;
    }
    void draw()
    {
        QFETCH(TTimingParts, parts);
        QFETCH(double, r);
        QFETCH(double, c);
        QFETCH(double, chip);
        const TTolerances tolerances{r, c, chip};
        // Drawn twice with the same arguments to show that the spread is reproducible.
        const TSpread spread = DrawSpread(parts, tolerances);
        const TSpread again = DrawSpread(parts, tolerances);
        QCOMPARE(spread.draws, kSpreadDraws);
        QCOMPARE(spread.bins, again.bins);
        // The sorted draws must match value for value, not just the histogram.
        QVERIFY(spread.sorted == again.sorted);
        // Another seed must change the histogram, which shows the seed is actually used.
        QVERIFY(spread.bins != DrawSpread(parts, tolerances, kSpreadDraws, kSpreadSeed + 1).bins);
        QCOMPARE(static_cast<int>(spread.bins.size()), kSpreadBins);
        // The bins sum to the draw count only if every draw lands in some bin and none is dropped
        // at the edges.
        QCOMPARE(std::accumulate(spread.bins.begin(), spread.bins.end(), 0), kSpreadDraws);
        // sorted is ascending and holds one value per draw.
        QVERIFY(std::is_sorted(spread.sorted.begin(), spread.sorted.end()));
        QCOMPARE(spread.sorted.size(), std::size_t(kSpreadDraws));
        // The histogram's quantity is the circuit's main one: T for the one-shot and f for the
        // oscillators.
        QCOMPARE(spread.main, MainQuantity(parts.circuit));
        // A histogram of a product of uniform parts has its most in the middle, none in the end bins' far halves.
        QVERIFY(spread.bins.front() < spread.bins[kSpreadBins / 2]);
        // Both end bins must hold fewer draws than the middle bin, kSpreadBins / 2.
        QVERIFY(spread.bins.back() < spread.bins[kSpreadBins / 2]);

        const auto corners = WorstCase(parts, tolerances);
        // Every quantity the circuit defines is checked, not only the main one.
        for (Q q : TimingQuantities(parts.circuit)) {
            const TSpreadFigures& f = spread.Figures(q);
            const TRange& worst = corners[static_cast<std::size_t>(q)];
            // The chain is strict: the corners lie beyond the central 95 % and the mean lies
            // inside it, so a central range equal to the corners fails.
            QVERIFY(worst.low < f.central.low);
            QVERIFY(f.central.low < f.mean);
            QVERIFY(f.mean < f.central.high);
            QVERIFY(f.central.high < worst.high);
            QVERIFY(f.deviation > 0);
            // The spread's own Worst(q) must give WorstCase's corners to within 1e-12.
            QVERIFY(Close(spread.Worst(q).low, worst.low) && Close(spread.Worst(q).high, worst.high));
        }
        // The period's range is found apart from the frequency's, which is
        // sorted whole: the one is the other's inverse, draw for draw.
        const TRange t = spread.Figures(Q::Period).central;
        const TRange f = spread.Figures(Q::Frequency).central;
        // Skipped for the one-shot, so only the two astable circuits are checked here.
        if (parts.circuit != TTimingCircuit::Monostable)
            QVERIFY(Close(t.low, 1 / f.high, 1e-12) && Close(t.high, 1 / f.low, 1e-12));
        // 95 % of the draws are inside the central range, counted.
        const TRange central = spread.Figures(spread.main).central;
        // Counts the sorted draws of the main quantity for which the central range's Holds is
        // true.
        const auto inside = std::count_if(spread.sorted.begin(), spread.sorted.end(),
                                          [&](double x) { return central.Holds(x); });
        // The count is done in integers, kSpreadDraws * 95 / 100, which is 95000 for 100000 draws;
        // it must be exact.
        QCOMPARE(inside, qint64(kSpreadDraws * 95 / 100));
        // The histogram spans exactly the main quantity's corners. The comparison is == so no
        // rounding is allowed.
        QVERIFY(spread.binRange.low == spread.Worst(spread.main).low);
        QVERIFY(spread.binRange.high == spread.Worst(spread.main).high);
    }

    // The generator is ours: its numbers must not depend on the platform.
    void generator()
    {
        // Two generators with the same seed must give the same sequence, draw for draw.
        TSpreadRandom random(kSpreadSeed);
        TSpreadRandom same(kSpreadSeed);
        // least starts at 1 and most at −1, so the first draw replaces both.
        double sum = 0, least = 1, most = -1;
        for (int i = 0; i < 100000; ++i) {
            const double x = random.Symmetric();
            QCOMPARE(x, same.Symmetric());
            sum += x;
            least = std::min(least, x);
            most = std::max(most, x);
        }
        // Over 100000 draws the extremes must come within 0.001 of each end, with −1 reachable and
        // 1 not.
        QVERIFY(least >= -1 && least < -0.999);
        QVERIFY(most < 1 && most > 0.999);
        // The mean of a symmetric draw must stay within 0.01 of zero.
        QVERIFY(std::abs(sum / 100000) < 0.01);
        // xoshiro256** seeded by splitmix64 from 0: the reference algorithm's first output.
        TSpreadRandom zero(0);
        // Next gives the raw 64-bit output, before any scaling into Symmetric. Comparing it with a
        // fixed constant makes any change to the generator or its seeding show.
        QCOMPARE(zero.Next(), Q_UINT64_C(0x99EC5F36CB75F2B4));
    }

    void measured_data()
    {
        QTest::addColumn<TTimingParts>("parts");
        // The measurement placed is this value times the ideal main quantity.
        QTest::addColumn<double>("value");     // relative to the ideal main quantity
        QTest::addColumn<TMeasuredPlace>("place");
        // least and most bound the percentile that PlaceMeasured must return.
        QTest::addColumn<double>("least");     // percentile bounds
        QTest::addColumn<double>("most");

        // With the defaults the one-shot's corners are 0.855 · 0.99 ≈ 0.846 and 1.155 · 1.01 ≈
        // 1.167 of ideal. So 0.90 falls in the lower central range, 0.87 between the central range
        // and the corner, and 1.20 above the top corner.
        QTest::newRow("monostable, ideal") << Mono(10e3, 100e-6) << 1.0 << TMeasuredPlace::Central << 45.0 << 55.0;
        QTest::newRow("monostable, 10 % short") << Mono(10e3, 100e-6) << 0.90 << TMeasuredPlace::Central << 2.5
                                                << 10.0;
        QTest::newRow("monostable, 13 % short") << Mono(10e3, 100e-6) << 0.87 << TMeasuredPlace::Outer << 0.0 << 2.5;
        QTest::newRow("monostable, 14 % long") << Mono(10e3, 100e-6) << 1.14 << TMeasuredPlace::Outer << 97.5 << 100.0;
        // Beyond the top corner the percentile is 100; below the bottom corner, as for 0.5, it is
        // 0.
        QTest::newRow("monostable, 20 % long") << Mono(10e3, 100e-6) << 1.20 << TMeasuredPlace::Outside << 100.0
                                               << 100.0;
        QTest::newRow("monostable, half") << Mono(10e3, 100e-6) << 0.5 << TMeasuredPlace::Outside << 0.0 << 0.0;
        // An oscillator is placed by its frequency.
        QTest::newRow("standard, ideal f") << Standard(1e3, 10e3, 10e-6) << 1.0 << TMeasuredPlace::Central << 45.0
                                           << 55.0;
        // The frequency corners invert the period's. With a 2.25 % chip term the top is 1 / (0.95
        // · 0.90 · 0.9775) ≈ 1.197, so 1.17 is outer. The bottom is 1 / 1.181 ≈ 0.847, so 0.70 is
        // outside.
        QTest::newRow("standard, f 17 % high") << Standard(1e3, 10e3, 10e-6) << 1.17 << TMeasuredPlace::Outer << 97.5
                                               << 100.0;
        QTest::newRow("standard, f 30 % low") << Standard(1e3, 10e3, 10e-6) << 0.70 << TMeasuredPlace::Outside << 0.0
                                              << 0.0;
    }
    void measured()
    {
        QFETCH(TTimingParts, parts);
        QFETCH(double, value);
        QFETCH(TMeasuredPlace, place);
        QFETCH(double, least);
        QFETCH(double, most);
        // R 5 % and C 10 %, with the chip's own tolerance for this circuit.
        const TTolerances tolerances{0.05, 0.10, ChipTolerance(parts.circuit)};
        const TSpread spread = DrawSpread(parts, tolerances);
        // PlaceMeasured takes an absolute value, so the row's relative value is scaled by the
        // ideal main quantity.
        const TMeasuredSpot spot = PlaceMeasured(spread, value * IdealTiming(parts)[spread.main]);
        QCOMPARE(spot.place, place);
        // The percentile depends on the draws, so it is checked against a band rather than a
        // single value.
        QVERIFY2(least <= spot.percentile && spot.percentile <= most, qPrintable(QString::number(spot.percentile)));
    }

    // The edges of the central range belong to it; just beyond is the outer 5 %.
    void measuredEdges()
    {
        const TSpread spread = DrawSpread(Mono(10e3, 100e-6), {0.05, 0.10, 0.01});
        const TRange central = spread.Figures(Q::Period).central;
        const TRange worst = spread.Worst(Q::Period);
        QCOMPARE(PlaceMeasured(spread, central.low).place, TMeasuredPlace::Central);
        // central.low itself is placed at exactly 2.5, the lower edge of the central range.
        QCOMPARE(PlaceMeasured(spread, central.low).percentile, 2.5);
        QCOMPARE(PlaceMeasured(spread, central.high).place, TMeasuredPlace::Central);
        // nextafter toward 2.0, which is above these periods, gives the next double after
        // central.high: the smallest step out of the central range.
        QCOMPARE(PlaceMeasured(spread, std::nextafter(central.high, 2.0)).place, TMeasuredPlace::Outer);
        QCOMPARE(PlaceMeasured(spread, std::nextafter(central.high, 2.0)).percentile, 97.5);
        // The top corner itself is still reachable, so it counts as outer, not outside.
        QCOMPARE(PlaceMeasured(spread, worst.high).place, TMeasuredPlace::Outer);
        // Only 0.01 % beyond the corner is already outside.
        QCOMPARE(PlaceMeasured(spread, worst.high * 1.0001).place, TMeasuredPlace::Outside);
        // Below the bottom corner the percentile stops at 0.
        QCOMPARE(PlaceMeasured(spread, worst.low * 0.9999).percentile, 0.0);
    }
};

// No QApplication is built, because these checks need no window.
QTEST_APPLESS_MAIN(TestTolerance)
#include "test_tolerance.moc"
