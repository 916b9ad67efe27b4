// Renders the program's windows to PNG files with the real window code on
// the offscreen platform: kelvarin_pictures <folder> [scene ...]
#include "app/orvex.h"
#include "app/startup.h"
#include "circuits/astable.h"
#include "circuits/bistable.h"
#include "circuits/monostable.h"
#include "scope/tolerances.h"
#include "scope/waveforms.h"
#include "scope/waveplot.h"
#include "ui/design.h"
#include "core/clock.h"
#include "drive/drive.h"

#include <QAction>
#include <QLineEdit>
#include <QDir>
#include <QPushButton>

#include <cstdio>
#include <functional>
#include <map>

namespace {

// Long enough for a shown window to lay itself out and paint.
void Settle(int ms = 50) { WaitMs(ms); }

void Save(QWidget* window, const QString& file)
{
    Settle();
    window->grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

double pictureMs = 0;
double PictureClock()
{
    return pictureMs;
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless a display is asked for, to look at the windows on it.
    if (!qEnvironmentVariableIsSet("KELVARIN_PICTURES_HOLD_MS"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto application = StartProgram(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QDir out(args.value(1, QStringLiteral(".")));
    QDir().mkpath(out.path());
    const QStringList wanted = args.mid(2);

    const std::map<QString, std::function<void()>> scenes = {
        {QStringLiteral("main"), [&] {
             fOrvex->show();
             Save(fOrvex, out.filePath(QStringLiteral("main.png")));
         }},
        {QStringLiteral("bistable-reset"), [&] {
             fOrvex->mSettingsBistableReset->trigger();
             fOrvex->mSettingsOutputHigh->trigger();
             fOrvex->btBistable->click();
             Save(fBistable, out.filePath(QStringLiteral("bistable-reset.png")));
             fBistable->close();
         }},
        {QStringLiteral("bistable-threshold"), [&] {
             fOrvex->mSettingsBistableThreshold->trigger();
             fOrvex->mSettingsOutput2Leds->trigger();
             fOrvex->btBistable->click();
             fBistable->imSwitch2Click();
             Save(fBistable, out.filePath(QStringLiteral("bistable-threshold.png")));
             fBistable->close();
         }},
        {QStringLiteral("monostable"), [&] {
             // Reset switch, both LEDs, a 1.1 s period running.
             fOrvex->mSettingsMonostableReset->trigger();
             fOrvex->mSettingsMonostableCalcT->trigger();
             fOrvex->mSettingsOutput2Leds->trigger();
             fOrvex->btMonostable->click();
             Settle();
             Type(fMonoStable, "edC", "10");
             Type(fMonoStable, "edR", "100");
             Click(fMonoStable, "btCalc");
             fMonoStable->imSwitch1Click();
             Settle(500);
             Save(fMonoStable, out.filePath(QStringLiteral("monostable.png")));
             fMonoStable->close();
         }},
        {QStringLiteral("monostable-noreset"), [&] {
             // Trigger switch only, R computed from T, one LED.
             fOrvex->mSettingsMonostableNoReset->trigger();
             fOrvex->mSettingsMonostableCalcR->trigger();
             fOrvex->mSettingsOutputLow->trigger();
             fOrvex->mSettingsNoWarnings->trigger();
             fOrvex->btMonostable->click();
             Settle();
             Type(fMonoStable, "edC", "10");
             Type(fMonoStable, "edT", "1");
             Click(fMonoStable, "btCalc");
             Save(fMonoStable, out.filePath(QStringLiteral("monostable-noreset.png")));
             fMonoStable->close();
             fOrvex->mSettingsNoWarnings->trigger();
         }},
        {QStringLiteral("astable"), [&] {
             // Standard circuit calculating the times, LED on when output high.
             fOrvex->mSettingsAstableStd->trigger();
             fOrvex->mSettingsAstableCalcT->trigger();
             fOrvex->mSettingsOutputHigh->trigger();
             fOrvex->btAstable->click();
             Settle();
             Save(fAstable, out.filePath(QStringLiteral("astable-standard-empty.png")));
             Type(fAstable, "edC", "10");
             Type(fAstable, "edR1", "1");
             Type(fAstable, "edR2", "10");
             Click(fAstable, "btCalc");
             Save(fAstable, out.filePath(QStringLiteral("astable-standard-time.png")));
             fAstable->close();

             // The diode circuit calculating the resistors, both LEDs, running.
             fOrvex->mSettingsAstableDiode->trigger();
             fOrvex->mSettingsAstableCalcR->trigger();
             fOrvex->mSettingsOutput2Leds->trigger();
             fOrvex->mSettingsNoWarnings->trigger();
             fOrvex->btAstable->click();
             Settle();
             Type(fAstable, "edC", "10");
             Type(fAstable, "edTm", "0.1");
             Type(fAstable, "edTs", "0.2");
             Click(fAstable, "btCalc");
             Save(fAstable, out.filePath(QStringLiteral("astable-diode-resistance.png")));
             Click(fAstable, "btStart");
             Settle(20);
             Save(fAstable, out.filePath(QStringLiteral("astable-diode-mark.png")));
             Settle(60);
             Save(fAstable, out.filePath(QStringLiteral("astable-diode-space.png")));
             Click(fAstable, "btClose");
             fOrvex->mSettingsNoWarnings->trigger();
         }},
        {QStringLiteral("waveforms"), [&] {
             // The 77 ms / 70 ms oscillator, its waveforms opened from it, on
             // a clock moved by hand so the picture is the same at every run:
             // a steady sweep, its read-out and the cursors on one cycle.
             fOrvex->mSettingsAstableStd->trigger();
             fOrvex->mSettingsAstableCalcT->trigger();
             fOrvex->mSettingsOutputHigh->trigger();
             fOrvex->show();
             fOrvex->btAstable->click();
             Settle();
             Type(fAstable, "edC", "10");
             Type(fAstable, "edR1", "1");
             Type(fAstable, "edR2", "10");
             Click(fAstable, "btCalc");
             fAstable->acWaveforms->trigger();
             // Its design size, larger than the offscreen screen.
             fWaveforms->resize(Px(940), Px(680));
             SetClockSource(PictureClock);
             Click(fAstable, "btStart");
             for (int ms = 1; ms <= 800; ++ms) {
                 pictureMs = ms;
                 Settle(3);
             }
             fWaveforms->imPlot->PlaceCursor(0, 0);
             fWaveforms->imPlot->PlaceCursor(1, 147);
             Save(fWaveforms, out.filePath(QStringLiteral("waveforms.png")));
             Click(fAstable, "btClose");
             fWaveforms->close();
             SetClockSource(nullptr);
         }},
        {QStringLiteral("tolerances"), [&] {
             // The README's oscillator, C 10 µF, R₁ 1 kΩ, R₂ 10 kΩ, with the
             // default tolerances and a measurement of 7.3 Hz placed in its spread.
             fOrvex->mSettingsAstableStd->trigger();
             fOrvex->mSettingsAstableCalcT->trigger();
             fOrvex->show();
             fOrvex->btAstable->click();
             Settle();
             Type(fAstable, "edC", "10");
             Type(fAstable, "edR1", "1");
             Type(fAstable, "edR2", "10");
             Click(fAstable, "btCalc");
             fAstable->acTolerance->trigger();
             fTolerance->edMeasured->setText(QStringLiteral("7.3"));
             fTolerance->edMeasuredChange();
             // Whole, though the offscreen screen is small; on a display as placed.
             if (!qEnvironmentVariableIsSet("KELVARIN_PICTURES_HOLD_MS"))
                 fTolerance->resize(Px(900), Px(880));
             Save(fTolerance, out.filePath(QStringLiteral("tolerances.png")));
             // Left open for a look at the screen when the tool runs on a display.
             if (!qEnvironmentVariableIsSet("KELVARIN_PICTURES_HOLD_MS")) {
                 Click(fAstable, "btClose");
                 fTolerance->close();
             }
         }},
    };
    for (const auto& [name, scene] : scenes)
        if (wanted.isEmpty() || wanted.contains(name))
            scene();
    WaitMs(qEnvironmentVariableIntValue("KELVARIN_PICTURES_HOLD_MS"));
    return 0;
}
