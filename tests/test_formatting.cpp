/*
 * Unit tests, driven by QtTest data tables, for checked floating-point arithmetic, rounding to
 * 64-bit integers, integer powers, number formatting and parsing, the quoting of typed text, the
 * stopwatch text and the replaceable millisecond clock. Each data function adds rows of inputs
 * with an expected result or an expected error text, and the matching test function fetches one
 * row and compares. Outcome runs a call and turns any exception it throws into one comparable
 * string, so success and each kind of failure are checked the same way. The decimal separator and
 * the clock source are process-wide settings that tests change, and cleanup restores both after
 * every run.
 */
#include "core/checkedmath.h"
#include "core/clock.h"
#include "core/errors.h"
#include "core/formatting.h"
#include "ui/errortext.h"

#include <QtTest>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>

// Lets std::string serve as a column type in the quoted table, since QTest::addColumn needs a
// registered metatype.
Q_DECLARE_METATYPE(std::string)

class TestFormatting : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls cleanup after each test function, once for every data row.
    void cleanup();

    void checkedArithmetic_data();
    void checkedArithmetic();
    void roundToInt64_data();
    void roundToInt64();
    void intPower_data();
    void intPower();
    void rFormat_data();
    void rFormat();
    void rFormatErrors_data();
    void rFormatErrors();
    void strToFloat_data();
    void strToFloat();
    void strToFloatRejects_data();
    void strToFloatRejects();
    void quoted_data();
    void quoted();
    void rFormatAnySize_data();
    void rFormatAnySize();
    void elapsedText_data();
    void elapsedText();
    void clockSource();
    void realClock();
};

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// Expected outcome strings: the prefix that Outcome adds, followed by the error text the rows
// expect for each EMathError kind.
const QString kInvalid = "EMathError: Invalid floating point operation";
const QString kOverflow = "EMathError: Floating point overflow";
const QString kDivision = "EMathError: Division by zero";

// Calls f and reports how it ended as text: "no error", or the exception's kind as a prefix
// followed by its ErrorText. Handlers are tried in order, so the two specific error types must
// come before std::exception to get their own prefixes.
template <typename F>
QString Outcome(F f)
{
    try {
        f();
        return "no error";
    } catch (const EMathError& e) {
        return "EMathError: " + ErrorText(e);
    } catch (const EConvertError& e) {
        return "EConvertError: " + ErrorText(e);
    } catch (const std::exception& e) {
        return "other error: " + ErrorText(e);
    }
}

// Same value and same sign, so that -0.0 and 0.0 differ.
bool Same(double a, double b)
{
    // NaN is never Same as anything, because == is false for it.
    return a == b && std::signbit(a) == std::signbit(b);
}

// FakeClock returns whatever fakeNow holds, so a test can set the time directly once FakeClock is
// installed.
double fakeNow = 0.0;
double FakeClock() { return fakeNow; }

} // namespace

void TestFormatting::cleanup()
{
    // Restores the point separator and the real clock, so a failing test does not carry its
    // settings into the next one.
    SetDecimalSeparator(".");
    SetClockSource(nullptr);
}

