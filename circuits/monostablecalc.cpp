/*
 * Turns the monostable window's field texts into a period T = 1.1·R·C. Any calc other than
 * "resistance" reads R, checks that it is a standard value in range and computes T; "resistance"
 * derives R from T and C, snaps it to a standard value and recomputes T if it moved. Each failure
 * returns an error with the field to focus; a success carries the period in whole milliseconds and
 * any texts the fields should show.
 */
#include "circuits/monostablecalc.h"

#include "core/checkedmath.h"
#include "core/formatting.h"

#include <algorithm>

namespace {

constexpr double kMinResistor = 100.0;
constexpr double kMaxResistor = 10000000.0;
// iPeriodMs is a signed 32-bit count of milliseconds.
constexpr double kPeriodMsLimit = 2147483648.0;

TMonostableResult Fail(const std::string& message, const std::string& focus)
{
    TMonostableResult result;
    result.error = message;
    result.focus = focus;
    return result;
}

TMonostableResult TooLong()
{
    // The limit is 2^31 ms, about 24.86 days (2147483648 / 86400000).
    return Fail("Time period T is too long: at most 24 days!", "edC");
}

double ReadValue(const std::string& text)
{
    // An empty field reads as 0 and so fails the greater-than-zero check that follows.
    return text.empty() ? 0.0 : StrToFloat(text);
}

bool HasValues(const TResistorTable* table)
{
    // A null table or one holding only zeros counts as no values loaded.
    return table && std::any_of(table->begin(), table->end(), [](double v) { return v != 0.0; });
}

double CapacitanceFactor(int unit)
{
    return unit == 1 ? 1e-9 : 1e-6;
}

double ResistanceFactor(int unit)
{
    return unit == 1 ? 1000000.0 : 1000.0;
}

double ToSeconds(double t, int unit)
{
    // Index 0 is milliseconds, 2 minutes, anything else seconds; SecondsText converts back the
    // same way.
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

} // namespace

TMonostableResult MonostableCalculate(const TMonostableInput& input)
{
    if (!HasValues(input.resistors))
        return Fail("No standard resistor values are loaded: check the file resistors.txt.", "edC");
    const TResistorTable& table = *input.resistors;

    TMonostableResult result;
    double c = ReadValue(input.textC);
    if (c <= 0)
        return Fail("Capacitance C must be greater than 0", "edC");
    c = FMul(c, CapacitanceFactor(input.unitC));

    double t = 0.0;
    if (input.calc != "resistance") {
        double r = ReadValue(input.textR);
        if (r <= 0)
            return Fail("Resistance R must be greater than 0!", "edR");
        r = TypedStdResistor(table, FMul(r, ResistanceFactor(input.unitR)));
        if (r < kMinResistor || r > kMaxResistor)
            return Fail("Resistance R should be between 100Ω and 10MΩ!", "edR");
        if (!IsStdResistor(table, r))
            return Fail("Resistance R should be a standard resistor!", "edR");
        // Before the checked product, which a huge C could overflow: that is too long as well.
        if (!(1.1 * r * c * 1000.0 < kPeriodMsLimit))
            return TooLong();
        t = FMul(FMul(1.1, r), c);
        // Below one second the period is written in milliseconds: t = 0.00517 s becomes 5.17 with
        // unit 0.
        if (t < 1) {
            result.textT = RFormat(FMul(t, 1000.0), 3);
            result.unitT = 0;
        } else {
            result.textT = RFormat(t, 3);
            result.unitT = 1;
        }
    } else {
        t = ReadValue(input.textT);
        if (t <= 0)
            return Fail("Time period T must be greater than 0!", "edT");
        t = ToSeconds(t, input.unitT);
        // For example T = 1 s and C = 1 µF give rx = 1 / 1.1e-6, about 909 kΩ.
        const double rx = FDiv(t, FMul(1.1, c));
        // The fault lies with C as much as with T, and C is the field to change.
        if (rx > kMaxResistor)
            return Fail("Resistance R should be between 100Ω and 10MΩ. Actually would be "
                            + RFormatAnySize(FMul(rx, 1e-6), 3) + "MΩ!",
                        "edC");
        if (rx < kMinResistor)
            return Fail("Resistance R should be between 100Ω and 10MΩ. Actually would be "
                            + RFormat(rx, 3) + "Ω!",
                        "edC");
        const double rs = NearestStdResistor(table, rx, c, t);
        // If the standard value differs, T is recomputed from it and written back in the user's
        // unit; otherwise the T field keeps its text.
        if (rs != rx) {
            result.adapted = true;
            t = FMul(FMul(1.1, rs), c);
        }
        // Checked again because a larger standard R can lengthen T past the limit.
        if (!(FMul(1000.0, t) < kPeriodMsLimit))
            return TooLong();
        if (result.adapted)
            result.textT = SecondsText(t, input.unitT);
        // From 1 MΩ up R is given in MΩ (unit 1), below that in kΩ (unit 0).
        if (rs >= 1000000.0) {
            result.textR = RFormat(FMul(rs, 1e-6), 3);
            result.unitR = 1;
        } else {
            result.textR = RFormat(FMul(rs, 0.001), 3);
            result.unitR = 0;
        }
    }

    const double ms = FMul(1000.0, t);
    // Compared before rounding so that a huge period cannot overflow the rounding.
    const long long periodMs = ms < kPeriodMsLimit ? RoundToInt64(ms) : 0;
    // The rounded value is checked too: ms = 2147483647.6 passes the first test but can round to
    // 2147483648.
    if (ms >= kPeriodMsLimit || periodMs >= 2147483648LL)
        return TooLong();
    result.periodMs = static_cast<int>(periodMs);
    return result;
}
