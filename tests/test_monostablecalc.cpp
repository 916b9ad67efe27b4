/*
 * Tests the monostable calculator, which relates period, resistance and capacitance by T = 1.1 × R
 * × C. In "time period" mode it computes T from C and R; in "resistance" mode it computes R from C
 * and T and may adapt R to a standard resistor, then write back the period that resistor gives.
 * One resistor table is loaded at start and attached to each input by Run. Success rows share one
 * column layout checked by CheckSuccess, and error rows name the message and the field it belongs
 * to. Tests that switch to a comma decimal separator rely on cleanup to restore the point.
 */
#include "calc/monostablecalc.h"
#include "core/errors.h"
#include "core/formatting.h"
#include "core/resistors.h"

#include "calctest.h"

#include <QtTest>

#include <cmath>
#include <fstream>
#include <optional>
#include <string>

// Lets TMonostableInput be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(TMonostableInput)

namespace {

// Prefix of the resistance-mode range error; rows append the computed R with its unit and "!".
const std::string kRangeMessage = "Resistance R should be between 100Ω and 10MΩ. Actually would be ";

// Builds a time-period input from C and R only; T is left as default, and rows below show its text
// and unit are not read in this mode.
TMonostableInput TimePeriod(const std::string& c, int unitC, const std::string& r, int unitR)
{
    TMonostableInput input;
    input.calc = "time period";
    input.Set(TCalcField::C, c, unitC);
    input.Set(TCalcField::R, r, unitR);
    return input;
}

// Builds a resistance input from C and T only; R is left as default.
TMonostableInput Resistance(const std::string& c, int unitC, const std::string& t, int unitT)
{
    TMonostableInput input;
    input.calc = "resistance";
    input.Set(TCalcField::C, c, unitC);
    input.Set(TCalcField::T, t, unitT);
    return input;
}

} // namespace

// Holds the table read once in initTestCase; every test but missingTable calculates against it.
class TestMonostableCalc : public QObject {
    Q_OBJECT

    TResistorTable table{};

    // Takes the input by value so the table pointer is set on this copy, leaving the row data
    // unchanged.
    TMonostableResult Run(TMonostableInput input)
    {
        input.resistors = &table;
        return MonostableCalculate(input);
    }

    // Rows give kNone and kNoUnit where they expect no text or no unit change, as in the
    // resistance rows whose adapted period keeps its typed unit.
    void AddSuccessColumns()
    {
        QTest::addColumn<TMonostableInput>("input");
        QTest::addColumn<bool>("adapted");
        QTest::addColumn<QString>("textT");
        QTest::addColumn<int>("unitT");
        QTest::addColumn<QString>("textR");
        QTest::addColumn<int>("unitR");
        QTest::addColumn<int>("periodMs");
    }

    // The fetches and checks run in a lambda whose macros return early on failure; the caller must
    // verify the returned bool, which nodiscard enforces.
    [[nodiscard]] bool CheckSuccess()
    {
        return Checked([&] {
            QFETCH(TMonostableInput, input);
            QFETCH(bool, adapted);
            QFETCH(QString, textT);
            QFETCH(int, unitT);
            QFETCH(QString, textR);
            QFETCH(int, unitR);
            QFETCH(int, periodMs);

            const TMonostableResult result = Run(input);
            QVERIFY(CheckAccepted(result, adapted, {{TCalcField::T, textT, unitT}, {TCalcField::R, textR, unitR}}));
            QCOMPARE(result.periodMs, periodMs);
            // The parts it was calculated with give its period again.
            QVERIFY(result.r >= 100 && result.c > 0);
            // qFuzzyCompare is relative and fails when a value is 0, so the check above first
            // ensures a positive product.
            QVERIFY(qFuzzyCompare(1.1 * result.r * result.c, result.t));
        });
    }

    // Every error row passes both T and R, whichever mode it runs in.
    [[nodiscard]] static bool CheckError(const TMonostableResult& result)
    {
        return CheckRefused(result, {TCalcField::T, TCalcField::R});
    }

private slots:
    void initTestCase()
    {
        // A failed read stops the whole test case, since the adaptation and standard-value rows
        // need the table.
        QVERIFY(ReadProgramTable(table));
    }

    void cleanup()
    {
        // Runs after each test function, so a comma set by one test does not reach later ones.
        SetDecimalSeparator(".");
    }