void TestFormatting::checkedArithmetic_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("error");

    // 0.1 + 0.2 is not exactly 0.3 in binary, so the expected value is the correctly rounded
    // double sum.
    QTest::newRow("add") << "+" << 0.1 << 0.2 << 0.30000000000000004 << "no error";
    QTest::newRow("sub") << "-" << 1.0 << 3.0 << -2.0 << "no error";
    // An underflow to zero is accepted. Only overflow, invalid operations and division by zero
    // raise errors.
    QTest::newRow("mul underflow to 0 is no fault") << "*" << 1e-200 << 1e-200 << 0.0 << "no error";
    QTest::newRow("div") << "/" << 1.0 << 4.0 << 0.25 << "no error";
    QTest::newRow("div by a tiny value") << "/" << 1e-300 << 1e-10 << 1e-290 << "no error";
    // In error rows the expected value is unused, because checkedArithmetic compares the result
    // only when no error is expected.
    QTest::newRow("add overflow") << "+" << 1e308 << 1e308 << 0.0 << kOverflow;
    QTest::newRow("sub overflow") << "-" << -1e308 << 1e308 << 0.0 << kOverflow;
    QTest::newRow("mul overflow") << "*" << 1e200 << -1e200 << 0.0 << kOverflow;
    QTest::newRow("div overflow") << "/" << 1e308 << 1e-10 << 0.0 << kOverflow;
    QTest::newRow("inf - inf") << "+" << kInf << -kInf << 0.0 << kInvalid;
    QTest::newRow("0 x inf") << "*" << 0.0 << kInf << 0.0 << kInvalid;
    QTest::newRow("NaN operand") << "+" << kNaN << 1.0 << 0.0 << kInvalid;
    // A nonzero dividend over zero of either sign raises the division error, while 0/0 and NaN/0
    // below raise the invalid error.
    QTest::newRow("x / 0") << "/" << 1.0 << 0.0 << 0.0 << kDivision;
    QTest::newRow("-x / 0") << "/" << -5.0 << 0.0 << 0.0 << kDivision;
    QTest::newRow("x / -0") << "/" << 1.0 << -0.0 << 0.0 << kDivision;
    QTest::newRow("0 / 0") << "/" << 0.0 << 0.0 << 0.0 << kInvalid;
    QTest::newRow("NaN / 0") << "/" << kNaN << 0.0 << 0.0 << kInvalid;
    // Rows with op "check" pass only a to FChecked and ignore b. Infinity counts as overflow and
    // NaN as invalid.
    QTest::newRow("checked NaN") << "check" << kNaN << 0.0 << 0.0 << kInvalid;
    QTest::newRow("checked inf") << "check" << -kInf << 0.0 << 0.0 << kOverflow;
    // The largest finite double passes through unchanged.
    QTest::newRow("checked largest") << "check" << 1.7976931348623157e308 << 0.0 << 1.7976931348623157e308 << "no error";
}

void TestFormatting::checkedArithmetic()
{
    QFETCH(QString, op);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, expected);
    QFETCH(QString, error);

    double result = 0.0;
    const QString outcome = Outcome([&] {
        // Any op other than the four operators goes to FChecked.
        if (op == "+")
            result = FAdd(a, b);
        else if (op == "-")
            result = FSub(a, b);
        else if (op == "*")
            result = FMul(a, b);
        else if (op == "/")
            result = FDiv(a, b);
        else
            result = FChecked(a);
    });
    QCOMPARE(outcome, error);
    if (error == "no error")
        QCOMPARE(result, expected);
}

void TestFormatting::roundToInt64_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<qint64>("expected");
    QTest::addColumn<QString>("error");

    // Halves round to the even neighbour in both directions: 0.5 to 0, 1.5 to 2, 2.5 to 2, -1.5 to
    // -2.
    QTest::newRow("0.5 to even") << 0.5 << qint64(0) << "no error";
    QTest::newRow("1.5 to even") << 1.5 << qint64(2) << "no error";
    QTest::newRow("2.5 to even") << 2.5 << qint64(2) << "no error";
    QTest::newRow("12.5 to even") << 12.5 << qint64(12) << "no error";
    QTest::newRow("-0.5 to even") << -0.5 << qint64(0) << "no error";
    QTest::newRow("-1.5 to even") << -1.5 << qint64(-2) << "no error";
    QTest::newRow("-2.5 to even") << -2.5 << qint64(-2) << "no error";
    // These are the doubles just on either side of 2.5, so they must round by their value and not
    // as ties.
    QTest::newRow("just below a half") << 2.4999999999999996 << qint64(2) << "no error";
    QTest::newRow("just above a half") << 2.5000000000000004 << qint64(3) << "no error";
    // 9223372036854774784 is 2^63 - 1024, the largest double below 2^63, because doubles in that
    // range are spaced 1024 apart. It converts exactly.
    QTest::newRow("largest below 2^63") << 9223372036854774784.0 << qint64(9223372036854774784LL) << "no error";
    QTest::newRow("-largest below 2^63") << -9223372036854774784.0 << qint64(-9223372036854774784LL) << "no error";
    // 2^63 does not fit a signed 64-bit integer. The table also expects -2^63 to be rejected, even
    // though it equals the smallest qint64.
    QTest::newRow("2^63") << 9223372036854775808.0 << qint64(0) << kInvalid;
    QTest::newRow("-2^63") << -9223372036854775808.0 << qint64(0) << kInvalid;
    QTest::newRow("1e19") << 1e19 << qint64(0) << kInvalid;
    QTest::newRow("NaN") << kNaN << qint64(0) << kInvalid;
    QTest::newRow("inf") << kInf << qint64(0) << kInvalid;
    QTest::newRow("-inf") << -kInf << qint64(0) << kInvalid;
}

