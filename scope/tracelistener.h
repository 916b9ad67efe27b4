#pragma once

#include "core/tracesound.h"

#include <QObject>

#include <atomic>

class TSoundOutput;
class TWaveTrace;

// Plays a trace to the ear: a sweep of the record in about two seconds, the
// capacitor's voltage as the pitch and a tick at each switch of the output,
// or the voltage at one instant as a short note.
class TTraceListener : public QObject {
    Q_OBJECT
public:
    static constexpr double SweepSeconds = 2.0;
    static constexpr double NoteSeconds = 0.3;

    explicit TTraceListener(QObject* parent);

    // The record from one time to another, in the circuit's milliseconds;
    // false when no sound output is available.
    bool PlaySweep(const TWaveTrace& trace, double fromMs, double toMs);
    // The capacitor's voltage at a time; false when it cannot sound.
    bool PlayAt(const TWaveTrace& trace, double atMs);
    void Stop();
    bool SweepPlaying() const { return bSweep; }

signals:
    // A sweep played to its end or was stopped.
    void sweepEnded();

private:
    bool Open();

    TSoundOutput* pOutput;
    TTraceSound Sound;
    // Ended by the rendering, which may run on the sound's own thread.
    std::atomic<bool> bSweep = false;
};
