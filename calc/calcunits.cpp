#include "calc/calcunits.h"

#include "core/checkedmath.h"
#include "core/formatting.h"

#include <algorithm>

const char* FieldName(TCalcField field)
{
    static constexpr const char* Names[kFieldCount] = {"edC", "edR", "edR1", "edR2", "edT", "edTm", "edTs", "edF",
                                                       "edDutyCycle"};
    return Names[static_cast<std::size_t>(field)];
}

TCalcInput::TCalcInput()
{
    unit.fill(0);
    for (TCalcField time : {TCalcField::T, TCalcField::Tm, TCalcField::Ts})
        unit[static_cast<std::size_t>(time)] = kSeconds;
}

void TCalcInput::Set(TCalcField field, std::string typed, int unitIndex)
{
    text[static_cast<std::size_t>(field)] = std::move(typed);
    unit[static_cast<std::size_t>(field)] = unitIndex;
}

void TCalcResult::Write(TCalcField field, std::string value, std::optional<int> unitIndex)
{
    text[static_cast<std::size_t>(field)] = std::move(value);
    if (unitIndex)
        unit[static_cast<std::size_t>(field)] = unitIndex;
}

namespace Calc {

double ReadValue(const std::string& text)
{
    return text.empty() ? 0.0 : StrToFloat(text);
}

bool HasValues(const TResistorTable* table)
{
    return table && std::any_of(table->begin(), table->end(), [](double v) { return v != 0.0; });
}

bool OutOfRange(double resistor)
{
    return resistor < kMinResistor || resistor > kMaxResistor;
}

double UnitFactor(std::span<const TUnit> units, int index, int fallback)
{
    const bool listed = index >= 0 && static_cast<std::size_t>(index) < units.size();
    return units[static_cast<std::size_t>(listed ? index : fallback)].factor;
}

double CapacitanceFactor(int unit)
{
    return UnitFactor(CapacitanceUnits, unit, 0);
}

double ResistanceFactor(int unit)
{
    return UnitFactor(ResistanceUnits, unit, 0);
}

double ToSeconds(double t, int unit)
{
    // Seconds are taken as they are.
    const double factor = UnitFactor(TimeUnits, unit, kSeconds);
    return factor == 1.0 ? t : FMul(t, factor);
}

std::string SecondsText(double t, int unit)
{
    switch (unit) {
    case 0: return RFormat(FMul(t, 1000.0), 3);
    case 2: return RFormat(FDiv(t, 60.0), 3);
    default: return RFormat(t, 3);
    }
}

int TimeUnit(double t)
{
    return t < 1 ? kMilliseconds : kSeconds;
}

int ResistorUnit(double r)
{
    return r < 1000000.0 ? 0 : 1;
}

std::string ResistorText(double r)
{
    return ResistorUnit(r) == 0 ? RFormat(FMul(r, 0.001), 3) : RFormat(FMul(r, 0.000001), 3);
}

long long DurationMs(double t)
{
    // Compared before rounding so that a huge duration cannot overflow the rounding.
    const double ms = FMul(1000.0, t);
    if (ms >= kDurationMsLimit)
        return -1;
    const long long rounded = RoundToInt64(ms);
    return rounded >= 2147483648LL ? -1 : rounded;
}

} // namespace Calc
