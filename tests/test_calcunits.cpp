/*
 * Checks SplitTypedUnit, which takes a typed value, the unit list of one field and the user's
 * decimal separator, and either splits off a trailing unit or returns nothing. Each data row names
 * the field, the separator, the typed text, the number expected after the split and the unit's
 * position in that field's list. The sentinel kUnsplit marks rows where no split may happen. The
 * test function converts the Qt strings to UTF-8 std::string before the call, so multi-byte units
 * such as µ and Ω reach the splitter as UTF-8 bytes.
 */
#include "calc/calcunits.h"

#include <QtTest>

#include <optional>
#include <span>
#include <string>

// Which unit list a row types into.
enum class TKindOfField { Capacitance, Resistance, Time };
Q_DECLARE_METATYPE(TKindOfField)

namespace {

// Maps a field to its unit list. Time, and any value outside the three named ones, falls through
// to TimeUnits.
std::span<const TUnit> UnitsOf(TKindOfField kind)
{
    switch (kind) {
    case TKindOfField::Capacitance: return CapacitanceUnits;
    case TKindOfField::Resistance: return ResistanceUnits;
    case TKindOfField::Time: break;
    }
    return TimeUnits;
}

// Expected unit index meaning SplitTypedUnit must return no value. It is -1 so it cannot clash
// with a real position in a list.
constexpr int kUnsplit = -1;

} // namespace

