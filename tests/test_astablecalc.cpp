/*
 * Exercises AstableCalculate through Qt Test data-driven slots, in its two modes: "time period",
 * which turns C, R1 and R2 into mark and space times, and "resistance", which turns C, Tm and Ts
 * into standard resistors and then recomputes the times from them. Every input goes through Run,
 * which attaches the resistor table loaded once in initTestCase. The calctest.h helpers compare
 * accepted results field by field, or check that a refused result gives one message tied to one
 * box. Tests that change the decimal separator rely on cleanup to restore the point before the
 * next test.
 */
#include "calc/astablecalc.h"
#include "core/formatting.h"
#include "core/resistors.h"

#include "calctest.h"

#include <QtTest>

#include <fstream>
#include <optional>
#include <string>

// Registers TAstableInput with Qt's meta-type system so it can be a QTest column type and be read
// back with QFETCH.
Q_DECLARE_METATYPE(TAstableInput)

namespace {

using F = TCalcField;

// Builds a "time period" input: only C, R1 and R2 get text and a unit, so Tm and Ts stay as a
// default TAstableInput leaves them.
TAstableInput TimePeriod(const std::string& circuit, const std::string& c, int unitC, const std::string& r1,
                         int unitR1, const std::string& r2, int unitR2)
{
    TAstableInput input;
    input.calc = "time period";
    input.circuit = circuit;
    input.Set(TCalcField::C, c, unitC);
    input.Set(TCalcField::R1, r1, unitR1);
    input.Set(TCalcField::R2, r2, unitR2);
    return input;
}

// Builds a "resistance" input: only C, Tm and Ts are set, so R1 and R2 keep their default text and
// unit.
TAstableInput Resistance(const std::string& circuit, const std::string& c, int unitC, const std::string& tm,
                         int unitTm, const std::string& ts, int unitTs)
{
    TAstableInput input;
    input.calc = "resistance";
    input.circuit = circuit;
    input.Set(TCalcField::C, c, unitC);
    input.Set(TCalcField::Tm, tm, unitTm);
    input.Set(TCalcField::Ts, ts, unitTs);
    return input;
}

// Expected message when a computed resistor falls outside the allowed range; callers pass the
// value with its unit and the closing "!", as in "84.286MΩ!".
QString Range(const char* resistor, const char* value)
{
    return QString("Resistance %1 should be between 100Ω and 10MΩ. Actually would be %2")
        .arg(resistor, QString::fromUtf8(value));
}

} // namespace

// The resistor table is a member so that initTestCase fills it once and every Run call points at
// the same table.
class TestAstableCalc : public QObject {
    Q_OBJECT

    TResistorTable table{};

    // Takes the input by value, so attaching the table never changes the data row; missingTable
    // skips this to run without a table.
    TAstableResult Run(TAstableInput input)
    {
        input.resistors = &table;
        return AstableCalculate(input);
    }

    // Reads the six columns added by AddCommonColumns, so only tests whose _data slot calls it may
    // use this. The QFETCH and QCOMPARE macros return from the lambda, and Checked gives the
    // caller a bool that it must test with QVERIFY.
    [[nodiscard]] bool CheckCommonResults(const TAstableResult& result)
    {
        return Checked([&] {
            QFETCH(QString, textT);
            QFETCH(QString, unitT);
            QFETCH(QString, textF);
            QFETCH(QString, textDutyCycle);
            QFETCH(int, markMs);
            QFETCH(int, spaceMs);
            QCOMPARE(Text(result.Text(F::T)), textT);
            QCOMPARE(TimeUnitName(result.Unit(F::T)), unitT);
            QCOMPARE(Text(result.Text(F::F)), textF);
            QCOMPARE(Text(result.Text(F::DutyCycle)), textDutyCycle);
            QCOMPARE(result.markMs, markMs);
            QCOMPARE(result.spaceMs, spaceMs);
            // The parts it was calculated with give its times again, with the diode or without.
            QVERIFY(result.r1 >= 100 && result.r2 >= 100 && result.c > 0);
            // result.r1, r2 and c are in ohms and farads and tm and ts in seconds, so these
            // products rebuild the times. Ts = 0.7·R2·C holds for both circuits, while Tm is
            // 0.7·(R1+R2)·C for "standard" or 0.7·R1·C for the diode circuit.
            QVERIFY(qFuzzyCompare(0.7 * result.r2 * result.c, result.ts));
            QVERIFY(qFuzzyCompare(0.7 * (result.r1 + result.r2) * result.c, result.tm)
                    || qFuzzyCompare(0.7 * result.r1 * result.c, result.tm));
        });
    }

    // Columns every accepted row needs, fetched again by CheckCommonResults; they must be added
    // after each test's own columns, in this order, to match the row data.
    void AddCommonColumns()
    {
        QTest::addColumn<QString>("textT");
        QTest::addColumn<QString>("unitT");
        QTest::addColumn<QString>("textF");
        QTest::addColumn<QString>("textDutyCycle");
        QTest::addColumn<int>("markMs");
        QTest::addColumn<int>("spaceMs");
    }

    // C is missing from the list because C is an input in both modes; every other field, computed
    // or typed, must be refused.
    [[nodiscard]] static bool CheckInputError(const TAstableResult& result)
    {
        return CheckRefused(result, {F::R1, F::R2, F::Tm, F::Ts, F::T, F::F, F::DutyCycle});
    }

private slots:
    void initTestCase()
    {
        // All tests need the program's standard resistor table; if it cannot be read, the whole
        // test case stops here.
        QVERIFY(ReadProgramTable(table));
    }

