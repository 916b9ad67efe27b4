/*
 * Computes an astable circuit's mark and space times from R1, R2 and C, or the resistors from
 * wanted times, with t = 0.7·R·C. Calculate checks C, branches on input.calc, then turns both
 * times into whole milliseconds and writes the period, frequency and duty cycle. Every failure
 * returns early through Fail or TooLong.
 */
#include "calc/astablecalc.h"

#include "core/checkedmath.h"
#include "core/formatting.h"

#include <algorithm>

using namespace Calc;

namespace {

// The resistor a time would need, in MΩ above the range and in Ω below it.
TFailure OutOfRangeFailure(double r, TCalcError ohm, TCalcError megohm)
{
    // A value above kMaxResistor is scaled to MΩ, so 2.5e7 Ω would read 25; a value below the
    // range stays in ohms.
    return r > kMaxResistor ? Fail(megohm, F::C, RFormatAnySize(FMul(r, 0.000001), 3)) : Fail(ohm, F::C, RFormat(r, 3));
}

TAstableResult Calculate(const TAstableInput& input, const TResistorTable& table)
{
    TAstableResult result;
    // Every circuit but the standard one has the diode, which lets R2 out of the charging path.
    const bool standard = input.circuit == "standard";

    double c = ReadValue(input.Text(F::C));
    // An empty text reads as 0 and so fails here too.
    if (c <= 0)
        return Fail(TCalcError::CapacitorNotPositive, F::C);
    c = FMul(c, CapacitanceFactor(input.Unit(F::C)));

    double tm = 0.0;
    double ts = 0.0;
    double r1Used = 0.0, r2Used = 0.0;
    if (input.calc == "resistance") {
        tm = ReadValue(input.Text(F::Tm));
        ts = ReadValue(input.Text(F::Ts));
        if (tm <= 0)
            return Fail(TCalcError::MarkNotPositive, F::Tm);
        if (ts <= 0)
            return Fail(TCalcError::SpaceNotPositive, F::Ts);
        tm = ToSeconds(tm, input.Unit(F::Tm));
        ts = ToSeconds(ts, input.Unit(F::Ts));
        // With R2 in both paths, the mark 0.7(R1+R2)C always exceeds the space 0.7·R2·C, so Tm ≤
        // Ts would need R1 ≤ 0.
        if (standard && tm <= ts)
            return Fail(TCalcError::MarkSpaceImpossible, F::Tm);

        const double k = FMul(0.7, c);
        const double r2 = FDiv(ts, k);
        // Example: in the standard circuit, Tm = 2 ms, Ts = 1 ms and C = 1 µF give k = 7e-7 and R1
        // = R2 ≈ 1429 Ω; with the diode, R1 = 2e-3/7e-7 ≈ 2857 Ω.
        const double r1 = standard ? FDiv(FSub(tm, ts), k) : FDiv(tm, k);
        if (OutOfRange(r1))
            return OutOfRangeFailure(r1, TCalcError::R1WouldBeOhm, TCalcError::R1WouldBeMegohm);
        if (OutOfRange(r2))
            return OutOfRangeFailure(r2, TCalcError::R2WouldBeOhm, TCalcError::R2WouldBeMegohm);

        // A wanted time of 0 rounds every computed resistor down to a standard value.
        const double r1s = NearestStdResistor(table, r1, c, 0.0);
        const double r2s = NearestStdResistor(table, r2, c, 0.0);
        // If rounding changed either resistor, the times are recomputed from the values actually
        // used, and adapted marks them to be written back later.
        if (r1s != r1 || r2s != r2) {
            result.adapted = true;
            tm = standard ? FMul(FMul(FAdd(r1s, r2s), 0.7), c) : FMul(FMul(0.7, r1s), c);
            ts = FMul(FMul(0.7, r2s), c);
        }
        r1Used = r1s;
        r2Used = r2s;
        result.Write(F::R1, ResistorText(r1s), ResistorUnit(r1s));
        result.Write(F::R2, ResistorText(r2s), ResistorUnit(r2s));
    } else {
        double r1 = ReadValue(input.Text(F::R1));
        double r2 = ReadValue(input.Text(F::R2));
        if (r1 <= 0)
            return Fail(TCalcError::R1NotPositive, F::R1);
        if (r2 <= 0)
            return Fail(TCalcError::R2NotPositive, F::R2);
        r1 = TypedStdResistor(table, FMul(r1, ResistanceFactor(input.Unit(F::R1))));
        r2 = TypedStdResistor(table, FMul(r2, ResistanceFactor(input.Unit(F::R2))));
        if (OutOfRange(r1))
            return Fail(TCalcError::R1OutOfRange, F::R1);
        if (!IsStdResistor(table, r1))
            return Fail(TCalcError::R1NotStandard, F::R1);
        if (OutOfRange(r2))
            return Fail(TCalcError::R2OutOfRange, F::R2);
        if (!IsStdResistor(table, r2))
            return Fail(TCalcError::R2NotStandard, F::R2);

        // Before the checked products, which a huge C could overflow: that is too long as well.
        if (!((standard ? r1 + r2 : r1) * 0.7 * c * 1000.0 < kDurationMsLimit))
            return TooLong(TCalcError::MarkTooLong);
        if (!(r2 * 0.7 * c * 1000.0 < kDurationMsLimit))
            return TooLong(TCalcError::SpaceTooLong);
        tm = standard ? FMul(FMul(FAdd(r1, r2), 0.7), c) : FMul(FMul(0.7, r1), c);
        ts = FMul(FMul(0.7, r2), c);
        r1Used = r1;
        r2Used = r2;
        result.Write(F::Tm, SecondsText(tm, TimeUnit(tm)), TimeUnit(tm));
        result.Write(F::Ts, SecondsText(ts, TimeUnit(ts)), TimeUnit(ts));
    }

    // Checked before any time is written out, so a huge one cannot fail in the formatting.
    const long long markMs = DurationMs(tm);
    // DurationMs returns -1 at or past the limit, and also for 2^31 ms or more.
    if (markMs < 0)
        return TooLong(TCalcError::MarkTooLong);
    const long long spaceMs = DurationMs(ts);
    if (spaceMs < 0)
        return TooLong(TCalcError::SpaceTooLong);
    // The times are formatted in the units the user chose for them. No unit index is passed, so
    // the stored unit of each field stays as it was.
    if (result.adapted) {
        result.Write(F::Tm, SecondsText(tm, input.Unit(F::Tm)));
        result.Write(F::Ts, SecondsText(ts, input.Unit(F::Ts)));
    }

    // Example: Tm = 2 ms and Ts = 1 ms give T = 3 ms, F ≈ 333.3 Hz written as 333, and a duty
    // cycle of 66.67.
    const double t = FAdd(tm, ts);
    const double f = FDiv(1.0, t);
    const double d = FDiv(tm, t);
    result.Write(F::T, SecondsText(t, TimeUnit(t)), TimeUnit(t));
    // Tiny capacitors give frequencies beyond what can be rounded to whole hertz.
    result.Write(F::F, f > 10 ? RFormatAnySize(f, 0) : RFormat(f, 3));
    result.Write(F::DutyCycle, RFormat(FMul(100.0, d), 2));

    result.tm = tm;
    result.r1 = r1Used;
    result.r2 = r2Used;
    result.c = c;
    result.ts = ts;
    // The casts cannot truncate, since longer durations were rejected above.
    result.markMs = static_cast<int>(markMs);
    result.spaceMs = static_cast<int>(spaceMs);
    return result;
}

} // namespace

TAstableResult AstableCalculate(const TAstableInput& input)
{
    // A null table, or one holding only zeros, fails before any input is read.
    if (!HasValues(input.resistors))
        return Fail(TCalcError::NoResistorValues, F::C);
    return Calculate(input, *input.resistors);
}
