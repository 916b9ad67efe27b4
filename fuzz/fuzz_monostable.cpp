// MonostableCalculate on the inputs the monostable window can give it: either
// one input error with its field, or results that agree with T = 1.1 * R * C
// and read back as numbers; a text that is no number ends in the program's
// conversion error.

#include "calc/monostablecalc.h"
#include "harness.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

using F = TCalcField;

// Unit box indexes to SI factors, as the window's unit boxes hold them.
double CapacitanceFactor(int unit) { return unit == 0 ? 1e-6 : 1e-9; }
double ResistanceFactor(int unit) { return unit == 0 ? 1000.0 : 1000000.0; }
double SecondsFactor(int unit) { return unit == 0 ? 0.001 : unit == 1 ? 1.0 : 60.0; }

bool Near(double a, double b, double absolute, double relative)
{
    return std::fabs(a - b) <= absolute + relative * std::fmax(std::fabs(a), std::fabs(b));
}

// The field of the quantity an error names; a resistor that the wanted time
// would need, or a time that is too long, is changed through C.
std::string FocusOf(TCalcError error)
{
    // Errors about the period's size or the resistor it would need are focused on C, since C is
    // the quantity left to change.
    switch (error) {
    case TCalcError::RNotPositive:
    case TCalcError::ROutOfRange:
    case TCalcError::RNotStandard:
        return "edR";
    case TCalcError::PeriodNotPositive:
        return "edT";
    case TCalcError::CapacitanceNotPositive:
    case TCalcError::NoResistorValues:
    case TCalcError::RWouldBeOhm:
    case TCalcError::RWouldBeMegohm:
    case TCalcError::PeriodTooLong:
        return "edC";
    default:
        return "?";
    }
}

