// The program in another language than English: run with LANGUAGE=de for the
// German cases and with LANGUAGE=fr and a French locale for the French ones
// (CTest runs each case with its own environment).
#include "guitest.h"

#include "app/language.h"
#include "app/orvex.h"
#include "circuits/astable.h"
#include "circuits/monostable.h"
#include "core/errors.h"
#include "core/formatting.h"
#include "ui/accessible.h"
#include "ui/errortext.h"
#include "ui/spoken.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// fOrvex, the circuit windows and helpers such as Click, Type, Edit and TBoxAnswerer come from the
// included GUI test support, not from this class.
class TLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void germanAstableCalculatesAndReportsInGerman();
    void germanProgramSpeaksGerman();
    void frenchDialogsAndDecimalComma();
    void germanHelpPage();
    void firstPreferredLanguageWins_data();
    void firstPreferredLanguageWins();
    void englishFirstStaysEnglish();
    void germanBistableNotices();
    void germanCommandLine_data();
    void germanCommandLine();
    void spokenInTheLanguage_data();
    void spokenInTheLanguage();
    void fieldsSpeakTheirUnits();
};

// Units as words with the language's own singular and plural.
void TLanguageTest::spokenInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("spoken");
    // German takes the plural for any value other than 1, so 1,5 and 0,5 take Sekunden and
    // Millisekunden.
    QTest::newRow("de one") << "de" << "1 s, 1 ms" << "1 Sekunde, 1 Millisekunde";
    QTest::newRow("de fraction") << "de" << "1,5 s, 0,5 ms, 1,0 V" << "1,5 Sekunden, 0,5 Millisekunden, 1,0 Volt";
    // The elapsed text 01:01,50 is spoken as minutes and seconds, with the hundredths as a
    // fraction of a second.
    QTest::newRow("de elapsed") << "de" << "01:01,50" << "1 Minute 1,5 Sekunden";
    QTest::newRow("fr one") << "fr" << "1 s, 1 ms" << "1 seconde, 1 milliseconde";
    // French keeps the singular below two: 1,5 and 1,99 stay singular, while 2 and 2,5 take the
    // plural.
    QTest::newRow("fr below two") << "fr" << "1,5 s, 0,5 ms, 1,99 min" << "1,5 seconde, 0,5 milliseconde, 1,99 minute";
    QTest::newRow("fr two and more") << "fr" << "2 s, 2,5 ms, 10 µF" << "2 secondes, 2,5 millisecondes, 10 microfarads";
    QTest::newRow("fr elapsed") << "fr" << "01:01,50" << "1 minute 1,5 seconde";
}

void TLanguageTest::spokenInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, visible);
    QFETCH(QString, spoken);
    // Each row runs only in the process whose chosen language matches it. The other rows are
    // skipped, so one run covers half the table.
    if (ChooseLanguage(QLocale().uiLanguages()) != language)
        QSKIP("run in the other language");
    QCOMPARE(SpokenText(visible), spoken);
}

// A field's unit is spoken in words in the sentence of the language, not
// left as a symbol.
void TLanguageTest::fieldsSpeakTheirUnits()
{
    // Any language other than German is treated as French in the checks below.
    const QString language = ChooseLanguage(QLocale().uiLanguages());
    DriveWindow(fAstable, fOrvex->btAstable);
    QVERIFY(OpenWindow());
    const QString name = Edit("edC")->accessibleName();
    const QString description = Edit("edC")->accessibleDescription();
    if (language == QLatin1String("de")) {
        QCOMPARE(name, QStringLiteral("Kapazität C, in Mikrofarad"));
        QVERIFY2(description.startsWith(QStringLiteral("In Mikrofarad. ")), qPrintable(description));
    } else {
        QCOMPARE(name, QStringLiteral("Capacité C, en microfarads"));
        QVERIFY2(description.startsWith(QStringLiteral("En microfarads. ")), qPrintable(description));
    }
    // The symbol µF must not appear in the spoken name in either language.
    QVERIFY(!name.contains(QStringLiteral("µF")));
    Click("btClose");
}

