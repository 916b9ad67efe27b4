/*
 * Works out a 555 astable's mark time Tm and space time Ts from R1, R2 and C with factor 0.7, or
 * the resistors from wanted times. It fills a result with field texts and units, period,
 * frequency, duty cycle and whole milliseconds. AstableCalculate checks the resistor table, then
 * runs Calculate. Input errors come back as InputError with a message and the edit field to focus,
 * and an EConvertError from reading a text becomes a ConversionFailure. The helpers in between
 * turn unit box indexes into factors and computed values into texts.
 */
#include "circuits/astablecalc.h"

#include "core/checkedmath.h"
#include "core/errors.h"
#include "core/formatting.h"

#include <algorithm>

namespace {

constexpr double kMinResistor = 100.0;
constexpr double kMaxResistor = 10000000.0;
// iMarkMs and iSpaceMs are signed 32-bit counts of milliseconds.
constexpr double kDurationMsLimit = 2147483648.0;

TAstableResult Fail(const std::string& message, const std::string& focus)
{
    TAstableResult result;
    result.kind = TAstableResult::Kind::InputError;
    result.message = message;
    result.focus = focus;
    return result;
}

// 2147483648 ms is about 24.9 days, hence the message; C is the field to change.
TAstableResult MarkTooLong()
{
    return Fail("Mark time Tm is too long: at most 24 days!", "edC");
}

TAstableResult SpaceTooLong()
{
    return Fail("Space time Ts is too long: at most 24 days!", "edC");
}

// An empty field reads as 0, so the positivity checks refuse it; any other text goes to
// StrToFloat, whose EConvertError AstableCalculate catches.
double ReadValue(const std::string& text)
{
    return text.empty() ? 0.0 : StrToFloat(text);
}

// A null table, or one holding only zeros, counts as none loaded.
bool HasValues(const TResistorTable* table)
{
    return table && std::any_of(table->begin(), table->end(), [](double v) { return v != 0.0; });
}

// Item 1 is nF and any other index µF: 10 with item 1 gives 1e-8 F.
double CapacitanceFactor(int unit)
{
    return unit == 1 ? 0.000000001 : 0.000001;
}

double ResistanceFactor(int unit)
{
    return unit == 1 ? 1000000.0 : 1000.0;
}

// Item 0 is ms and item 2 is min; any other index is s, so 1.5 min gives 90 s.
double ToSeconds(double t, int unit)
{
    switch (unit) {
    case 0: return FMul(t, 0.001);
    case 2: return FMul(t, 60.0);
    default: return t;
    }
}

std::string SecondsText(double t, int unit)
{
    switch (unit) {
    case 0: return RFormat(FMul(t, 1000.0), 3);
    case 2: return RFormat(FDiv(t, 60.0), 3);
    default: return RFormat(t, 3);
    }
}

// The unit a computed time is shown in: ms below one second, else s.
int TimeUnit(double t)
{
    return t < 1 ? 0 : 1;
}

int ResistorUnit(double r)
{
    return r < 1000000.0 ? 0 : 1;
}

std::string ResistorText(double r)
{
    return ResistorUnit(r) == 0 ? RFormat(FMul(r, 0.001), 3) : RFormat(FMul(r, 0.000001), 3);
}

std::string OutOfRangeText(double r)
{
    // Quotes a resistor above the range in MΩ, and one below it in Ω.
    return r > kMaxResistor ? RFormatAnySize(FMul(r, 0.000001), 3) + "MΩ!" : RFormat(r, 3) + "Ω!";
}

bool OutOfRange(double r)
{
    return r < kMinResistor || r > kMaxResistor;
}

// Whole milliseconds, or -1 when they do not fit 32 bits.
long long DurationMs(double t)
{
    const double ms = FMul(1000.0, t);
    // Checked before rounding, so RoundToInt64 only gets values below the limit. The second check
    // catches values just below it that round up to it, such as 2147483647.6.
    if (ms >= kDurationMsLimit)
        return -1;
    const long long rounded = RoundToInt64(ms);
    return rounded >= 2147483648LL ? -1 : rounded;
}

TAstableResult Calculate(const TAstableInput& input, const TResistorTable& table)
{
    TAstableResult result;
    // Every circuit but the standard one has the diode, which lets R2 out of the charging path.
    const bool standard = input.circuit == "standard";

    double c = ReadValue(input.textC);
    if (c <= 0)
        return Fail("Capacitor C must be greater than 0", "edC");
    c = FMul(c, CapacitanceFactor(input.unitC));

    double tm = 0.0;
    double ts = 0.0;
    if (input.calc == "resistance") {
        tm = ReadValue(input.textTm);
        ts = ReadValue(input.textTs);
        if (tm <= 0)
            return Fail("Mark time Tm must be greater than 0!", "edTm");
        if (ts <= 0)
            return Fail("Space time Ts must be greater than 0!", "edTs");
        tm = ToSeconds(tm, input.unitTm);
        ts = ToSeconds(ts, input.unitTs);
        // The standard circuit charges through R1 and R2 but discharges through R2 alone, so its
        // Tm always exceeds Ts; Tm = Ts would need R1 = 0.
        if (standard && tm <= ts)
            return Fail("These mark and space times are not possible with this circuit!", "edTm");

        const double k = FMul(0.7, c);
        const double r2 = FDiv(ts, k);
        // Standard example: C = 10 µF, Tm = 1.4 s and Ts = 0.7 s give k = 0.000007, R2 = 0.7/k =
        // 100 kΩ and R1 = (1.4 − 0.7)/k = 100 kΩ.
        const double r1 = standard ? FDiv(FSub(tm, ts), k) : FDiv(tm, k);
        if (OutOfRange(r1))
            return Fail("Resistance R1 should be between 100Ω and 10MΩ. Actually would be "
                            + OutOfRangeText(r1),
                        "edC");
        if (OutOfRange(r2))
            return Fail("Resistance R2 should be between 100Ω and 10MΩ. Actually would be "
                            + OutOfRangeText(r2),
                        "edC");

        // A wanted time of 0 rounds every computed resistor down to a standard value.
        const double r1s = NearestStdResistor(table, r1, c, 0.0);
        const double r2s = NearestStdResistor(table, r2, c, 0.0);
        // If either resistor was replaced, both times are recomputed from the standard values.
        if (r1s != r1 || r2s != r2) {
            result.adapted = true;
            tm = standard ? FMul(FMul(FAdd(r1s, r2s), 0.7), c) : FMul(FMul(0.7, r1s), c);
            ts = FMul(FMul(0.7, r2s), c);
        }
        result.textR1 = ResistorText(r1s);
        result.unitR1 = ResistorUnit(r1s);
        result.textR2 = ResistorText(r2s);
        result.unitR2 = ResistorUnit(r2s);
    } else {
        double r1 = ReadValue(input.textR1);
        double r2 = ReadValue(input.textR2);
        if (r1 <= 0)
            return Fail("Resistance R1 must be greater than 0!", "edR1");
        if (r2 <= 0)
            return Fail("Resistance R2 must be greater than 0!", "edR2");
        r1 = TypedStdResistor(table, FMul(r1, ResistanceFactor(input.unitR1)));
        r2 = TypedStdResistor(table, FMul(r2, ResistanceFactor(input.unitR2)));
        if (OutOfRange(r1))
            return Fail("Resistance R1 should be between 100Ω and 10MΩ!", "edR1");
        if (!IsStdResistor(table, r1))
            return Fail("Resistance R1 should be a standard resistor!", "edR1");
        if (OutOfRange(r2))
            return Fail("Resistance R2 should be between 100Ω and 10MΩ!", "edR2");
        if (!IsStdResistor(table, r2))
            return Fail("Resistance R2 should be a standard resistor!", "edR2");

        // Before the checked products, which a huge C could overflow: that is too long as well.
        if (!((standard ? r1 + r2 : r1) * 0.7 * c * 1000.0 < kDurationMsLimit))
            return MarkTooLong();
        if (!(r2 * 0.7 * c * 1000.0 < kDurationMsLimit))
            return SpaceTooLong();
        // With R1 = R2 = 10 kΩ, C = 10 µF and the standard circuit, Tm = 0.7·20000·0.00001 = 0.14
        // s and Ts = 0.07 s; with the diode, Tm would be 0.07 s too.
        tm = standard ? FMul(FMul(FAdd(r1, r2), 0.7), c) : FMul(FMul(0.7, r1), c);
        ts = FMul(FMul(0.7, r2), c);
        result.unitTm = TimeUnit(tm);
        result.textTm = SecondsText(tm, *result.unitTm);
        result.unitTs = TimeUnit(ts);
        result.textTs = SecondsText(ts, *result.unitTs);
    }

    // Checked before any time is written out, so a huge one cannot fail in the formatting.
    const long long markMs = DurationMs(tm);
    if (markMs < 0)
        return MarkTooLong();
    const long long spaceMs = DurationMs(ts);
    if (spaceMs < 0)
        return SpaceTooLong();
    // Adapted times are written in the units the user picked, not the ones TimeUnit would choose.
    if (result.adapted) {
        result.textTm = SecondsText(tm, input.unitTm);
        result.textTs = SecondsText(ts, input.unitTs);
    }

    // With Tm = 0.14 s and Ts = 0.07 s: T = 0.21 s, shown in ms, f ≈ 4.762 Hz and a duty cycle of
    // about 66.67 %.
    const double t = FAdd(tm, ts);
    const double f = FDiv(1.0, t);
    const double d = FDiv(tm, t);
    if (t < 1) {
        result.textT = RFormat(FMul(t, 1000.0), 3);
        result.unitT = "ms";
    } else {
        result.textT = RFormat(t, 3);
        result.unitT = "s";
    }
    // Tiny capacitors give frequencies beyond what can be rounded to whole hertz.
    result.textF = f > 10 ? RFormatAnySize(f, 0) : RFormat(f, 3);
    result.textDutyCycle = RFormat(FMul(100.0, d), 2);

    result.tm = tm;
    result.ts = ts;
    // DurationMs keeps both counts below 2147483648, so the casts to int hold.
    result.markMs = static_cast<int>(markMs);
    result.spaceMs = static_cast<int>(spaceMs);
    return result;
}

} // namespace

TAstableResult AstableCalculate(const TAstableInput& input)
{
    if (!HasValues(input.resistors))
        return Fail("No standard resistor values are loaded: check the file resistors.txt.", "edC");
    try {
        return Calculate(input, *input.resistors);
    } catch (const EConvertError& e) {
        TAstableResult result;
        result.kind = TAstableResult::Kind::ConversionFailure;
        result.message = e.what();
        return result;
    }
}