    void cleanup()
    {
        // commaSeparator and typedTableValues switch the separator; without this reset, later rows
        // that type "1.5" would fail to convert.
        SetDecimalSeparator(".");
    }

    // Tm and Ts carry their own expected unit here, because in this mode the calculation picks the
    // unit for the times it writes.
    void timePeriodMode_data()
    {
        QTest::addColumn<TAstableInput>("input");
        QTest::addColumn<QString>("textTm");
        QTest::addColumn<int>("unitTm");
        QTest::addColumn<QString>("textTs");
        QTest::addColumn<int>("unitTs");
        AddCommonColumns();

        // Standard: Tm = 0.7 × (1 kΩ + 10 kΩ) × 10 µF = 77 ms and Ts = 0.7 × 10 kΩ × 10 µF = 70
        // ms, so T = 147 ms, F = 1/0.147 s ≈ 6.803 Hz and the duty cycle is 77/147 ≈ 52.38 %.
        QTest::newRow("standard, 10 µF, 1 kΩ, 10 kΩ")
            << TimePeriod("standard", "10", kMicroF, "1", kKOhm, "10", kKOhm) << "77" << kMs << "70" << kMs
            << "147" << "ms" << "6.803" << "52.38" << 77 << 70;
        // Diode: Tm = 0.7 × 1 kΩ × 10 µF = 7 ms, so T = 77 ms; F ≈ 12.987 Hz is written as "13"
        // and the duty cycle is 7/77 ≈ 9.09 %.
        QTest::newRow("diode, 10 µF, 1 kΩ, 10 kΩ: 12.987 Hz has no decimals")
            << TimePeriod("diode", "10", kMicroF, "1", kKOhm, "10", kKOhm) << "7" << kMs << "70" << kMs << "77"
            << "ms" << "13" << "9.09" << 7 << 70;
        QTest::newRow("a mark time of exactly 1 s is shown in s")
            << TimePeriod("standard", "1.5695999874432", kMicroF, "0.15", kKOhm, "910", kKOhm) << "1" << kS
            << "999.835" << kMs << "2" << "s" << "0.5" << "50" << 1000 << 1000;
        QTest::newRow("a period of exactly 1 s is shown in s")
            << TimePeriod("standard", "5.940499952476", kMicroF, "240", kKOhm, "0.24", kKOhm) << "999.002" << kMs
            << "0.998" << kMs << "1" << "s" << "1" << "99.9" << 999 << 1;
        // Tm = 0.7 × 200 kΩ × 10 µF = 1.4 s, Ts = 0.7 s, T = 2.1 s, F ≈ 0.476 Hz, duty cycle
        // 1.4/2.1 ≈ 66.67 %.
        QTest::newRow("standard, 10 µF, 100 kΩ, 100 kΩ")
            << TimePeriod("standard", "10", kMicroF, "100", kKOhm, "100", kKOhm) << "1.4" << kS << "700" << kMs
            << "2.1" << "s" << "0.476" << "66.67" << 1400 << 700;
        QTest::newRow("a period of 0.999 s is shown as 999 ms")
            << TimePeriod("diode", "0.713571428571", kMicroF, "1", kMOhm, "1", kMOhm) << "499.5" << kMs << "499.5"
            << kMs << "999" << "ms" << "1.001" << "50" << 499 << 499;
        // 0.7 × 1 MΩ × 71.43 nF = 50 ms per half, so T = 100 ms and F = 10 Hz; this and the next
        // two rows show where decimals on F stop.
        QTest::newRow("10 Hz")
            << TimePeriod("diode", "71.4285714286", kNanoF, "1", kMOhm, "1", kMOhm) << "50" << kMs << "50" << kMs
            << "100" << "ms" << "10" << "50" << 50 << 50;
        // 0.7 × 1 MΩ × 70 nF = 49 ms, T = 98 ms, F ≈ 10.204 Hz, written as "10".
        QTest::newRow("10.204 Hz is above 10 Hz: no decimals")
            << TimePeriod("diode", "70", kNanoF, "1", kMOhm, "1", kMOhm) << "49" << kMs << "49" << kMs << "98"
            << "ms" << "10" << "50" << 49 << 49;
        // 0.7 × 1 MΩ × 72 nF = 50.4 ms, T = 100.8 ms; below 10 Hz, F keeps three decimals as
        // "9.921".
        QTest::newRow("9.921 Hz keeps three decimals")
            << TimePeriod("diode", "72", kNanoF, "1", kMOhm, "1", kMOhm) << "50.4" << kMs << "50.4" << kMs
            << "100.8" << "ms" << "9.921" << "50" << 50 << 50;
        // 8.2 MΩ must be in the table: Tm = 0.7 × 8.2 MΩ × 1 µF = 5.74 s.
        QTest::newRow("8200 kΩ is a standard value")
            << TimePeriod("diode", "1", kMicroF, "8200", kKOhm, "1", kMOhm) << "5.74" << kS << "700" << kMs
            << "6.44" << "s" << "0.155" << "89.13" << 5740 << 700;
        // Both ends of the 100 Ω to 10 MΩ range are inclusive: Tm = 0.7 × 10.0001 MΩ × 1 µF ≈
        // 7.00007 s, written "7" in s.
        QTest::newRow("100 Ω and 10 MΩ are both allowed")
            << TimePeriod("standard", "1", kMicroF, "0.1", kKOhm, "10", kMOhm) << "7" << kS << "7" << kS << "14"
            << "s" << "0.071" << "50" << 7000 << 7000;
        // Tm = 0.7 × 11.5 kΩ × 100 nF = 0.805 ms and Ts = 0.476 ms; markMs 1 and spaceMs 0 show
        // the millisecond counts are rounded to the nearest value, not truncated.
        QTest::newRow("nF, fractions of a millisecond")
            << TimePeriod("standard", "100", kNanoF, "4.7", kKOhm, "6.8", kKOhm) << "0.805" << kMs << "0.476"
            << kMs << "1.281" << "ms" << "781" << "62.84" << 1 << 0;
        // markMs reaches 2147483647, the largest 32-bit signed value; the matching row in
        // inputErrors raises C in its last digit and is refused.
        QTest::newRow("the longest mark time that fits 32-bit milliseconds")
            << TimePeriod("diode", "306783.3782", kMicroF, "10", kMOhm, "0.1", kKOhm) << "2147483.647" << kS
            << "21.475" << kS << "2147505.122" << "s" << "4.66E-7" << "100" << 2147483647 << 21475;
        QTest::newRow("the longest space time that fits 32-bit milliseconds")
            << TimePeriod("diode", "306783.3782", kMicroF, "0.1", kKOhm, "10", kMOhm) << "21.475" << kS
            << "2147483.647" << kS << "2147505.122" << "s" << "4.66E-7" << "1.0E-3" << 21475 << 2147483647;
        // An empty circuit name gets the diode formulas, as the 7 ms mark time shows.
        QTest::newRow("an unknown circuit has the diode")
            << TimePeriod("", "10", kMicroF, "1", kKOhm, "10", kKOhm) << "7" << kMs << "70" << kMs << "77" << "ms"
            << "13" << "9.09" << 7 << 70;
        // "Standard" with a capital letter is not "standard", so the diode formulas apply.
        QTest::newRow("the circuit name is compared whole and exactly")
            << TimePeriod("Standard", "10", kMicroF, "1", kKOhm, "10", kKOhm) << "7" << kMs << "70" << kMs << "77"
            << "ms" << "13" << "9.09" << 7 << 70;
        // Only calc equal to "resistance" selects the resistance mode; an empty calc still gives
        // the time-period results of the first row.
        TAstableInput otherMode = TimePeriod("standard", "10", kMicroF, "1", kKOhm, "10", kKOhm);
        otherMode.calc = "";
        QTest::newRow("every mode but \"resistance\" computes the times")
            << otherMode << "77" << kMs << "70" << kMs << "147" << "ms" << "6.803" << "52.38" << 77 << 70;
        // Garbage text, a zero and odd units in Tm and Ts leave the results equal to the first
        // row, so this mode never parses those fields.
        TAstableInput ignoredTimes = TimePeriod("standard", "10", kMicroF, "1", kKOhm, "10", kKOhm);
        ignoredTimes.Text(TCalcField::Tm) = "not read";
        ignoredTimes.Text(TCalcField::Ts) = "0";
        ignoredTimes.Unit(TCalcField::Tm) = kMin;
        ignoredTimes.Unit(TCalcField::Ts) = kMin;
        QTest::newRow("the texts and units of Tm and Ts are not read")
            << ignoredTimes << "77" << kMs << "70" << kMs << "147" << "ms" << "6.803" << "52.38" << 77 << 70;
    }

