#pragma once

// Shared by the calculator tests: the unit boxes' item indexes and how a
// result's optional texts and units read in a data table.

#include "checked.h"

#include "calc/calcunits.h"
#include "circuits/calcerror.h"
#include "core/errors.h"
#include "core/formatting.h"
#include "core/resistors.h"
#include "ui/errortext.h"

#include <QString>
#include <QTest>

#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>

constexpr int kMicroF = 0, kNanoF = 1;
constexpr int kKOhm = 0, kMOhm = 1;
constexpr int kMs = 0, kS = 1, kMin = 2;

// Marks a text or unit that the calculation must leave alone.
inline const QString kNone = QStringLiteral("(none)");
constexpr int kNoUnit = -1;

inline QString Text(const std::optional<std::string>& text)
{
    return text ? QString::fromStdString(*text) : kNone;
}

inline int Unit(const std::optional<int>& unit)
{
    return unit ? *unit : kNoUnit;
}

inline QString TimeUnitName(const std::optional<int>& unit)
{
    return unit ? QString::fromUtf8(TimeUnits[*unit].name) : kNone;
}

// The text of the EConvertError a calculation throws for a text that is not a number.
template <class Call>
QString ConvertErrorOf(Call call)
{
    try {
        call();
    } catch (const EConvertError& error) {
        return ErrorText(error);
    }
    return QStringLiteral("(no error)");
}

// The columns of a table of refused inputs: the input, the message and the
// field that gets the focus.
template <class Input>
void AddErrorColumns()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
}

// A refused input: the row's message and focus, and nothing the window could
// write, since every check comes before the first result.
template <class Result>
[[nodiscard]] bool CheckRefused(const Result& result, std::initializer_list<TCalcField> fields)
{
    return Checked([&] {
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QCOMPARE(CalcErrorText(result), message);
        QCOMPARE(QString::fromLatin1(FieldName(result.focus)), focus);
        QVERIFY(!result.adapted);
        for (const TCalcField field : fields)
            QVERIFY2(!result.Text(field) && !result.Unit(field), FieldName(field));
    });
}

// A field of a result as a check expects it: its text, and its unit where
// the check looks at the unit too (kNoUnit: none written).
struct TExpectedField {
    TCalcField field;
    QString text;
    std::optional<int> unit = std::nullopt;
};

// An accepted calculation: no message, adapted or not, and each field named
// as expected. A failure names the field.
template <class Result>
[[nodiscard]] bool CheckAccepted(const Result& result, bool adapted, std::initializer_list<TExpectedField> fields)
{
    return Checked([&] {
        QCOMPARE(CalcErrorText(result), QString());
        QCOMPARE(result.adapted, adapted);
        for (const TExpectedField& expected : fields) {
            const QString name = QString::fromLatin1(FieldName(expected.field)) + QLatin1Char(' ');
            QCOMPARE(name + Text(result.Text(expected.field)), name + expected.text);
            if (expected.unit)
                QCOMPARE(name + QString::number(Unit(result.Unit(expected.field))),
                         name + QString::number(*expected.unit));
        }
    });
}

// The table the program reads from its own resistors.txt.
[[nodiscard]] inline bool ReadProgramTable(TResistorTable& table)
{
    return Checked([&] {
        std::ifstream file(KELVARIN_DATA_DIR "/resistors.txt");
        QVERIFY(file.is_open());
        ReadResistors(table, file);
        QCOMPARE(table[161], 10000000.0);
    });
}

// A calculation with no table and with an empty one: refused alike.
template <class Input, class Calculate, class Check>
[[nodiscard]] bool CheckWithoutTable(Input input, Calculate calculate, Check check)
{
    input.resistors = nullptr;
    if (!check(calculate(input)))
        return false;
    const TResistorTable empty{};
    input.resistors = &empty;
    return check(calculate(input));
}

// The decimal separators a typed number may use, as the rows of a table.
inline void AddSeparatorRows()
{
    QTest::addColumn<QString>("separator");
    QTest::newRow("point") << ".";
    QTest::newRow("comma") << ",";
}

// Each table value from 100 Ω to 10 MΩ as the calculators write a result:
// the text in kΩ or MΩ and that unit's index. Gives how many there were.
template <class Each>
int ForEachWrittenResistor(const TResistorTable& table, Each each)
{
    int written = 0;
    for (const double entry : table) {
        if (entry < 100.0 || entry > 10000000.0)
            continue;
        const bool mega = entry >= 1000000.0;
        each(entry, RFormat(entry * (mega ? 1e-6 : 1e-3), 3), mega ? kMOhm : kKOhm);
        ++written;
    }
    return written;
}
