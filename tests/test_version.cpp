// One version: the project's version and release date in CMakeLists.txt are
// what the About box, --version, the AppStream release, the manual page and
// debian/changelog (the package's version) state. Any of them changed by hand
// fails here.
#include "guitest.h"

#include <QDate>
#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Set at build time; initTestCase checks it is three dot-separated numbers before any row compares
// against it.
const QString ProjectVersion = QStringLiteral(KELVARIN_PROJECT_VERSION);
// Parsed as ISO form; a value that does not parse gives an invalid QDate, which initTestCase
// rejects, so the rows never compare against an invalid date.
const QDate ReleaseDate = QDate::fromString(QStringLiteral(KELVARIN_RELEASE_DATE), Qt::ISODate);

// On failure it returns a text naming the path instead of an empty string, so the row fails with a
// message that says which file could not be read.
QString ReadText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(cannot read %1)").arg(path);
    return QString::fromUtf8(file.readAll());
}

// The first capture of pattern in text, or what was searched where when it is not there.
QString Capture(const QString& text, const QString& pattern, int group = 1)
{
    // MultilineOption lets ^ and $ match at every line, which the manual page header and changelog
    // sign-off patterns need; \A still anchors to the start of the whole text.
    const QRegularExpressionMatch match =
        QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text);
    // Only the first match counts. A missing match yields "(no pattern)", which never equals an
    // expected value, so the row fails and shows the pattern searched for.
    return match.hasMatch() ? match.captured(group) : QStringLiteral("(no %1)").arg(pattern);
}

QString MonthYear(const QDate& date)
{
    // The English locale keeps the month name from following the system's language; the result is
    // the full month name, a space and the four-digit year.
    return QLocale(QLocale::English).toString(date, QStringLiteral("MMMM yyyy"));
}

} // namespace

class TestVersion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(ProjectVersion).hasMatch(),
                 qPrintable(ProjectVersion));
        QVERIFY(ReleaseDate.isValid());
    }

    void everyPlaceStatesTheProjectVersion_data()
    {
        QTest::addColumn<QString>("stated");
        QTest::addColumn<QString>("expected");

        // Fields 0 to 1 keep major and minor, so "2.3.1" gives "2.3"; the About box states only
        // these two.
        const QString majorMinor = ProjectVersion.section(QLatin1Char('.'), 0, 1);
        QTest::newRow("About box") << AboutVersionLine()
                                   << QStringLiteral("Version %1, %2").arg(majorMinor, MonthYear(ReleaseDate));

        QProcess program;
        program.start(QStringLiteral(KELVARIN_PROGRAM), {QStringLiteral("--version")});
        // Waits up to 20 seconds; if the program has not finished, whatever it has printed so far
        // is compared, and the row fails.
        program.waitForFinished(20000);
        QTest::newRow("--version") << QString::fromLocal8Bit(program.readAllStandardOutput())
                                   << QStringLiteral("Kelvarin %1\n").arg(ProjectVersion);

        const QString metainfo = ReadText(QStringLiteral(KELVARIN_METAINFO));
        // Capture 1 is the version and capture 2 the date of the first release element in the
        // file.
        const QString release = QStringLiteral("<release version=\"([^\"]*)\" date=\"([^\"]*)\"");
        QTest::newRow("AppStream release") << Capture(metainfo, release) << ProjectVersion;
        QTest::newRow("AppStream date") << Capture(metainfo, release, 2) << ReleaseDate.toString(Qt::ISODate);

        const QString manual = ReadText(QStringLiteral(KELVARIN_MANUAL));
        // Capture 1 is the date field of the .TH line and capture 2 the version after "Kelvarin ".
        const QString header = QStringLiteral("^\\.TH KELVARIN 1 \"([^\"]*)\" \"Kelvarin ([^\"]*)\"");
        QTest::newRow("manual page") << Capture(manual, header, 2) << ProjectVersion;
        QTest::newRow("manual page date") << Capture(manual, header) << MonthYear(ReleaseDate);

        // The newest entry comes first: its version is the package's.
        const QString changelog = ReadText(QStringLiteral(KELVARIN_CHANGELOG));
        QTest::newRow("debian/changelog") << Capture(changelog, QStringLiteral("\\Akelvarin \\(([^)]*)\\)"))
                                          << ProjectVersion;
        // The sign-off line has two spaces before an RFC 2822 date, and only the first sign-off is
        // matched. Converting to UTC means the row compares the UTC calendar day.
        const QDateTime signedOn =
            QDateTime::fromString(Capture(changelog, QStringLiteral("^ -- [^<]*<[^>]*>  (.*)$")), Qt::RFC2822Date);
        QTest::newRow("debian/changelog date") << signedOn.toUTC().date().toString(Qt::ISODate)
                                               << ReleaseDate.toString(Qt::ISODate);
    }

    void everyPlaceStatesTheProjectVersion()
    {
        QFETCH(QString, stated);
        QFETCH(QString, expected);
        QCOMPARE(stated, expected);
    }

private:
    // Triggers the About action of fOrvex while a TBoxAnswerer is in place and keeps the last line
    // after "\r\n" of the first box seen. Each failure returns a text that cannot equal the
    // expected line.
    static QString AboutVersionLine()
    {
        if (!ActivateMain())
            return QStringLiteral("(the main window did not become active)");
        TBoxAnswerer answerer;
        fOrvex->mHelpAbout->trigger();
        return answerer.boxes.isEmpty() ? QStringLiteral("(no About box)")
                                        : answerer.boxes[0].text.section(QStringLiteral("\r\n"), -1);
    }
};

KELVARIN_GUI_TEST_MAIN(TestVersion)
#include "test_version.moc"
