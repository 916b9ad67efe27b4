/*
 * Works out a monostable's pulse time T = 1.1·R·C from C and R, or the standard resistor for a
 * wanted T with C. It hands back the texts and units to write, plus the parts and whole
 * milliseconds to run with. Each input error returns early as a TFailure, which converts into the
 * result. The checks run in order: resistor table, C, then R or T, then the duration limit.
 */
#include "calc/monostablecalc.h"

#include "core/checkedmath.h"
#include "core/formatting.h"

using namespace Calc;


TMonostableResult MonostableCalculate(const TMonostableInput& input)
{
    if (!HasValues(input.resistors))
        return Fail(TCalcError::NoResistorValues, F::C);
    const TResistorTable& table = *input.resistors;

    TMonostableResult result;
    double c = ReadValue(input.Text(F::C));
    if (c <= 0)
        return Fail(TCalcError::CapacitanceNotPositive, F::C);
    c = FMul(c, CapacitanceFactor(input.Unit(F::C)));

    double t = 0.0;
    double parts = 0.0;
    // Any calc other than "resistance" computes T. For example, R = 10 kΩ and C = 10 µF give t =
    // 1.1·10000·0.00001 = 0.11 s, written in ms since it is below 1 s.
    if (input.calc != "resistance") {
        double r = ReadValue(input.Text(F::R));
        if (r <= 0)
            return Fail(TCalcError::RNotPositive, F::R);
        r = TypedStdResistor(table, FMul(r, ResistanceFactor(input.Unit(F::R))));
        if (OutOfRange(r))
            return Fail(TCalcError::ROutOfRange, F::R);
        if (!IsStdResistor(table, r))
            return Fail(TCalcError::RNotStandard, F::R);
        // Before the checked product, which a huge C could overflow: that is too long as well.
        if (!(1.1 * r * c * 1000.0 < kDurationMsLimit))
            return TooLong(TCalcError::PeriodTooLong);
        t = FMul(FMul(1.1, r), c);
        parts = r;
        result.Write(F::T, SecondsText(t, TimeUnit(t)), TimeUnit(t));
    } else {
        t = ReadValue(input.Text(F::T));
        if (t <= 0)
            return Fail(TCalcError::PeriodNotPositive, F::T);
        t = ToSeconds(t, input.Unit(F::T));
        // rx is the exact resistor T needs: T = 1 s with C = 1 µF gives rx ≈ 909 kΩ.
        const double rx = FDiv(t, FMul(1.1, c));
        // The fault lies with C as much as with T, and C is the field to change.
        if (rx > kMaxResistor)
            return Fail(TCalcError::RWouldBeMegohm, F::C, RFormatAnySize(FMul(rx, 1e-6), 3));
        if (rx < kMinResistor)
            return Fail(TCalcError::RWouldBeOhm, F::C, RFormat(rx, 3));
        const double rs = NearestStdResistor(table, rx, c, t);
        // A standard value that differs changes T, which is written back in the unit the user
        // picked.
        if (rs != rx) {
            result.adapted = true;
            t = FMul(FMul(1.1, rs), c);
        }
        if (!(FMul(1000.0, t) < kDurationMsLimit))
            return TooLong(TCalcError::PeriodTooLong);
        if (result.adapted)
            result.Write(F::T, SecondsText(t, input.Unit(F::T)));
        result.Write(F::R, ResistorText(rs), ResistorUnit(rs));
        parts = rs;
    }

    const long long periodMs = DurationMs(t);
    if (periodMs < 0)
        return TooLong(TCalcError::PeriodTooLong);
    result.t = t;
    result.r = parts;
    result.c = c;
    result.periodMs = static_cast<int>(periodMs);
    return result;
}