void TestFormatting::roundToInt64()
{
    QFETCH(double, x);
    QFETCH(qint64, expected);
    QFETCH(QString, error);
    long long result = -1;
    QCOMPARE(Outcome([&] { result = RoundToInt64(x); }), error);
    if (error == "no error")
        QCOMPARE(qint64(result), expected);
}

void TestFormatting::intPower_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("error");

    // 0^0 gives 1, and a negative exponent gives the reciprocal: 2^-1 is 0.5.
    QTest::newRow("10^0") << 10.0 << 0 << 1.0 << "no error";
    QTest::newRow("10^3") << 10.0 << 3 << 1000.0 << "no error";
    QTest::newRow("10^-3") << 10.0 << -3 << 0.001 << "no error";
    // 10^22 is the largest power of ten that a double holds exactly, so the product must be exact.
    QTest::newRow("10^22 exact") << 10.0 << 22 << 1e22 << "no error";
    // 1 divided by the exact power, rounded once.
    QTest::newRow("10^-22") << 10.0 << -22 << 1.0 / 1e22 << "no error";
    QTest::newRow("(-2)^3") << -2.0 << 3 << -8.0 << "no error";
    QTest::newRow("2^-1") << 2.0 << -1 << 0.5 << "no error";
    QTest::newRow("0^0") << 0.0 << 0 << 1.0 << "no error";
    QTest::newRow("10^309 overflows") << 10.0 << 309 << 0.0 << kOverflow;
    // The expected overflow for n = -309 is what happens if 10^309 is formed first and then
    // inverted, rather than an underflow to zero.
    QTest::newRow("10^-309 overflows on the way") << 10.0 << -309 << 0.0 << kOverflow;
    // 0^-1 is the reciprocal of zero and raises the division error.
    QTest::newRow("0^-1") << 0.0 << -1 << 0.0 << kDivision;
}

void TestFormatting::intPower()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, expected);
    QFETCH(QString, error);
    double result = 0.0;
    QCOMPARE(Outcome([&] { result = IntPower(x, n); }), error);
    if (error == "no error")
        QCOMPARE(result, expected);
}

