/*
 * Checks the resistor table code. ReadResistors fills a fixed-size TResistorTable, either from a
 * stream or from resistors.txt in the working directory, and IsStdResistor, TypedStdResistor and
 * NearestStdResistor look values up in it. Most cases compare their result with the shipped data
 * file, loaded through LoadShipped. Outcome turns each refused input into a string that names the
 * exception type and its message, so a data row can state both. Each refusal must leave the target
 * table as it was. init and cleanup save and restore the working directory, because several cases
 * move it to a temporary resistors.txt.
 */
#include "core/errors.h"
#include "core/resistors.h"
#include "ui/errortext.h"

#include <QtTest>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Lets std::string be stored in a QTest data column; without it, addColumn<std::string> and QFETCH
// of a std::string would not compile.
Q_DECLARE_METATYPE(std::string)

class TestResistors : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every test function, so a case that changes the
    // working directory cannot move the next case's resistors.txt.
    void init();
    void cleanup();

    void e24Table();
    void lineEndsAndEmptyLines_data();
    void lineEndsAndEmptyLines();
    void refusedFiles_data();
    void refusedFiles();
    void fileInWorkingDirectory();
    void fileErrors_data();
    void fileErrors();
    void unreadableFile();
    void isStdResistor_data();
    void isStdResistor();
    void typed_data();
    void typed();
    void nearest_data();
    void nearest();
    void lookupsOnAnEmptyTable();

private:
    // The working directory seen at the start of the current test function, put back by cleanup.
    QString savedDirectory;
};

namespace {

// The 24 base values in file order, strictly ascending; e24Table also converts them with stod to
// build the expected product for each table position.
const char* const kE24[] = {"10", "11", "12", "13", "15", "16", "18", "20", "22", "24", "27", "30",
                            "33", "36", "39", "43", "47", "51", "56", "62", "68", "75", "82", "91"};

// Appends end after every line, the last one included, so the text always ends with a line end
// unless lines is empty.
std::string Join(const std::vector<std::string>& lines, const std::string& end)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

// The E24 base values as separate lines, ready for Join or for replacing one line.
std::vector<std::string> E24Lines()
{
    return std::vector<std::string>(std::begin(kE24), std::end(kE24));
}

// Starts from a value-initialised (all-zero) table, so any entry that ReadResistors leaves
// unwritten shows up as 0.
TResistorTable LoadText(const std::string& text)
{
    TResistorTable table{};
    std::istringstream in(text);
    ReadResistors(table, in);
    return table;
}

// The data file shipped with the program.
TResistorTable LoadShipped()
{
    TResistorTable table{};
    // The file is opened in binary mode, so its line ends reach ReadResistors unchanged; qFatal
    // ends the whole run, because nearly every comparison depends on this table.
    std::ifstream in(KELVARIN_DATA_DIR "/resistors.txt", std::ios::binary);
    if (!in)
        qFatal("cannot open the shipped resistors.txt");
    ReadResistors(table, in);
    return table;
}

// Runs f and reports the result as one string: "no error", or the type of the exception caught
// plus ErrorText of it. The handlers are tried from top to bottom; an exception of none of these
// types propagates and fails the case.
template <typename F>
QString Outcome(F f)
{
    try {
        f();
        return "no error";
    } catch (const EConvertError& e) {
        return "EConvertError: " + ErrorText(e);
    } catch (const EResistorFileError& e) {
        return "EResistorFileError: " + ErrorText(e);
    } catch (const EInOutError& e) {
        return "EInOutError: " + ErrorText(e);
    } catch (const std::exception& e) {
        return "other error: " + ErrorText(e);
    }
}

// A table that every refused load must leave in this state when it started from {}.
bool AllZero(const TResistorTable& table)
{
    for (double v : table)
        if (v != 0.0)
            return false;
    return true;
}

// Binary mode writes the exact bytes, so the line ends and padding in content reach the file
// unchanged.
void WriteFile(const QString& path, const std::string& content)
{
    std::ofstream out(path.toStdString(), std::ios::binary);
    out << content;
}

} // namespace

void TestResistors::init()
{
    savedDirectory = QDir::currentPath();
}

void TestResistors::cleanup()
{
    QDir::setCurrent(savedDirectory);
}