    // R1 and R2 are expected as kNone with kNoUnit, as typed fields that are not to be rewritten,
    // and adapted is false because this mode never changes inputs.
    void timePeriodMode()
    {
        QFETCH(TAstableInput, input);
        QFETCH(QString, textTm);
        QFETCH(int, unitTm);
        QFETCH(QString, textTs);
        QFETCH(int, unitTs);

        const TAstableResult result = Run(input);
        QVERIFY(CheckAccepted(result, false,
                      {{F::Tm, textTm, unitTm}, {F::Ts, textTs, unitTs}, {F::R1, kNone, kNoUnit}, {F::R2, kNone, kNoUnit}}));
        QVERIFY(CheckCommonResults(result));
    }

    // Here adapted tells whether any resistor had to be rounded down to a table value; in that
    // case the typed times are rewritten from the chosen parts.
    void resistanceMode_data()
    {
        QTest::addColumn<TAstableInput>("input");
        QTest::addColumn<bool>("adapted");
        QTest::addColumn<QString>("textTm");
        QTest::addColumn<QString>("textTs");
        QTest::addColumn<QString>("textR1");
        QTest::addColumn<int>("unitR1");
        QTest::addColumn<QString>("textR2");
        QTest::addColumn<int>("unitR2");
        AddCommonColumns();

        // R2 = 0.5 s / (0.7 × 10 µF) ≈ 71.4 kΩ and R1 = 1 s / 7e-6 − R2 ≈ 71.4 kΩ, both rounded
        // down to 68 kΩ; then Tm = 0.7 × 136 kΩ × 10 µF = 0.952 s and Ts = 0.476 s.
        QTest::newRow("standard, 10 µF, 1 s, 0.5 s: both rounded down to 68 kΩ")
            << Resistance("standard", "10", kMicroF, "1", kS, "0.5", kS) << true << "0.952" << "0.476" << "68"
            << kKOhm << "68" << kKOhm << "1.428" << "s" << "0.7" << "66.67" << 952 << 476;
        // Diode: 10 ms / (0.7 × 1 µF) ≈ 14.29 kΩ for each resistor, rounded down to 13 kΩ, so each
        // time is 9.1 ms and F ≈ 54.9 Hz is written "55".
        QTest::newRow("diode, 1 µF, equal times of 10 ms: 13 kΩ")
            << Resistance("diode", "1", kMicroF, "10", kMs, "10", kMs) << true << "9.1" << "9.1" << "13" << kKOhm
            << "13" << kKOhm << "18.2" << "ms" << "55" << "50" << 9 << 9;
        // 0.7 ms / (0.7 × 0.1 µF) is 10 kΩ on paper; the row's name records that the computed
        // value lands just above it, so rounding down to 10 kΩ marks the result as adapted.
        QTest::newRow("a hair above 10 kΩ counts as adapted")
            << Resistance("standard", "0.1", kMicroF, "1.4", kMs, "0.7", kMs) << true << "1.4" << "0.7" << "10"
            << kKOhm << "10" << kKOhm << "2.1" << "ms" << "476" << "66.67" << 1 << 1;
        // R2 = 7 ms / 0.7 µF = 10 kΩ and R1 = 77 ms / 0.7 µF − 10 kΩ = 100 kΩ are both table
        // entries, so nothing is adapted and Tm and Ts stay kNone.
        QTest::newRow("exact table values keep the typed times")
            << Resistance("standard", "1", kMicroF, "0.077", kS, "7", kMs) << false << kNone << kNone << "100"
            << kKOhm << "10" << kKOhm << "84" << "ms" << "12" << "91.67" << 77 << 7;
        // 0.7 × 10 µF = 7e-6 is formed before the division, so 0.7 s / 7e-6 gives 100 kΩ exactly;
        // another grouping could miss the table entry by a bit.
        QTest::newRow("standard: 0.7 × C is formed first, 100 kΩ exactly")
            << Resistance("standard", "10", kMicroF, "1.4", kS, "0.7", kS) << false << kNone << kNone << "100"
            << kKOhm << "100" << kKOhm << "2.1" << "s" << "0.476" << "66.67" << 1400 << 700;
        QTest::newRow("diode: 0.7 × C is formed first, 1 kΩ exactly")
            << Resistance("diode", "1", kMicroF, "0.7", kMs, "0.7", kMs) << false << kNone << kNone << "1" << kKOhm
            << "1" << kKOhm << "1.4" << "ms" << "714" << "50" << 1 << 1;
        QTest::newRow("exactly 1 MΩ is shown in MΩ")
            << Resistance("standard", "1", kMicroF, "1.4", kS, "0.7", kS) << false << kNone << kNone << "1"
            << kMOhm << "1" << kMOhm << "2.1" << "s" << "0.476" << "66.67" << 1400 << 700;
        // R2 = 0.75 s / 0.7 µF ≈ 1.071 MΩ and R1 ≈ 1.071 MΩ, both rounded down to the 1 MΩ entry
        // and then written in MΩ.
        QTest::newRow("rounded down to exactly 1 MΩ")
            << Resistance("standard", "1", kMicroF, "1.5", kS, "0.75", kS) << true << "1.4" << "0.7" << "1"
            << kMOhm << "1" << kMOhm << "2.1" << "s" << "0.476" << "66.67" << 1400 << 700;
        // R2 = 0.7 s / (0.7 × 1.05 µF) ≈ 952 kΩ, rounded down to 910 kΩ; Tm = 0.7 × 1.82 MΩ × 1.05
        // µF ≈ 1.338 s.
        QTest::newRow("rounded down to 910 kΩ, shown in kΩ")
            << Resistance("standard", "1.05", kMicroF, "1.4", kS, "0.7", kS) << true << "1.338" << "0.669"
            << "910" << kKOhm << "910" << kKOhm << "2.007" << "s" << "0.498" << "66.67" << 1338 << 669;
        QTest::newRow("exactly 10 MΩ is allowed")
            << Resistance("standard", "1", kMicroF, "14", kS, "7", kS) << false << kNone << kNone << "10" << kMOhm
            << "10" << kMOhm << "21" << "s" << "0.048" << "66.67" << 14000 << 7000;
        // R2 = 30 s / 70e-6 ≈ 428.6 kΩ and R1 = 60 s / 70e-6 − R2 ≈ 428.6 kΩ, both 390 kΩ; Tm =
        // 0.7 × 780 kΩ × 100 µF = 54.6 s, written 0.91 in the min box, and Ts = 27.3 s.
        QTest::newRow("adapted times are written in min and s as their boxes show")
            << Resistance("standard", "100", kMicroF, "1", kMin, "30", kS) << true << "0.91" << "27.3" << "390"
            << kKOhm << "390" << kKOhm << "81.9" << "s" << "0.012" << "66.67" << 54600 << 27300;
        // 2 s against 500 ms passes the Tm > Ts test only after conversion. R2 = 0.5/7e-6 ≈ 71.4
        // kΩ becomes 68 kΩ; R1 = 2/7e-6 − R2 ≈ 214.3 kΩ becomes 200 kΩ; Tm = 0.7 × 268 kΩ × 10 µF
        // = 1.876 s.
        QTest::newRow("units apply before Tm > Ts is checked")
            << Resistance("standard", "10", kMicroF, "2", kS, "500", kMs) << true << "1.876" << "476" << "200"
            << kKOhm << "68" << kKOhm << "2.352" << "s" << "0.425" << "79.76" << 1876 << 476;
        // Diode: R1 = 0.7 s / 0.7 µF = 1 MΩ and R2 = 0.077 s / 0.7 µF = 110 kΩ are exact, so T =
        // 777 ms and F ≈ 1.287 Hz.
        QTest::newRow("diode, both exact: 1 MΩ and 110 kΩ")
            << Resistance("diode", "1", kMicroF, "0.7", kS, "0.077", kS) << false << kNone << kNone << "1" << kMOhm
            << "110" << kKOhm << "777" << "ms" << "1.287" << "90.09" << 700 << 77;
        // Only R2 changes (0.08 s / 0.7 µF ≈ 114.3 kΩ becomes 110 kΩ), yet both Tm and Ts get new
        // texts.
        QTest::newRow("one resistor adapted rewrites both times")
            << Resistance("diode", "1", kMicroF, "0.7", kS, "0.08", kS) << true << "0.7" << "0.077" << "1" << kMOhm
            << "110" << kKOhm << "777" << "ms" << "1.287" << "90.09" << 700 << 77;
        // Diode: 60 s / (0.7 × 10 µF) ≈ 8.57 MΩ becomes 8.2 MΩ; 0.7 × 8.2 MΩ × 10 µF = 57.4 s,
        // written 0.957 in the min boxes.
        QTest::newRow("diode, 8.2 MΩ from times in min")
            << Resistance("diode", "10", kMicroF, "1", kMin, "1", kMin) << true << "0.957" << "0.957" << "8.2"
            << kMOhm << "8.2" << kMOhm << "114.8" << "s" << "0.009" << "50" << 57400 << 57400;
        // Results equal to the first resistance row prove that this mode never parses R1 or R2.
        TAstableInput ignoredResistors = Resistance("standard", "10", kMicroF, "1", kS, "0.5", kS);
        ignoredResistors.Text(TCalcField::R1) = "not read";
        ignoredResistors.Text(TCalcField::R2) = "";
        ignoredResistors.Unit(TCalcField::R1) = kMOhm;
        QTest::newRow("the texts and units of R1 and R2 are not read")
            << ignoredResistors << true << "0.952" << "0.476" << "68" << kKOhm << "68" << kKOhm << "1.428" << "s"
            << "0.7" << "66.67" << 952 << 476;
    }

