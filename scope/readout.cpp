/*
 * Builds the read-out of a measured run. MeasuredReadOut picks a heading and one TReadOutLine per
 * quantity, each pairing the measured text with the calculated one and their rounded difference;
 * AddNotes then appends notes on lateness and on phases the time scale cannot show. TReadOut::Text
 * lays these out for display, while Spoken gives them one entry each. Decimal formats every number
 * with the user's separator.
 */
#include "scope/readout.h"

#include "circuits/circuitform.h"
#include "circuits/runvalues.h"
#include "core/formatting.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

// Rounds to a fixed number of decimals and puts in the user's separator. Magnitudes under half a
// last unit become plain 0, so 0.0004 with 3 decimals gives "0.000" and never a signed zero.
QString Decimal(double value, int decimals)
{
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    QString text = QString::number(value, 'f', decimals);
    // -0.04 rounds to "-0.0": zero has no sign.
    if (text.startsWith(QLatin1Char('-')) && text.mid(1).toDouble() == 0)
        text.remove(0, 1);
    return text.replace(QLatin1Char('.'), QString::fromStdString(DecimalSeparator()));
}

QString TimeText(double ms, bool seconds)
{
    if (seconds || std::abs(ms) >= 2000)
        return Decimal(ms / 1000, 3) + QStringLiteral(" s");
    const int magnitude = ms != 0 ? static_cast<int>(std::floor(std::log10(std::abs(ms)))) : 1;
    return Decimal(ms, std::clamp(2 - magnitude, 1, 4)) + QStringLiteral(" ms");
}

// Gives about four significant digits from 1 Hz up and three decimals below: 1234.4 gives "1234
// Hz", 12.3 gives "12.30 Hz" and 0.5 gives "0.500 Hz".
QString FrequencyText(double hz)
{
    const int digits = hz >= 1 ? static_cast<int>(std::floor(std::log10(hz))) + 1 : 1;
    return Decimal(hz, std::clamp(4 - digits, 0, 3)) + QStringLiteral(" Hz");
}

namespace {

// Translates in the TReadOut context, the one each QT_TRANSLATE_NOOP here marks its text in, so
// every marked text finds its translation.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TReadOut", text);
}

QString PercentText(double percent)
{
    return Decimal(percent, 2) + QStringLiteral(" %");
}

// The difference rounded first, so that its sign is that of what is shown.
double RoundedPercent(double measured, double calculated)
{
    // Rounds to the one decimal Quantity shows, so -0.04 becomes zero and -0.06 becomes -0.1; when
    // DifferencePercent gives no difference, it counts as 0.
    return std::round(DifferencePercent(measured, calculated).value_or(0) * 10) / 10;
}

// Gives the shown and spoken line of one quantity; m and c are the raw values the difference is
// taken from. Without a calculated text, both lines say so and no difference is taken.
TReadOutLine Quantity(const QString& name, const QString& measured, const std::optional<QString>& calculated,
                      double m, double c)
{
    if (!calculated)
        return {Tr(QT_TRANSLATE_NOOP("TReadOut", "%1 %2 (calculated: none)")).arg(name, measured), Tr(QT_TRANSLATE_NOOP("TReadOut", "%1 %2, none calculated")).arg(name, measured)};
    const double percent = RoundedPercent(m, c);
    // Zero is "+0.0 %", whichever side it was rounded from.
    const QString difference = (percent >= 0 ? QStringLiteral("+") : QString()) + Decimal(percent, 1) + QStringLiteral(" %");
    TReadOutLine line{Tr(QT_TRANSLATE_NOOP("TReadOut", "%1 %2 (calculated %3, %4)")).arg(name, measured, *calculated, difference), QString()};
    // The spoken line never reads a sign: it says "as calculated", "more" or "less", with the size
    // of the difference.
    if (percent == 0)
        line.spoken = Tr(QT_TRANSLATE_NOOP("TReadOut", "%1 %2, as calculated")).arg(name, measured);
    else if (percent > 0)
        line.spoken = Tr(QT_TRANSLATE_NOOP("TReadOut", "%1 %2, calculated %3, %4 % more")).arg(name, measured, *calculated, Decimal(percent, 1));
    else
        line.spoken = Tr(QT_TRANSLATE_NOOP("TReadOut", "%1 %2, calculated %3, %4 % less")).arg(name, measured, *calculated, Decimal(-percent, 1));
    return line;
}