    void timePeriodMode_data()
    {
        AddSuccessColumns();
        // 1.1 × 10 kΩ × 10 µF = 0.11 s; periods below 1 s are written in ms, so "110" with kMs.
        QTest::newRow("10 µF, 10 kΩ gives 110 ms")
            << TimePeriod("10", kMicroF, "10", kKOhm) << false << "110" << kMs << kNone << kNoUnit << 110;
        QTest::newRow("10 µF, 100 kΩ gives 1.1 s")
            << TimePeriod("10", kMicroF, "100", kKOhm) << false << "1.1" << kS << kNone << kNoUnit << 1100;
        // 1.1 × 100 Ω × 10 µF = 1.1 ms, and periodMs rounds it to 1.
        QTest::newRow("0.1 kΩ is exactly the lowest resistor allowed")
            << TimePeriod("10", kMicroF, "0.1", kKOhm) << false << "1.1" << kMs << kNone << kNoUnit << 1;
        QTest::newRow("10 MΩ is the highest resistor allowed")
            << TimePeriod("10", kMicroF, "10", kMOhm) << false << "110" << kS << kNone << kNoUnit << 110000;
        // C is 1 / (1.1 × 51 kΩ) F, so the period lands on 1 s and switches to the unit s.
        QTest::newRow("a period of exactly 1 s is shown in s")
            << TimePeriod("17.825311942959", kMicroF, "51", kKOhm) << false << "1" << kS << kNone << kNoUnit
            << 1000;
        QTest::newRow("just above 1 s")
            << TimePeriod("10", kMicroF, "91", kKOhm) << false << "1.001" << kS << kNone << kNoUnit << 1001;
        QTest::newRow("below 1 s in ms")
            << TimePeriod("10", kMicroF, "82", kKOhm) << false << "902" << kMs << kNone << kNoUnit << 902;
        // 1.1 × 4.7 kΩ × 100 nF = 0.517 ms: shown to three decimals, while periodMs rounds to 1.
        QTest::newRow("nF, a fraction of a millisecond rounds to 1 ms")
            << TimePeriod("100", kNanoF, "4.7", kKOhm) << false << "0.517" << kMs << kNone << kNoUnit << 1;
        QTest::newRow("8200 kΩ is a standard value")
            << TimePeriod("1", kMicroF, "8200", kKOhm) << false << "9.02" << kS << kNone << kNoUnit << 9020;
        QTest::newRow("2.2 MΩ is a standard value")
            << TimePeriod("1", kMicroF, "2.2", kMOhm) << false << "2.42" << kS << kNone << kNoUnit << 2420;
        // 1.1 × 10 MΩ × 195225.78613 µF = 2147483.647 s, which is 2147483647 ms, the largest
        // 32-bit int.
        QTest::newRow("the longest period that fits 32-bit milliseconds")
            << TimePeriod("195225.78613", kMicroF, "10", kMOhm) << false << "2147483.647" << kS << kNone
            << kNoUnit << 2147483647;
        TMonostableInput otherMode = TimePeriod("10", kMicroF, "10", kKOhm);
        // The mode name is compared with its case, so "Resistance" falls through to the
        // time-period calculation.
        otherMode.calc = "Resistance";
        QTest::newRow("every mode but \"resistance\" computes the time period")
            << otherMode << false << "110" << kMs << kNone << kNoUnit << 110;
        // A non-number in T would raise a conversion error if it were parsed; the period still
        // comes out as 110 ms.
        TMonostableInput ignoredT = TimePeriod("10", kMicroF, "10", kKOhm);
        ignoredT.Text(TCalcField::T) = "not read";
        ignoredT.Unit(TCalcField::T) = kMin;
        QTest::newRow("the text and unit of T are not read")
            << ignoredT << false << "110" << kMs << kNone << kNoUnit << 110;
    }

    void timePeriodMode()
    {
        QVERIFY(CheckSuccess());
    }