    // Fetches the row's own columns; CheckCommonResults reads the common ones itself.
    void resistanceMode()
    {
        QFETCH(TAstableInput, input);
        QFETCH(bool, adapted);
        QFETCH(QString, textTm);
        QFETCH(QString, textTs);
        QFETCH(QString, textR1);
        QFETCH(int, unitR1);
        QFETCH(QString, textR2);
        QFETCH(int, unitR2);

        const TAstableResult result = Run(input);
        // The boxes of given times keep the user's units.
        QVERIFY(CheckAccepted(result, adapted,
                      {{F::Tm, textTm, kNoUnit}, {F::Ts, textTs, kNoUnit}, {F::R1, textR1, unitR1}, {F::R2, textR2, unitR2}}));
        QVERIFY(CheckCommonResults(result));
    }

    // The order of the factors shows in the last bits of the times the oscillator runs with.
    void timesInSeconds_data()
    {
        // Expected times are doubles compared bit for bit, so each is built with the same grouping
        // of factors as its row's name states.
        QTest::addColumn<TAstableInput>("input");
        QTest::addColumn<double>("tm");
        QTest::addColumn<double>("ts");
        // 10 µF in farads, formed once so that every expression below multiplies by the same
        // double.
        const double c10 = 10 * 1e-6;
        QTest::newRow("standard: (R1 + R2) × 0.7 × C from the left")
            << TimePeriod("standard", "10", kMicroF, "1", kKOhm, "3.3", kKOhm) << ((1000.0 + 3300.0) * 0.7) * c10
            << (0.7 * 3300.0) * c10;
        QTest::newRow("diode: 0.7 × R1 × C from the left")
            << TimePeriod("diode", "10", kMicroF, "1", kKOhm, "3.3", kKOhm) << (0.7 * 1000.0) * c10
            << (0.7 * 3300.0) * c10;
        // Typed times that need no adapting are passed on as seconds: 7 ms becomes 7 × 0.001.
        QTest::newRow("typed times, not adapted, in seconds")
            << Resistance("standard", "1", kMicroF, "0.077", kS, "7", kMs) << 0.077 << 7 * 0.001;
        // Minutes are converted by multiplying by 60 before they are stored in tm and ts.
        QTest::newRow("typed times in min")
            << Resistance("diode", "100", kMicroF, "1.4", kMin, "0.35", kMin) << 1.4 * 60 << 0.35 * 60;
        // Adapted times are recomputed from the chosen 68 kΩ parts, not taken from the typed 1 s
        // and 0.5 s.
        QTest::newRow("adapted standard times")
            << Resistance("standard", "10", kMicroF, "1", kS, "0.5", kS) << ((68000.0 + 68000.0) * 0.7) * c10
            << (0.7 * 68000.0) * c10;
    }

