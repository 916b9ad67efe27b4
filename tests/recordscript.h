#pragma once

// A record written as a line of events, so a table row can hold one:
// "M0,77" a mark from 0 planned to 77, "S" a space, "P" a period; "C135"
// the run ends complete (the period over), "E100" it is cut short; "D0" the
// Set switch pushed, "U25" let go; "V100" the circuit calculated anew;
// "X3,500" the time scale set to the fourth of TTimeScale (1/1000) at 500 ms
// of the wall clock.

#include "core/wavetrace.h"

#include <QString>
#include <QStringList>

inline TWaveTrace Record(const QString& script)
{
    TWaveTrace trace;
    for (const QString& event : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar kind = event.at(0);
        const QStringList numbers = event.mid(1).split(QLatin1Char(','));
        const double a = numbers.value(0).toDouble();
        const double b = numbers.value(1).toDouble();
        switch (kind.toLatin1()) {
        case 'M':
            trace.PhaseBegun(TWavePhase::Mark, a, b);
            break;
        case 'S':
            trace.PhaseBegun(TWavePhase::Space, a, b);
            break;
        case 'P':
            trace.PhaseBegun(TWavePhase::Period, a, b);
            break;
        case 'C':
            trace.RunEnded(a, true);
            break;
        case 'E':
            trace.RunEnded(a);
            break;
        case 'D':
            trace.TriggerPushed(a);
            break;
        case 'U':
            trace.TriggerReleased(a);
            break;
        case 'V':
            trace.NewValues(a);
            break;
        case 'X':
            trace.SetTimeScale(static_cast<TTimeScale>(static_cast<int>(a)), b);
            break;
        default:
            qFatal("unknown record event %s", qPrintable(event));
        }
    }
    return trace;
}