void TestResistors::e24Table()
{
    // The lowest decade holds only the base values from 20 up (17 of them, times 0.1), so it fills
    // positions 1 to 17. Six full decades of 24 follow, and the end value sits at position 162.
    const TResistorTable table = LoadShipped();
    QCOMPARE(table[0], 2.0);                // position 1
    QCOMPARE(table[16], 91 * 0.1);          // position 17, the last of the lowest decade
    QCOMPARE(table[17], 10.0);              // position 18
    QCOMPARE(table[160], 9100000.0);        // position 161
    QCOMPARE(table[161], 10000000.0);       // position 162, the end value
    // Products, not decimal values read back.
    QCOMPARE(table[2], 24 * 0.1);
    // 24 × 0.1 gives a different double from the literal 2.4, so the loader must multiply the base
    // value by the decade factor rather than parse a decimal value.
    QVERIFY(table[2] != 2.4);
    QCOMPARE(table[1], 2.2);
    // Strictly ascending over the whole table, across decade boundaries and up to the end value.
    for (std::size_t i = 1; i < table.size(); ++i)
        QVERIFY2(table[i - 1] < table[i], qPrintable(QString("position %1").arg(i + 1)));
    // Every decade from 10 Ω on holds the 24 base values times its factor.
    for (int decade = 0; decade < 6; ++decade) {
        // Repeated multiplication gives 1, 10, ..., 100000; decade 5, j = 23 is index 17 + 120 +
        // 23 = 160, the 91 × 100000 checked above.
        double factor = 1.0;
        for (int d = 0; d < decade; ++d)
            factor *= 10.0;
        for (int j = 0; j < 24; ++j)
            QCOMPARE(table[17 + decade * 24 + j], std::stod(kE24[j]) * factor);
    }
}

void TestResistors::lineEndsAndEmptyLines_data()
{
    // Every row must load to the same table as the shipped file. Line ends may be LF, CR LF, a
    // lone CR or a mix of them, the last line may lack its end, empty lines are skipped, and a
    // leading byte-order mark is ignored.
    QTest::addColumn<std::string>("text");
    const auto lines = E24Lines();
    QTest::newRow("LF") << Join(lines, "\n");
    QTest::newRow("CR LF") << Join(lines, "\r\n");
    QTest::newRow("CR") << Join(lines, "\r");
    std::string noEnd = Join(lines, "\n");
    // Removes the final "\n" that Join added, leaving "91" unterminated.
    noEnd.pop_back();
    QTest::newRow("last line without an end") << noEnd;
    std::string mixed;
    const char* const ends[] = {"\n", "\r\n", "\r"};
    // Cycles through LF, CR LF and CR, so neighbouring lines use different ends.
    for (std::size_t i = 0; i < lines.size(); ++i)
        mixed += lines[i] + ends[i % 3];
    QTest::newRow("mixed line ends") << mixed;
    // "\n\r\n\r" is an LF, a CR LF and a CR: three empty lines before the first value.
    QTest::newRow("empty lines everywhere")
        << "\n\r\n\r" + Join(lines, "\n\n") + "\r\n\r\n\n\r";
    // "\n\r" is not one line end: the LF ends the value's line and the CR ends an empty line,
    // which is skipped.
    QTest::newRow("LF CR is two line ends") << Join(lines, "\n\r");
    QTest::newRow("empty lines at the end, CR LF") << Join(lines, "\r\n") + "\r\n\r\n\r\n";
    // Some editors begin a UTF-8 file with a byte-order mark.
    QTest::newRow("byte-order mark, LF") << "\xEF\xBB\xBF" + Join(lines, "\n");
    QTest::newRow("byte-order mark, CR LF") << "\xEF\xBB\xBF" + Join(lines, "\r\n");
    QTest::newRow("byte-order mark, CR") << "\xEF\xBB\xBF" + Join(lines, "\r");
    // The mark followed at once by a line end forms an empty first line, which is still skipped.
    QTest::newRow("byte-order mark before an empty line") << "\xEF\xBB\xBF\n" + Join(lines, "\n");
}

void TestResistors::lineEndsAndEmptyLines()
{
    QFETCH(std::string, text);
    QCOMPARE(LoadText(text), LoadShipped());
}