// A calculated phase the run cannot show as it is: which one, and the
// sentences that say so in real time and in fast forward.
struct TUnshown {
    double ms;
    // These are source texts only: Tr translates them when a note is added, with %1 the phase
    // length and the last slot the scale that shows it.
    const char* realTime;
    const char* fast;
};

// Appends the lateness note first. Then, only with calculated values, it adds one note per phase
// the scale cannot show: the time period of a monostable, or else the mark and the space.
void AddNotes(TReadOut& readOut, const TMeasured& measured, const TRunValues& values, TTimeScale scale)
{
    // Lateness is the computer's, on the wall clock of the section measured.
    const double lateWallMs = measured.lateMs * WallPerCircuit(scale);
    // Lateness is noted only from a rounded 1 ms up: 0.6 ms of wall time reads "1 ms", and 0.4 ms
    // gives no note.
    if (std::round(lateWallMs) >= 1)
        readOut.notes << Tr(QT_TRANSLATE_NOOP("TReadOut", "The computer noticed a switch up to %1 ms late; the times above include that."))
                             .arg(Decimal(std::round(lateWallMs), 0));
    if (!values.calculated)
        return;
    const std::vector<TUnshown> phases =
        values.monostable
            ? std::vector<TUnshown>{{values.periodMs,
                                     QT_TRANSLATE_NOOP("TReadOut", "The time period of %1 is too short to show in real time, which runs whole milliseconds; %2 shows it."),
                                     QT_TRANSLATE_NOOP("TReadOut", "The time period of %1 is too short to show in %2, which steps 10 ms of the circuit at a time; %3 shows it.")}}
            : std::vector<TUnshown>{{values.markMs,
                                     QT_TRANSLATE_NOOP("TReadOut", "The mark of %1 is too short to show in real time, which runs whole milliseconds; %2 shows it."),
                                     QT_TRANSLATE_NOOP("TReadOut", "The mark of %1 is too short to show in %2, which steps 10 ms of the circuit at a time; %3 shows it.")},
                                    {values.spaceMs,
                                     QT_TRANSLATE_NOOP("TReadOut", "The space of %1 is too short to show in real time, which runs whole milliseconds; %2 shows it."),
                                     QT_TRANSLATE_NOOP("TReadOut", "The space of %1 is too short to show in %2, which steps 10 ms of the circuit at a time; %3 shows it.")}};
    for (const TUnshown& phase : phases) {
        if (ShownAt(phase.ms, scale))
            continue;
        // The phase in its own unit, whatever the axis of the last run read.
        const QString length = TimeText(phase.ms);
        const std::optional<TTimeScale> slow = SlowMotionToShow(phase.ms);
        const QString shows = TimeScaleName(slow.value_or(TTimeScale::RealTime));
        // The real-time sentence has no slot for the scale in use, so it takes two arguments
        // against the other's three.
        if (scale == TTimeScale::RealTime)
            readOut.notes << Tr(phase.realTime).arg(length, shows);
        else
            readOut.notes << Tr(phase.fast).arg(length, TimeScaleName(scale), shows);
    }
}

} // namespace

namespace {

// Spaces that do not break, but before an opening parenthesis.
QString Together(QString text)
{
    // Turns each space into a no-break space except one right before "(", so "Mark 1.00 ms
    // (calculated 1.00 ms, +0.0 %)" can wrap only before its parenthesis.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == QLatin1Char(' ') && !(i + 1 < text.size() && text.at(i + 1) == QLatin1Char('(')))
            text[i] = QChar(0x00A0);
    return text;
}

} // namespace

