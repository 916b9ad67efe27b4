// AstableCalculate on the inputs the astable window can give it: a conversion
// failure, one input error with its field, or results that agree with the
// 0.7 formulas of both circuits and read back as numbers.

#include "calc/astablecalc.h"
#include "harness.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using F = TCalcField;

// Unit box indexes to SI factors: C index 0 is µF and 1 is nF; R index 0 is kΩ and 1 is MΩ; time
// index 0 is ms, 1 is s and 2 is min.
double CapacitanceFactor(int unit) { return unit == 0 ? 1e-6 : 1e-9; }
double ResistanceFactor(int unit) { return unit == 0 ? 1000.0 : 1000000.0; }
double SecondsFactor(int unit) { return unit == 0 ? 0.001 : unit == 1 ? 1.0 : 60.0; }

bool Near(double a, double b, double absolute, double relative)
{
    // The tolerance is an absolute part plus a relative share of the larger magnitude; an absolute
    // part of 0 makes the test purely relative.
    return std::fabs(a - b) <= absolute + relative * std::fmax(std::fabs(a), std::fabs(b));
}

bool IsInTable(const TResistorTable& table, double r)
{
    // A relative tolerance of 1e-12 lets a resistance read back from text match its table entry
    // despite rounding in the text.
    for (double entry : table)
        if (Near(entry, r, 0, 1e-12))
            return true;
    return false;
}

// The field of the quantity an error names; a resistor that the wanted times
// would need, or a time that is too long, is changed through C.
std::string FocusOf(TCalcError error)
{
    switch (error) {
    case TCalcError::R1NotPositive:
    case TCalcError::R1OutOfRange:
    case TCalcError::R1NotStandard:
        return "edR1";
    case TCalcError::R2NotPositive:
    case TCalcError::R2OutOfRange:
    case TCalcError::R2NotStandard:
        return "edR2";
    case TCalcError::MarkNotPositive:
    case TCalcError::MarkSpaceImpossible:
        return "edTm";
    case TCalcError::SpaceNotPositive:
        return "edTs";
    case TCalcError::CapacitorNotPositive:
    case TCalcError::NoResistorValues:
    case TCalcError::R1WouldBeOhm:
    case TCalcError::R2WouldBeOhm:
    case TCalcError::R1WouldBeMegohm:
    case TCalcError::R2WouldBeMegohm:
    case TCalcError::MarkTooLong:
    case TCalcError::SpaceTooLong:
        return "edC";
    // "?" never equals a field name, so an error with no known field fails the focus check.
    default:
        return "?";
    }
}

// Every standard value from 100 Ω to 10 MΩ, typed in any form and either unit, is accepted as R1 and R2.
int StandardValues(FuzzedDataProvider& data)
{
    // C is fixed at 1 µF, so only the resistors vary. The last argument to AnyForm follows the
    // chosen unit: -3 for kΩ, -6 for MΩ.
    TAstableInput input;
    input.calc = "time period";
    input.circuit = data.ConsumeBool() ? "standard" : "diode";
    input.resistors = &E24Table();
    input.Unit(F::C) = 0;
    input.Text(F::C) = "1";
    input.Unit(F::R1) = data.ConsumeIntegralInRange(0, 1);
    input.Unit(F::R2) = data.ConsumeIntegralInRange(0, 1);
    input.Text(F::R1) = AnyForm(data, StandardOhms(data), input.Unit(F::R1) == 0 ? -3 : -6);
    input.Text(F::R2) = AnyForm(data, StandardOhms(data), input.Unit(F::R2) == 0 ? -3 : -6);
    const TAstableResult result = AstableCalculate(input);
    if (result.Failed()) {
        // The texts and the error are printed before the failing Require, so the refused input can
        // be read from the log.
        std::fprintf(stderr, "R1 \"%s\" unit %d, R2 \"%s\" unit %d: error %d\n", input.Text(F::R1).c_str(),
                     input.Unit(F::R1), input.Text(F::R2).c_str(), input.Unit(F::R2), static_cast<int>(result.error));
        Require(false, "a standard resistor was refused");
    }
    return 0;
}