void TestFormatting::rFormat_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    // Each example's text is written with a point, and the loop below rewrites it for each
    // separator.
    struct Example {
        const char* name;
        double x;
        int n;
        const char* text;   // with a point
    };
    // The rows expect rounding to n decimals with ties to even, at most 15 significant digits, and
    // an exponent form for very small or large magnitudes and for nonzero values that round to
    // zero. Any negative n gives an empty text, even for NaN or 1e300.
    const Example examples[] = {
        {"4.7", 4.7, 3, "4.7"},
        {"100", 100, 3, "100"},
        {"1234.5678", 1234.5678, 3, "1234.568"},
        {"2.71828", 2.71828, 3, "2.718"},
        {"0.0125 ties to even", 0.0125, 3, "0.012"},
        {"0.0015 ties to even", 0.0015, 3, "0.002"},
        {"2.5 ties to even", 2.5, 0, "2"},
        {"3.5 ties to even", 3.5, 0, "4"},
        {"0.0006 rounds up to one unit", 0.0006, 3, "0.001"},
        {"0.0005 rounds to 0", 0.0005, 3, "5.00E-4"},
        {"0.0004 rounds to 0", 0.0004, 3, "4.00E-4"},
        {"zero", 0, 3, "0.00"},
        {"negative zero", -0.0, 3, "0.00"},
        {"-1.5", -1.5, 3, "-1.50"},
        {"-12.5", -12.5, 3, "-1.25E+1"},
        {"33.3333333", 33.3333333, 2, "33.33"},
        {"negative N", 4.7, -1, ""},
        {"negative N, zero", 0, -1, ""},
        {"negative N, huge", 1e300, -5, ""},
        {"negative N, NaN", kNaN, -1, ""},
        {"exponent form of N = 0 has 2 digits", 0.3, 0, "3.0E-1"},
        {"exponent form of -5, N = 0", -5, 0, "-5.0"},
        {"exponent form rounds the input", -1234.5, 3, "-1.23E+3"},
        {"exponent form with N digits", 0.00004, 4, "4.000E-5"},
        {"exponent form at most 15 digits", -1e-10, 16, "-1.00000000000000E-10"},
        {"exponent -5 is plain", 0.00001, 5, "0.00001"},
        {"exponent -6 is scientific", 0.000001, 6, "1E-6"},
        {"scientific with a fraction", 0.0000012, 7, "1.2E-6"},
        {"15 digits plain", 999999999999999, 0, "999999999999999"},
        {"16 digits rounded to 15", 1234567890123.456, 3, "1234567890123.46"},
        {"1E15", 1e15, 0, "1E15"},
        {"rounds up to 1E15", 999999999999999.5, 0, "1E15"},
        {"exponent 17", 123456789012345678.0, 0, "1.23456789012346E17"},
        {"just below the limit of N = 3", 9.2e15, 3, "9.2E15"},
    };
    // Every example runs under three separators. The third is U+066B, two bytes in UTF-8, so a
    // separator must be inserted whole.
    const char* const separators[] = {".", ",", "\u066B"};
    for (const char* separator : separators) {
        for (const Example& e : examples) {
            // Replaces the point in the expected text with the separator. Each example text has at
            // most one point.
            const QString text = QString(e.text).replace('.', QString::fromUtf8(separator));
            // The separator is part of the row name, so names stay unique across the three passes.
            QTest::addRow("%s [%s]", e.name, separator)
                << QString::fromUtf8(separator) << e.x << e.n << text;
        }
    }
}

void TestFormatting::rFormat()
{
    QFETCH(QString, separator);
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(QString, expected);
    // Set before formatting, since RFormat reads the process-wide separator. cleanup resets it
    // afterwards.
    SetDecimalSeparator(separator.toStdString());
    QCOMPARE(QString::fromStdString(RFormat(x, n)), expected);
}

void TestFormatting::rFormatErrors_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("error");

    // 9223372036854775.808 is 2^63 / 1000. With n = 3 it scales to 2^63, which does not fit a
    // signed 64-bit integer. Likewise 9.3e15 scales to 9.3e18 and fails, while 9.2e15 scales to
    // 9.2e18 and formats.
    QTest::newRow("2^63 / 1000") << 9223372036854775.808 << 3 << kInvalid;
    QTest::newRow("9.3e15") << 9.3e15 << 3 << kInvalid;
    QTest::newRow("-1e16") << -1e16 << 3 << kInvalid;
    QTest::newRow("1e19 with N = 0") << 1e19 << 0 << kInvalid;
    // 1 with n = 19 scales to 1e19, past 2^63.
    QTest::newRow("1 with N = 19") << 1.0 << 19 << kInvalid;
    QTest::newRow("NaN") << kNaN << 3 << kInvalid;
    // 1e307 times 1000 overflows the double itself, so the overflow error comes before any integer
    // range check.
    QTest::newRow("scaling overflows") << 1e307 << 3 << kOverflow;
    // n = 400 needs 10^400, which overflows while the power is computed.
    QTest::newRow("power overflows") << 1.0 << 400 << kOverflow;
}

void TestFormatting::rFormatErrors()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(QString, error);
    QCOMPARE(Outcome([&] { RFormat(x, n); }), error);
}

