/*
 * Drives the tolerance window as a user would: a circuit form is filled in and calculated, F7
 * opens the window on it, and the window's choices, measurement field, read-out, table, picture
 * and accessible texts are checked. The windows fTolerance, fMonoStable, fAstable and fOrvex are
 * shared by every test. cleanup closes them after each test and restores the standard astable
 * setting, so each test begins with the window closed and must calculate before opening it. Where
 * a figure can be derived, the test recomputes it with DrawSpread, WorstCase or PlaceMeasured and
 * compares it with what the window shows.
 */
#include "guitest.h"

#include "core/tolerance.h"
#include "scope/spreadplot.h"
#include "scope/tolerances.h"
#include "ui/accessible.h"
#include "ui/spoken.h"

#include <QAccessible>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTranslator>

#include <cmath>

Q_DECLARE_METATYPE(TMeasuredPlace)

namespace {

// The exact message the form must show when F7 comes before any calculation.
const QString NotCalculated = QStringLiteral("Circuit calculation has not yet been done!");
// Each list's items as fractions, in the combo boxes' order, so a box index maps to its tolerance.
// R index 2 is ±5 % and C index 3 is ±10 %, the defaults.
const double ResistorChoices[] = {0.01, 0.02, 0.05, 0.10};
const double CapacitorChoices[] = {0.01, 0.02, 0.05, 0.10, 0.20};

// Returns false when the window does not become active within QTest's wait.
bool Activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// The tolerance window is closed first, then both circuit forms.
void CloseAll()
{
    fTolerance->close();
    for (QWidget* w : std::initializer_list<QWidget*>{fMonoStable, fAstable})
        w->close();
}

// The one-shot calculated from C in µF and R in kΩ.
[[nodiscard]] bool CalculateMonostable(const QString& c, const QString& r)
{
    // A QVERIFY inside the lambda leaves only the lambda, so the outcome comes back as this bool.
    // Callers wrap it in QVERIFY, and nodiscard flags a call whose result is ignored.
    return Checked([&] {
        QVERIFY(ShowCircuit(fOrvex->btMonostable, fMonoStable));
        Type(fMonoStable, "edC", c);
        Type(fMonoStable, "edR", r);
        fMonoStable->btCalc->click();
        // bCalcDone marks a calculation that went through; without it, F7 shows the input error
        // instead of opening the window.
        QVERIFY(fMonoStable->View().bCalcDone);
    });
}

[[nodiscard]] bool CalculateAstable(const QString& c, const QString& r1, const QString& r2)
{
    // The same steps as for the one-shot, with both astable resistors. The astable variant
    // calculated is the one set in the main window's settings menu.
    return Checked([&] {
        QVERIFY(ShowCircuit(fOrvex->btAstable, fAstable));
        Type(fAstable, "edC", c);
        Type(fAstable, "edR1", r1);
        Type(fAstable, "edR2", r2);
        fAstable->btCalc->click();
        QVERIFY(fAstable->View().bCalcDone);
    });
}

// F7 in the circuit, as the user presses it.
[[nodiscard]] bool OpenTolerances(TCircuitForm* circuit)
{
    return Checked([&] {
        QTest::keyClick(circuit, Qt::Key_F7);
        // The window can appear after the key event is handled, so its visibility is polled for up
        // to 2 s before waiting for it to be drawn.
        QTRY_VERIFY_WITH_TIMEOUT(fTolerance->isVisible(), 2000);
        QVERIFY(QTest::qWaitForWindowExposed(fTolerance));
        // Followed names the circuit form whose parts the window shows.
        QCOMPARE(fTolerance->Followed(), circuit);
    });
}

TTolerances Chosen(int r, int c, bool chip, TTimingCircuit circuit)
{
    // When chip is false the chip's term is 0, as when the box is unchecked. r must be 0 to 3 and
    // c 0 to 4.
    return {ResistorChoices[r], CapacitorChoices[c], chip ? ChipTolerance(circuit) : 0.0};
}

// The access keys of a window's captions: "&Copy picture" has C.
QStringList AccessKeys(QWidget* window)
{
    QStringList keys;
    QStringList texts;
    // Only labels with a buddy count, since their access key moves focus to the buddy; every
    // button counts.
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QString& text : texts) {
        // Only the first '&' is taken, and a trailing '&' with nothing after it adds no key.
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (at >= 0 && at + 1 < text.size())
            keys << text.mid(at + 1, 1).toLower();
    }
    return keys;
}

} // namespace