    void resistanceMode_data()
    {
        AddSuccessColumns();
        // 1 s / (1.1 × 10 µF) = 90.909 kΩ, not a table value; 91 kΩ is used and T becomes 1.1 × 91
        // kΩ × 10 µF = 1.001 s, written without changing the unit.
        QTest::newRow("1 s with 10 µF is adapted to 91 kΩ")
            << Resistance("10", kMicroF, "1", kS) << true << "1.001" << kNoUnit << "91" << kKOhm << 1001;
        QTest::newRow("the adapted period keeps the unit ms")
            << Resistance("10", kMicroF, "1000", kMs) << true << "1001" << kNoUnit << "91" << kKOhm << 1001;
        // 60 s / (1.1 × 10 µF) = 5.4545 MΩ is adapted to 5.6 MΩ, giving 61.6 s, written as 1.027
        // min.
        QTest::newRow("the adapted period keeps the unit min")
            << Resistance("10", kMicroF, "1", kMin) << true << "1.027" << kNoUnit << "5.6" << kMOhm << 61600;
        QTest::newRow("adapted up to exactly 1 MΩ")
            << Resistance("1", kMicroF, "1.09", kS) << true << "1.1" << kNoUnit << "1" << kMOhm << 1100;
        QTest::newRow("adapted to 910 kΩ, still in kΩ")
            << Resistance("1", kMicroF, "1", kS) << true << "1.001" << kNoUnit << "910" << kKOhm << 1001;
        // 11 ms / 1.1 µF is 10 kΩ only up to floating-point rounding, and that slight miss is
        // reported as adapted.
        QTest::newRow("a hair below 10 kΩ counts as adapted")
            << Resistance("1", kMicroF, "11", kMs) << true << "11" << kNoUnit << "10" << kKOhm << 11;
        QTest::newRow("a hair below 1 MΩ is adapted to 1 MΩ, shown in MΩ")
            << Resistance("1", kNanoF, "1.1", kMs) << true << "1.1" << kNoUnit << "1" << kMOhm << 1;
        QTest::newRow("a hair below 10 MΩ is adapted to 10 MΩ")
            << Resistance("1", kNanoF, "11", kMs) << true << "11" << kNoUnit << "10" << kMOhm << 11;
        // 11 s / (1.1 × 10 µF) matches the 1 MΩ entry, so nothing is adapted and T's text is left
        // alone.
        QTest::newRow("exactly 1 MΩ: T / (1.1 × C) hits the table, T is kept")
            << Resistance("10", kMicroF, "11", kS) << false << kNone << kNoUnit << "1" << kMOhm << 11000;
        QTest::newRow("exactly 4.7 kΩ from 5.17 ms")
            << Resistance("1", kMicroF, "5.17", kMs) << false << kNone << kNoUnit << "4.7" << kKOhm << 5;
        QTest::newRow("exactly 10 MΩ is allowed")
            << Resistance("1", kMicroF, "11", kS) << false << kNone << kNoUnit << "10" << kMOhm << 11000;
        // 0.11 ms / 1.1 µF = 100 Ω; periodMs is 0 because 0.11 ms rounds to no whole millisecond.
        QTest::newRow("exactly 100 Ω is allowed and shown in kΩ")
            << Resistance("1", kMicroF, "0.11", kMs) << false << kNone << kNoUnit << "0.1" << kKOhm << 0;
        // 16.5 ms / 1.1 µF = 15 kΩ exactly; periodMs rounds the half to the even 16.
        QTest::newRow("16.5 ms rounds to the even 16 ms")
            << Resistance("1", kMicroF, "16.5", kMs) << false << kNone << kNoUnit << "15" << kKOhm << 16;
        // R's text and unit are overwritten, yet the result matches the 1 s row, so R is not read
        // in this mode.
        TMonostableInput ignoredR = Resistance("10", kMicroF, "1", kS);
        ignoredR.Text(TCalcField::R) = "not read";
        ignoredR.Unit(TCalcField::R) = kMOhm;
        QTest::newRow("the text and unit of R are not read")
            << ignoredR << true << "1.001" << kNoUnit << "91" << kKOhm << 1001;
    }

    void resistanceMode()
    {
        QVERIFY(CheckSuccess());
    }