void TestFormatting::strToFloat_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("point") << "." << "1.5" << 1.5;
    QTest::newRow("0.1 correctly rounded") << "." << "0.1" << 0.1;
    QTest::newRow("integer") << "." << "42" << 42.0;
    QTest::newRow("leading zeros") << "." << "007" << 7.0;
    // Blanks and tabs around the number are accepted, but the reject table shows that a newline or
    // carriage return is not.
    QTest::newRow("blanks around") << "." << "  4.7 " << 4.7;
    QTest::newRow("tabs around") << "." << "\t-2.5\t" << -2.5;
    QTest::newRow("plus sign") << "." << "+3" << 3.0;
    QTest::newRow("no fraction digits") << "." << "1." << 1.0;
    QTest::newRow("no integer digits") << "." << ".5" << 0.5;
    QTest::newRow("exponent") << "." << "1e3" << 1000.0;
    QTest::newRow("capital exponent, negative") << "." << "1E-3" << 0.001;
    QTest::newRow("signed exponent") << "." << "-1.5e+2" << -150.0;
    QTest::newRow("exponent after the separator") << "." << "+.5e1" << 5.0;
    QTest::newRow("zero") << "." << "0" << 0.0;
    // Same tells -0.0 from 0.0, so the sign of zero is checked here and in the underflow rows
    // below.
    QTest::newRow("negative zero") << "." << "-0" << -0.0;
    QTest::newRow("largest double") << "." << "1.7976931348623157e308" << 1.7976931348623157e308;
    QTest::newRow("smallest normal") << "." << "2.2250738585072014e-308" << 2.2250738585072014e-308;
    QTest::newRow("subnormal") << "." << "4e-320" << 4e-320;
    QTest::newRow("underflow to zero") << "." << "1e-400" << 0.0;
    QTest::newRow("underflow to negative zero") << "." << "-1e-400" << -0.0;
    // An exponent too large for any integer type still parses and underflows to zero, while the
    // same positive exponent is rejected.
    QTest::newRow("huge negative exponent") << "." << "1e-99999999999999999999" << 0.0;
    QTest::newRow("comma") << "," << "4,7" << 4.7;
    QTest::newRow("comma with exponent") << "," << "1,5E-3" << 0.0015;
    QTest::newRow("comma, blanks") << "," << " -0,5\t" << -0.5;
    QTest::newRow("comma, whole") << "," << "10" << 10.0;
    // U+066B takes the place of the point, including before an exponent.
    QTest::newRow("two-byte separator") << "\u066B" << "1\u066B5" << 1.5;
    QTest::newRow("two-byte separator, exponent") << "\u066B" << "-2\u066B5e-1" << -0.25;
}

void TestFormatting::strToFloat()
{
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QFETCH(double, expected);
    SetDecimalSeparator(separator.toStdString());
    // Starts as NaN, which Same never matches, so a call that leaves result unchanged fails the
    // check.
    double result = kNaN;
    QCOMPARE(Outcome([&] { result = StrToFloat(text.toStdString()); }), QString("no error"));
    // On failure the message shows the result with 17 significant digits, enough to tell any two
    // doubles apart.
    QVERIFY2(Same(result, expected), qPrintable(QString::number(result, 'g', 17)));
}

