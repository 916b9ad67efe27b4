#pragma once

#include "circuits/runvalues.h"
#include "core/speakertone.h"
#include "core/timescale.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;
class TSoundOutput;

// What the loudspeaker plays; tests read it.
struct TSpeakerSound {
    bool on = false;
    bool tone = false;          // a steady tone, else a click at each switch
    double frequencyHz = 0;     // the tone's, on the wall clock
    double duty = 0;
    int clicks = 0;             // switches heard since it was switched on
    bool open = false;          // it holds a sound output
    bool suspended = false;     // the output holds still: nothing sounds
};

// What the loudspeaker hears of its circuit at a moment.
struct TSpeakerInput {
    TRunValues values;
    TTimeScale scale = TTimeScale::RealTime;
    bool running = false;
    bool outputHigh = false;
    // "slow motion 1/100": a scale as a part of a sentence.
    QString (*scaleName)(TTimeScale) = nullptr;
};

// A loudspeaker on a circuit's output, behind a coupling capacitor. Fast
// enough to be heard as a pitch, the circuit's calculated timing plays as a
// tone (however far beyond what the real-time run can show); slower, each
// switch of the output is a click as it happens, with the LED. Above
// hearing it stays silent and says why. It sounds only while its window
// shows. It does not know the circuit: it asks the given function for what
// it hears, whenever Follow() tells it something changed.
class TSpeaker : public QObject {
    Q_OBJECT
public:
    // Below this the output's switches are heard one by one.
    static constexpr double ToneFromHz = 20.0;
    // Above this a tone is not heard, and the output would not carry it
    // cleanly either: it is left silent, and the notice says so.
    static constexpr double HearingToHz = 20000.0;

    using TInput = std::function<TSpeakerInput()>;

    // The window is where it sounds and what it says shows; the action is
    // its mark.
    TSpeaker(QWidget* window, QAction* action, TInput input);

    TSpeakerSound Sound() const;
    // Why it is silent, or what went wrong; empty while all is well.
    QString Notice() const { return sNotice; }

    // The run, its values or its time scale changed.
    void Follow();
    // The output switched.
    void Switched(bool high);

signals:
    void noticeChanged(const QString& notice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Toggled(bool on);
    bool Open();
    void Off();
    void Lost();
    // Told when it changes, or again when asked (a run started in silence).
    void SetNotice(const QString& notice, bool again = false);
    QString AboveHearing(const TSpeakerInput& input) const;

    QWidget* pWindow;
    QAction* pAction;
    TInput fInput;
    TSoundOutput* pOutput;
    TSpeakerTone Tone;
    QString sNotice;
    bool bOn = false;
    bool bToneMode = false;
    bool bRunning = false;
    double dHz = 0, dDuty = 0;
    int iClicks = 0;
};

// "476 kHz", "4.76 kHz", "49.8 Hz": a frequency to three figures.
QString PitchText(double hertz);