    // Exact == is needed here because QCOMPARE on doubles is fuzzy and would hide a difference in
    // the last bits; 17 significant digits in the message are enough to show any two doubles as
    // different.
    void timesInSeconds()
    {
        QFETCH(TAstableInput, input);
        QFETCH(double, tm);
        QFETCH(double, ts);
        const TAstableResult result = Run(input);
        // An empty error text means the calculation was accepted; the later comparisons only make
        // sense then.
        QCOMPARE(CalcErrorText(result), QString());
        QVERIFY2(result.tm == tm, qPrintable(QString("Tm %1, expected %2").arg(result.tm, 0, 'g', 17).arg(tm, 0, 'g', 17)));
        QVERIFY2(result.ts == ts, qPrintable(QString("Ts %1, expected %2").arg(result.ts, 0, 'g', 17).arg(ts, 0, 'g', 17)));
    }

    // Each row gives an input, the one message expected and the box it belongs to, such as "edC";
    // where several inputs are wrong, the row shows which check comes first.
    void inputErrors_data()
    {
        AddErrorColumns<TAstableInput>();
        const QString capacitor = "Capacitor C must be greater than 0";
        const QString markPositive = "Mark time Tm must be greater than 0!";
        const QString spacePositive = "Space time Ts must be greater than 0!";
        const QString notPossible = "These mark and space times are not possible with this circuit!";
        const QString r1Positive = "Resistance R1 must be greater than 0!";
        const QString r2Positive = "Resistance R2 must be greater than 0!";
        const QString r1Range = "Resistance R1 should be between 100Ω and 10MΩ!";
        const QString r2Range = "Resistance R2 should be between 100Ω and 10MΩ!";
        const QString r1Standard = "Resistance R1 should be a standard resistor!";
        const QString r2Standard = "Resistance R2 should be a standard resistor!";
        const QString markTooLong = "Mark time Tm is too long: at most 24 days!";
        const QString spaceTooLong = "Space time Ts is too long: at most 24 days!";

        // The C check comes before the resistors or times are parsed: the rows with "abc" and
        // "def" still get the capacitor message.
        QTest::newRow("C empty") << TimePeriod("standard", "", kMicroF, "1", kKOhm, "10", kKOhm) << capacitor
                                 << "edC";
        QTest::newRow("C 0") << Resistance("diode", "0", kNanoF, "1", kS, "1", kS) << capacitor << "edC";
        QTest::newRow("C negative") << TimePeriod("diode", "-1", kMicroF, "1", kKOhm, "10", kKOhm) << capacitor
                                    << "edC";
        QTest::newRow("C empty, resistors not numbers")
            << TimePeriod("standard", "", kMicroF, "abc", kKOhm, "def", kKOhm) << capacitor << "edC";
        QTest::newRow("C empty, times not numbers")
            << Resistance("standard", "", kMicroF, "abc", kS, "def", kS) << capacitor << "edC";

        // An empty Tm gets the same message as a negative one, and Tm is checked before Ts.
        QTest::newRow("Tm empty") << Resistance("standard", "10", kMicroF, "", kS, "1", kS) << markPositive
                                  << "edTm";
        QTest::newRow("Tm and Ts empty") << Resistance("standard", "10", kMicroF, "", kS, "", kS) << markPositive
                                         << "edTm";
        QTest::newRow("Tm negative") << Resistance("diode", "10", kMicroF, "-1", kS, "1", kS) << markPositive
                                     << "edTm";
        QTest::newRow("Ts empty") << Resistance("standard", "10", kMicroF, "1", kS, "", kS) << spacePositive
                                  << "edTs";
        QTest::newRow("Ts 0") << Resistance("diode", "10", kMicroF, "1", kS, "0", kMs) << spacePositive << "edTs";
        // The standard circuit needs Tm strictly greater than Ts; equal times are refused too, and
        // the message belongs to edTm.
        QTest::newRow("standard, Tm 500 ms below Ts 1 s")
            << Resistance("standard", "10", kMicroF, "500", kMs, "1", kS) << notPossible << "edTm";
        QTest::newRow("standard, equal times")
            << Resistance("standard", "10", kMicroF, "1", kS, "1", kS) << notPossible << "edTm";
        QTest::newRow("standard, equal once the units apply")
            << Resistance("standard", "10", kMicroF, "1000", kMs, "1", kS) << notPossible << "edTm";
        // R1 = 60 s / 0.7 µF − 1 s / 0.7 µF ≈ 85.714 MΩ − 1.429 MΩ ≈ 84.286 MΩ; range errors on
        // computed resistors belong to edC.
        QTest::newRow("R1 would be 84.286 MΩ")
            << Resistance("standard", "1", kMicroF, "1", kMin, "1", kS) << Range("R1", "84.286MΩ!") << "edC";
        // 100 µF: R1 = 2 ms / 70e-6 − 1 ms / 70e-6 ≈ 28.571 Ω − 14.286 Ω = 14.286 Ω.
        QTest::newRow("R1 would be 14.286 Ω")
            << Resistance("standard", "100", kMicroF, "2", kMs, "1", kMs) << Range("R1", "14.286Ω!") << "edC";
        QTest::newRow("R2 would be 85.714 MΩ")
            << Resistance("diode", "1", kMicroF, "1", kS, "1", kMin) << Range("R2", "85.714MΩ!") << "edC";
        QTest::newRow("R2 would be 14.286 Ω")
            << Resistance("standard", "100", kMicroF, "1", kS, "1", kMs) << Range("R2", "14.286Ω!") << "edC";
        // With 1 nF, R1 ≈ 84285.714 MΩ and R2 ≈ 1428.6 MΩ are both out of range; only R1 is
        // reported.
        QTest::newRow("both out of range: R1 first")
            << Resistance("standard", "1", kNanoF, "1", kMin, "1", kS) << Range("R1", "84285.714MΩ!") << "edC";

        // Typed resistors get their own boxes; R1's checks run before R2's.
        QTest::newRow("R1 empty") << TimePeriod("standard", "10", kMicroF, "", kKOhm, "10", kKOhm) << r1Positive
                                  << "edR1";
        QTest::newRow("R1 0, R2 empty") << TimePeriod("standard", "10", kMicroF, "0", kKOhm, "", kKOhm)
                                        << r1Positive << "edR1";
        QTest::newRow("R2 empty") << TimePeriod("diode", "10", kMicroF, "10", kKOhm, "", kKOhm) << r2Positive
                                  << "edR2";
        QTest::newRow("R2 negative") << TimePeriod("diode", "10", kMicroF, "10", kKOhm, "-10", kMOhm)
                                     << r2Positive << "edR2";
        // 50 Ω gets the range message, not the standard-value one.
        QTest::newRow("R1 0.05 kΩ: range before standard")
            << TimePeriod("standard", "10", kMicroF, "0.05", kKOhm, "10", kKOhm) << r1Range << "edR1";
        QTest::newRow("R1 10.1 MΩ") << TimePeriod("standard", "10", kMicroF, "10.1", kMOhm, "10", kKOhm) << r1Range
                                    << "edR1";
        QTest::newRow("R1 1.4 kΩ is not standard")
            << TimePeriod("standard", "10", kMicroF, "1.4", kKOhm, "10", kKOhm) << r1Standard << "edR1";
        QTest::newRow("R1 8.3 MΩ is not standard")
            << TimePeriod("standard", "10", kMicroF, "8.3", kMOhm, "10", kKOhm) << r1Standard << "edR1";
        // An R1 that is in range but not standard is reported before an R2 that is out of range,
        // so each resistor is checked completely before the next.
        QTest::newRow("R1 is checked completely before R2")
            << TimePeriod("standard", "10", kMicroF, "1.4", kKOhm, "0.05", kKOhm) << r1Standard << "edR1";
        QTest::newRow("R2 0.05 kΩ") << TimePeriod("standard", "10", kMicroF, "10", kKOhm, "0.05", kKOhm) << r2Range
                                    << "edR2";
        QTest::newRow("R2 10.1 MΩ") << TimePeriod("diode", "10", kMicroF, "10", kKOhm, "10.1", kMOhm) << r2Range
                                    << "edR2";
        QTest::newRow("R2 1.4 kΩ is not standard")
            << TimePeriod("standard", "10", kMicroF, "10", kKOhm, "1.4", kKOhm) << r2Standard << "edR2";
        QTest::newRow("R2 8.3 MΩ") << TimePeriod("diode", "10", kMicroF, "10", kKOhm, "8.3", kMOhm) << r2Standard
                                   << "edR2";
        // 4.8 kΩ is in range but not a table value.
        QTest::newRow("R2 4.8 kΩ") << TimePeriod("diode", "10", kMicroF, "10", kKOhm, "4.8", kKOhm) << r2Standard
                                   << "edR2";

        // Adding a 5 as the last digit of C makes the mark time exceed the 32-bit millisecond
        // limit reached in timePeriodMode; the limit errors belong to edC.
        QTest::newRow("one step beyond the longest mark time")
            << TimePeriod("diode", "306783.37823", kMicroF, "10", kMOhm, "0.1", kKOhm) << markTooLong << "edC";
        QTest::newRow("one step beyond the longest space time")
            << TimePeriod("diode", "306783.37823", kMicroF, "0.1", kKOhm, "10", kMOhm) << spaceTooLong << "edC";
        QTest::newRow("both too long: the mark time first")
            << TimePeriod("standard", "1000000", kMicroF, "10", kMOhm, "10", kMOhm) << markTooLong << "edC";
        // Checked before any time is written out: no arithmetic error on a huge C.
        QTest::newRow("C 1e100 µF: too long, not a formatting fault")
            << TimePeriod("diode", "1e100", kMicroF, "10", kKOhm, "10", kKOhm) << markTooLong << "edC";
        // With 1e300 µF the limit check runs before any later arithmetic could overflow.
        QTest::newRow("C 1e300 µF: too long, not an overflow")
            << TimePeriod("standard", "1e300", kMicroF, "10", kMOhm, "10", kMOhm) << markTooLong << "edC";
        // 1e-30 nF is 1e-39 F: R1 = 2 s / 0.7e-39 − 1 s / 0.7e-39 ≈ 1.43e39 Ω, written as
        // 1.42857142857143E33 MΩ in the general form.
        QTest::newRow("R1 beyond what RFormat can round")
            << Resistance("standard", "1e-30", kNanoF, "2", kS, "1", kS) << Range("R1", "1.42857142857143E33MΩ!")
            << "edC";
        // Diode, 1 F: R1 = 2.4e6 s / 0.7 ≈ 3.43 MΩ becomes 3.3 MΩ, and Tm = 0.7 × 3.3 MΩ × 1 F =
        // 2.31e6 s = 38500 min; the adapted time is checked against the limit too.
        QTest::newRow("adapted mark time of 38500 min")
            << Resistance("diode", "1000000", kMicroF, "40000", kMin, "10", kMin) << markTooLong << "edC";
    }