class TestTolerances : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // DriveWindow is given the one-shot form and its button; after it the tolerance window
        // must exist under its object name.
        DriveWindow(fMonoStable, fOrvex->btMonostable);
        QVERIFY(fTolerance);
        QCOMPARE(fTolerance->objectName(), QStringLiteral("fTolerance"));
    }
    void cleanup()
    {
        CloseAll();
        // Restores the standard astable variant, which followsNewValues switches away from, so no
        // test inherits the diode circuit.
        fOrvex->mSettingsAstableStd->trigger();
    }

    // Before any calculation F7 says so, as Set and Start do, and opens nothing.
    void openedBeforeCalculation_data()
    {
        QTest::addColumn<QString>("circuit");
        QTest::newRow("monostable") << "fMonoStable";
        QTest::newRow("astable") << "fAstable";
    }
    void openedBeforeCalculation()
    {
        QFETCH(QString, circuit);
        // Picks the form by the row's name and shows it with the matching main-window button.
        TCircuitForm* form = circuit == QLatin1String("fAstable") ? static_cast<TCircuitForm*>(fAstable) : fMonoStable;
        QVERIFY(ShowCircuit(form == fAstable ? fOrvex->btAstable : fOrvex->btMonostable, form));
        QCOMPARE(form->acTolerance->objectName(), QStringLiteral("acTolerance"));
        // The action must carry F7 and belong to the form, or the key would not reach it.
        QCOMPARE(form->acTolerance->shortcut(), QKeySequence(Qt::Key_F7));
        QVERIFY(form->actions().contains(form->acTolerance));
        // Collects each message box shown while it exists, with its caption, text and icon.
        TBoxAnswerer answerer;
        QTest::keyClick(form, Qt::Key_F7);
        // Exactly one box must appear, polled for up to 2 s.
        QTRY_COMPARE_WITH_TIMEOUT(answerer.boxes.size(), 1, 2000);
        QCOMPARE(answerer.boxes[0].caption, QStringLiteral("Input error"));
        QCOMPARE(answerer.boxes[0].text, NotCalculated);
        QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
        // A short wait gives a wrongly opened window time to appear before its visibility is
        // checked.
        WaitMs(50);
        QVERIFY(!fTolerance->isVisible());
    }

    // The closing figures of the one-shot C 100 µF, R 10 kΩ with the defaults.
    void monostableWithDefaults()
    {
        // R 10 kΩ and C 100 µF give R·C = 1 s: ideal T = ln 3 ≈ 1.0986 s, calculated T = 1.1 s.
        QVERIFY(CalculateMonostable("100", "10"));
        QVERIFY(OpenTolerances(fMonoStable));
        QCOMPARE(fTolerance->Parts().circuit, TTimingCircuit::Monostable);
        QCOMPARE(fTolerance->Parts().r1, 10000.0);
        QCOMPARE(fTolerance->Parts().c, 100e-6);
        // Indices 2 and 3 of the lists are ±5 % and ±10 %.
        QCOMPARE(fTolerance->cobToleranceR->currentIndex(), 2);
        QCOMPARE(fTolerance->cobToleranceC->currentIndex(), 3);
        QVERIFY(fTolerance->cbChipError->isChecked());
        QCOMPARE(fTolerance->Spread().draws, 100000);
        // ln 3 · 1 s: 0.855 · 0.99 and 1.155 · 1.01 of it at the corners.
        QVERIFY2(fTolerance->ReadOut().contains(QStringLiteral("every one between 0.93 s and 1.28 s.")),
                 qPrintable(fTolerance->ReadOut()));
        // The ideal 1.0986 s against the calculator's 1.1 s is −0.13 %, shown as −0.1 % with a
        // true minus sign.
        QVERIFY2(fTolerance->ReadOut().contains(
                     QStringLiteral("The calculator gives T = 1.10 s; an ideal chip gives 1.10 s (\u22120.1 %).")),
                 qPrintable(fTolerance->ReadOut()));
        const TRange central = fTolerance->Spread().Figures(TTimingQuantity::Period).central;
        // The central range is drawn rather than found in closed form, so the expected start of
        // the read-out is built from the spread, at two decimals.
        QVERIFY(fTolerance->ReadOut().startsWith(QStringLiteral("95 % of such circuits give T between %1 s and %2 s;")
                                                     .arg(central.low, 0, 'f', 2)
                                                     .arg(central.high, 0, 'f', 2)));
        qInfo().noquote() << "Read-out:" << fTolerance->ReadOut();
        // The one-shot's table has a single row.
        QCOMPARE(fTolerance->tbFigures->rowCount(), 1);
        QCOMPARE(fTolerance->tbFigures->columnCount(), 6);
        QCOMPARE(fTolerance->tbFigures->item(0, 1)->text(), QStringLiteral("1.10 s"));
        // Column 3 gives the corners relative to the calculator's 1.10 s: 0.930 / 1.10 − 1 ≈ −15.5
        // % and 1.2816 / 1.10 − 1 ≈ +16.5 %.
        QVERIFY(fTolerance->tbFigures->item(0, 3)->text().contains(QStringLiteral("\u221215.5 % to +16.5 %")));
        // Spoken as words, and in its name.
        QVERIFY(fTolerance->laReadOut->accessibleName().contains(QStringLiteral("0.93 seconds")));
        QVERIFY(fTolerance->windowTitle().contains(QStringLiteral("monostable")));
        // Beside the circuit, not over its fields.
        // Beside the circuit where the screen has room for both, else on the screen over it.
        const QRect screen = fMonoStable->screen()->availableGeometry();
        const QRect frame = fTolerance->frameGeometry();
        const QRect circuit = fMonoStable->frameGeometry();
        QVERIFY(screen.contains(frame.topLeft()));
        // Overlap is ruled out only when the roomier side of the screen is at least as wide as the
        // window; otherwise the window may cover the circuit.
        if (std::max(screen.right() - circuit.right(), circuit.left() - screen.left()) >= frame.width())
            QVERIFY(!frame.intersects(circuit));
    }

    // Recalculated, the circuit's new values are shown at once; another
    // circuit's F7 makes the window follow that one.
    void followsNewValues()
    {
        QVERIFY(CalculateMonostable("100", "10"));
        QVERIFY(OpenTolerances(fMonoStable));
        const QString before = fTolerance->ReadOut();
        QVERIFY(Activate(fMonoStable));
        // 4.7 kΩ with 100 µF gives a calculated period of 1.1 · 0.47 s = 0.517 s, shown as 517 ms.
        Type(fMonoStable, "edR", "4.7");
        fMonoStable->btCalc->click();
        // The open window takes the new parts on the calculation itself, with no second F7.
        QCOMPARE(fTolerance->Parts().r1, 4700.0);
        QVERIFY(fTolerance->ReadOut() != before);
        QVERIFY2(fTolerance->ReadOut().contains(QStringLiteral("The calculator gives T = 517 ms")),
                 qPrintable(fTolerance->ReadOut()));

        // C 10 µF, R1 1 kΩ, R2 10 kΩ.
        QVERIFY(CalculateAstable("10", "1", "10"));
        QVERIFY(OpenTolerances(fAstable));
        QCOMPARE(fTolerance->Parts().circuit, TTimingCircuit::AstableStandard);
        QCOMPARE(fTolerance->Parts().r2, 10000.0);
        // An astable has five rows in the table, against the one-shot's one.
        QCOMPARE(fTolerance->tbFigures->rowCount(), 5);
        QVERIFY(fTolerance->windowTitle().contains(QStringLiteral("astable")));
        // An oscillator's read-out leads with its frequency.
        QVERIFY2(fTolerance->ReadOut().startsWith(QStringLiteral("95 % of such circuits give f between")),
                 qPrintable(fTolerance->ReadOut()));
        qInfo().noquote() << "Read-out:" << fTolerance->ReadOut();
        // The monostable's new values no longer reach it.
        QVERIFY(CalculateMonostable("100", "10"));
        // Calculating the one-shot again leaves the window on the astable, whose R1 of 1 kΩ it
        // still shows.
        QCOMPARE(fTolerance->Followed(), fAstable);
        QCOMPARE(fTolerance->Parts().r1, 1000.0);
        // The diode variant has its own duty cycle.
        fOrvex->mSettingsAstableDiode->trigger();
        QVERIFY(CalculateAstable("10", "1", "10"));
        QCOMPARE(fTolerance->Parts().circuit, TTimingCircuit::AstableDiode);
        fOrvex->mSettingsAstableStd->trigger();
    }

    // What a screen reader is given: the read-out in words as the label's
    // name, told again when a choice changes it, and a measurement's place.
    void spokenReadOut()
    {
        QVERIFY(CalculateMonostable("100", "10"));
        QVERIFY(OpenTolerances(fMonoStable));
        // The read-out label's accessible interface, whose name must be the spoken form of the
        // read-out.
        QAccessibleInterface* readOut = QAccessible::queryAccessibleInterface(fTolerance->laReadOut);
        QVERIFY(readOut);
        QCOMPARE(readOut->text(QAccessible::Name), SpokenText(fTolerance->ReadOut()));
        QVERIFY2(readOut->text(QAccessible::Name).contains(QStringLiteral("between 0.93 seconds and 1.28 seconds")),
                 qPrintable(readOut->text(QAccessible::Name)));
        // The histogram's name gives the quantity and the draw count.
        QCOMPARE(QAccessible::queryAccessibleInterface(fTolerance->imHistogram)->text(QAccessible::Name),
                 QStringLiteral("Histogram of T of 100000 circuits"));
        // The choice just made comes first, then the new read-out.
        Pick(fTolerance->cobToleranceC, 4);
        // The announcement names the changed choice before the new read-out.
        QCOMPARE(LastAnnouncement(fTolerance), SpokenText(QStringLiteral("Capacitor ±20 %. ") + fTolerance->ReadOut()));
        QVERIFY(LastAnnouncement(fTolerance).contains(QStringLiteral("seconds")));
        Pick(fTolerance->cobToleranceR, 3);
        QCOMPARE(LastAnnouncement(fTolerance), SpokenText(QStringLiteral("Resistors ±10 %. ") + fTolerance->ReadOut()));
        Pick(fTolerance->cobToleranceR, 2);
        // Toggling the chip box adds no choice prefix, so its announcement is the read-out alone.
        fTolerance->cbChipError->toggle();
        QCOMPARE(LastAnnouncement(fTolerance), SpokenText(fTolerance->ReadOut()));
        // Toggled back so the chip term is on again.
        fTolerance->cbChipError->toggle();
        fTolerance->edMeasured->clear();
        // Read as 1.10 seconds, the unit the box holds at this point.
        QTest::keyClicks(fTolerance->edMeasured, QStringLiteral("1.1"));
        QVERIFY2(LastAnnouncement(fTolerance).contains(QStringLiteral("1.10 seconds lies within the central 95 percent")),
                 qPrintable(LastAnnouncement(fTolerance)));
        // The place label's name equals the last announcement, so the spoken and shown texts
        // agree.
        QCOMPARE(QAccessible::queryAccessibleInterface(fTolerance->laPlace)->text(QAccessible::Name),
                 LastAnnouncement(fTolerance));
        // C back to ±10 % and the field emptied, leaving the defaults for later tests.
        Pick(fTolerance->cobToleranceC, 3);
        fTolerance->edMeasured->clear();
    }

    // Each choice, picked with the keys, changes the figures to its own.
    void choicesChangeFigures_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("c");
        QTest::addColumn<bool>("chip");
        QTest::newRow("R 1 %, C 1 %, no chip") << 0 << 0 << false;
        QTest::newRow("R 10 %, C 20 %, chip") << 3 << 4 << true;
        QTest::newRow("R 2 %, C 5 %, chip") << 1 << 2 << true;
        QTest::newRow("defaults without the chip") << 2 << 3 << false;
    }
    void choicesChangeFigures()
    {
        QFETCH(int, r);
        QFETCH(int, c);
        QFETCH(bool, chip);
        QVERIFY(CalculateMonostable("100", "10"));
        QVERIFY(OpenTolerances(fMonoStable));
        const QString before = fTolerance->ReadOut();
        Pick(fTolerance->cobToleranceR, r);
        Pick(fTolerance->cobToleranceC, c);
        // Space is pressed only when the box's state differs from the row's, as a keyboard user
        // would toggle it.
        if (fTolerance->cbChipError->isChecked() != chip)
            QTest::keyClick(fTolerance->cbChipError, Qt::Key_Space);
        QCOMPARE(fTolerance->cbChipError->isChecked(), chip);
        // The tolerances the window must now hold, taken from the same index tables.
        const TTolerances expected = Chosen(r, c, chip, TTimingCircuit::Monostable);
        QCOMPARE(fTolerance->Tolerances().r, expected.r);
        QCOMPARE(fTolerance->Tolerances().c, expected.c);
        QCOMPARE(fTolerance->Tolerances().chip, expected.chip);
        // R·C = 1 s, so the ideal period is ln 3 s.
        const double ideal = std::log(3.0);
        const TRange worst = fTolerance->Spread().Worst(TTimingQuantity::Period);
        // Each corner is the product of the ends. For R 10 % and C 20 % with the one-shot's ±1 %
        // chip, the low corner is 0.9 · 0.8 · 0.99 = 0.7128.
        QVERIFY(std::abs(worst.low / ideal - (1 - expected.r) * (1 - expected.c) * (1 - expected.chip)) < 1e-9);
        QVERIFY(std::abs(worst.high / ideal - (1 + expected.r) * (1 + expected.c) * (1 + expected.chip)) < 1e-9);
        // Only the defaults with the chip on would leave the read-out as it was. No row uses that
        // combination, so every row checks for a change.
        if (r != 2 || c != 3 || !chip)
            QVERIFY(fTolerance->ReadOut() != before);
        // Back to the defaults for the next row.
        Pick(fTolerance->cobToleranceR, 2);
        Pick(fTolerance->cobToleranceC, 3);
        fTolerance->cbChipError->setChecked(true);
    }

    // A measurement typed with or without its unit, placed in the spread.
    void measurement_data()
    {
        QTest::addColumn<bool>("astable");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unit");     // the unit box after typing; empty: any
        QTest::addColumn<double>("value");     // the main quantity: T in s, an oscillator's f in Hz
        QTest::addColumn<QString>("phrase");

        // With the defaults the one-shot's corners are about 0.930 s and 1.282 s. So 0.94 and 1.26
        // lie between a corner and the central range, while 0.8 and 1.4 lie beyond the corners.
        QTest::newRow("1.1 s") << false << "1.1" << "s" << 1.1 << "within the central 95 %";
        QTest::newRow("1100ms typed") << false << "1100ms" << "ms" << 1.1 << "within the central 95 %";
        QTest::newRow("0.94 s, outer") << false << "0.94" << "s" << 0.94 << "in the outer 5 %";
        QTest::newRow("1.26 s, outer") << false << "1.26" << "s" << 1.26 << "in the outer 5 %";
        QTest::newRow("1.4 s, outside") << false << "1.4" << "s" << 1.4 << "outside what these parts can give";
        QTest::newRow("800 ms, outside") << false << "800 ms" << "ms" << 0.8 << "outside what these parts can give";
        // Input that does not parse gives a hint instead of a place. Its value of 0 skips the
        // percentile check.
        QTest::newRow("not a number") << false << "1.1.1" << "" << 0.0 << "Type the measured value as a number";
        // The oscillator C 10 µF, 1 kΩ, 10 kΩ: 6.80 Hz calculated.
        QTest::newRow("astable 6.8 Hz") << true << "6.8Hz" << "Hz" << 6.8 << "within the central 95 %";
        // 147 ms is the calculator's period, 0.7 · 0.21 s. Typed in ms, it is placed as f = 1 /
        // 0.147 ≈ 6.80 Hz.
        QTest::newRow("astable 147 ms") << true << "147ms" << "ms" << 1 / 0.147 << "within the central 95 %";
        // The ideal f is 1 / (ln 2 · 0.21) ≈ 6.87 Hz. With a 2.25 % chip term the top corner is
        // about 6.87 · 1.197 ≈ 8.22 Hz, which is above 8.1 and below 9.
        QTest::newRow("astable 8.1 Hz") << true << "8.1" << "Hz" << 8.1 << "in the outer 5 %";
        QTest::newRow("astable 9 Hz") << true << "9" << "Hz" << 9.0 << "outside what these parts can give";
    }
    void measurement()
    {
        QFETCH(bool, astable);
        QFETCH(QString, typed);
        QFETCH(QString, unit);
        QFETCH(double, value);
        QFETCH(QString, phrase);
        if (astable) {
            QVERIFY(CalculateAstable("10", "1", "10"));
            QVERIFY(OpenTolerances(fAstable));
        } else {
            QVERIFY(CalculateMonostable("100", "10"));
            QVERIFY(OpenTolerances(fMonoStable));
        }
        fTolerance->edMeasured->clear();
        fTolerance->edMeasured->setFocus();
        // A unit typed after the number changes the box; else it is picked first.
        if (!unit.isEmpty() && !typed.endsWith(unit))
            Pick(fTolerance->cobUMeasured, fTolerance->cobUMeasured->findText(unit));
        QTest::keyClicks(fTolerance->edMeasured, typed);
        // An empty unit column, as for input that does not parse, leaves the box unchecked.
        if (!unit.isEmpty())
            QCOMPARE(fTolerance->cobUMeasured->currentText(), unit);
        const QString place = fTolerance->laPlace->text();
        QVERIFY2(place.contains(phrase), qPrintable(place));
        if (value > 0) {
            const TMeasuredSpot spot = PlaceMeasured(fTolerance->Spread(), value);
            // For an oscillator measured as a period, a longer period is a lower frequency. So the
            // share shown is 100 minus the frequency percentile: a percentile of 40 is shown as
            // 60.0 %.
            const bool period = astable && (unit == QLatin1String("ms") || unit == QLatin1String("s"));
            const double share = period ? 100 - spot.percentile : spot.percentile;
            // The share is written with one decimal, followed by "% of".
            QVERIFY2(place.contains(QStringLiteral("%1 % of").arg(share, 0, 'f', 1)), qPrintable(place));
            // Caption is a list of lines, so contains needs the place text to be one whole line.
            QVERIFY(fTolerance->Caption().contains(place));
        }
        // The place label must carry an accessible name of more than a few characters.
        QVERIFY(fTolerance->laPlace->accessibleName().size() > 10);
    }

    // The window as the keyboard works it: access keys, each once, in every
    // language, and Escape closes.
    void keys_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* language : {"en", "de", "fr", "es"})
            QTest::newRow(language) << language;
    }
    void keys()
    {
        QFETCH(QString, language);
        QVERIFY(CalculateMonostable("100", "10"));
        QTranslator translator;
        if (language != QLatin1String("en")) {
            // The translation is loaded from resources by language code and installed before the
            // window is built.
            QVERIFY(translator.load(QStringLiteral(":/i18n/kelvarin_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        // Made in the language, as at start-up.
        TfTolerance window;
        // Removed right after construction, so later windows and tests are untranslated.
        QCoreApplication::removeTranslator(&translator);
        for (bool astable : {false, true}) {
            if (astable)
                QVERIFY(CalculateAstable("10", "1", "10"));
            // Captions can differ between circuits, so the keys are collected for each circuit
            // followed.
            window.Follow(astable ? static_cast<TCircuitForm*>(fAstable) : fMonoStable);
            const QStringList keys = AccessKeys(&window);
            // Six access keys, none used twice: their set is as long as the list.
            QCOMPARE(keys.size(), 6);
            QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        }
        window.close();

        QVERIFY(CalculateMonostable("100", "10"));
        QVERIFY(OpenTolerances(fMonoStable));
        // Opened, it starts on the first choice.
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(fTolerance->cobToleranceR), 1000);
        // Alt+M moves to the measured field and Alt+R back to the resistors' list. This is done
        // twice over, so each key works from the other's place.
        QTest::keyClick(fTolerance, Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(fTolerance->edMeasured), 1000);
        QTest::keyClick(fTolerance, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(fTolerance->cobToleranceR), 1000);
        QTest::keyClick(fTolerance, Qt::Key_M, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), static_cast<QWidget*>(fTolerance->edMeasured), 1000);
        // Escape pressed inside the text field still closes the window.
        QTest::keyClick(fTolerance->edMeasured, Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!fTolerance->isVisible(), 1000);
    }

    // Copied and saved, the picture carries the circuit, its values and the choices.
    void copyAndSavePicture_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("png") << "spread.png";
        QTest::newRow("svg") << "spread.svg";
    }
    void copyAndSavePicture()
    {
        QFETCH(QString, file);
        QVERIFY(CalculateMonostable("100", "10"));
        QVERIFY(OpenTolerances(fMonoStable));
        // The picture's caption lines: the circuit's values first, then the choices, with the
        // read-out as a line of its own.
        const QStringList caption = fTolerance->Caption();
        QVERIFY(caption.size() >= 3);
        QVERIFY(caption[0].contains(QStringLiteral("C = 100 µF")));
        QVERIFY2(caption[1].contains(QStringLiteral("Resistors ±5 %, capacitor ±10 %, the chip's own timing error ±1 %")),
                 qPrintable(caption[1]));
        QVERIFY(caption.contains(fTolerance->ReadOut()));

        // Cleared first so that a leftover image cannot pass the check.
        QGuiApplication::clipboard()->clear();
        fTolerance->btCopy->click();
        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY(!copied.isNull());
        // The copy is taller than the histogram alone, so it carries more than the plot.
        QVERIFY(copied.height() > fTolerance->imHistogram->height());

        // The temporary folder and the saved file are removed when it leaves scope.
        QTemporaryDir folder;
        const QString path = folder.filePath(file);
        QVERIFY(fTolerance->SavePicture(path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        if (file.endsWith(QLatin1String(".svg"))) {
            // SVG is text, so the caption's words appear in the bytes.
            QVERIFY(bytes.contains("<svg"));
            QVERIFY(bytes.contains("capacitor"));
        } else {
            QImage image;
            QVERIFY(image.loadFromData(bytes, "PNG"));
            // The PNG is exactly as wide as the histogram widget.
            QCOMPARE(image.width(), fTolerance->imHistogram->width());
        }
    }

    // The table shows every column whole, without a scroll bar.
    void figuresShowWhole()
    {
        QVERIFY(CalculateAstable("10", "1", "10"));
        QVERIFY(OpenTolerances(fAstable));
        QTableWidget* table = fTolerance->tbFigures;
        // A maximum of 0 means there is nothing to scroll to in either direction.
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(table->verticalScrollBar()->maximum(), 0);
        // Every cell of the astable's table must hold text.
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                QVERIFY(!table->item(row, column)->text().isEmpty());
        // The choices' lists show their whole items beside the arrow.
        for (QComboBox* box : {fTolerance->cobToleranceR, fTolerance->cobToleranceC, fTolerance->cobUMeasured}) {
            // The combo box's own style gives the width of its text field beside the arrow.
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.subControls = QStyle::SC_All;
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            for (int i = 0; i < box->count(); ++i)
                QVERIFY2(box->fontMetrics().horizontalAdvance(box->itemText(i)) <= field.width() - 2,
                         qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4 px")
                                        .arg(box->objectName(), box->itemText(i))
                                        .arg(box->fontMetrics().horizontalAdvance(box->itemText(i)))
                                        .arg(field.width())));
        }
    }

    // A seeded walk over the choices and measurements, checked against the
    // arithmetic worked out apart from the window.
    void randomWalk()
    {
        QVERIFY(CalculateMonostable("100", "10"));
        QVERIFY(OpenTolerances(fMonoStable));
        // A fixed seed makes the 25 steps the same on every run.
        QRandomGenerator random(35);
        // These start at the window's defaults: ±5 %, ±10 % and the chip on.
        int r = 2, c = 3;
        bool chip = true;
        const TTimingParts parts{TTimingCircuit::Monostable, 10000, 0, 100e-6};
        for (int step = 0; step < 25; ++step) {
            // Four equally likely moves: change R, change C, toggle the chip, or type a
            // measurement.
            switch (random.bounded(4)) {
            case 0:
                r = random.bounded(4);
                Pick(fTolerance->cobToleranceR, r);
                break;
            case 1:
                c = random.bounded(5);
                Pick(fTolerance->cobToleranceC, c);
                break;
            case 2:
                chip = !chip;
                QTest::keyClick(fTolerance->cbChipError, Qt::Key_Space);
                break;
            default: {
                // From 0.70 s to 1.29 s in steps of 0.01 s. This crosses both corners, at about
                // 0.930 s and 1.282 s, so all three places can occur.
                const double seconds = 0.7 + random.bounded(60) / 100.0;
                fTolerance->edMeasured->clear();
                // Typed in ms with the unit, so 0.93 s becomes "930ms".
                QTest::keyClicks(fTolerance->edMeasured, QString::number(seconds * 1000, 'f', 0) + QStringLiteral("ms"));
                break;
            }
            }
            // The spread the window should hold, drawn separately with the same parts and
            // tolerances and the default draws and seed; the bins must match exactly.
            const TSpread model = DrawSpread(parts, Chosen(r, c, chip, TTimingCircuit::Monostable));
            const TSpread& shown = fTolerance->Spread();
            QCOMPARE(shown.bins, model.bins);
            // The low edge of the central range must be identical, not merely close.
            QCOMPARE(shown.Figures(TTimingQuantity::Period).central.low, model.Figures(TTimingQuantity::Period).central.low);
            if (!fTolerance->edMeasured->text().isEmpty()) {
                // The field's number is in ms, so it is divided by 1000 before being placed in the
                // model.
                const double typed = fTolerance->edMeasured->text().toDouble() / 1000;
                const TMeasuredSpot spot = PlaceMeasured(model, typed);
                // The same three phrases the window uses, picked by the place the model gives.
                const char* phrase = spot.place == TMeasuredPlace::Central ? "within the central 95 %"
                                     : spot.place == TMeasuredPlace::Outer ? "in the outer 5 %"
                                                                            : "outside what these parts can give";
                QVERIFY2(fTolerance->laPlace->text().contains(QLatin1String(phrase)),
                         qPrintable(QStringLiteral("step %1: %2").arg(step).arg(fTolerance->laPlace->text())));
            }
        }
    }
};

KELVARIN_GUI_TEST_MAIN(TestTolerances)
#include "test_tolerances.moc"
