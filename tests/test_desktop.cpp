// How the windows meet the desktop. Every text of every window stays
// readable under a dark colour scheme: measured on grabbed pixels, each text
// against what lies behind it has a contrast of at least 4.5 : 1 (a text's
// pixels are those that change when the text is taken away). Every window
// carries the program's icon, and the program names its desktop entry.
#include "guitest.h"
#include "scope/waveforms.h"

#include "ui/design.h"
#include "ui/messages.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyleFactory>

#include <cmath>

namespace {

QPalette DarkPalette()
{
    QPalette palette;
    const QColor window(53, 53, 53), base(35, 35, 35), light(240, 240, 240);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, light);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, light);
    palette.setColor(QPalette::Text, light);
    palette.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, light);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

// Relative luminance and contrast ratio as WCAG 2 defines them.
double Luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Swaps a control's text for nothing and back, without change events.
void SetText(QWidget* control, const QString& text)
{
    const QSignalBlocker blocker(control);
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->setPlainText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
}

QString TextOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    return {};
}

// The best contrast of the text's own pixels against the same pixels without
// the text; 0 when the text leaves no pixel.
double TextContrast(QWidget* window, QWidget* control)
{
    const QString text = TextOf(control);
    const QImage with = window->grab().toImage();
    SetText(control, QString());
    const QImage without = window->grab().toImage();
    SetText(control, text);
    const qreal ratio = with.devicePixelRatio();
    const QRect area(control->mapTo(window, QPoint(0, 0)) * ratio, control->size() * ratio);
    double best = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (with.valid(x, y) && with.pixel(x, y) != without.pixel(x, y))
                best = std::max(best, Contrast(with.pixel(x, y), without.pixel(x, y)));
    return best;
}