void TestResistors::refusedFiles_data()
{
    QTest::addColumn<std::string>("text");
    QTest::addColumn<QString>("expected");

    const auto e24 = E24Lines();
    const auto withLine = [&e24](std::size_t index, const std::string& line) {
        auto lines = e24;
        lines[index] = line;
        return Join(lines, "\n");
    };
    const QString invalid = "EConvertError: \"%1\" is an invalid integer";

    QTest::newRow("letters") << withLine(4, "1x5") << invalid.arg("1x5");
    QTest::newRow("blanks only") << withLine(4, "   ") << invalid.arg("   ");
    // Control characters in a quoted line appear as Unicode control pictures: the tab as ␉ here,
    // and NUL as ␀ below.
    QTest::newRow("a tab") << withLine(4, "\t") << invalid.arg(u8"␉");
    QTest::newRow("leading blank") << withLine(4, " 15") << invalid.arg(" 15");
    QTest::newRow("trailing blank") << withLine(4, "15 ") << invalid.arg("15 ");
    QTest::newRow("sign alone") << withLine(4, "+") << invalid.arg("+");
    QTest::newRow("minus alone") << withLine(4, "-") << invalid.arg("-");
    QTest::newRow("two signs") << withLine(4, "+-15") << invalid.arg("+-15");
    QTest::newRow("decimal") << withLine(4, "15.0") << invalid.arg("15.0");
    QTest::newRow("hexadecimal") << withLine(4, "0x0F") << invalid.arg("0x0F");
    QTest::newRow("exponent") << withLine(4, "1e1") << invalid.arg("1e1");
    // Conversion accepts the signed 32-bit range: 2147483647 converts and is refused later by the
    // range check, while one more is refused as an invalid integer.
    QTest::newRow("above 32 bits") << withLine(4, "2147483648") << invalid.arg("2147483648");
    QTest::newRow("below 32 bits") << withLine(4, "-2147483649") << invalid.arg("-2147483649");
    QTest::newRow("far beyond 32 bits") << withLine(4, "99999999999999999999") << invalid.arg("99999999999999999999");
    // The explicit length 3 keeps the embedded NUL, which a plain literal would end at.
    QTest::newRow("NUL inside") << withLine(4, std::string("2\0" "2", 3)) << invalid.arg(u8"2␀2");
    QTest::newRow("markup") << withLine(4, "<b>bold</b>") << invalid.arg("<b>bold</b>");
    // 100000 sevens and an x: only the first 60 characters and an ellipsis are quoted, so the x
    // never appears in the message.
    QTest::newRow("a long line is quoted in part")
        << withLine(4, std::string(100000, '7') + "x") << invalid.arg(QString(60, '7') + u8"…");
    // A byte-order mark is skipped only at the very start of the text; elsewhere it stays in the
    // line and appears as U+FEFF in the message, as does a second mark straight after the first.
    QTest::newRow("a byte-order mark only at the start") << std::string("10\n\xEF\xBB\xBF" "11\n")
                                                         << invalid.arg(QChar(0xFEFF) + QString("11"));
    QTest::newRow("two byte-order marks") << std::string("\xEF\xBB\xBF\xEF\xBB\xBF" "10\n") << invalid.arg(QChar(0xFEFF) + QString("10"));
    // The expected text is built with fromUtf8 from the same two bytes the line begins with.
    QTest::newRow("half a byte-order mark") << std::string("\xEF\xBB" "10\n") << invalid.arg(QString::fromUtf8("\xEF\xBB" "10"));
    QTest::newRow("CR LF line without its end") << std::string("10\r\n11\r\nx1\r\n") << invalid.arg("x1");

    const QString limit = "EResistorFileError: ";
    // 95 after 91 is ascending and in range, so only the limit of 24 base values refuses it.
    QTest::newRow("25 base values") << Join(e24, "\n") + "95\n"
                                    << limit + "resistors.txt holds more than 24 base values";
    QTest::newRow("three digits") << withLine(2, "100")
                                  << limit + "resistors.txt line 3: the base value 100 is outside 10 to 99";
    QTest::newRow("one digit first") << withLine(0, "9")
                                     << limit + "resistors.txt line 1: the base value 9 is outside 10 to 99";
    // A leading minus converts, unlike "-" alone, so -15 reaches the range check; a leading plus
    // converts too, and the message shows 100 without its sign.
    QTest::newRow("negative") << withLine(0, "-15")
                              << limit + "resistors.txt line 1: the base value -15 is outside 10 to 99";
    QTest::newRow("plus sign is read") << withLine(0, "+100")
                                       << limit + "resistors.txt line 1: the base value 100 is outside 10 to 99";
    QTest::newRow("largest 32-bit value") << withLine(23, "2147483647")
                                          << limit + "resistors.txt line 24: the base value 2147483647 is outside 10 to 99";
    QTest::newRow("repeated") << withLine(4, "13")
                              << limit + "resistors.txt line 5: the base value 13 is not greater than the one before";
    QTest::newRow("descending") << withLine(4, "12")
                                << limit + "resistors.txt line 5: the base value 12 is not greater than the one before";
    // Lines: 1 "10" (CR LF), 2 empty (CR LF), 3 empty (LF), 4 empty (CR), 5 "11", 6 empty, 7
    // "100". Skipped empty lines still advance the count.
    QTest::newRow("line numbers count empty lines") << std::string("10\r\n\r\n\n\r11\n\n100\n")
                                                    << limit + "resistors.txt line 7: the base value 100 is outside 10 to 99";

    // The product count is the number of values of at least 2 Ω: the base values from 20 up in the
    // lowest decade, plus six decades of every base value.
    const QString products = limit + "resistors.txt gives %1 standard values of at least 2 Ω; the table needs exactly 161";
    auto short23 = e24;
    short23.pop_back();
    // Without 91: 16 base values from 20 up, plus 6 × 23, gives 16 + 138 = 154.
    QTest::newRow("23 base values") << Join(short23, "\n") << products.arg(154);
    // Only six values below 20: one product too many for the table.
    auto six = e24;
    // Dropping 10 and appending 95 leaves 18 values of at least 20: 18 + 6 × 24 = 162.
    six.erase(six.begin());
    six.push_back("95");
    QTest::newRow("162 products") << Join(six, "\n") << products.arg(162);
    // 20 to 43 are 24 values, all at least 20: 24 + 144 = 168.
    std::vector<std::string> above20;
    for (int v = 20; v < 44; ++v)
        above20.push_back(std::to_string(v));
    QTest::newRow("168 products") << Join(above20, "\n") << products.arg(168);
    QTest::newRow("empty file") << std::string() << products.arg(0);
    QTest::newRow("empty lines only") << std::string("\r\n\n\r") << products.arg(0);
}

