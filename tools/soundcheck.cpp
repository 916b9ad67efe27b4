// Works the loudspeaker of the real windows for scripts/check-sound.sh, on
// whatever sound output the system offers:
//   kelvarin_soundcheck tone <log>     C 100 nF, R1 = R2 = 1 kΩ for three seconds
//   kelvarin_soundcheck clicks <log>   C 10 µF, R1 1 kΩ, R2 10 kΩ for four seconds
//   kelvarin_soundcheck nosound <log>  the loudspeaker chosen with no output
//   kelvarin_soundcheck listen <log>   Listen in the Waveforms window of the slow oscillator
//   kelvarin_soundcheck lost <log>     the tone for four seconds, while the server is taken away
//   kelvarin_soundcheck stress <log>   36 changes while it runs (tone and clicks by new values and by
//                                      time scales, Start and Stop, F9 off and on), then the tone
// The log has one line per event: "<what> <seconds since 1970>" and values.
#include "app/orvex.h"
#include "app/startup.h"
#include "circuits/astable.h"
#include "drive/drive.h"
#include "scope/waveforms.h"
#include "scope/waveplot.h"
#include "ui/accessible.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

double WallSeconds()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

QFile logFile;

void Log(const QString& line)
{
    QTextStream(&logFile) << line << '\n';
    logFile.flush();
}

void Calculate(const char* c, const char* r1, const char* r2)
{
    Type(fAstable, "edC", QString::fromLatin1(c));
    Type(fAstable, "edR1", QString::fromLatin1(r1));
    Type(fAstable, "edR2", QString::fromLatin1(r2));
    Click(fAstable, "btCalc");
    Log(QStringLiteral("calculated %1 f %2 tm %3 ts %4")
            .arg(WallSeconds(), 0, 'f', 6)
            .arg(fAstable->RunValues().periodMs > 0 ? 1000.0 / fAstable->RunValues().periodMs : 0.0, 0, 'f', 4)
            .arg(fAstable->RunValues().markMs, 0, 'g', 10)
            .arg(fAstable->RunValues().spaceMs, 0, 'g', 10));
}

bool SpeakerOn()
{
    fAstable->acSpeaker->trigger();
    Log(QStringLiteral("speaker %1 %2").arg(WallSeconds(), 0, 'f', 6).arg(fAstable->acSpeaker->isChecked() ? 1 : 0));
    return fAstable->acSpeaker->isChecked();
}