// The switches' notices, as a screen reader hears them, in German.
void TLanguageTest::germanBistableNotices()
{
    // Checked first so that the key clicks reach an open window.
    QVERIFY(ShowCircuit(fOrvex->btBistable, fBistable));
    // Alt+S and Alt+R press SET and RESET. Each announcement is retried for up to 2000 ms, since
    // it may arrive after the click.
    QTest::keyClick(fBistable, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(LastAnnouncement(fBistable), QStringLiteral("SET gedrückt: Ausgang high"), 2000);
    QTest::keyClick(fBistable, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(LastAnnouncement(fBistable), QStringLiteral("RESET gedrückt: Ausgang low"), 2000);
    fBistable->close();
}

// The program itself in German, before any window: its own sentences for
// every mistake, the self-test and the file it cannot find.
void TLanguageTest::germanCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Each row gives the arguments, the exit code, and the expected start of standard output and
    // standard error. An empty text means that stream must stay empty.
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << ""
                                    << "kelvarin: unbekannte Option „--bogus“\nHilfe mit „kelvarin --help“.\n";
    // Toolkit options and their values are passed over before the unknown option is reported. Only
    // a prefix is compared, so the help hint may still follow.
    QTest::newRow("toolkit option, then unknown") << QStringList{"-platform", "offscreen", "--bogus"} << 2 << ""
                                                  << "kelvarin: unbekannte Option „--bogus“\n";
    QTest::newRow("value to a switch") << QStringList{"--help=1"} << 2 << ""
                                       << "kelvarin: unerwarteter Wert nach „--help“\n";
    QTest::newRow("value missing") << QStringList{"-style"} << 2 << "" << "kelvarin: Wert fehlt nach „-style“\n";
    QTest::newRow("argument") << QStringList{"x.txt"} << 2 << "" << "kelvarin: unerwartetes Argument „x.txt“\n";
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Aufruf: kelvarin [Optionen]" << "";
    // With no data files in the working folder, the self-test exits with 1. The searched folders
    // follow in the message and are not compared.
    QTest::newRow("self-test, no data") << QStringList{"--self-test"} << 1 << ""
                                        << "kelvarin: Datei nicht gefunden: resistors.txt (gesucht in ";
    QTest::newRow("self-test") << QStringList{"--self-test", "data"} << 0
                               << "resistors.txt: " << "";
}

void TLanguageTest::germanCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // A fresh temporary folder serves as the working directory and as the data homes, so the
    // program sees only the files copied into it.
    QTemporaryDir folder;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing the display variables starts the program without a display, so only its
    // command-line handling is exercised.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert("XDG_DATA_HOME", folder.filePath("home"));
    environment.insert("XDG_DATA_DIRS", folder.filePath("system"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    // "data" stands for the data files in the working folder.
    if (arguments.removeAll(QStringLiteral("data")) > 0)
        for (const char* name : {"resistors.txt", "help.html"})
            QVERIFY(QFile::copy(QStringLiteral(KELVARIN_DATA_DIR "/") + name, folder.filePath(name)));
    // KELVARIN_PROGRAM and KELVARIN_DATA_DIR are macros giving the program to run and the folder
    // its data files are copied from.
    program.start(QStringLiteral(KELVARIN_PROGRAM), arguments);
    // Waits up to 20 s. A program that has not finished by then fails the row.
    QVERIFY(program.waitForFinished(20000));
    const QString stdOut = QString::fromUtf8(program.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
    QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
    // With data files present, the self-test output must also contain the German result line for
    // the monostable circuit.
    if (exitCode == 0 && arguments.contains(QStringLiteral("--self-test")))
        QVERIFY2(stdOut.contains(QStringLiteral("Monostabile Kippstufe, C = 10 µF, gewünschte T = 1 s: R = 91 kΩ")),
                 qPrintable(stdOut));
}

// The first preferred language that Kelvarin speaks wins; English, C and
// POSIX need no catalogue and win as well, whatever follows them.
void TLanguageTest::firstPreferredLanguageWins_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de"} << "de";
    QTest::newRow("Austrian German, then French") << QStringList{"de-AT", "fr"} << "de";
    // A locale name with region and encoding still selects its language.
    QTest::newRow("locale name") << QStringList{"fr_FR.UTF-8"} << "fr";
    // An unknown tag is passed over, and the first known language wins even when a later one is
    // also known.
    QTest::newRow("unknown, then Spanish") << QStringList{"xx", "es-ES", "de"} << "es";
    // An empty result means English, with untranslated texts.
    QTest::newRow("English, then German") << QStringList{"en", "de"} << "";
    QTest::newRow("British English, then French") << QStringList{"en-GB", "fr-FR"} << "";
    QTest::newRow("US English as a locale name, then Spanish") << QStringList{"en_US.UTF-8", "es"} << "";
    QTest::newRow("C, then German") << QStringList{"C", "de"} << "";
    QTest::newRow("POSIX, then French") << QStringList{"POSIX", "fr"} << "";
    QTest::newRow("unknown, then English, then German") << QStringList{"xx", "en", "de"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TLanguageTest::firstPreferredLanguageWins()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, chosen);
    QCOMPARE(ChooseLanguage(preferred), chosen);
}

// Run with LANGUAGE=en:de under a German locale: the program speaks English.
void TLanguageTest::englishFirstStaysEnglish()
{
    // Under LANGUAGE=en:de English comes first, so no language is chosen and every text stays as
    // written.
    QCOMPARE(ChooseLanguage(QLocale().uiLanguages()), QString());
    QCOMPARE(fOrvex->findChild<QMenu*>(QStringLiteral("mSettings"))->title(), QStringLiteral("&Settings"));
    QCOMPARE(fOrvex->btBistable->text(), QStringLiteral("Bistable"));
    // A translation lookup returns the English source text unchanged.
    QCOMPARE(TranslateNow("TfOrvex", "&Settings"), QStringLiteral("&Settings"));
    DriveWindow(fMonoStable, fOrvex->btMonostable);
    QVERIFY(OpenWindow());
    QCOMPARE(fMonoStable->windowTitle(), QStringLiteral("Monostable circuits"));
    Click("btClose");
}

// Help opens the page in the user's language where it is written, else the
// English page.
void TLanguageTest::germanHelpPage()
{
    // Puts the German page in the current folder, where the help action is expected to find it.
    QVERIFY(QFile::copy(QStringLiteral(KELVARIN_DATA_DIR "/help_de.html"), QStringLiteral("help_de.html")));
    QFile script(QStringLiteral("launcher.sh"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The launcher script only writes its first argument to launched.txt, so the test can read
    // which page was opened.
    script.write("#!/bin/sh\necho \"$1\" > launched.txt\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    // sHelpLauncher makes the help action run this script with the page's path.
    fOrvex->sHelpLauncher = QDir::current().absoluteFilePath(QStringLiteral("launcher.sh"));
    const auto launched = [] {
        QFile file(QStringLiteral("launched.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    };
    for (const char* expected : {"help_de.html", "help.html"}) {
        // Removing the previous record means the wait below sees only this trigger's output.
        QFile::remove(QStringLiteral("launched.txt"));
        fOrvex->mHelpHelp->trigger();
        // The launcher runs as a separate process, so the file is polled until it appears.
        QTRY_VERIFY(!launched().isEmpty());
        QVERIFY2(launched().endsWith(QLatin1String("/") + QLatin1String(expected)), qPrintable(launched()));
        // Without the German page, the English one.
        QFile::remove(QStringLiteral("help_de.html"));
    }
}

void TLanguageTest::germanAstableCalculatesAndReportsInGerman()
{
    QCOMPARE(ChooseLanguage(QLocale().uiLanguages()), QStringLiteral("de"));
    DriveWindow(fAstable, fOrvex->btAstable);
    // Selects the time-period calculation before the window opens.
    fAstable->sCalc = QStringLiteral("time period");
    QVERIFY(OpenWindow());
    QCOMPARE(fAstable->windowTitle(), QStringLiteral("Astabile Schaltungen"));
    QCOMPARE(Find<QPushButton>("btCalc")->text(), QStringLiteral("Berechnen"));
    QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Start"));

    // No calculation yet: starting is refused in German.
    {
        // TBoxAnswerer collects the message boxes shown while it exists in boxes. Each scope ends
        // it before the next step.
        TBoxAnswerer answerer;
        Click("btStart");
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].caption, QStringLiteral("Eingabefehler"));
        QCOMPARE(answerer.boxes[0].text, QStringLiteral("Die Schaltung wurde noch nicht berechnet!"));
    }

    // An input error in German, with the figure of the resistor it would need.
    QVERIFY(Type("edC", QStringLiteral("0")));
    QVERIFY(Type("edR1", QStringLiteral("10")));
    QVERIFY(Type("edR2", QStringLiteral("10")));
    {
        TBoxAnswerer answerer;
        Click("btCalc");
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].caption, QStringLiteral("Eingabefehler"));
        QCOMPARE(answerer.boxes[0].text, QStringLiteral("Der Kondensator C muss größer als 0 sein"));
    }

    // A calculation that succeeds, then the oscillator runs and stops with German captions.
    QVERIFY(Type("edC", QStringLiteral("10")));
    {
        TBoxAnswerer answerer;
        Click("btCalc");
        // No box appears when the calculation succeeds, and edT is then filled.
        QCOMPARE(answerer.boxes.size(), 0);
    }
    QVERIFY(!Edit("edT")->text().isEmpty());
    // The start button toggles its caption between Start and Stopp.
    Click("btStart");
    QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Stopp"));
    Click("btStart");
    QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Start"));
    Click("btClose");
}

void TLanguageTest::germanProgramSpeaksGerman()
{
    // Menus, the main window's texts, the read error of a typed number, and
    // the toolkit's own button in the message box.
    QCOMPARE(fOrvex->findChild<QMenu*>(QStringLiteral("mSettings"))->title(), QStringLiteral("&Einstellungen"));
    QCOMPARE(fOrvex->btBistable->text(), QStringLiteral("Bistabil"));
    // An EConvertError holding the quoted "x" is rendered with German quotation marks.
    QCOMPARE(ErrorText(EConvertError(TErrorCode::InvalidFloat, {"\"x\""})),
             QStringLiteral("„x“ ist keine gültige Zahl"));

    DriveWindow(fMonoStable, fOrvex->btMonostable);
    QVERIFY(OpenWindow());
    QCOMPARE(fMonoStable->windowTitle(), QStringLiteral("Monostabile Schaltungen"));
    TBoxAnswerer answerer;
    QVERIFY(Type("edC", QStringLiteral("10")));
    QVERIFY(Type("edR", QStringLiteral("0")));
    Click("btCalc");
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QStringLiteral("Der Widerstand R muss größer als 0 sein!"));
    // The toolkit's own translation is checked only where its German catalogue is installed.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    Click("btClose");
}

void TLanguageTest::frenchDialogsAndDecimalComma()
{
    QCOMPARE(ChooseLanguage(QLocale().uiLanguages()), QStringLiteral("fr"));
    // The French locale's comma becomes the decimal separator through the setup function in main.
    QCOMPARE(QString::fromStdString(DecimalSeparator()), QStringLiteral(","));
    // The typed value in French quotes, with spaces that do not break.
    QCOMPARE(ErrorText(EConvertError(TErrorCode::InvalidFloat, {"\"4,7x\""})),
             QStringLiteral("«\u00a04,7x\u00a0» n’est pas un nombre valide"));
    DriveWindow(fMonoStable, fOrvex->btMonostable);
    fMonoStable->sCalc = QStringLiteral("time period");
    QVERIFY(OpenWindow());
    QCOMPARE(fMonoStable->windowTitle(), QStringLiteral("Montages monostables"));
    QCOMPARE(Find<QPushButton>("btCalc")->text(), QStringLiteral("Calculer"));

    // 10 µF and 100 kΩ: T = 1,1 s, written with a comma.
    QVERIFY(Type("edC", QStringLiteral("10")));
    QVERIFY(Type("edR", QStringLiteral("100")));
    {
        TBoxAnswerer answerer;
        Click("btCalc");
        QCOMPARE(answerer.boxes.size(), 0);
    }
    QVERIFY2(Edit("edT")->text().contains(QLatin1Char(',')), qPrintable(Edit("edT")->text()));

    // A French message box.
    TBoxAnswerer answerer;
    QVERIFY(Type("edC", QStringLiteral("0")));
    Click("btCalc");
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].caption, QStringLiteral("Erreur de saisie"));
    QCOMPARE(answerer.boxes[0].text, QStringLiteral("La capacité C doit être supérieure à 0"));
    // The toolkit's own dialog texts are French too where Debian's Qt translations are installed.
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm")))
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    Click("btClose");
}

// RunGuiTest is given the test class and a setup function to run before the tests.
int main(int argc, char** argv)
{
    // The user's decimal separator, as the program takes it, rather than the tests' usual ".".
    return RunGuiTest<TLanguageTest>(argc, argv, [] { UseLocaleDecimalSeparator(); });
}

#include "test_language.moc"
