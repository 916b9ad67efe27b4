#include "scope/readout.h"

#include "circuits/runvalues.h"
#include "core/formatting.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

QString Decimal(double value, int decimals)
{
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals))
        value = 0;
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QString::fromStdString(DecimalSeparator()));
}

QString TimeText(double ms)
{
    if (std::abs(ms) >= 2000)
        return Decimal(ms / 1000, 3) + QStringLiteral(" s");
    return Decimal(ms, 1) + QStringLiteral(" ms");
}

QString FrequencyText(double hz)
{
    const int digits = hz >= 1 ? static_cast<int>(std::floor(std::log10(hz))) + 1 : 1;
    return Decimal(hz, std::clamp(4 - digits, 0, 3)) + QStringLiteral(" Hz");
}

namespace {

QString Calculated(double ms)
{
    if (std::abs(ms) >= 2000)
        return Decimal(ms / 1000, 3) + QStringLiteral(" s");
    return Decimal(ms, 0) + QStringLiteral(" ms");
}

QString Difference(double measured, double calculated)
{
    const std::optional<double> percent = DifferencePercent(measured, calculated);
    if (!percent)
        return QString();
    const QString sign = *percent < -0.05 ? QString() : QStringLiteral("+");
    return QStringLiteral(", ") + sign + Decimal(*percent, 1) + QStringLiteral(" %");
}

QString Line(const QString& name, const QString& measured, const QString& calculated, double m, double c)
{
    return QStringLiteral("%1 %2 (calculated %3%4)").arg(name, measured, calculated, Difference(m, c));
}

} // namespace

QString MeasuredText(const TMeasured& measured, const TRunValues& values)
{
    QStringList lines;
    if (values.monostable) {
        if (!measured.pulse)
            return QStringLiteral("No complete time period yet: the read-out measures the last one.");
        lines << Line(QStringLiteral("Time period"), TimeText(measured.periodMs), Calculated(values.periodMs),
                      measured.periodMs, values.periodMs);
        lines << QStringLiteral("Pulse width %1: the output is high while Set is held (%2) and for the time period")
                     .arg(TimeText(measured.pulseWidthMs), TimeText(measured.holdMs));
        return lines.join(QLatin1Char('\n'));
    }
    if (!measured.cycle)
        return QStringLiteral("No complete cycle yet: the read-out measures the last mark and space.");
    lines << Line(QStringLiteral("Mark"), TimeText(measured.markMs), Calculated(values.markMs), measured.markMs,
                  values.markMs)
                 + QStringLiteral("   ")
                 + Line(QStringLiteral("Space"), TimeText(measured.spaceMs), Calculated(values.spaceMs),
                        measured.spaceMs, values.spaceMs);
    QString cycle = Line(QStringLiteral("Period"), TimeText(measured.periodMs), Calculated(values.periodMs),
                         measured.periodMs, values.periodMs);
    const std::optional<double> frequency = FrequencyHz(measured.periodMs);
    const std::optional<double> calculatedFrequency = FrequencyHz(values.periodMs);
    lines << cycle;
    QString rates;
    if (frequency)
        rates = Line(QStringLiteral("Frequency"), FrequencyText(*frequency),
                     calculatedFrequency ? FrequencyText(*calculatedFrequency) : QStringLiteral("none"), *frequency,
                     calculatedFrequency.value_or(0));
    else
        rates = QStringLiteral("Frequency: none for a period of 0 ms");
    const std::optional<double> duty = DutyCyclePercent(measured.markMs, measured.periodMs);
    const std::optional<double> calculatedDuty = DutyCyclePercent(values.markMs, values.periodMs);
    if (duty)
        rates += QStringLiteral("   ")
                 + Line(QStringLiteral("Duty cycle"), Decimal(*duty, 1) + QStringLiteral(" %"),
                        calculatedDuty ? Decimal(*calculatedDuty, 1) + QStringLiteral(" %") : QStringLiteral("none"),
                        *duty, calculatedDuty.value_or(0));
    lines << rates;
    return lines.join(QLatin1Char('\n'));
}
