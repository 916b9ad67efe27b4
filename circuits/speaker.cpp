/*
 * Drives a loudspeaker from a circuit's run. Switching its action on opens a sound output whose
 * render callback fills samples from Tone and keeps going while Tone is not quiet. Follow asks the
 * input function for the circuit's state and turns the calculated period into a wall-clock
 * frequency. It then either plays a steady tone or leaves Tone to click on each Switched call.
 * Outside that callback, Tone is read and changed only while pOutput->Lock() is held.
 */
#include "circuits/speaker.h"

#include "core/formatting.h"
#include "ui/accessible.h"
#include "ui/messages.h"
#include "ui/soundoutput.h"
#include "ui/spoken.h"

#include <QAction>
#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace {

// From the least slowed down: the scales a change to which slows a tone.
constexpr TTimeScale Scales[] = {TTimeScale::Fast10, TTimeScale::RealTime, TTimeScale::Slow10, TTimeScale::Slow100,
                                 TTimeScale::Slow1000};

} // namespace

QString PitchText(double hertz)
{
    struct TUnit {
        double size;
        const char* name;
    };
    static const TUnit units[] = {{1e9, "GHz"}, {1e6, "MHz"}, {1e3, "kHz"}, {1, "Hz"}};
    for (const TUnit& unit : units) {
        const double value = hertz / unit.size;
        // Rounded to three figures, it must not reach the next unit up.
        if (std::abs(value) >= 1 || unit.size == 1) {
            QString text = QString::number(value, 'g', 3);
            // When three figures round up to a thousand, 'g' writes an exponent, so the value is
            // written whole instead: 999.7 Hz becomes "1000 Hz".
            if (text.contains(QLatin1Char('e')))
                text = QString::number(value, 'f', 0);
            text.replace(QLatin1Char('.'), QString::fromStdString(DecimalSeparator()));
            // The no-break space keeps the number and its unit together when the text wraps.
            return text + QChar(0x00A0) + QLatin1String(unit.name);
        }
    }
    return QString();
}

// Tone starts at 48000 samples a second until Open learns the output's own rate; the event filter
// sees the window's show and hide.
TSpeaker::TSpeaker(QWidget* window, QAction* action, TInput input)
    : QObject(window), pWindow(window), pAction(action), fInput(std::move(input)), pOutput(new TSoundOutput(this)),
      Tone(48000)
{
    connect(pAction, &QAction::toggled, this, Guarded(this, &TSpeaker::Toggled));
    connect(pOutput, &TSoundOutput::lost, this, &TSpeaker::Lost);
    pWindow->installEventFilter(this);
}

bool TSpeaker::Open()
{
    if (pOutput->IsOpen()) {
        // An output still open is kept rather than opened again.
        pOutput->StayOpen();
        return true;
    }
    if (!pOutput->Open([this](std::span<float> samples) {
            Tone.Render(samples);
            return !Tone.Quiet();
        }))
        return false;
    const auto lock = pOutput->Lock();
    // A different rate gets a fresh Tone, built for the output's rate.
    if (pOutput->SampleRate() != Tone.SampleRate())
        Tone = TSpeakerTone(pOutput->SampleRate());
    return true;
}

void TSpeaker::Toggled(bool on)
{
    if (!on) {
        Off();
        return;
    }
    if (!Open()) {
        {
            // Blocking the action's signals while unchecking it keeps Toggled from being entered
            // again.
            const QSignalBlocker quiet(pAction);
            pAction->setChecked(false);
        }
        SetNotice(QString());
        const QString text = tr("No sound output is available");
        Announce(pWindow, text);
        ShowMessage(pWindow, tr("Loudspeaker"), text, TMessageKind::Information);
        return;
    }
    bOn = true;
    iClicks = 0;
    SetNotice(QString());
    Follow();
}

void TSpeaker::Off()
{
    bOn = false;
    bToneMode = false;
    {
        const auto lock = pOutput->Lock();
        Tone.StopTone();
    }
    // The output is left to close once the tone has died away.
    pOutput->CloseWhenQuiet();
    SetNotice(QString());
}

void TSpeaker::Lost()
{
    // The server gone away: the sound has stopped; the mark goes, and the
    // next F9 opens a fresh output.
    {
        const QSignalBlocker quiet(pAction);
        pAction->setChecked(false);
    }
    bOn = false;
    bToneMode = false;
    {
        const auto lock = pOutput->Lock();
        // The lost output's state is dropped by replacing Tone with a fresh one at the same rate.
        Tone = TSpeakerTone(Tone.SampleRate());
    }
    SetNotice(tr("The sound output was lost"));
}