// Runs the oscillator for the given time, each switch of its output logged.
void Run(int ms)
{
    const auto connection = QObject::connect(fAstable, &TCircuitForm::outputSwitched, [](bool high) {
        Log(QStringLiteral("switch %1 %2").arg(WallSeconds(), 0, 'f', 6).arg(high ? 1 : 0));
    });
    Click(fAstable, "btStart");
    Log(QStringLiteral("start %1").arg(WallSeconds(), 0, 'f', 6));
    WaitMs(ms);
    Click(fAstable, "btStart");
    Log(QStringLiteral("stop %1 %2").arg(WallSeconds(), 0, 'f', 6).arg(fAstable->acSpeaker->isChecked() ? 1 : 0));
    QObject::disconnect(connection);
    WaitMs(500);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: kelvarin_soundcheck tone|clicks|listen|nosound|lost <log>\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    logFile.setFileName(QString::fromLocal8Bit(argv[2]));
    if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    const auto application = StartProgram(argc, argv);
    BuildCircuitWindows();
    fOrvex->show();
    fOrvex->btAstable->click();
    WaitMs(300);

    if (mode == QLatin1String("nosound")) {
        // The box is modal: read and closed from a timer while it waits.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Log(QStringLiteral("message %1 %2").arg(WallSeconds(), 0, 'f', 6).arg(box->text()));
                box->accept();
            }
        });
        poll.start(20);
        const bool on = SpeakerOn();
        WaitMs(100);
        return on ? 1 : 0;
    }
    if (mode == QLatin1String("tone") || mode == QLatin1String("lost")) {
        Calculate("0.1", "1", "1");
        if (!SpeakerOn())
            return 1;
        WaitMs(300);
        Run(mode == QLatin1String("lost") ? 4000 : 3000);
        return 0;
    }
    if (mode == QLatin1String("stress")) {
        Calculate("0.1", "1", "1");
        if (!SpeakerOn())
            return 1;
        Click(fAstable, "btStart");
        Log(QStringLiteral("start %1").arg(WallSeconds(), 0, 'f', 6));
        WaitMs(400);
        // Each change as a teacher makes it, in an order that crosses tone
        // and clicks every way, at uneven moments.
        const char* changes[] = {"clicks", "tone", "slow1000", "real", "stop", "start", "clicks", "fast", "real",
                                 "tone", "F9", "F9", "slow100", "real", "clicks", "tone", "stop", "clicks",
                                 "start", "tone", "slow1000", "F9", "F9", "real", "clicks", "tone", "fast",
                                 "real", "stop", "start", "clicks", "slow10", "tone", "real", "clicks", "tone"};
        int step = 0;
        for (const char* change : changes) {
            const QString what = QString::fromLatin1(change);
            if (what == QLatin1String("tone"))
                Calculate("0.1", "1", "1");
            else if (what == QLatin1String("clicks"))
                Calculate("10", "1", "10");
            else if (what == QLatin1String("start") || what == QLatin1String("stop"))
                Click(fAstable, "btStart");
            else if (what == QLatin1String("F9"))
                fAstable->acSpeaker->trigger();
            else if (what == QLatin1String("real"))
                fAstable->acTimeScale1->trigger();
            else if (what == QLatin1String("slow10"))
                fAstable->acTimeScale10->trigger();
            else if (what == QLatin1String("slow100"))
                fAstable->acTimeScale100->trigger();
            else if (what == QLatin1String("slow1000"))
                fAstable->acTimeScale1000->trigger();
            else if (what == QLatin1String("fast"))
                fAstable->acTimeScaleFast10->trigger();
            Log(QStringLiteral("change %1 %2 %3").arg(WallSeconds(), 0, 'f', 6).arg(what).arg(fAstable->acSpeaker->isChecked() ? 1 : 0));
            WaitMs(180 + (step++ * 97) % 250);
        }
        if (!fAstable->acSpeaker->isChecked() || !fAstable->Running())
            return 1;
        Calculate("0.1", "1", "1");
        Log(QStringLiteral("steady %1").arg(WallSeconds(), 0, 'f', 6));
        WaitMs(2500);
        Click(fAstable, "btStart");
        Log(QStringLiteral("stop %1 %2").arg(WallSeconds(), 0, 'f', 6).arg(fAstable->acSpeaker->isChecked() ? 1 : 0));
        WaitMs(500);
        fAstable->acSpeaker->trigger();
        WaitMs(500);
        return 0;
    }
    if (mode == QLatin1String("clicks")) {
        Calculate("10", "1", "10");
        if (!SpeakerOn())
            return 1;
        WaitMs(300);
        Run(4000);
        return 0;
    }
    if (mode == QLatin1String("listen")) {
        Calculate("10", "1", "10");
        Click(fAstable, "btStart");
        fAstable->acWaveforms->trigger();
        WaitMs(1500);
        const double from = fWaveforms->imPlot->ViewStartMs();
        const double to = std::min(fWaveforms->imPlot->ViewEndMs(), fWaveforms->imPlot->DrawnUntilMs());
        fWaveforms->btListen->click();
        Log(QStringLiteral("listen %1 %2 ms %3").arg(WallSeconds(), 0, 'f', 6).arg(to - from, 0, 'f', 1).arg(LastAnnouncement(fWaveforms)));
        WaitMs(2600);
        Log(QStringLiteral("listened %1 %2").arg(WallSeconds(), 0, 'f', 6).arg(LastAnnouncement(fWaveforms)));
        Click(fAstable, "btStart");
        WaitMs(300);
        return 0;
    }
    std::fprintf(stderr, "unknown mode %s\n", argv[1]);
    return 2;
}