    void inputErrors_data()
    {
        AddErrorColumns<TMonostableInput>();
        const QString capacitance = "Capacitance C must be greater than 0";
        const QString rPositive = "Resistance R must be greater than 0!";
        const QString rRange = "Resistance R should be between 100Ω and 10MΩ!";
        const QString rStandard = "Resistance R should be a standard resistor!";
        const QString tPositive = "Time period T must be greater than 0!";

        // With both empty the C message wins: C is checked before R.
        QTest::newRow("C and R empty") << TimePeriod("", kMicroF, "", kKOhm) << capacitance << "edC";
        QTest::newRow("C 0") << TimePeriod("0", kMicroF, "10", kKOhm) << capacitance << "edC";
        QTest::newRow("C negative") << Resistance("-1", kNanoF, "1", kS) << capacitance << "edC";
        // "abc" in R raises no conversion error here, so the C refusal happens before R is read.
        QTest::newRow("C empty, R not a number") << TimePeriod("", kMicroF, "abc", kKOhm) << capacitance << "edC";
        // An empty R is refused like 0 rather than raised as an invalid float.
        QTest::newRow("R empty") << TimePeriod("10", kMicroF, "", kKOhm) << rPositive << "edR";
        QTest::newRow("R 0") << TimePeriod("10", kMicroF, "0", kMOhm) << rPositive << "edR";
        QTest::newRow("R negative") << TimePeriod("10", kMicroF, "-10", kKOhm) << rPositive << "edR";
        QTest::newRow("R 0.05 kΩ") << TimePeriod("10", kMicroF, "0.05", kKOhm) << rRange << "edR";
        QTest::newRow("R 10.1 MΩ") << TimePeriod("10", kMicroF, "10.1", kMOhm) << rRange << "edR";
        QTest::newRow("R 4.8 kΩ is not standard") << TimePeriod("10", kMicroF, "4.8", kKOhm) << rStandard << "edR";
        QTest::newRow("8.3 MΩ is not standard") << TimePeriod("10", kMicroF, "8.3", kMOhm) << rStandard << "edR";
        QTest::newRow("T empty") << Resistance("10", kMicroF, "", kS) << tPositive << "edT";
        QTest::newRow("T 0") << Resistance("10", kMicroF, "0", kMs) << tPositive << "edT";
        QTest::newRow("T negative") << Resistance("10", kMicroF, "-1", kMin) << tPositive << "edT";
        // 1 s / (1.1 × 10 nF) = 90.909 MΩ, above 10 MΩ; this refusal is reported on C, not on R.
        QTest::newRow("R would be 90.909 MΩ")
            << Resistance("10", kNanoF, "1", kS) << QString::fromStdString(kRangeMessage + "90.909MΩ!") << "edC";
        // 1 ms / (1.1 × 100 µF) = 9.091 Ω, below 100 Ω.
        QTest::newRow("R would be 9.091 Ω")
            << Resistance("100", kMicroF, "1", kMs) << QString::fromStdString(kRangeMessage + "9.091Ω!") << "edC";
        QTest::newRow("R would be 181.818 MΩ")
            << Resistance("10", kNanoF, "2", kS) << QString::fromStdString(kRangeMessage + "181.818MΩ!") << "edC";
        // Raising C by 0.00002 µF over the longest-period row pushes the period past 2147483647
        // ms.
        QTest::newRow("one step beyond the longest period")
            << TimePeriod("195225.78615", kMicroF, "10", kMOhm) << "Time period T is too long: at most 24 days!"
            << "edC";
        QTest::newRow("a period of 1.1E7 s")
            << TimePeriod("1000000", kMicroF, "10", kMOhm) << "Time period T is too long: at most 24 days!"
            << "edC";
        // Checked before the period is written out: no arithmetic error on a huge C.
        QTest::newRow("C 1e100 µF: too long, not a formatting fault")
            << TimePeriod("1e100", kMicroF, "10", kKOhm) << "Time period T is too long: at most 24 days!" << "edC";
        QTest::newRow("C 1e300 µF: too long, not an overflow")
            << TimePeriod("1e300", kMicroF, "10", kMOhm) << "Time period T is too long: at most 24 days!" << "edC";
        // 1 s / (1.1 × 1e-39 F) is about 9.09e38 Ω, written in E notation in MΩ.
        QTest::newRow("R beyond what RFormat can round")
            << Resistance("1e-30", kNanoF, "1", kS) << QString::fromStdString(kRangeMessage + "9.09090909090909E32MΩ!")
            << "edC";
        // 50000 min is 3,000,000 s, above the limit, while R = 3e6 / 1.1 Ω stays in range, so the
        // length check also runs in resistance mode.
        QTest::newRow("a wanted period of 50000 min")
            << Resistance("1000000", kMicroF, "50000", kMin) << "Time period T is too long: at most 24 days!"
            << "edC";
    }

    void inputErrors()
    {
        QFETCH(TMonostableInput, input);
        QVERIFY(CheckError(Run(input)));
    }

    // A result the program wrote, typed back in its unit, is the table entry
    // itself, even where the text times the unit misses it by a rounding.
    void typedTableValues_data()
    {
        // Supplies the separator column fetched below, one row per separator.
        AddSeparatorRows();
    }