void TestResistors::refusedFiles()
{
    QFETCH(std::string, text);
    QFETCH(QString, expected);

    TResistorTable table{};
    // The stream is built inside the lambda, so each call reads the text afresh from its start.
    QCOMPARE(Outcome([&] { std::istringstream in(text); ReadResistors(table, in); }), expected);
    QVERIFY(AllZero(table));

    // A table loaded before stays as it was.
    const TResistorTable loaded = LoadShipped();
    // Second pass: the same input must give the same message and leave an already loaded table
    // unchanged.
    table = loaded;
    QCOMPARE(Outcome([&] { std::istringstream in(text); ReadResistors(table, in); }), expected);
    QCOMPARE(table, loaded);
}

void TestResistors::fileInWorkingDirectory()
{
    // ReadResistors without a stream opens resistors.txt in the current directory; cleanup moves
    // back afterwards.
    QVERIFY(QDir::setCurrent(KELVARIN_DATA_DIR));
    TResistorTable table{};
    ReadResistors(table);
    QCOMPARE(table, LoadShipped());
}

void TestResistors::fileErrors_data()
{
    // kind picks what fileErrors puts at resistors.txt; the expected text "loaded" instead means
    // the load must succeed and match the shipped table.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected");
    // "none" matches no branch in fileErrors, so no resistors.txt exists in the fresh directory.
    QTest::newRow("missing") << "none" << "EInOutError: File not found";
    // Only a regular file is read: a directory, a FIFO without a writer (which
    // would block the open) or a device (which reads without end) is refused.
    const QString notRegular = "EInOutError: resistors.txt is not a regular file";
    QTest::newRow("a directory") << "directory" << notRegular;
    QTest::newRow("a FIFO without a writer") << "fifo" << notRegular;
    QTest::newRow("a link to /dev/zero") << "zero" << notRegular;
    // The 64 KiB limit is inclusive: 65536 bytes load, 65537 are refused.
    QTest::newRow("one byte above 64 KiB") << "oversized" << "EInOutError: resistors.txt is larger than 64 KiB";
    QTest::newRow("exactly 64 KiB") << "64 KiB" << "loaded";
    QTest::newRow("a link to a regular file") << "link" << "loaded";
    // "1O" is a one followed by a capital letter O, so the second line fails conversion.
    QTest::newRow("bad line") << "bad line" << "EConvertError: \"1O\" is an invalid integer";
    QTest::newRow("empty") << "empty"
                           << "EResistorFileError: resistors.txt gives 0 standard values of at least 2 Ω; the table needs exactly 161";
}