// A quantity with besideNext shares its line with the next, three spaces apart, and the period
// quantity carries besidePeriod. The heading appears only when there are no quantities, and the
// notes follow one per line.
QString TReadOut::Text(bool keepTogether) const
{
    QStringList lines;
    if (quantities.empty() && !heading.isEmpty())
        lines << heading;
    QString line;
    for (const TReadOutLine& quantity : quantities) {
        // Sentences are left free to wrap; only name-and-number lines are kept together.
        line += keepTogether && !quantity.sentence ? Together(quantity.shown) : quantity.shown;
        if (quantity.period && !besidePeriod.isEmpty())
            line += QStringLiteral("   ") + (keepTogether ? Together(besidePeriod) : besidePeriod);
        if (quantity.besideNext) {
            line += QStringLiteral("   ");
        } else {
            lines << line;
            line.clear();
        }
    }
    // A line is left over only when the last quantity had besideNext, such as a frequency with no
    // duty cycle after it; trimming drops its three trailing spaces.
    if (!line.isEmpty())
        lines << line.trimmed();
    lines << notes;
    return lines.join(QLatin1Char('\n'));
}

// Gives the heading even when there are quantities, then each spoken sentence, then the notes;
// besidePeriod is not spoken.
QStringList TReadOut::Spoken() const
{
    QStringList lines;
    if (!heading.isEmpty())
        lines << heading;
    for (const TReadOutLine& line : quantities)
        lines << line.spoken;
    lines << notes;
    return lines;
}