    void typedTableValues()
    {
        QFETCH(QString, separator);
        SetDecimalSeparator(separator.toStdString());
        // Each resistor text the program writes, typed back in its unit, must be accepted as
        // standard and give the period of the exact table entry.
        const int typed = ForEachWrittenResistor(table, [&](double entry, const std::string& text, int unit) {
            const TMonostableResult result = Run(TimePeriod("10", kMicroF, text, unit));
            // Anything but kMOhm is labelled kΩ in the failure text.
            QVERIFY2(!result.Failed(), (text + (unit == kMOhm ? " MΩ: " : " kΩ: ") + CalcErrorText(result).toStdString()).c_str());
            // C is 10 x 1e-6 F, as the calculation reads it; whole ms round half to even.
            QCOMPARE(result.periodMs, static_cast<int>(std::nearbyint(1000.0 * (1.1 * entry * (10.0 * 1e-6)))));
        });
        // Pins how many written values were tried, so an empty or shortened table cannot pass.
        QCOMPARE(typed, 121);
    }

    void missingTable_data()
    {
        AddErrorColumns<TMonostableInput>();
        const QString message = "No standard resistor values are loaded: check the file resistors.txt.";
        QTest::newRow("time period") << TimePeriod("10", kMicroF, "10", kKOhm) << message << "edC";
        QTest::newRow("resistance") << Resistance("10", kMicroF, "1", kS) << message << "edC";
        // Even empty C and R give the table message, so the table is checked first.
        QTest::newRow("checked before C") << TimePeriod("", kMicroF, "", kKOhm) << message << "edC";
        // "abc" in C raises no conversion error here, so no number is read before the table check.
        QTest::newRow("checked before any number is read")
            << Resistance("abc", kMicroF, "1", kS) << message << "edC";
    }

    void missingTable()
    {
        QFETCH(TMonostableInput, input);
        // Calls MonostableCalculate directly rather than Run, so no table pointer is attached.
        QVERIFY(CheckWithoutTable(input, MonostableCalculate, CheckError));
    }

    void invalidNumbers_data()
    {
        QTest::addColumn<TMonostableInput>("input");
        QTest::addColumn<QString>("message");
        QTest::newRow("C") << TimePeriod("abc", kMicroF, "10", kKOhm) << "\"abc\" is an invalid float";
        // A unit suffix such as "k" makes the text invalid rather than scaling it.
        QTest::newRow("R") << TimePeriod("10", kMicroF, "10k", kKOhm) << "\"10k\" is an invalid float";
        QTest::newRow("T") << Resistance("10", kMicroF, "1 s", kS) << "\"1 s\" is an invalid float";
        // With the default point separator, a comma is not a decimal mark.
        QTest::newRow("C in mode resistance") << Resistance("1,5", kMicroF, "1", kS) << "\"1,5\" is an invalid float";
    }

    void invalidNumbers()
    {
        QFETCH(TMonostableInput, input);
        QFETCH(QString, message);
        // Compares only the message of the conversion error raised while running.
        QCOMPARE(ConvertErrorOf([&] { Run(input); }), message);
    }

    void commaSeparator_data()
    {
        AddSuccessColumns();
        // 1.1 × 1.5 kΩ × 4.7 µF = 7.755 ms, written with a comma; periodMs rounds it to 8.
        QTest::newRow("time period")
            << TimePeriod("4,7", kMicroF, "1,5", kKOhm) << false << "7,755" << kMs << kNone << kNoUnit << 8;
        // 2.5 s / (1.1 × 1.5 µF) = 1.515 MΩ is adapted to 1.5 MΩ, giving 1.1 × 1.5 MΩ × 1.5 µF =
        // 2.475 s.
        QTest::newRow("resistance")
            << Resistance("1,5", kMicroF, "2,5", kS) << true << "2,475" << kNoUnit << "1,5" << kMOhm << 2475;
    }

    void commaSeparator()
    {
        SetDecimalSeparator(",");
        QVERIFY(CheckSuccess());
    }

    void commaSeparatorRefusesPoint()
    {
        SetDecimalSeparator(",");
        // C's "4.7" with a point is refused under the comma separator, even though R is written
        // correctly.
        QVERIFY_THROWS_EXCEPTION(EConvertError, Run(TimePeriod("4.7", kMicroF, "1,5", kKOhm)));
    }
};

// Builds a main without a QApplication; the moc include that follows is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(TestMonostableCalc)
#include "test_monostablecalc.moc"