bool Activate(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void darkPaletteIsInUse()
    {
        // The measurement means something only if the scheme is dark around our colours.
        QVERIFY(Activate(fOrvex));
        QVERIFY(Luminance(fOrvex->palette().color(QPalette::Window).rgb()) < 0.1);
        QVERIFY(Luminance(fOrvex->palette().color(QPalette::WindowText).rgb()) > 0.8);
    }

    void everyTextIsReadable_data()
    {
        QTest::addColumn<QString>("scene");
        // The scenes and the window each shows; a window of the program's list
        // that none shows is a scene of its own, opened by its button.
        const std::pair<const char*, const char*> scenes[] = {
            {"main", "fOrvex"},
            {"bistable reset", "fBistable"},
            {"bistable threshold", "fBistable"},
            {"monostable time", "fMonoStable"},
            {"monostable resistance", "fMonoStable"},
            {"astable standard time", "fAstable"},
            {"astable diode resistance", "fAstable"},
            {"waveforms", "fWaveforms"},
            {"tolerances", "fTolerance"},
        };
        QStringList shown;
        for (const auto& [scene, window] : scenes) {
            QTest::newRow(scene) << scene;
            shown << QString::fromLatin1(window);
        }
        for (const TProgramWindow& window : ProgramWindows())
            if (!shown.contains(window.window->objectName()))
                QTest::newRow(qPrintable(window.window->objectName())) << window.window->objectName();
    }

    void everyTextIsReadable()
    {
        QFETCH(QString, scene);
        TBoxAnswerer answerer;   // the notice of adapted resistors
        QVERIFY(Activate(fOrvex));
        QWidget* window = fOrvex;
        if (scene == "bistable reset" || scene == "bistable threshold") {
            (scene.endsWith("reset") ? fOrvex->mSettingsBistableReset : fOrvex->mSettingsBistableThreshold)->trigger();
            fOrvex->mSettingsOutput2Leds->trigger();
            fOrvex->btBistable->click();
            window = fBistable;
        } else if (scene.startsWith("monostable")) {
            const bool time = scene.endsWith("time");
            (time ? fOrvex->mSettingsMonostableCalcT : fOrvex->mSettingsMonostableCalcR)->trigger();
            (time ? fOrvex->mSettingsMonostableReset : fOrvex->mSettingsMonostableNoReset)->trigger();
            fOrvex->mSettingsOutput2Leds->trigger();
            fOrvex->btMonostable->click();
            window = fMonoStable;
            QVERIFY(QTest::qWaitForWindowActive(window));
            Type(window, "edC", "10");
            Type(window, time ? "edR" : "edT", time ? "100" : "1");
            Click(window, "btCalc");
        } else if (scene.startsWith("astable") || scene == "waveforms") {
            const bool time = scene.endsWith("time") || scene == "waveforms";
            (time ? fOrvex->mSettingsAstableStd : fOrvex->mSettingsAstableDiode)->trigger();
            (time ? fOrvex->mSettingsAstableCalcT : fOrvex->mSettingsAstableCalcR)->trigger();
            (time ? fOrvex->mSettingsOutputHigh : fOrvex->mSettingsOutput2Leds)->trigger();
            fOrvex->btAstable->click();
            window = fAstable;
            QVERIFY(QTest::qWaitForWindowActive(window));
            Type(window, "edC", "10");
            Type(window, time ? "edR1" : "edTm", time ? "1" : "0.1");
            Type(window, time ? "edR2" : "edTs", time ? "10" : "0.2");
            Click(window, "btCalc");
            if (scene == "waveforms") {
                // The scope opened from the running circuit, its read-out filled.
                Click(window, "btStart");
                fAstable->acWaveforms->trigger();
                window = fWaveforms;
                QVERIFY(WaitFor([] { return fWaveforms->laMeasured->text().startsWith(QStringLiteral("Mark")); }));
            }
        } else if (scene == "tolerances") {
            // The spread of the one-shot C 100 µF, R 10 kΩ, opened with F7.
            fOrvex->btMonostable->click();
            QVERIFY(QTest::qWaitForWindowActive(fMonoStable));
            Type(fMonoStable, "edC", "100");
            Type(fMonoStable, "edR", "10");
            Click(fMonoStable, "btCalc");
            fMonoStable->acTolerance->trigger();
            window = fTolerance;
            QVERIFY(QTest::qWaitForWindowExposed(fTolerance));
        } else if (scene != "main") {
            const TProgramWindow listed = ProgramWindow(scene);
            QVERIFY2(listed.opener, qPrintable(scene + " has no button to open it: give it a scene above"));
            listed.opener->click();
            window = listed.window;
            QVERIFY(QTest::qWaitForWindowActive(window));
        }
        // The notice of adapted resistors is answered and gone; the grabs need no activation.
        QVERIFY(window->isVisible());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        WaitMs(50);

        QStringList measured, unreadable;
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!qobject_cast<QLabel*>(control) && !qobject_cast<QPlainTextEdit*>(control)
                && !qobject_cast<QLineEdit*>(control))
                continue;
            // A drop-down list's own line edit, and empty or hidden texts, draw nothing of ours.
            if (!control->isVisibleTo(window) || TextOf(control).trimmed().isEmpty() || control->objectName().isEmpty())
                continue;
            // A text in a scrolled area is measured where the user scrolls it into view.
            for (QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(up)) {
                    area->ensureWidgetVisible(control);
                    break;
                }
            const double contrast = TextContrast(window, control);
            measured << control->objectName();
            if (contrast < 4.5)
                unreadable << QStringLiteral("%1 %2:1").arg(control->objectName()).arg(contrast, 0, 'f', 2);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(", ")));
        // The texts on fixed backgrounds are among those measured.
        QVERIFY(!measured.isEmpty());
        if (window == fOrvex)
            QVERIFY(measured.contains("Memo1") && measured.contains("StaticText1"));
        if (window == fBistable)
            QVERIFY(measured.contains("StaticText1") && measured.contains("laResetSw") && measured.contains("edLeds"));
        if (window == fMonoStable)
            QVERIFY(measured.contains("edMonostable") && measured.contains("Label7") && measured.contains("laC"));
        if (window == fAstable)
            QVERIFY(measured.contains("edLeds") && measured.contains("Label4") && measured.contains("laR1"));
        if (window == fWaveforms)
            QVERIFY(measured.contains("laHint") && measured.contains("laMeasured") && measured.contains("laCursors"));
        if (window == fTolerance)
            QVERIFY(measured.contains("laCircuit") && measured.contains("laReadOut"));
        if (window == fWaveforms)
            Click(fAstable, "btClose");
        if (window == fTolerance)
            Click(fMonoStable, "btClose");
        if (window != fOrvex)
            window->close();
    }

    void iconAndDesktopEntry()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.kelvarin.Kelvarin"));
        const QImage expected = ProgramIcon().pixmap(48, 48).toImage();
        // The built-in drawing itself, not an empty or generic icon: the chip is dark, its pins grey.
        QCOMPARE(expected.size(), QSize(48, 48));
        int opaque = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                opaque += qAlpha(expected.pixel(x, y)) == 255;
        QVERIFY(opaque > 48 * 48 / 4);
        for (const TProgramWindow& listed : ProgramWindows()) {
            QWidget* window = listed.window;
            QVERIFY(!window->windowIcon().isNull());
            QCOMPARE(window->windowIcon().pixmap(48, 48).toImage(), expected);
        }
        // The message boxes too.
        QImage boxIcon;
        TBoxAnswerer answerer([&](QMessageBox* box) {
            boxIcon = box->windowIcon().pixmap(48, 48).toImage();
            box->button(QMessageBox::Ok)->click();
        });
        QVERIFY(Activate(fOrvex));
        ShowMessage(fOrvex, "Input error", "A message", TMessageKind::Error);
        QCOMPARE(boxIcon, expected);
    }

    void computedFieldsAreReadable()
    {
        // A calculated result in its cream field, then given again: both ways readable.
        fOrvex->mSettingsMonostableCalcR->trigger();
        QVERIFY(Activate(fOrvex));
        fOrvex->btMonostable->click();
        QVERIFY(QTest::qWaitForWindowActive(fMonoStable));
        TBoxAnswerer answerer;
        Type(fMonoStable, "edC", "10");
        Type(fMonoStable, "edT", "1");
        Click(fMonoStable, "btCalc");
        auto* edR = Control<QLineEdit>(fMonoStable, "edR");
        QVERIFY(edR->isReadOnly());
        QCOMPARE(edR->palette().color(QPalette::Base), Colors::Cream);
        QVERIFY(TextContrast(fMonoStable, edR) >= 4.5);
        fMonoStable->close();

        fOrvex->mSettingsMonostableCalcT->trigger();
        QVERIFY(Activate(fOrvex));
        fOrvex->btMonostable->click();
        QVERIFY(QTest::qWaitForWindowActive(fMonoStable));
        Type(fMonoStable, "edR", "100");
        QVERIFY(!edR->isReadOnly());
        // A given quantity follows the scheme again, background and text.
        QCOMPARE(edR->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
        QCOMPARE(edR->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
        QVERIFY(TextContrast(fMonoStable, edR) >= 4.5);
        fMonoStable->close();
    }
};

int main(int argc, char** argv)
{
    return RunGuiTest<TestDesktop>(argc, argv, [] {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    });
}

#include "test_desktop.moc"