    // The expected message and box are compared by CheckInputError, through the helper, using the
    // columns AddErrorColumns added.
    void inputErrors()
    {
        QFETCH(TAstableInput, input);
        QVERIFY(CheckInputError(Run(input)));
    }

    // The table check comes before anything else, even an empty or non-numeric C.
    void missingTable_data()
    {
        AddErrorColumns<TAstableInput>();
        const QString message = "No standard resistor values are loaded: check the file resistors.txt.";
        QTest::newRow("time period") << TimePeriod("standard", "10", kMicroF, "1", kKOhm, "10", kKOhm) << message
                                     << "edC";
        QTest::newRow("resistance") << Resistance("diode", "1", kMicroF, "10", kMs, "10", kMs) << message << "edC";
        QTest::newRow("checked before C") << Resistance("standard", "", kMicroF, "", kS, "", kS) << message << "edC";
        QTest::newRow("checked before any number is read")
            << TimePeriod("standard", "abc", kMicroF, "1", kKOhm, "10", kKOhm) << message << "edC";
    }

    void missingTable()
    {
        QFETCH(TAstableInput, input);
        // AstableCalculate is passed directly instead of Run, which is what would attach the
        // loaded table.
        QVERIFY(CheckWithoutTable(input, AstableCalculate, CheckInputError));
    }

