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
#include "ui/errortext.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void germanAstableCalculatesAndReportsInGerman();
    void germanProgramSpeaksGerman();
    void frenchDialogsAndDecimalComma();
    void germanHelpPage();
};

// Help opens the page in the user's language where it is written, else the
// English page.
void TLanguageTest::germanHelpPage()
{
    QVERIFY(QFile::copy(QStringLiteral(KELVARIN_DATA_DIR "/help_de.html"), QStringLiteral("help_de.html")));
    QFile script(QStringLiteral("launcher.sh"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"$1\" > launched.txt\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    fOrvex->sHelpLauncher = QDir::current().absoluteFilePath(QStringLiteral("launcher.sh"));
    const auto launched = [] {
        QFile file(QStringLiteral("launched.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    };
    for (const char* expected : {"help_de.html", "help.html"}) {
        QFile::remove(QStringLiteral("launched.txt"));
        fOrvex->mHelpHelp->trigger();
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
    fAstable->sCalc = QStringLiteral("time period");
    QVERIFY(OpenWindow());
    QCOMPARE(fAstable->windowTitle(), QStringLiteral("Astabile Schaltungen"));
    QCOMPARE(Find<QPushButton>("btCalc")->text(), QStringLiteral("Berechnen"));
    QCOMPARE(Find<QPushButton>("btStart")->text(), QStringLiteral("Start"));

    // No calculation yet: starting is refused in German.
    {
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
        QCOMPARE(answerer.boxes.size(), 0);
    }
    QVERIFY(!Edit("edT")->text().isEmpty());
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
    QCOMPARE(ErrorText(EConvertError(TErrorCode::InvalidFloat, {"\"x\""})),
             QStringLiteral("\"x\" ist keine gültige Gleitkommazahl"));

    DriveWindow(fMonoStable, fOrvex->btMonostable);
    QVERIFY(OpenWindow());
    QCOMPARE(fMonoStable->windowTitle(), QStringLiteral("Monostabile Schaltungen"));
    TBoxAnswerer answerer;
    QVERIFY(Type("edC", QStringLiteral("10")));
    QVERIFY(Type("edR", QStringLiteral("0")));
    Click("btCalc");
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes[0].text, QStringLiteral("Der Widerstand R muss größer als 0 sein!"));
    if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    Click("btClose");
}

void TLanguageTest::frenchDialogsAndDecimalComma()
{
    QCOMPARE(ChooseLanguage(QLocale().uiLanguages()), QStringLiteral("fr"));
    QCOMPARE(QString::fromStdString(DecimalSeparator()), QStringLiteral(","));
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

int main(int argc, char** argv)
{
    // The user's decimal separator, as the program takes it, rather than the tests' usual ".".
    return RunGuiTest<TLanguageTest>(argc, argv, [] { UseLocaleDecimalSeparator(); });
}

#include "test_language.moc"
