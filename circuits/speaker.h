#pragma once

#include "core/speakertone.h"

#include <QObject>

class QAction;
class TCircuitForm;
class TSoundOutput;

// What the loudspeaker plays; tests read it.
struct TSpeakerSound {
    bool on = false;
    bool tone = false;          // a steady tone, else a click at each switch
    double frequencyHz = 0;     // the tone's, on the wall clock
    double duty = 0;
    int clicks = 0;             // switches heard since it was switched on
    bool open = false;          // it holds a sound output
};

// A loudspeaker on a circuit's output, behind a coupling capacitor. Fast
// enough to be heard as a pitch, the circuit's calculated timing plays as a
// tone (however far beyond what the real-time run can show); slower, each
// switch of the output is a click as it happens, with the LED. It follows
// the circuit's time scale, its runs and its calculations, and sounds only
// while its window shows.
class TSpeaker : public QObject {
    Q_OBJECT
public:
    // Below this the output's switches are heard one by one.
    static constexpr double ToneFromHz = 20.0;
    static constexpr int ToneAheadMs = 150;
    static constexpr int ClickAheadMs = 25;

    TSpeaker(TCircuitForm* circuit, QAction* action);

    TSpeakerSound Sound() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Toggled(bool on);
    void Follow();
    void Switched(bool high);
    bool Open();
    void Off();

    TCircuitForm* pCircuit;
    QAction* pAction;
    TSoundOutput* pOutput;
    TSpeakerTone Tone;
    bool bOn = false;
    bool bToneMode = false;
    double dHz = 0, dDuty = 0;
    int iClicks = 0;
};
