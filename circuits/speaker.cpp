#include "circuits/speaker.h"

#include "circuits/circuitform.h"
#include "ui/accessible.h"
#include "ui/messages.h"
#include "ui/soundoutput.h"

#include <QAction>
#include <QEvent>
#include <QSignalBlocker>

TSpeaker::TSpeaker(TCircuitForm* circuit, QAction* action)
    : QObject(circuit), pCircuit(circuit), pAction(action), pOutput(new TSoundOutput(this)), Tone(48000)
{
    connect(pAction, &QAction::toggled, this, Guarded(this, &TSpeaker::Toggled));
    connect(pCircuit, &TCircuitForm::runChanged, this, &TSpeaker::Follow);
    connect(pCircuit, &TCircuitForm::runValuesChanged, this, &TSpeaker::Follow);
    connect(pCircuit, &TCircuitForm::timeScaleChanged, this, &TSpeaker::Follow);
    connect(pCircuit, &TCircuitForm::outputSwitched, this, &TSpeaker::Switched);
    // A server gone away: the sound stops, and the mark with it; nothing else.
    connect(pOutput, &TSoundOutput::lost, this, [this] {
        const QSignalBlocker quiet(pAction);
        pAction->setChecked(false);
        bOn = false;
    });
    pCircuit->installEventFilter(this);
}

bool TSpeaker::Open()
{
    if (pOutput->IsOpen()) {
        pOutput->StayOpen();
        return true;
    }
    if (!pOutput->Open([this](std::span<float> samples) {
            Tone.Render(samples);
            return !Tone.Quiet();
        }))
        return false;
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
            const QSignalBlocker quiet(pAction);
            pAction->setChecked(false);
        }
        const QString text = tr("No sound output is available");
        Announce(pCircuit, text);
        ShowMessage(pCircuit, tr("Loudspeaker"), text, TMessageKind::Information);
        return;
    }
    bOn = true;
    iClicks = 0;
    Follow();
}

void TSpeaker::Off()
{
    bOn = false;
    bToneMode = false;
    Tone.StopTone();
    pOutput->CloseWhenQuiet();
}

void TSpeaker::Follow()
{
    if (!bOn)
        return;
    const TRunValues values = pCircuit->RunValues();
    const double wallPeriodMs = values.periodMs * WallPerCircuit(pCircuit->TimeScale());
    dHz = wallPeriodMs > 0 ? 1000.0 / wallPeriodMs : 0.0;
    dDuty = values.periodMs > 0 ? values.markMs / values.periodMs : 0.0;
    bToneMode = !values.monostable && values.calculated && dHz >= ToneFromHz;
    // A steady tone keeps more queued, so that a busy moment does not break
    // it; a click must come with its LED.
    pOutput->SetAheadMs(bToneMode ? ToneAheadMs : ClickAheadMs);
    if (bToneMode && pCircuit->Running() && pCircuit->isVisible()) {
        Tone.PlayTone(dHz, dDuty);
    } else {
        Tone.StopTone();
        // Clicks start from the level the output stands at.
        Tone.Settle(pCircuit->OutputHigh());
    }
}

void TSpeaker::Switched(bool high)
{
    if (!bOn || bToneMode || !pOutput->IsOpen())
        return;
    Tone.Switch(high, pOutput->SamplesSinceRendering());
    ++iClicks;
}

bool TSpeaker::eventFilter(QObject* watched, QEvent* event)
{
    // Only a window that shows sounds; closed, it lets its output go.
    if (watched == pCircuit && bOn) {
        if (event->type() == QEvent::Hide) {
            Tone.StopTone();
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
    const bool tone = bOn && bToneMode && Tone.TonePlaying();
    return {bOn, tone, tone ? dHz : 0.0, tone ? dDuty : 0.0, iClicks, pOutput->IsOpen()};
}