void TestResistors::fileErrors()
{
    QFETCH(QString, kind);
    QFETCH(QString, expected);

    // QTemporaryDir removes the directory and its contents when it leaves scope at the end of the
    // function.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("resistors.txt");
    if (kind == "directory")
        QVERIFY(QDir(dir.path()).mkdir("resistors.txt"));
    else if (kind == "bad line")
        WriteFile(path, "10\r\n1O\r\n");
    else if (kind == "empty")
        WriteFile(path, "");
    else if (kind == "fifo")
        QCOMPARE(mkfifo(path.toLocal8Bit().constData(), 0600), 0);
    else if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", path));
    else if (kind == "link")
        QVERIFY(QFile::link(KELVARIN_DATA_DIR "/resistors.txt", path));
    else if (kind == "oversized" || kind == "64 KiB") {
        // The E24 lines, then empty lines up to the size.
        std::string content = Join(E24Lines(), "\n");
        // The E24 text is far below 64 KiB, so resize only appends '\n' bytes: empty lines, which
        // the loader skips, bringing the file to exactly 65536 or 65537 bytes.
        content.resize(64 * 1024 + (kind == "oversized" ? 1 : 0), '\n');
        WriteFile(path, content);
    }
    // The directory changes last, after the entry exists, so ReadResistors finds this
    // resistors.txt.
    QVERIFY(QDir::setCurrent(dir.path()));

    TResistorTable table{};
    const QString outcome = Outcome([&] { ReadResistors(table); });
    // Success rows check that no error was raised and that the whole table matches the shipped
    // one.
    if (expected == "loaded") {
        QCOMPARE(outcome, QStringLiteral("no error"));
        QCOMPARE(table, LoadShipped());
        return;
    }
    QCOMPARE(outcome, expected);
    QVERIFY(AllZero(table));
}

void TestResistors::unreadableFile()
{
    // The superuser passes permission checks, so a mode-0 file would be readable and the expected
    // error would not occur.
    if (geteuid() == 0)
        QSKIP("file permissions do not apply to root");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("resistors.txt");
    WriteFile(path, "10\n");
    // Mode 0 removes every permission, so the open fails before the "10" line is ever read.
    QCOMPARE(chmod(path.toLocal8Bit().constData(), 0), 0);
    QVERIFY(QDir::setCurrent(dir.path()));

    TResistorTable table{};
    QCOMPARE(Outcome([&] { ReadResistors(table); }), QString("EInOutError: Permission denied"));
    QVERIFY(AllZero(table));
}

void TestResistors::isStdResistor_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("expected");
    // Membership is exact: the stored product 24 × 0.1 is found but 2.4 is not, 1.0 lies below the
    // lowest entry of 2 Ω, and nothing above the end value is found.
    QTest::newRow("first") << 2.0 << true;
    QTest::newRow("24 x 0.1") << 24 * 0.1 << true;
    QTest::newRow("2.4 is not the stored product") << 2.4 << false;
    QTest::newRow("9.1") << 9.1 << true;
    QTest::newRow("4700") << 4700.0 << true;
    QTest::newRow("9.1 MΩ") << 9100000.0 << true;
    QTest::newRow("end value") << 10000000.0 << true;
    QTest::newRow("10 base values below 2 Ω are not stored") << 1.0 << false;
    QTest::newRow("between") << 4800.0 << false;
    QTest::newRow("zero") << 0.0 << false;
    QTest::newRow("above the end") << 20000000.0 << false;
}

void TestResistors::isStdResistor()
{
    QFETCH(double, x);
    QFETCH(bool, expected);
    QCOMPARE(IsStdResistor(LoadShipped(), x), expected);
}

void TestResistors::typed_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    // In double, 8.2 × 1000000.0 is not the table's 82 × 100000; TypedStdResistor still returns
    // the entry, while IsStdResistor below says false.
    QTest::newRow("8.2 x 1e6 is 8.2 MΩ") << 8.2 * 1000000.0 << 8200000.0;
    QTest::newRow("an entry itself") << 4700.0 << 4700.0;
    // The row names give the relative distance: 0.005 from 10 MΩ and 5e-8 from 100 Ω are both
    // 5e-10 and snap to the entry, while 2e-7 from 100 Ω is 2e-9 and comes back unchanged.
    QTest::newRow("5e-10 below 10 MΩ") << 10000000.0 - 0.005 << 10000000.0;
    QTest::newRow("5e-10 above 100 Ω") << 100.0 + 5e-8 << 100.0;
    QTest::newRow("2e-9 above 100 Ω is no entry") << 100.0 + 2e-7 << 100.0 + 2e-7;
    QTest::newRow("8.3 MΩ is no entry") << 8300000.0 << 8300000.0;
    QTest::newRow("4.8 kΩ is no entry") << 4800.0 << 4800.0;
    QTest::newRow("0 is no entry") << 0.0 << 0.0;
}