class TestCalcUnits : public QObject {
    Q_OBJECT
private slots:
    // A unit typed after the number selects that unit and leaves the number;
    // a text that ends in no unit of its field, or whose number is no plain
    // number, stays as it is for the number reading to judge.
    void unitTypedAfterTheNumber_data()
    {
        QTest::addColumn<TKindOfField>("kind");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("unit");
        // Short names keep each row on one line.
        const auto C = TKindOfField::Capacitance, R = TKindOfField::Resistance, T = TKindOfField::Time;
        const auto row = [](const char* tag, TKindOfField kind, const char* separator, const char* typed,
                            const char* number, int unit) {
            QTest::newRow(tag) << kind << QString::fromUtf8(separator) << QString::fromUtf8(typed)
                               << QString::fromUtf8(number) << unit;
        };
        // The last column is the index into the field's list: here µF is 0 and nF is 1 for
        // capacitance, so "10nF" expects 1.
        row("C µF", C, ".", "10µF", "10", 0);
        row("C µ", C, ".", "10µ", "10", 0);
        row("C Greek mu", C, ".", "10\u03bcF", "10", 0);
        row("C uF", C, ".", "10uF", "10", 0);
        row("C u", C, ".", "2.2u", "2.2", 0);
        row("C nF", C, ".", "10nF", "10", 1);
        row("C n", C, ".", "10n", "10", 1);
        row("C blank between", C, ".", "10 nF", "10", 1);
        row("C blanks around", C, ".", "  47 n  ", "47", 1);
        // In RKM rows the unit letter sits where the separator goes, and the number comes back
        // with the user's separator put in its place: "4n7" with "." gives "4.7", and "2u2" with
        // "," gives "2,2".
        row("C RKM 4n7", C, ".", "4n7", "4.7", 1);
        row("C RKM 2u2 comma", C, ",", "2u2", "2,2", 0);
        // The letter that stands for the decimal point may be one of many bytes.
        row("C RKM 2µ2", C, ".", "2µ2", "2.2", 0);
        row("C RKM 2µ2 Greek mu", C, ".", "2\u03bc2", "2.2", 0);
        row("R kΩ", R, ".", "10kΩ", "10", 0);
        // The ohm sign U+2126 is accepted as well as the Greek capital omega.
        row("R ohm sign", R, ".", "10k\u2126", "10", 0);
        row("R kOhm", R, ".", "10kOhm", "10", 0);
        row("R k", R, ".", "10k", "10", 0);
        row("R MΩ", R, ".", "1MΩ", "1", 1);
        row("R MOhm", R, ".", "1 MOhm", "1", 1);
        row("R M", R, ".", "2.2M", "2.2", 1);
        row("R RKM 4k7", R, ".", "4k7", "4.7", 0);
        row("R RKM 4k7 comma", R, ",", "4k7", "4,7", 0);
        row("R RKM 1M5", R, ".", "1M5", "1.5", 1);
        row("R decimal comma", R, ",", "8,2 k", "8,2", 0);
        // An exponent is left in the number; only the trailing "k" is split off.
        row("R exponent", R, ".", "1e3k", "1e3", 0);
        row("R negative", R, ".", "-10k", "-10", 0);
        row("T ms", T, ".", "77ms", "77", 0);
        row("T s", T, ".", "1.5 s", "1.5", 1);
        row("T min", T, ".", "2min", "2", 2);
        row("T min comma", T, ",", "1,5 min", "1,5", 2);

        // Read as today: no unit, another field's unit, another case, a
        // separator that is not the user's, a unit alone, text around it.
        row("plain number", C, ".", "10", "", kUnsplit);
        row("empty", C, ".", "", "", kUnsplit);
        row("unit alone", C, ".", "nF", "", kUnsplit);
        row("C with k", C, ".", "10k", "", kUnsplit);
        // Letter case matters: "N", "NF", "K" and "MS" are not the listed units.
        row("C with N", C, ".", "10N", "", kUnsplit);
        row("C with NF", C, ".", "10NF", "", kUnsplit);
        row("C with pF", C, ".", "10pF", "", kUnsplit);
        row("R with K", R, ".", "10K", "", kUnsplit);
        row("R with m", R, ".", "10m", "", kUnsplit);
        row("R with kohm", R, ".", "10kohm", "", kUnsplit);
        // Ω without a prefix is not in the resistance list, so the text stays whole.
        row("R with Ω alone", R, ".", "100Ω", "", kUnsplit);
        row("R RKM with two letters", R, ".", "1k5k", "", kUnsplit);
        row("R RKM with separator", R, ".", "1.2k5", "", kUnsplit);
        row("T with m", T, ".", "10m", "", kUnsplit);
        row("T with MS", T, ".", "10MS", "", kUnsplit);
        row("T with h", T, ".", "1h", "", kUnsplit);
        row("T no RKM", T, ".", "1s5", "", kUnsplit);
        // The separator must be the one passed in: a comma with "." given, or a point with ","
        // given, leaves the text unsplit.
        row("comma with point locale", T, ".", "1,5 min", "", kUnsplit);
        row("point with comma locale", T, ",", "1.5 min", "", kUnsplit);
        row("letters before", T, ".", "abc5 s", "", kUnsplit);
        row("two numbers", T, ".", "1 2 s", "", kUnsplit);
        row("two separators", R, ".", "1.2.3k", "", kUnsplit);
    }

    void unitTypedAfterTheNumber()
    {
        QFETCH(TKindOfField, kind);
        QFETCH(QString, separator);
        QFETCH(QString, typed);
        QFETCH(QString, number);
        QFETCH(int, unit);
        // Passes the unit list as a span, so the splitter reports the unit as an index into that
        // same list.
        const std::optional<TTypedValue> split =
            SplitTypedUnit(typed.toStdString(), UnitsOf(kind), separator.toStdString());
        if (unit == kUnsplit) {
            // If an unexpected split happens, the failure message shows the number it produced.
            QVERIFY2(!split, split ? split->number.c_str() : "");
            return;
        }
        QVERIFY(split);
        QCOMPARE(QString::fromStdString(split->number), number);
        QCOMPARE(split->unit, unit);
    }
};

// No application object is created; the splitter works on plain strings and needs none.
QTEST_APPLESS_MAIN(TestCalcUnits)
#include "test_calcunits.moc"
