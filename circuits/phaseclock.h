#pragma once

#include <QObject>

class QTimer;
class TDeadline;

// The timing of the simulations: tiCapacitor ticks every millisecond while
// enabled, and one extra tick comes at the planned end of the running phase,
// so the end is not found up to a millisecond late. Every reading goes to
// NowMs(), which tests may substitute; the end is found by the clock, never by
// counting ticks.
class TPhaseClock : public QObject {
    Q_OBJECT
public:
    explicit TPhaseClock(QObject* parent);

    // A phase of the given length from now; enables the ticks (a running
    // tick keeps its rhythm).
    void Begin(int durationMs);
    // No more ticks, not even the one at the planned end.
    void Stop();
    bool Ticking() const;

    // Each reads the clock once.
    double Elapsed() const;
    bool Over() const;

    double PhaseStart() const { return dStart; }
    double PhaseEnd() const { return dEnd; }

signals:
    void tick();

private:
    QTimer* tiCapacitor;
    TDeadline* pPhaseEnd;
    double dStart = 0.0;
    double dEnd = 0.0;
};
