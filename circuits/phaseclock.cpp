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

void TPhaseClock::Begin(int durationMs, TWavePhase phase)
{
    dStart = NowMs();
    dEnd = dStart + durationMs;
    emit begun();
    pPhaseEnd->ArmAt(dEnd);
    Wave.PhaseBegun(phase, dStart, dEnd);
    EnableTimer(tiCapacitor);
}

void TPhaseClock::EndRun()
{
    Wave.RunEnded(NowMs);
}

void TPhaseClock::EndRunAtEnd()
{
    Wave.RunEnded(dLastReading, true);
}

void TPhaseClock::TriggerPushed()
{
    Wave.TriggerPushed(NowMs());
}

void TPhaseClock::TriggerReleased()
{
    // The clock is read only when the record holds the trigger down.
    if (!Wave.Pulses().empty() && Wave.Pulses().back().open)
        TriggerReleasedAt(NowMs());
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
    return NowMs() - dStart;
}

bool TPhaseClock::Over()
{
    dLastReading = NowMs();
    return dLastReading >= dEnd;
}
