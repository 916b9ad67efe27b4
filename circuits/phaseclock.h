#pragma once

#include "core/timer555.h"
#include "core/wavetrace.h"

#include <QObject>

class QTimer;
class TDeadline;

// What a simulating window shows tests and the waveform window of its run:
// the chip and the record of the phases.
struct TSimulationView {
    const TTimer555& Timer555;
    const TWaveTrace& Wave;
};

// The timing of the simulations: tiCapacitor ticks every millisecond while
// enabled, and one extra tick comes at the planned end of the running phase,
// so the end is not found up to a millisecond late. Every reading goes to
// NowMs(), which tests may substitute; the end is found by the clock, never by
// counting ticks. Times are the circuit's own, read through the record's
// circuit clock, so a slow-motion run is timed and recorded as the circuit
// would run. The record of the runs that the waveform window draws is kept
// here too: each phase as it begins, and the end of each run.
class TPhaseClock : public QObject {
    Q_OBJECT
public:
    explicit TPhaseClock(QObject* parent);

    // A phase of the given length of circuit time from now; enables the
    // ticks (a running tick keeps its rhythm).
    void Begin(double durationMs, TWavePhase phase);
    // From now on the circuit runs at this scale; a running phase keeps its
    // planned end in circuit time.
    void SetTimeScale(TTimeScale scale);
    // The circuit's time now.
    double Now() const;
    // The circuit was calculated anew.
    void NewValues();
    // No more ticks, not even the one at the planned end.
    void Stop();

    // Each reads the clock once.
    double Elapsed() const;
    bool Over();

    // The run ends (period over, Reset, Stop, Close, activation): at the
    // clock's time, read only while a run is recorded, or at the reading
    // that found the end.
    void EndRun();
    void EndRunAtEnd();
    // The monostable's trigger input held low and let go, at the clock's time
    // or at a reading already taken.
    void TriggerPushed();
    void TriggerReleased();
    void TriggerReleasedAt(double atMs);
    const TWaveTrace& Trace() const { return Wave; }

    double PhaseStart() const { return dStart; }
    double PhaseEnd() const { return dEnd; }

signals:
    void tick();
    // A phase has begun, its start and planned end read: the circuit has
    // switched its output for it just before.
    void begun();

private:
    QTimer* tiCapacitor;
    TDeadline* pPhaseEnd;
    double dStart = 0.0;
    double dEnd = 0.0;
    double dLastReading = 0.0;
    TWaveTrace Wave;
};