void TSpeaker::Follow()
{
    if (!bOn)
        return;
    const TSpeakerInput input = fInput();
    // With a scale whose factor is 1, a period of 0.1 ms gives 10000 Hz, a tone. With a factor of
    // 1000 it gives 10 Hz, below ToneFromHz, so the output clicks.
    const double wallPeriodMs = input.values.periodMs * WallPerCircuit(input.scale);
    dHz = wallPeriodMs > 0 ? 1000.0 / wallPeriodMs : 0.0;
    dDuty = input.values.periodMs > 0 ? input.values.markMs / input.values.periodMs : 0.0;
    bToneMode = !input.values.monostable && input.values.calculated && dHz >= ToneFromHz;
    // Above HearingToHz, tone mode stays on but nothing plays, and the notice explains why.
    const bool heard = dHz <= HearingToHz;
    const bool playing = bToneMode && heard && input.running && pWindow->isVisible();
    {
        const auto lock = pOutput->Lock();
        if (playing) {
            Tone.PlayTone(dHz, dDuty);
        } else {
            Tone.StopTone();
            // Clicks start from the level the output stands at.
            Tone.Settle(input.outputHigh);
        }
    }
    if (playing)
        pOutput->Wake();
    // started is true only on a change from stopped to running, so the above-hearing notice is
    // spoken again at each start.
    const bool started = input.running && !bRunning;
    bRunning = input.running;
    SetNotice(bToneMode && !heard ? AboveHearing(input) : QString(), started);
}

QString TSpeaker::AboveHearing(const TSpeakerInput& input) const
{
    const double circuitHz = 1000.0 / input.values.periodMs;
    const QString now = PitchText(dHz);
    // Scales that slow the circuit no more than the current one are skipped. The first slower
    // scale whose wall-clock frequency is within hearing is offered.
    for (TTimeScale scale : Scales) {
        if (WallPerCircuit(scale) <= WallPerCircuit(input.scale))
            continue;
        const double hz = circuitHz / WallPerCircuit(scale);
        if (hz <= HearingToHz && input.scaleName)
            return tr("%1 is above hearing; %2 makes it %3", "a frequency, a time scale, the frequency it gives")
                .arg(now, input.scaleName(scale), PitchText(hz));
    }
    return tr("%1 is above hearing, even in the slowest motion", "a frequency").arg(now);
}

void TSpeaker::SetNotice(const QString& notice, bool again)
{
    // An unchanged notice is dropped unless it is asked for again and is not empty.
    if (notice == sNotice && !(again && !notice.isEmpty()))
        return;
    const bool changed = notice != sNotice;
    sNotice = notice;
    // Said after what the window says of the change that led to it (a
    // start, a calculation), not drowned by it.
    if (!notice.isEmpty())
        QTimer::singleShot(0, this, [this, notice] {
            // The deferred call speaks the notice only if it is still current, so one replaced in
            // the meantime is never spoken.
            if (sNotice == notice)
                Announce(pWindow, SpokenText(notice));
        });
    if (changed)
        emit noticeChanged(notice);
}

void TSpeaker::Switched(bool high)
{
    if (!bOn || bToneMode || !pOutput->IsOpen())
        return;
    pOutput->Wake();
    // The click is placed at the output's count of samples since rendering, so it falls at the
    // moment of the switch rather than at the start of a block.
    const double at = pOutput->SamplesSinceRendering();
    {
        const auto lock = pOutput->Lock();
        Tone.Switch(high, at);
    }
    ++iClicks;
}

bool TSpeaker::eventFilter(QObject* watched, QEvent* event)
{
    // Only a window that shows sounds; closed, it lets its output go.
    if (watched == pWindow && bOn) {
        // bOn stays set on hide, so the next show opens the output again.
        if (event->type() == QEvent::Hide) {
            {
                const auto lock = pOutput->Lock();
                Tone.StopTone();
            }
            pOutput->CloseWhenQuiet();
        } else if (event->type() == QEvent::Show && !Open()) {
            const QSignalBlocker quiet(pAction);
            pAction->setChecked(false);
            bOn = false;
        }
    }
    return QObject::eventFilter(watched, event);
}

TSpeakerSound TSpeaker::Sound() const
{
    bool playing = false;
    {
        const auto lock = pOutput->Lock();
        playing = Tone.TonePlaying();
    }
    // A tone is reported only while Tone says it is playing, so a stopped tone reports frequency
    // and duty 0.
    const bool tone = bOn && bToneMode && playing;
    return {bOn, tone, tone ? dHz : 0.0, tone ? dDuty : 0.0, iClicks, pOutput->IsOpen(), pOutput->IsSuspended()};
}
