#pragma once

#include "core/scopemath.h"

#include <QString>
#include <QStringList>

#include <vector>

struct TRunValues;

// Numbers as the windows write them, with the user's decimal separator; a
// value that rounds to zero is written as zero, without a sign.
QString Decimal(double value, int decimals);
// A time with three significant digits and at least one decimal, in ms below
// 2 s, else in s: "147.0 ms", "2.10 ms", "0.700 ms", "7.700 s"; always in s
// where the axis beside it is.
QString TimeText(double ms, bool seconds = false);
// Four significant digits at most: "6.803 Hz", "12.50 Hz", "130.0 Hz".
QString FrequencyText(double hz);

// A quantity of the read-out as shown, and as a screen reader says it: the
// difference compactly ("as calculated", "3.9 % more").
struct TReadOutLine {
    QString shown;
    QString spoken;
    bool besideNext = false;   // shown on one line with the next
    bool period = false;       // the heading's count goes beside it
    bool sentence = false;     // a sentence, which may break anywhere
};

// The read-out: a heading, the quantities, and notes on what is not the
// circuit's (the computer's lateness, phases too short for real time).
// Shown, the heading stands alone only without quantities; with them, what
// they are the mean of is shown beside the period, so the read-out keeps to
// three lines and leaves the picture its room.
struct TReadOut {
    QString heading;
    QString besidePeriod;
    std::vector<TReadOutLine> quantities;
    QStringList notes;

    // Shown, a quantity may break onto a new line before its calculated
    // value only, never inside a number, a unit or a name.
    QString Text(bool keepTogether = false) const;
    // One utterance a line, in the order shown.
    QStringList Spoken() const;
};

// The measured cycles of the record, each beside the value the calculator
// gave and the difference in percent, all in circuit time at the given scale;
// secondsAxis writes times in seconds, as the axis does.
TReadOut MeasuredReadOut(const TMeasured& measured, const TRunValues& values, TTimeScale scale,
                         bool secondsAxis = false);