// A monostable reads its last complete time period and its pulse; any other circuit reads the mean
// of its complete cycles. Without a complete one, only the heading and the notes are given.
TReadOut MeasuredReadOut(const TMeasured& measured, const TRunValues& values, TTimeScale scale, bool secondsAxis)
{
    TReadOut readOut;
    const bool real = scale == TTimeScale::RealTime;
    const QString named = TimeScaleName(scale);
    const auto calculated = [&](double ms) {
        return values.calculated ? std::optional<QString>(TimeText(ms, secondsAxis)) : std::nullopt;
    };
    if (values.monostable) {
        if (!measured.pulse) {
            readOut.heading = Tr(QT_TRANSLATE_NOOP("TReadOut", "No complete time period yet: the read-out measures the last one."));
        } else {
            readOut.heading = real ? Tr(QT_TRANSLATE_NOOP("TReadOut", "Last complete time period:"))
                                   : Tr(QT_TRANSLATE_NOOP("TReadOut", "Last complete time period, in circuit time (%1):")).arg(named);
            readOut.quantities.push_back(Quantity(Tr(QT_TRANSLATE_NOOP("TReadOut", "Time period")), TimeText(measured.periodMs, secondsAxis),
                                                  calculated(values.periodMs), measured.periodMs, values.periodMs));
            readOut.quantities.back().period = true;
            if (!real)
                readOut.besidePeriod = Tr(QT_TRANSLATE_NOOP("TReadOut", "in circuit time (%1)")).arg(named);
            const QString pulse =
                Tr(QT_TRANSLATE_NOOP("TReadOut", "Pulse width %1: the output is high while Set is held (%2) and for the time period"))
                    .arg(TimeText(measured.pulseWidthMs, secondsAxis), TimeText(measured.holdMs, secondsAxis));
            readOut.quantities.push_back({pulse, pulse});
            readOut.quantities.back().sentence = true;
        }
        AddNotes(readOut, measured, values, scale);
        return readOut;
    }
    if (!measured.cycle) {
        readOut.heading = Tr(QT_TRANSLATE_NOOP("TReadOut", "No complete cycle yet: the read-out measures the complete cycles of this run."));
        AddNotes(readOut, measured, values, scale);
        return readOut;
    }
    if (measured.cycles == 1)
        readOut.heading = real ? Tr(QT_TRANSLATE_NOOP("TReadOut", "One complete cycle:")) : Tr(QT_TRANSLATE_NOOP("TReadOut", "One complete cycle, in circuit time (%1):")).arg(named);
    else
        readOut.heading = real ? QCoreApplication::translate("TReadOut", "Mean of %n complete cycles:", nullptr, measured.cycles)
                               : QCoreApplication::translate("TReadOut", "Mean of %n complete cycles, in circuit time (%1):", nullptr,
                                                             measured.cycles)
                                     .arg(named);
    readOut.quantities.push_back(Quantity(Tr(QT_TRANSLATE_NOOP("TReadOut", "Mark")), TimeText(measured.markMs, secondsAxis),
                                          calculated(values.markMs), measured.markMs, values.markMs));
    readOut.quantities.back().besideNext = true;
    readOut.quantities.push_back(Quantity(Tr(QT_TRANSLATE_NOOP("TReadOut", "Space")), TimeText(measured.spaceMs, secondsAxis),
                                          calculated(values.spaceMs), measured.spaceMs, values.spaceMs));
    readOut.quantities.push_back(Quantity(Tr(QT_TRANSLATE_NOOP("TReadOut", "Period")), TimeText(measured.periodMs, secondsAxis),
                                          calculated(values.periodMs), measured.periodMs, values.periodMs));
    readOut.quantities.back().period = true;
    // Text leaves out the heading when there are quantities, so these words beside the period are
    // what tell one cycle from a mean, and real time from circuit time.
    if (real)
        readOut.besidePeriod = measured.cycles == 1
                                   ? Tr(QT_TRANSLATE_NOOP("TReadOut", "one cycle"))
                                   : QCoreApplication::translate("TReadOut", "mean of %n cycles", nullptr, measured.cycles);
    else
        readOut.besidePeriod = measured.cycles == 1 ? Tr(QT_TRANSLATE_NOOP("TReadOut", "one cycle, in circuit time (%1)")).arg(named)
                                                    : QCoreApplication::translate("TReadOut", "mean of %n cycles, in circuit time (%1)",
                                                                                  nullptr, measured.cycles)
                                                          .arg(named);
    const std::optional<double> frequency = FrequencyHz(measured.periodMs);
    // Without calculated values, the 0 passed below for the calculated frequency is never used,
    // since Quantity gets no calculated text.
    const std::optional<double> calculatedFrequency = values.calculated ? FrequencyHz(values.periodMs) : std::nullopt;
    if (frequency) {
        readOut.quantities.push_back(Quantity(
            Tr(QT_TRANSLATE_NOOP("TReadOut", "Frequency")), FrequencyText(*frequency),
            calculatedFrequency ? std::optional<QString>(FrequencyText(*calculatedFrequency)) : std::nullopt,
            *frequency, calculatedFrequency.value_or(0)));
        readOut.quantities.back().besideNext = true;
    } else {
        // A period with no frequency gets a fixed sentence in its place, shown and spoken the
        // same.
        const QString none = Tr(QT_TRANSLATE_NOOP("TReadOut", "Frequency: none for a period of 0 ms"));
        readOut.quantities.push_back({none, none, true});
        readOut.quantities.back().sentence = true;
    }
    // A duty cycle that cannot be computed is left out, with no line in its place.
    if (const std::optional<double> duty = DutyCyclePercent(measured.markMs, measured.periodMs)) {
        const std::optional<double> calculatedDuty =
            values.calculated ? DutyCyclePercent(values.markMs, values.periodMs) : std::nullopt;
        readOut.quantities.push_back(Quantity(
            Tr(QT_TRANSLATE_NOOP("TReadOut", "Duty cycle")), PercentText(*duty),
            calculatedDuty ? std::optional<QString>(PercentText(*calculatedDuty)) : std::nullopt, *duty,
            calculatedDuty.value_or(0)));
    }
    AddNotes(readOut, measured, values, scale);
    return readOut;
}
