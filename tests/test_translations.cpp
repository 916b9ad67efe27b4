// Every catalogue in translations/: complete, with the placeholders and
// access keys of its sources, and nothing left in English that is no
// technical term, symbol or word the language shares.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <utility>

namespace {

struct TEntry {
    QString context, source, translation, type;
    QStringList forms; // a counted text's plural forms
};

QList<TEntry> ReadCatalogue(const QString& path)
{
    QList<TEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    TEntry entry;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            entry = {context, {}, {}, {}};
        else if (xml.name() == QLatin1String("source"))
            entry.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            if (entry.source.contains(QLatin1String("%n"))) {
                while (!(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))
                       && !xml.atEnd())
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        entry.forms << xml.readElementText();
                entry.translation = entry.forms.value(entry.forms.size() - 1);
            } else {
                entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
            entries.append(entry);
        }
    }
    if (xml.hasError())
        entries.append({QStringLiteral("(file)"), xml.errorString(), {}, QStringLiteral("unreadable")});
    return entries;
}

QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    QStringList found;
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured(0);
    found.sort();
    return found;
}

// Access keys: a single "&" before a letter ("&&" is a plain ampersand).
int AccessKeys(const QString& text)
{
    static const QRegularExpression key(QStringLiteral("(?<!&)&(?!&)(?=\\w)"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    return static_cast<int>(text.count(key));
}

// Texts a language writes as English does: symbols and formats, technical
// terms the class uses as they are (Trigger, Reset, Set, high, low in German
// schools), and words the languages share.
const std::pair<const char*, const char*> SameAsEnglish[] = {
    {"de", "%1, in %2"}, {"de", "In %1. %2"}, {"de", "Reset"}, {"de", "Set"}, {"de", "Start"},
    {"de", "Trigger"}, {"de", "Trigger (V)"}, {"de", "Version %1, %2 %3"}, {"de", "high"}, {"de", "low"},
    {"fr", " ms/div"}, {"fr", " s/div"}, {"fr", "Astable"}, {"fr", "Bistable"}, {"fr", "Menu"},
    {"fr", "Monostable"}, {"fr", "Pause"}, {"fr", "&Pause"}, {"fr", "Set"}, {"fr", "Version %1, %2 %3"},
    {"es", "cursor %1"}, {"es", " ms/div"}, {"es", " s/div"}, {"es", "Astable"}, {"es", "Control"}, {"es", "Reset"}, {"es", "Set"},
    {"fr", "Reset"},
    // The self-test's lines name files and the program.
    {"de", "resistors.txt: %1\nhelp.html: %2\n"}, {"es", "resistors.txt: %1\nhelp.html: %2\n"},
    {"de", "kelvarin: %1\n"}, {"es", "kelvarin: %1\n"},
    // The rule a spoken unit's singular follows, not a text.
    {"de", "one"}, {"es", "one"},
};

bool MayStayEnglish(const QString& language, const QString& source)
{
    // Formats and formulas without a word ("%1 – %2", "B − A = %1").
    static const QRegularExpression word(QStringLiteral("[a-z]{2}"));
    if (!source.contains(word))
        return true;
    // Names of units, the same in many languages.
    static const QStringList units = {QStringLiteral("hertz"), QStringLiteral("kilohertz"), QStringLiteral("volt"),
                                      QStringLiteral("volts"), QStringLiteral("millivolt"), QStringLiteral("millivolts"),
                                      QStringLiteral("ohm"), QStringLiteral("ohms"), QStringLiteral("kilohm"),
                                      QStringLiteral("kilohms"), QStringLiteral("microfarad"),
                                      QStringLiteral("microfarads"), QStringLiteral("nanofarad"),
                                      QStringLiteral("nanofarads"), QStringLiteral("minute"), QStringLiteral("minutes"),
                                      QStringLiteral("minus")};
    if (units.contains(source))
        return true;
    for (const auto& [lang, text] : SameAsEnglish)
        if (language == QLatin1String(lang) && source == QString::fromUtf8(text))
            return true;
    return false;
}

} // namespace

class TTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void catalogues_data();
    void catalogues();
    void entries_data();
    void entries();
};

