#include "circuits/phaseclock.h"

#include "core/clock.h"
#include "ui/deadline.h"
#include "ui/form.h"

#include <QTimer>

TPhaseClock::TPhaseClock(QObject* parent) : QObject(parent)
{
    tiCapacitor = new QTimer(this);
    tiCapacitor->setObjectName(QStringLiteral("tiCapacitor"));
    tiCapacitor->setInterval(1);
    tiCapacitor->setTimerType(Qt::PreciseTimer);
    connect(tiCapacitor, &QTimer::timeout, this, &TPhaseClock::tick);
    pPhaseEnd = new TDeadline(this);
    connect(pPhaseEnd, &TDeadline::reached, this, [this] {
        // A tick like the others: none while the ticks are disabled.
        if (tiCapacitor->isActive())
            emit tick();
    });
}

double TPhaseClock::Now() const
{
    return Wave.Clock().CircuitMs(NowMs());
}

void TPhaseClock::Begin(double durationMs, TWavePhase phase)
{
    dStart = Now();
    dEnd = dStart + durationMs;
    emit begun();
    pPhaseEnd->ArmAt(Wave.Clock().WallMs(dEnd));
    Wave.PhaseBegun(phase, dStart, dEnd);
    EnableTimer(tiCapacitor);
}

void TPhaseClock::SetTimeScale(TTimeScale scale)
{
    Wave.SetTimeScale(scale, NowMs());
    if (tiCapacitor->isActive())
        pPhaseEnd->ArmAt(Wave.Clock().WallMs(dEnd));
}

void TPhaseClock::NewValues()
{
    Wave.NewValues(Now());
}

void TPhaseClock::EndRun()
{
    // The clock is read only when a run is going on.
    if (Wave.Running())
        Wave.RunEnded(Now());
}

void TPhaseClock::EndRunAtEnd()
{
    Wave.RunEnded(dLastReading, true);
}

void TPhaseClock::TriggerPushed()
{
    Wave.TriggerPushed(Now());
}

void TPhaseClock::TriggerReleased()
{
    // The clock is read only when the record holds the trigger down.
    if (!Wave.Pulses().empty() && Wave.Pulses().back().open)
        TriggerReleasedAt(Now());
}

void TPhaseClock::TriggerReleasedAt(double atMs)
{
    Wave.TriggerReleased(atMs);
}

void TPhaseClock::Stop()
{
    tiCapacitor->stop();
}

double TPhaseClock::Elapsed() const
{
    return Now() - dStart;
}

bool TPhaseClock::Over()
{
    dLastReading = Now();
    // Slow motion divides the wall clock's milliseconds: 100630 / 100 may
    // fall a rounding short of 1005.6 + 0.7.
    return dLastReading >= dEnd - 1e-9;
}