// Every standard value from 100 Ω to 10 MΩ, typed in any form and either unit, is accepted.
int StandardValue(FuzzedDataProvider& data)
{
    // C is fixed at 1 µF and T's unit at seconds, so only R and its typed form vary.
    TMonostableInput input;
    input.calc = "time period";
    input.resistors = &E24Table();
    input.Unit(F::C) = 0;
    input.Text(F::C) = "1";
    input.Unit(F::R) = data.ConsumeIntegralInRange(0, 1);
    input.Unit(F::T) = 1;
    const unsigned long long ohms = StandardOhms(data);
    input.Text(F::R) = AnyForm(data, ohms, input.Unit(F::R) == 0 ? -3 : -6);
    const TMonostableResult result = MonostableCalculate(input);
    if (result.Failed()) {
        std::fprintf(stderr, "R \"%s\" %s: error %d\n", input.Text(F::R).c_str(), input.Unit(F::R) == 0 ? "kΩ" : "MΩ",
                     static_cast<int>(result.error));
        Require(false, "a standard resistor was refused");
    }
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    PickSeparator(data);
    // One input in four checks that standard values are accepted.
    if (data.ConsumeIntegralInRange(0, 3) == 0)
        return StandardValue(data);
    TMonostableInput input;
    switch (data.ConsumeIntegralInRange(0, 4)) {
    case 0: case 1: input.calc = "time period"; break;
    case 2: case 3: input.calc = "resistance"; break;
    default: input.calc = data.ConsumeRandomLengthString(12); break;
    }
    // One input in eight gets an empty resistor table.
    const bool emptyTable = data.ConsumeIntegralInRange(0, 7) == 0;
    input.resistors = emptyTable ? &EmptyTable() : &E24Table();
    // The unit boxes of the window hold two, two and three items.
    input.Unit(F::C) = data.ConsumeIntegralInRange(0, 1);
    input.Unit(F::R) = data.ConsumeIntegralInRange(0, 1);
    input.Unit(F::T) = data.ConsumeIntegralInRange(0, 2);
    input.Text(F::C) = NumberText(data);
    input.Text(F::R) = NumberText(data);
    input.Text(F::T) = NumberText(data);

    TMonostableResult result;
    try {
        result = MonostableCalculate(input);
    } catch (const EConvertError& e) {
        RequireInvalidFloat(e, {input.Text(F::C), input.Text(F::R), input.Text(F::T)});
        return 0;
    } catch (const EMathError&) {
        // An arithmetic error is accepted only when some input lies outside the ordinary ranges.
        Require(!WithinRanges({input.Text(F::C), input.Text(F::R), input.Text(F::T)}), "an arithmetic error on ordinary values");
        return 0;
    }

    // A period of 2^31 ms or more, from R and C, is always refused as too long.
    if (input.calc != "resistance" && !emptyTable) {
        try {
            const double c0 = StrToFloat(input.Text(F::C)) * CapacitanceFactor(input.Unit(F::C));
            const double r0 = AcceptedResistor(*input.resistors,
                                               StrToFloat(input.Text(F::R)) * ResistanceFactor(input.Unit(F::R)));
            // Compared in long double against 2^31 ms raised by 1e-12, so a period that reaches
            // the limit only through rounding is not required to be refused.
            if (c0 > 0 && r0 > 0 && 1.1L * r0 * c0 * 1000 >= 2147483648.0L * (1 + 1e-12L))
                Require(result.error == TCalcError::PeriodTooLong,
                        "a period of 2^31 ms or more is not refused as too long");
        } catch (const EKelvarinError&) {
        }
    }

    if (result.Failed()) {
        if (!result.figure.empty())
            RequirePlainMessage(result.figure);
        // On failure the focus must match the error, and neither T nor R may carry a text or a
        // unit.
        Require(FieldName(result.focus) == FocusOf(result.error), "the focus is not on the quantity the error names");
        Require(!result.Text(F::T) && !result.Unit(F::T) && !result.Text(F::R) && !result.Unit(F::R),
                "an input error comes with results");
        return 0;
    }
    Require(result.periodMs >= 0, "a negative time period");
    // A typed C far below a picofarad may still underflow to 0 with its unit factor.
    Require(StrToFloat(input.Text(F::C)) > 0, "a calculation without a positive capacitance succeeded");
    const double c = StrToFloat(input.Text(F::C)) * CapacitanceFactor(input.Unit(F::C));

    if (input.calc != "resistance") {
        Require(!emptyTable, "a resistor was standard without a table");
        // Time period mode yields only T, never an adapted R.
        Require(result.Text(F::T) && result.Unit(F::T) && !result.Text(F::R) && !result.Unit(F::R) && !result.adapted,
                "mode time period must give T alone");
        Require(*result.Unit(F::T) == 0 || *result.Unit(F::T) == 1, "T is shown in a unit other than ms or s");
        const double r = AcceptedResistor(*input.resistors,
                                          StrToFloat(input.Text(F::R)) * ResistanceFactor(input.Unit(F::R)));
        Require(r > 0, "a resistor that is not standard was accepted");
        const double expectedMs = 1.1 * r * c * 1000;
        Require(Near(result.periodMs, expectedMs, 0.5001, 1e-12), "the period is not 1.1 * R * C");
        // Unit 0 is ms and 1 is s; the check above has already ruled out minutes.
        const double shownMs = ReadBack(*result.Text(F::T)) * (*result.Unit(F::T) == 0 ? 1.0 : 1000.0);
        Require(Near(shownMs, expectedMs, 0.5001, 1e-12), "the text of T is not the period");
        return 0;
    }

    Require(result.Text(F::R) && result.Unit(F::R) && !result.Unit(F::T), "mode resistance must give R");
    // T's text is rewritten exactly when R was adapted to a table value.
    Require(result.Text(F::T).has_value() == result.adapted, "T is rewritten exactly when R was adapted");
    Require(*result.Unit(F::R) == 0 || *result.Unit(F::R) == 1, "R is shown in a unit other than kΩ or MΩ");
    if (emptyTable)
        return 0;
    const double rs = ReadBack(*result.Text(F::R)) * ResistanceFactor(*result.Unit(F::R));
    // Every standard value the calculation may choose lies from 100 Ω to 10 MΩ.
    Require(rs >= 100 && rs <= 10000000, "the standard resistor lies outside 100 Ω to 10 MΩ");
    bool standard = false;
    for (double entry : *input.resistors)
        standard = standard || Near(entry, rs, 0, 1e-12);
    Require(standard, "the computed resistor is not a standard value");
    const double wanted = StrToFloat(input.Text(F::T)) * SecondsFactor(input.Unit(F::T));
    const double rx = wanted / (1.1 * c);
    // The chosen value may lie on either side of the exact one. Example: wanted 1 ms with C 1 µF
    // gives rx ≈ 909 Ω, so rs must lie in (727, 1136) Ω.
    Require(rs / rx > 0.8 && rs / rx < 1.25, "the standard resistor is no neighbour of the exact one");
    const double expectedMs = 1.1 * rs * c * 1000;
    if (result.adapted) {
        Require(Near(result.periodMs, expectedMs, 0.5001, 1e-12), "the period is not 1.1 * R * C");
        const double unitMs = SecondsFactor(input.Unit(F::T)) * 1000;
        const double shownMs = ReadBack(*result.Text(F::T)) * unitMs;
        // The shown T may be off by half of the third decimal in its unit plus half a millisecond
        // of rounding.
        Require(Near(shownMs, expectedMs, 0.0005 * unitMs + 0.5001, 1e-12), "the text of T is not the period");
    } else {
        Require(Near(result.periodMs, wanted * 1000, 0.5001, 1e-12), "the period is not the wanted one");
        // An unadapted resistor must give the wanted period on its own, to a relative 1e-9.
        Require(Near(wanted * 1000, expectedMs, 0, 1e-9), "an unadapted resistor does not give the period");
    }
    return 0;
}