// A computed time in the unit the calculator chose for it.
double ShownSeconds(const std::string& text, int unit)
{
    // Example: text "12.5" with unit 0 (ms) gives 0.0125 s.
    return ReadBack(text) * SecondsFactor(unit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    PickSeparator(data);
    // One input in four goes to the standard-value check; the rest are mixed inputs.
    if (data.ConsumeIntegralInRange(0, 3) == 0)
        return StandardValues(data);
    TAstableInput input;
    // Each valid mode takes two of five choices; the fifth is a random string, which tests an
    // unknown mode.
    switch (data.ConsumeIntegralInRange(0, 4)) {
    case 0: case 1: input.calc = "time period"; break;
    case 2: case 3: input.calc = "resistance"; break;
    default: input.calc = data.ConsumeRandomLengthString(12); break;
    }
    switch (data.ConsumeIntegralInRange(0, 4)) {
    case 0: case 1: input.circuit = "standard"; break;
    case 2: case 3: input.circuit = "diode"; break;
    default: input.circuit = data.ConsumeRandomLengthString(12); break;
    }
    // One input in eight gets an empty resistor table.
    const bool emptyTable = data.ConsumeIntegralInRange(0, 7) == 0;
    input.resistors = emptyTable ? &EmptyTable() : &E24Table();
    // The unit boxes of the window hold two items for C, R1 and R2, three for the times.
    input.Unit(F::C) = data.ConsumeIntegralInRange(0, 1);
    input.Unit(F::R1) = data.ConsumeIntegralInRange(0, 1);
    input.Unit(F::R2) = data.ConsumeIntegralInRange(0, 1);
    input.Unit(F::Tm) = data.ConsumeIntegralInRange(0, 2);
    input.Unit(F::Ts) = data.ConsumeIntegralInRange(0, 2);
    input.Text(F::C) = NumberText(data);
    input.Text(F::R1) = NumberText(data);
    input.Text(F::R2) = NumberText(data);
    input.Text(F::Tm) = NumberText(data);
    input.Text(F::Ts) = NumberText(data);

    // The texts are copied before the call, so an exception can be checked against exactly what
    // was typed.
    const std::vector<std::string> texts{input.Text(F::C), input.Text(F::R1), input.Text(F::R2), input.Text(F::Tm), input.Text(F::Ts)};
    TAstableResult result;
    try {
        result = AstableCalculate(input);
    } catch (const EConvertError& e) {
        RequireInvalidFloat(e, texts);
        return 0;
    } catch (const EMathError&) {
        // An arithmetic error is accepted only when some input lies outside the ordinary ranges.
        Require(!WithinRanges(texts), "an arithmetic error on ordinary values");
        return 0;
    }

    // Durations of 2^31 ms or more, from R1, R2 and C, are always refused as too long.
    const bool standardCircuit = input.circuit == "standard";
    // An independent check on the inputs themselves. An EKelvarinError from these conversions only
    // skips it; the calculation's own outcome is checked further on.
    if (input.calc != "resistance" && !emptyTable) {
        try {
            const double c0 = StrToFloat(input.Text(F::C)) * CapacitanceFactor(input.Unit(F::C));
            const double r10 = AcceptedResistor(*input.resistors,
                                                StrToFloat(input.Text(F::R1)) * ResistanceFactor(input.Unit(F::R1)));
            const double r20 = AcceptedResistor(*input.resistors,
                                                StrToFloat(input.Text(F::R2)) * ResistanceFactor(input.Unit(F::R2)));
            // Exactly 2^31 ms, raised by a relative 1e-12, so a product that reaches the limit
            // only through rounding is not required to be refused; long double keeps the product
            // from rounding across it.
            const long double limit = 2147483648.0L * (1 + 1e-12L);
            if (c0 > 0 && r10 > 0 && r20 > 0) {
                // The mark uses R1 + R2 in the standard circuit and R1 alone with the diode. The
                // space is required to be refused only when the mark is not over the limit.
                if ((standardCircuit ? 0.7L * (r10 + r20) : 0.7L * r10) * c0 * 1000 >= limit)
                    Require(result.error == TCalcError::MarkTooLong,
                            "a mark time of 2^31 ms or more is not refused as too long");
                else if (0.7L * r20 * c0 * 1000 >= limit)
                    Require(result.error == TCalcError::SpaceTooLong,
                            "a space time of 2^31 ms or more is not refused as too long");
            }
        } catch (const EKelvarinError&) {
        }
    }

    if (result.Failed()) {
        if (!result.figure.empty())
            RequirePlainMessage(result.figure);
        // A failure must put the focus on the field that FocusOf derives from the error.
        Require(FieldName(result.focus) == FocusOf(result.error), "the focus is not on the quantity the error names");
        bool noResults = true;
        // Every field's text and unit must stay empty on failure.
        for (std::size_t i = 0; i < kFieldCount; ++i)
            noResults = noResults && !result.text[i] && !result.unit[i];
        Require(noResults, "an input error comes with results");
        return 0;
    }

    const bool standard = input.circuit == "standard";
    // A typed C far below a picofarad may still underflow to 0 with its unit factor.
    Require(StrToFloat(input.Text(F::C)) > 0, "a calculation without a positive capacitance succeeded");
    const double c = StrToFloat(input.Text(F::C)) * CapacitanceFactor(input.Unit(F::C));
    Require(result.tm > 0 && result.ts > 0, "a mark or space time that is not positive");
    Require(result.markMs >= 0 && result.spaceMs >= 0, "negative durations");
    // The 0.5001 ms tolerance allows rounding to whole milliseconds. Example: tm 0.0123456 s is
    // 12.3456 ms, so a markMs of 12 passes.
    Require(Near(result.markMs, result.tm * 1000, 0.5001, 1e-12), "iMarkMs is not Tm");
    Require(Near(result.spaceMs, result.ts * 1000, 0.5001, 1e-12), "iSpaceMs is not Ts");

    double r1 = 0, r2 = 0;
    if (input.calc == "resistance") {
        // Resistance mode gives both resistors with units and leaves the time units untouched.
        Require(result.Text(F::R1) && result.Text(F::R2) && result.Unit(F::R1) && result.Unit(F::R2) && !result.Unit(F::Tm)
                    && !result.Unit(F::Ts),
                "mode resistance must give R1 and R2");
        Require(result.Text(F::Tm).has_value() == result.adapted && result.Text(F::Ts).has_value() == result.adapted,
                "Tm and Ts are rewritten exactly when a resistor was adapted");
        Require((*result.Unit(F::R1) == 0 || *result.Unit(F::R1) == 1) && (*result.Unit(F::R2) == 0 || *result.Unit(F::R2) == 1),
                "a resistor is shown in a unit other than kΩ or MΩ");
        // With an empty table only the shape of the result is checked.
        if (emptyTable)
            return 0;
        r1 = ReadBack(*result.Text(F::R1)) * ResistanceFactor(*result.Unit(F::R1));
        r2 = ReadBack(*result.Text(F::R2)) * ResistanceFactor(*result.Unit(F::R2));
        Require(IsInTable(*input.resistors, r1) && IsInTable(*input.resistors, r2),
                "a computed resistor is not a standard value");
        // Rounded down, never up.
        const double k = 0.7 * c;
        const double tm = StrToFloat(input.Text(F::Tm)) * SecondsFactor(input.Unit(F::Tm));
        const double ts = StrToFloat(input.Text(F::Ts)) * SecondsFactor(input.Unit(F::Ts));
        // R1 = (Tm - Ts) / (0.7 C) in the standard circuit, so a success there requires Tm > Ts.
        Require(!standard || tm > ts, "the standard circuit accepted Tm <= Ts");
        const double exact1 = standard ? (tm - ts) / k : tm / k;
        const double exact2 = ts / k;
        // Example: standard circuit, Tm 2 ms, Ts 1 ms, C 1 µF: k = 7e-7 and exact1 ≈ 1428.6 Ω, so
        // R1 must lie in (1142.9, 1428.6] Ω.
        Require(r1 <= exact1 * (1 + 1e-12) && r1 > exact1 * 0.8, "R1 is not the standard value below");
        Require(r2 <= exact2 * (1 + 1e-12) && r2 > exact2 * 0.8, "R2 is not the standard value below");
        if (result.adapted) {
            // Rewritten times must read back within half of the third decimal in the unit the user
            // chose.
            Require(Near(ShownSeconds(*result.Text(F::Tm), input.Unit(F::Tm)), result.tm,
                         0.0005 * SecondsFactor(input.Unit(F::Tm)), 1e-12),
                    "the text of Tm is not the mark time");
            Require(Near(ShownSeconds(*result.Text(F::Ts), input.Unit(F::Ts)), result.ts,
                         0.0005 * SecondsFactor(input.Unit(F::Ts)), 1e-12),
                    "the text of Ts is not the space time");
        } else {
            // Without adaptation the times are the typed ones.
            Require(Near(result.tm, tm, 0, 1e-12) && Near(result.ts, ts, 0, 1e-12),
                    "the times changed although no resistor was adapted");
        }
    } else {
        Require(!emptyTable, "a resistor was standard without a table");
        Require(result.Text(F::Tm) && result.Text(F::Ts) && result.Unit(F::Tm) && result.Unit(F::Ts) && !result.Text(F::R1)
                    && !result.Text(F::R2) && !result.adapted,
                "mode time period must give Tm and Ts");
        Require((*result.Unit(F::Tm) == 0 || *result.Unit(F::Tm) == 1) && (*result.Unit(F::Ts) == 0 || *result.Unit(F::Ts) == 1),
                "a time is shown in a unit other than ms or s");
        // AcceptedResistor returns a positive value only for a value it accepts from the table.
        r1 = AcceptedResistor(*input.resistors, StrToFloat(input.Text(F::R1)) * ResistanceFactor(input.Unit(F::R1)));
        r2 = AcceptedResistor(*input.resistors, StrToFloat(input.Text(F::R2)) * ResistanceFactor(input.Unit(F::R2)));
        Require(r1 > 0 && r2 > 0, "a resistor that is not standard was accepted");
        Require(Near(ShownSeconds(*result.Text(F::Tm), *result.Unit(F::Tm)), result.tm,
                     0.0005 * SecondsFactor(*result.Unit(F::Tm)), 1e-12),
                "the text of Tm is not the mark time");
        Require(Near(ShownSeconds(*result.Text(F::Ts), *result.Unit(F::Ts)), result.ts,
                     0.0005 * SecondsFactor(*result.Unit(F::Ts)), 1e-12),
                "the text of Ts is not the space time");
    }
    // Whenever the resistors are known (time period mode or an adapted result), the times must
    // follow the 0.7 formulas from the resistors the check itself derived.
    if (input.calc != "resistance" || result.adapted) {
        const double tm = (standard ? r1 + r2 : r1) * 0.7 * c;
        const double ts = r2 * 0.7 * c;
        Require(Near(result.tm, tm, 0, 1e-9) && Near(result.ts, ts, 0, 1e-9),
                "the times do not follow the 0.7 formulas");
    }

    const double t = result.tm + result.ts;
    // Example: t = 0.5 s gives unit 0, and text "500" reads back as 0.5 s.
    Require(result.Unit(F::T) == (t < 1 ? 0 : 1), "the unit of T is not ms below 1 s, else s");
    const bool ms = *result.Unit(F::T) == 0;
    // The tolerance is half a thousandth of a millisecond for ms and half a millisecond for s.
    Require(Near(ReadBack(*result.Text(F::T)) * (ms ? 0.001 : 1.0), t, ms ? 5e-7 : 5e-4, 1e-12),
            "the text of T is not the period");
    const double f = ReadBack(*result.Text(F::F));
    // Above 10 Hz the frequency may be off by 0.5 Hz, else by 0.0005 Hz. Example: t = 0.05 s gives
    // 20 Hz.
    Require(Near(f, 1 / t, 1 / t > 10 ? 0.5 : 0.0005, 1e-12), "the text of f is not the frequency");
    const double duty = ReadBack(*result.Text(F::DutyCycle));
    Require(duty >= 0 && duty <= 100 && Near(duty, 100 * result.tm / t, 0.005, 1e-12),
            "the duty cycle is not the share of the mark time");
    return 0;
}