    // These rows show the order in which fields are parsed, because the first text that fails to
    // parse decides the message.
    void conversionFailures_data()
    {
        QTest::addColumn<TAstableInput>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("C") << TimePeriod("standard", "abc", kMicroF, "1", kKOhm, "10", kKOhm)
                           << "\"abc\" is an invalid float";
        // Tm "0" would fail the positive check, but Ts is parsed first, so the bad Ts text is
        // reported.
        QTest::newRow("Ts is read before Tm is tested")
            << Resistance("standard", "10", kMicroF, "0", kS, "xyz", kS) << "\"xyz\" is an invalid float";
        QTest::newRow("Tm is read first") << Resistance("diode", "10", kMicroF, "x", kS, "y", kS)
                                          << "\"x\" is an invalid float";
        // R1 is empty, yet the unparsable R2 wins, so both resistors are parsed before either is
        // tested.
        QTest::newRow("R2 is read before R1 is tested")
            << TimePeriod("standard", "10", kMicroF, "", kKOhm, "1k", kKOhm) << "\"1k\" is an invalid float";
        QTest::newRow("R1") << TimePeriod("diode", "10", kMicroF, "1 kΩ", kKOhm, "10", kKOhm)
                            << "\"1 kΩ\" is an invalid float";
        // With the point as separator, a comma makes the text fail to convert instead of being
        // accepted.
        QTest::newRow("a comma while the separator is a point")
            << TimePeriod("diode", "2,2", kMicroF, "1", kKOhm, "10", kKOhm) << "\"2,2\" is an invalid float";
    }