void TestFormatting::strToFloatRejects_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");

    // Under the point separator these are rejected: empty or blank text, foreign separators,
    // missing digits in the mantissa or exponent, repeated signs, inner blanks, infinities, NaN,
    // hex forms, overflow, and non-ASCII digits or spaces.
    const char* const pointRejects[] = {
        "", " ", "\t", "abc", "1,5", "1,000.5", "1.000,5", "1..5", "1.5.", ".", "+", "-", "+.", "e5",
        ".e5", "1e", "1e+", "1e-", "1.5e3.0", "1e5e5", "inf", "-inf", "Infinity", "nan", "NaN", "0x10",
        "0x1p3", "1e400", "-1e400", "1e99999999999999999999", "1 000", "1.5 x", "--1", "+-1", "- 1",
        "1 e5", "\n1", "1\n", "1\r", "1_000", "1'000", "½", "\u0661", "\u00A01",
    };
    for (const char* text : pointRejects)
        QTest::addRow("point \"%s\"", text) << "." << QString::fromUtf8(text);
    // Once the comma is the separator, a point is no longer accepted.
    const char* const commaRejects[] = {"1.5", "1,5,5", "1.000,5", "1,000.5", "1,5e", ",", "", "nan"};
    for (const char* text : commaRejects)
        QTest::addRow("comma \"%s\"", text) << "," << QString::fromUtf8(text);
    // With U+066B neither the point nor the comma is a separator, and the separator alone or used
    // twice is rejected.
    const char* const arabicRejects[] = {"1.5", "1,5", "\u066B", "1\u066B5\u066B"};
    for (const char* text : arabicRejects)
        QTest::addRow("two-byte \"%s\"", text) << "\u066B" << QString::fromUtf8(text);
}

void TestFormatting::strToFloatRejects()
{
    QFETCH(QString, separator);
    QFETCH(QString, text);
    SetDecimalSeparator(separator.toStdString());
    // Control characters are quoted as their pictures, U+2400 and on.
    QString shown = text;
    // Only UTF-16 units below 0x20 are mapped. For example, a tab (0x09) becomes U+2409 and a
    // newline (0x0A) becomes U+240A.
    for (QChar& c : shown)
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
    // The expected message quotes the input as it was typed, with controls shown as their
    // pictures.
    QCOMPARE(Outcome([&] { StrToFloat(text.toStdString()); }),
             "EConvertError: \"" + shown + "\" is an invalid float");
}

// Concatenates piece the given number of times. Used here to build text from two-byte characters.
static std::string Repeated(const char* piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

void TestFormatting::quoted_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<QString>("expected");
    // Sixty characters are the longest text kept whole. One more character is cut back to 60 and
    // followed by an ellipsis.
    const std::string sixty(60, 'x');
    QTest::newRow("plain") << std::string("1x5") << "\"1x5\"";
    QTest::newRow("empty") << std::string() << "\"\"";
    QTest::newRow("markup stays text") << std::string("<b>1</b>") << "\"<b>1</b>\"";
    // The length is given because the text holds a NUL. The literal is split so that \0 and 2 are
    // not read as one octal escape.
    QTest::newRow("NUL inside") << std::string("1\0" "2", 3) << "\"1␀2\"";
    QTest::newRow("NUL at the end") << std::string("2\0", 2) << "\"2␀\"";
    // DEL (0x7f) is also expected to show as its picture, U+2421, like the controls below 0x20.
    QTest::newRow("tab, CR, LF, ESC, DEL") << std::string("\t\r\n\x1b\x7f") << "\"␉␍␊␛␡\"";
    QTest::newRow("60 characters whole") << sixty << QString::fromStdString("\"" + sixty + "\"");
    QTest::newRow("61 characters cut") << sixty + "1" << QString::fromStdString("\"" + sixty + "…\"");
    QTest::newRow("a megabyte cut") << std::string(1 << 20, 'x') << "\"" + QString(60, 'x') + "…\"";
    // Ω is two bytes in UTF-8, yet the limit counts characters, so 61 of them are cut to 60.
    QTest::newRow("two-byte characters count once")
        << Repeated("Ω", 61)
        << "\"" + QString(60, QChar(0x03A9)) + "…\"";
    // Each NUL becomes a three-byte picture but still counts as one character toward the limit of
    // 60.
    QTest::newRow("control pictures count once") << std::string(61, '\0') << "\"" + QString(60, QChar(0x2400)) + "…\"";
}

void TestFormatting::quoted()
{
    QFETCH(std::string, text);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(Quoted(text)), expected);
    // The conversion error quotes a typed text the same way.
    SetDecimalSeparator(".");
    // Every text in this table is also expected to be rejected by StrToFloat and quoted in its
    // message exactly as Quoted returns it.
    QCOMPARE(Outcome([&] { StrToFloat(text); }), "EConvertError: " + expected + " is an invalid float");
}

