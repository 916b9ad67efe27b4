/*
 * Turns on-screen text into what a speech engine reads, in three regex passes: running times
 * become minutes and seconds, a number before a known unit symbol has the symbol replaced by its
 * translated singular or plural name, and any remaining minus sign becomes the word "minus". The
 * unit table feeds both the pattern's alternatives and the lookup of a matched symbol; a
 * translated rule decides singular or plural.
 */
#include "ui/spoken.h"

#include "core/formatting.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <functional>

namespace {

struct TSpokenUnit {
    const char* symbol;
    const char* one;
    const char* many;
};

// Longer symbols first: the pattern tries them in this order.
const TSpokenUnit Units[] = {
    {"kHz", QT_TRANSLATE_NOOP("Spoken", "kilohertz"), QT_TRANSLATE_NOOP("Spoken", "kilohertz")},
    {"Hz", QT_TRANSLATE_NOOP("Spoken", "hertz"), QT_TRANSLATE_NOOP("Spoken", "hertz")},
    {"ms", QT_TRANSLATE_NOOP("Spoken", "millisecond"), QT_TRANSLATE_NOOP("Spoken", "milliseconds")},
    {"min", QT_TRANSLATE_NOOP("Spoken", "minute"), QT_TRANSLATE_NOOP("Spoken", "minutes")},
    {"s", QT_TRANSLATE_NOOP("Spoken", "second"), QT_TRANSLATE_NOOP("Spoken", "seconds")},
    {"mV", QT_TRANSLATE_NOOP("Spoken", "millivolt"), QT_TRANSLATE_NOOP("Spoken", "millivolts")},
    {"V", QT_TRANSLATE_NOOP("Spoken", "volt"), QT_TRANSLATE_NOOP("Spoken", "volts")},
    {"kΩ", QT_TRANSLATE_NOOP("Spoken", "kilohm"), QT_TRANSLATE_NOOP("Spoken", "kilohms")},
    {"MΩ", QT_TRANSLATE_NOOP("Spoken", "megohm"), QT_TRANSLATE_NOOP("Spoken", "megohms")},
    {"Ω", QT_TRANSLATE_NOOP("Spoken", "ohm"), QT_TRANSLATE_NOOP("Spoken", "ohms")},
    {"µF", QT_TRANSLATE_NOOP("Spoken", "microfarad"), QT_TRANSLATE_NOOP("Spoken", "microfarads")},
    {"μF", QT_TRANSLATE_NOOP("Spoken", "microfarad"), QT_TRANSLATE_NOOP("Spoken", "microfarads")},
    {"nF", QT_TRANSLATE_NOOP("Spoken", "nanofarad"), QT_TRANSLATE_NOOP("Spoken", "nanofarads")},
    {"%", QT_TRANSLATE_NOOP("Spoken", "percent"), QT_TRANSLATE_NOOP("Spoken", "percent")},
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("Spoken", text);
}

// An exact match against the table; each of the two micro signs has its own entry.
const TSpokenUnit* FindUnit(const QString& symbol)
{
    for (const TSpokenUnit& unit : Units)
        if (symbol == QString::fromUtf8(unit.symbol))
            return &unit;
    return nullptr;
}

QString UnitAlternatives()
{
    QStringList symbols;
    for (const TSpokenUnit& unit : Units)
        symbols << QRegularExpression::escape(QString::fromUtf8(unit.symbol));
    // A non-capturing group, so the measure pattern's captures stay numbered 1 to 3.
    return QStringLiteral("(?:") + symbols.join(QLatin1Char('|')) + QLatin1Char(')');
}

// Every match of the pattern replaced by what the function makes of it.
QString ReplaceAll(const QString& text, const QRegularExpression& pattern,
                   const std::function<QString(const QRegularExpressionMatch&)>& replacement)
{
    QString result;
    qsizetype from = 0;
    // Matches come in order without overlapping, so copying from the end of the last one keeps
    // each unmatched stretch once.
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        result += text.mid(from, match.capturedStart() - from) + replacement(match);
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

// Whether a number takes its unit in the singular, by the rule of the
// user's language: English, German and Spanish say "1 second" but "1.0
// seconds"; French says "1,5 seconde" and "0,5 seconde".
bool TakesSingular(const QString& number)
{
    //: how a spoken unit's singular is chosen: write "one" where only the number 1 takes it, "below two" where every
    //: number under 2 does (French: 0,5 seconde, 1,5 seconde)
    const QString rule = QCoreApplication::translate("Spoken", "one", "plural rule");
    // With "below two", a comma is read as a point: "1,5" is 1.5 and singular, "2,0" plural; a
    // number that will not parse is plural.
    if (rule == QLatin1String("below two")) {
        QString plain = number;
        plain.replace(QLatin1Char(','), QLatin1Char('.'));
        bool read = false;
        const double value = plain.toDouble(&read);
        return read && value < 2.0;
    }
    // Otherwise only the exact text "1" is singular: "1.0" and "01" are plural.
    return number == QLatin1String("1");
}

QString Minus()
{
    return QCoreApplication::translate("Spoken", "minus");
}

// "00:01,50" as "1.5 seconds", "02:00,00" as "2 minutes 0 seconds".
QString SpokenElapsed(const QRegularExpressionMatch& match)
{
    // "02:00,00" gives 2 minutes, seconds "0" and hundredths trimmed to nothing: "2 minutes 0
    // seconds"; "00:01,50" gives "1", the separator and "5".
    const int minutes = match.captured(1).toInt();
    QString seconds = QString::number(match.captured(2).toInt());
    QString hundredths = match.captured(3);
    while (hundredths.endsWith(QLatin1Char('0')))
        hundredths.chop(1);
    if (!hundredths.isEmpty())
        seconds += QString::fromStdString(DecimalSeparator()) + hundredths;
    QString spoken = seconds + QLatin1Char(' ') + Translated(TakesSingular(seconds) ? "second" : "seconds");
    if (minutes > 0)
        spoken = QString::number(minutes) + QLatin1Char(' ')
                 + Translated(TakesSingular(QString::number(minutes)) ? "minute" : "minutes")
                 + QLatin1Char(' ') + spoken;
    return spoken;
}

} // namespace

QString SpokenText(const QString& visible)
{
    // At least two minute digits, seconds 00 to 59, exactly two hundredths, and not part of a
    // longer number or after another colon.
    static const QRegularExpression elapsed(QStringLiteral("(?<![\\d:])(\\d{2,}):([0-5]\\d),(\\d\\d)(?!\\d)"));
    // Captures an optional sign (1), a number with one decimal part (2) and a symbol (3); the
    // lookbehind keeps the "5" of "1.5" or a number inside a word from starting a match, and the
    // lookahead rejects a symbol followed by letters.
    static const QRegularExpression measure(
        QStringLiteral("(?<![\\w.,])([-\u2212]?)(\\d+(?:[.,]\\d+)?)\\s?(") + UnitAlternatives()
            + QStringLiteral(")(?![\\w])"),
        QRegularExpression::UseUnicodePropertiesOption);
    // A sign right before a digit and not after a word character, or a true minus sign standing
    // alone between spaces; signs before units were spoken by the pass before.
    static const QRegularExpression minusSign(QStringLiteral("(?<![\\w])[-\u2212](?=\\d)|(?<= )\u2212(?= )"));

    QString text = ReplaceAll(visible, elapsed, SpokenElapsed);
    text = ReplaceAll(text, measure, [](const QRegularExpressionMatch& match) {
        const TSpokenUnit* unit = FindUnit(match.captured(3));
        const QString number = match.captured(2);
        // A signed number is always plural: "-1 V" becomes "minus 1 volts".
        const bool one = match.captured(1).isEmpty() && TakesSingular(number);
        QString spoken = number + QLatin1Char(' ') + Translated(one ? unit->one : unit->many);
        return match.captured(1).isEmpty() ? spoken : Minus() + QLatin1Char(' ') + spoken;
    });
    return ReplaceAll(text, minusSign, [](const QRegularExpressionMatch& match) {
        // A lone sign between spaces already has its spaces; one before a digit gets one: "-5"
        // becomes "minus 5".
        return match.captured(0) == QString(QChar(0x2212)) ? Minus() : Minus() + QLatin1Char(' ');
    });
}

QString SpokenUnitName(const QString& symbol)
{
    const TSpokenUnit* unit = FindUnit(symbol);
    return unit ? Translated(unit->many) : symbol;
}