void TTranslationsTest::catalogues_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(QStringLiteral(KELVARIN_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({QStringLiteral("kelvarin_*.ts")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << folder.filePath(file);
}

// Each shipped language has its catalogue, and each holds every text the
// others do: no catalogue lags behind.
void TTranslationsTest::catalogues()
{
    QFETCH(QString, path);
    const QList<TEntry> entries = ReadCatalogue(path);
    QVERIFY2(entries.size() > 200, qPrintable(path));
    const QList<TEntry> german = ReadCatalogue(QStringLiteral(KELVARIN_TRANSLATIONS_DIR "/kelvarin_de.ts"));
    QSet<QString> here, there;
    for (const TEntry& entry : entries)
        here << entry.context + QLatin1Char('|') + entry.source;
    for (const TEntry& entry : german)
        there << entry.context + QLatin1Char('|') + entry.source;
    QCOMPARE(here, there);
}

void TTranslationsTest::entries_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("forms");
    for (const QString& language : {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")}) {
        const QString path = QStringLiteral(KELVARIN_TRANSLATIONS_DIR "/kelvarin_%1.ts").arg(language);
        for (const TEntry& entry : ReadCatalogue(path))
            QTest::newRow(qPrintable(QStringLiteral("%1 %2: %3").arg(language, entry.context, entry.source.left(50))))
                << language << entry.source << entry.translation << entry.type << entry.forms;
    }
}

void TTranslationsTest::entries()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, type);
    QFETCH(QStringList, forms);
    // A counted text has both forms German, French and Spanish have, each
    // with the count and every other placeholder.
    if (source.contains(QLatin1String("%n"))) {
        QCOMPARE(forms.size(), 2);
        for (const QString& form : forms) {
            QVERIFY2(form.contains(QLatin1String("%n")), qPrintable(form));
            QCOMPARE(Placeholders(form), Placeholders(source));
        }
        QVERIFY2(forms[0] != forms[1], qPrintable(forms[0]));
    } else {
        QVERIFY(forms.isEmpty());
    }
    // Neither unfinished, nor obsolete or vanished from the sources.
    QCOMPARE(type, QString());
    QVERIFY(!translation.isEmpty());
    QCOMPARE(Placeholders(translation), Placeholders(source));
    QCOMPARE(AccessKeys(translation), AccessKeys(source));
    // A leading or trailing blank keeps a text apart from its neighbour.
    if (source.startsWith(QLatin1Char(' ')))
        QVERIFY(translation.startsWith(QLatin1Char(' ')));
    if (source.endsWith(QLatin1Char(' ')) && !source.endsWith(QLatin1String(". ")))
        QVERIFY(translation.endsWith(QLatin1Char(' ')));
    QCOMPARE(translation.count(QLatin1Char('\r')), source.count(QLatin1Char('\r')));
    if (translation == source)
        QVERIFY2(MayStayEnglish(language, source), qPrintable(QStringLiteral("left in English: ") + source));
    if (language == QLatin1String("fr")) {
        // No line may begin with a colon, a closing guillemet or a unit: the
        // space before them does not break.
        static const QRegularExpression breaking(
            QStringLiteral("[ \\x{202F}]:| [;!?]|« | »|\\x{00A0}[;!?]|(?:\\d|%\\d) (?:mV|V|ms|s|min|kΩ|MΩ|Ω|µF|nF|kHz|Hz|%(?!\\d)|Kio)(?![\\wΩ])"));
        const QRegularExpressionMatch found = breaking.match(translation);
        QVERIFY2(!found.hasMatch(), qPrintable(QStringLiteral("a space that breaks before \"%1\" in: %2")
                                                  .arg(found.captured(0).trimmed(), translation)));
    }
}

QTEST_APPLESS_MAIN(TTranslationsTest)

#include "test_translations.moc"