void TestFormatting::rFormatAnySize_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // Values within RFormat's range give the same text as RFormat. The later rows are inputs for
    // which RFormat raises the invalid error.
    QTest::newRow("ordinary values as RFormat") << 1234.5678 << 3 << "1234.568";
    QTest::newRow("rounded to zero as RFormat") << 0.0004 << 3 << "4.00E-4";
    QTest::newRow("1e11 as RFormat") << 123456789012.5 << 3 << "123456789012.5";
    // 2^63 / 1000 with n = 3, which RFormat rejects, comes out here with 15 significant digits in
    // exponent form.
    QTest::newRow("2^63 / 1000") << 9223372036854775.808 << 3 << "9.22337203685478E15";
    QTest::newRow("1e19 with N = 0") << 1e19 << 0 << "1E19";
    QTest::newRow("1e300") << 1e300 << 3 << "1E300";
    QTest::newRow("-1e20") << -1e20 << 3 << "-1E20";
}

void TestFormatting::rFormatAnySize()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(RFormatAnySize(x, n)), expected);
}

void TestFormatting::elapsedText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("expected");

    // The format is minutes, colon, seconds, comma, hundredths. For example, 65432 ms is 1 minute,
    // 5 seconds and 43 hundredths, with the last 2 ms dropped.
    QTest::newRow("0") << qint64(0) << "00:00,00";
    QTest::newRow("5050") << qint64(5050) << "00:05,05";
    QTest::newRow("65432") << qint64(65432) << "01:05,43";
    QTest::newRow("59990") << qint64(59990) << "00:59,99";
    QTest::newRow("600000") << qint64(600000) << "10:00,00";
    // Minutes keep counting past 99: 6000000 ms is 100 minutes.
    QTest::newRow("6000000, minutes do not wrap") << qint64(6000000) << "100:00,00";
    QTest::newRow("hundredths are cut, not rounded") << qint64(999) << "00:00,99";
    QTest::newRow("below a hundredth") << qint64(9) << "00:00,00";
    QTest::newRow("one minute") << qint64(60000) << "01:00,00";
    QTest::newRow("an hour less 1 ms") << qint64(3599999) << "59:59,99";
    // Any negative time shows as zero.
    QTest::newRow("negative") << qint64(-1) << "00:00,00";
    QTest::newRow("very negative") << qint64(-5000000) << "00:00,00";
}

void TestFormatting::elapsedText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(ElapsedText(ms)), expected);

    // The comma is the stopwatch's own and does not follow the number format.
    SetDecimalSeparator(".");
    QCOMPARE(QString::fromStdString(ElapsedText(ms)), expected);
}

void TestFormatting::clockSource()
{
    // With FakeClock installed, NowMs returns fakeNow unchanged, here 20000 days in milliseconds
    // plus 1234.
    SetClockSource(&FakeClock);
    fakeNow = 86400000.0 * 20000 + 1234.0;
    QCOMPARE(NowMs(), 86400000.0 * 20000 + 1234.0);
    // The next read follows the fake time: 25 ms later gives 1259 past the same day boundary.
    fakeNow += 25.0;
    QCOMPARE(NowMs(), 86400000.0 * 20000 + 1259.0);

    // nullptr restores the real clock. The check expects its reading to differ from the fake time.
    SetClockSource(nullptr);
    const double real = NowMs();
    QVERIFY(real != fakeNow);
}

void TestFormatting::realClock()
{
    const double first = NowMs();
    // NowMs is expected to return whole milliseconds, so floor leaves it unchanged.
    QCOMPARE(first, std::floor(first));
    // The 20 ms sleep gives the difference below a known lower bound.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const double second = NowMs();
    QCOMPARE(second, std::floor(second));
    // Whole milliseconds of a clock that never runs back: at least the 20 ms slept.
    QVERIFY2(second - first >= 20.0, qPrintable(QString::number(second - first)));
}

// Runs the tests without creating any QApplication.
QTEST_APPLESS_MAIN(TestFormatting)
#include "test_formatting.moc"