void TestResistors::typed()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    const TResistorTable table = LoadShipped();
    QCOMPARE(TypedStdResistor(table, x), expected);
    // The exact test stays exact.
    QCOMPARE(IsStdResistor(table, 8.2 * 1000000.0), false);
}

void TestResistors::nearest_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("t");
    QTest::addColumn<double>("expected");

    // Outside the table the result is clamped to the first entry (2 Ω) or the end value, whatever
    // C and T are; an exact entry is returned as it is.
    QTest::newRow("below the first entry") << 1.0 << 1e-6 << 1.0 << 2.0;
    QTest::newRow("far below, C and T ignored") << 0.001 << 1.0 << 1e9 << 2.0;
    QTest::newRow("above the end value") << 20000000.0 << 1e-6 << 22.0 << 10000000.0;
    QTest::newRow("just above the end value") << 10000000.5 << 1e-6 << 0.0 << 10000000.0;
    QTest::newRow("entry kept whatever T") << 4700.0 << 1e-6 << 1000.0 << 4700.0;
    QTest::newRow("end value kept") << 10000000.0 << 1e-6 << 0.0 << 10000000.0;
    // Between 4700 and 5100, T is weighed against 1.1 × R × C of each neighbour: 0.00517 and
    // 0.00561 for C = 1e-6, with midpoint 0.00539. So 0.00528 gives the lower entry and 0.0055 the
    // upper one.
    QTest::newRow("closer to the lower") << 4800.0 << 1e-6 << 0.00528 << 4700.0;
    QTest::newRow("closer to the upper") << 4800.0 << 1e-6 << 0.0055 << 5100.0;
    // 1.1 * 4700 and 1.1 * 5100 are 5170 and 5610 exactly: 5390 lies halfway.
    QTest::newRow("tie goes to the lower") << 4800.0 << 1.0 << 5390.0 << 4700.0;
    // One step of a double above the midpoint already picks the upper entry, so the tie rule is
    // exact.
    QTest::newRow("just past the tie") << 4800.0 << 1.0 << std::nextafter(5390.0, 6000.0) << 5100.0;
    QTest::newRow("T of 0 gives the lower") << 5099.0 << 1e-6 << 0.0 << 4700.0;
    QTest::newRow("T of 0 in the lowest decade") << 2.3 << 1e-6 << 0.0 << 2.2;
    // 2.4 lies between 2.2 and the stored 24 × 0.1; the very large T picks the upper neighbour,
    // the product itself.
    QTest::newRow("2.4 lies just below 24 x 0.1") << 2.4 << 1.0 << 1e9 << 24 * 0.1;
    // 1.1 × 9.1 and 1.1 × 10 are 10.01 and 11 (C = 1e-6 with R in ohms), so T = 11 picks the end
    // value.
    QTest::newRow("between 9.1 MΩ and the end") << 9500000.0 << 1e-6 << 11.0 << 10000000.0;
    QTest::newRow("across a decade") << 9.5 << 1e-6 << 0.0 << 9.1;
}

void TestResistors::nearest()
{
    QFETCH(double, r);
    QFETCH(double, c);
    QFETCH(double, t);
    QFETCH(double, expected);
    QCOMPARE(NearestStdResistor(LoadShipped(), r, c, t), expected);
}

void TestResistors::lookupsOnAnEmptyTable()
{
    // What the program works with after a load error.
    const TResistorTable empty{};
    // An all-zero table holds 0.0 as an entry, so 0 counts as standard while 10 MΩ does not, and
    // the nearest lookups return 0.
    QVERIFY(IsStdResistor(empty, 0.0));
    QVERIFY(!IsStdResistor(empty, 10000000.0));
    QCOMPARE(NearestStdResistor(empty, 4800.0, 1e-6, 0.00528), 0.0);
    QCOMPARE(NearestStdResistor(empty, 0.0, 1e-6, 0.00528), 0.0);
}

// Builds main without a QApplication, so these cases may not use anything that needs one.
QTEST_APPLESS_MAIN(TestResistors)
#include "test_resistors.moc"