    void conversionFailures()
    {
        QFETCH(TAstableInput, input);
        QFETCH(QString, message);
        // ConvertErrorOf runs the calculation and returns the conversion message that the
        // comparison expects.
        QCOMPARE(ConvertErrorOf([&] { Run(input); }), message);
    }

    // A result the program wrote, typed back in its unit, is the table entry
    // itself, as R1 and as R2, even where the text times the unit misses it by
    // a rounding; the times are those of the exact entries.
    void typedTableValues_data()
    {
        // One row per decimal separator; typedTableValues sets it before typing the texts.
        AddSeparatorRows();
    }

    void typedTableValues()
    {
        QFETCH(QString, separator);
        // The texts handed out below are written with this separator, so it must be set before the
        // loop.
        SetDecimalSeparator(separator.toStdString());
        const std::string r10k = "10";
        // The other resistor is a fixed 10 kΩ and C is 1 nF, so the time on the tested side must
        // equal 0.7 × entry × 1e-9 s.
        const int typed = ForEachWrittenResistor(table, [&](double entry, const std::string& text, int unit) {
            TAstableResult result = Run(TimePeriod("diode", "1", kNanoF, text, unit, r10k, kKOhm));
            QVERIFY2(!result.Failed(), (text + " as R1: " + CalcErrorText(result).toStdString()).c_str());
            // QCOMPARE on doubles is fuzzy, so this checks that the entry was used rather than
            // comparing bits.
            QCOMPARE(result.tm, 0.7 * entry * 1e-9);
            result = Run(TimePeriod("diode", "1", kNanoF, r10k, kKOhm, text, unit));
            QVERIFY2(!result.Failed(), (text + " as R2: " + CalcErrorText(result).toStdString()).c_str());
            QCOMPARE(result.ts, 0.7 * entry * 1e-9);
        });
        // 121 is the number of entries the callback ran for; a change in the table or the helper
        // changes this count.
        QCOMPARE(typed, 121);
    }

    // A frequency too high to round to whole hertz is written whole in the general form.
    void hugeFrequency()
    {
        // Diode, 1e-39 F and 100 Ω each: T = 2 × 0.7 × 100 × 1e-39 = 1.4e-37 s, so F ≈ 7.142857e36
        // Hz, too large to round, and markMs is 0.
        const TAstableResult result = Run(TimePeriod("diode", "1e-30", kNanoF, "0.1", kKOhm, "0.1", kKOhm));
        QVERIFY(CheckAccepted(result, false, {{F::F, QStringLiteral("7.14285714285714E36")}}));
        QCOMPARE(result.markMs, 0);
    }

    void commaSeparator()
    {
        // cleanup puts the point back after this test.
        SetDecimalSeparator(",");

        // Tm = 0.7 × 11.5 kΩ × 2.2 µF = 17.71 ms, rounded to 18 for markMs; Ts = 10.472 ms; F ≈
        // 35.48 Hz is written "35".
        TAstableResult result = Run(TimePeriod("standard", "2,2", kMicroF, "4,7", kKOhm, "6,8", kKOhm));
        QVERIFY(CheckAccepted(result, false,
                      {{F::Tm, "17,71"}, {F::Ts, "10,472"}, {F::T, "28,182"}, {F::F, "35"}, {F::DutyCycle, "62,84"}}));
        QCOMPARE(result.markMs, 18);
        QCOMPARE(result.spaceMs, 10);

        // Diode: R1 = 1.5 s / 1.54e-6 ≈ 974 kΩ becomes 910 kΩ, and R2 ≈ 324.7 kΩ becomes 300 kΩ;
        // Tm = 0.7 × 910 kΩ × 2.2 µF ≈ 1.401 s.
        result = Run(Resistance("diode", "2,2", kMicroF, "1,5", kS, "0,5", kS));
        QVERIFY(CheckAccepted(result, true,
                      {{F::Tm, "1,401"}, {F::Ts, "0,462"}, {F::R1, "910"}, {F::R2, "300"}, {F::T, "1,863"},
                       {F::F, "0,537"}, {F::DutyCycle, "75,21"}}));

        // Once the comma is the separator, a point no longer converts.
        QCOMPARE(ConvertErrorOf([&] { Run(Resistance("diode", "2,2", kMicroF, "1.5", kS, "0,5", kS)); }),
                 "\"1.5\" is an invalid float");
    }
};

// QTEST_APPLESS_MAIN builds main without an application object; the moc include is needed because
// this Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestAstableCalc)
#include "test_astablecalc.moc"
