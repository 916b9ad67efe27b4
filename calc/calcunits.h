#pragma once

#include "core/resistors.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>

// What the two calculators share: the quantities they name, the units of the
// unit boxes, the input they read and the result they hand back.

// A quantity of a calculator window; its edit field is named by FieldName().
enum class TCalcField { C, R, R1, R2, T, Tm, Ts, F, DutyCycle, Count };
constexpr std::size_t kFieldCount = static_cast<std::size_t>(TCalcField::Count);

const char* FieldName(TCalcField field);

// A unit box item: its caption, what it multiplies a typed value by, and
// the other ways to type it after a number, separated by blanks; a single
// letter among them may also stand for the decimal separator ("4k7").
struct TUnit {
    const char* name;
    double factor;
    const char* typed = "";
};
// The micro sign and the Greek mu look alike, and so do the ohm sign and omega.
inline constexpr TUnit CapacitanceUnits[] = {{"µF", 1e-6, "uF u \u00b5 \u03bcF \u03bc"}, {"nF", 1e-9, "n"}};
inline constexpr TUnit ResistanceUnits[] = {{"kΩ", 1000.0, "kOhm k k\u2126"}, {"MΩ", 1000000.0, "MOhm M M\u2126"}};
inline constexpr TUnit TimeUnits[] = {{"ms", 0.001}, {"s", 1.0}, {"min", 60.0}};
constexpr int kMilliseconds = 0, kSeconds = 1;

// A number typed with its unit after it ("10n", "4k7", "1,5 min"): the
// number alone, written with the given decimal separator, and the index of
// the unit. Nothing when the text ends in none of the units' spellings (case
// as written) or what stands before it is no plain number.
struct TTypedValue {
    std::string number;
    int unit;
    bool operator==(const TTypedValue&) const = default;
};
std::optional<TTypedValue> SplitTypedUnit(const std::string& typed, std::span<const TUnit> units,
                                          const std::string& separator);

// The typed texts (UTF-8) and picked unit indexes of a window's quantities,
// and the options a calculation depends on.
struct TCalcInput {
    TCalcInput();
    std::string calc, circuit;                   // sCalc, sCircuit
    std::array<std::string, kFieldCount> text;
    std::array<int, kFieldCount> unit;           // time units start at s, all others at item 0
    const TResistorTable* resistors = nullptr;

    void Set(TCalcField field, std::string typed, int unitIndex);
    const std::string& Text(TCalcField field) const { return text[static_cast<std::size_t>(field)]; }
    int Unit(TCalcField field) const { return unit[static_cast<std::size_t>(field)]; }
    std::string& Text(TCalcField field) { return text[static_cast<std::size_t>(field)]; }
    int& Unit(TCalcField field) { return unit[static_cast<std::size_t>(field)]; }
};

// What a calculation found wrong with its input. The windows write the
// sentence; a figure it quotes (the resistor a time would need) comes with it.
enum class TCalcError {
    None,
    NoResistorValues,
    CapacitorNotPositive,        // the astable's wording
    CapacitanceNotPositive,      // the monostable's
    MarkNotPositive,
    SpaceNotPositive,
    MarkSpaceImpossible,
    PeriodNotPositive,
    RNotPositive,
    R1NotPositive,
    R2NotPositive,
    ROutOfRange,
    R1OutOfRange,
    R2OutOfRange,
    RNotStandard,
    R1NotStandard,
    R2NotStandard,
    RWouldBeOhm,                 // figure in Ω
    R1WouldBeOhm,
    R2WouldBeOhm,
    RWouldBeMegohm,              // figure in MΩ
    R1WouldBeMegohm,
    R2WouldBeMegohm,
    PeriodTooLong,
    MarkTooLong,
    SpaceTooLong,
};

// Either one input error with the field to focus, or the texts and units to
// write; a quantity without a text or unit is left as it is. A text that is
// not a number is no input error: the calculator throws EConvertError and the
// general error report shows it.
struct TCalcResult {
    TCalcError error = TCalcError::None;
    std::string figure;                          // the number an error quotes, written as shown
    TCalcField focus = TCalcField::C;
    bool adapted = false;                        // resistors replaced by standard values
    std::array<std::optional<std::string>, kFieldCount> text;
    std::array<std::optional<int>, kFieldCount> unit;

    bool Failed() const { return error != TCalcError::None; }
    const std::optional<std::string>& Text(TCalcField field) const { return text[static_cast<std::size_t>(field)]; }
    const std::optional<int>& Unit(TCalcField field) const { return unit[static_cast<std::size_t>(field)]; }
    void Write(TCalcField field, std::string value, std::optional<int> unitIndex = std::nullopt);
};

// The calculators' own helpers.
namespace Calc {

using F = TCalcField;

// An input error; it becomes the result of whichever calculator returns it.
struct TFailure {
    TCalcError error;
    TCalcField focus;
    std::string figure;

    template <class Result>
    operator Result() const
    {
        Result result;
        result.error = error;
        result.focus = focus;
        result.figure = figure;
        return result;
    }
};
inline TFailure Fail(TCalcError error, TCalcField focus, std::string figure = {})
{
    return {error, focus, std::move(figure)};
}
// A duration beyond the windows' 32-bit milliseconds; C is the field to change.
inline TFailure TooLong(TCalcError error)
{
    return Fail(error, TCalcField::C);
}

constexpr double kMinResistor = 100.0;
// The windows time with signed 32-bit counts of milliseconds.
constexpr double kDurationMsLimit = 2147483648.0;
constexpr double kMaxResistor = 10000000.0;

// An empty field reads as 0, which every check refuses.
double ReadValue(const std::string& text);
bool HasValues(const TResistorTable* table);
bool OutOfRange(double resistor);

// The factor of a unit box's item; an index outside the list reads as the fallback item.
double UnitFactor(std::span<const TUnit> units, int index, int fallback);
double CapacitanceFactor(int unit);
double ResistanceFactor(int unit);
double ToSeconds(double t, int unit);

// A time in the given unit, and a computed time in ms below 1 s, else in s.
std::string SecondsText(double t, int unit);
int TimeUnit(double t);
// A computed resistor in kΩ below 1 MΩ, else in MΩ.
int ResistorUnit(double r);
std::string ResistorText(double r);

// Whole milliseconds of a duration in seconds, or -1 when they do not fit
// the signed 32-bit count the windows time with.
long long DurationMs(double t);

} // namespace Calc
