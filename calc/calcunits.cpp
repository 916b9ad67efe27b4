/*
 * Holds the shared field storage and unit handling for the calculators: field names, splitting
 * typed text into a number and a unit, unit-factor lookup, and the formatting of times and
 * resistors. SplitTypedUnit turns text such as "4k7" or "10 ms" into a number text and a unit
 * index, which TCalcInput::Set stores side by side. Calculators read the text back through
 * ReadValue and scale it with the Factor helpers. TCalcResult::Write fills the output arrays and
 * replaces a field's unit only when one is given.
 */
#include "calc/calcunits.h"

#include "core/checkedmath.h"
#include "core/formatting.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

const char* FieldName(TCalcField field)
{
    // The order must follow TCalcField's enumerators, because the enum value is used directly as
    // the index.
    static constexpr const char* Names[kFieldCount] = {"edC", "edR", "edR1", "edR2", "edT", "edTm", "edTs", "edF",
                                                       "edDutyCycle"};
    return Names[static_cast<std::size_t>(field)];
}

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string Trimmed(const std::string& text)
{
    std::size_t begin = 0, end = text.size();
    // Only spaces and tabs are stripped. Any other whitespace stays, and the number check then
    // rejects the text.
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::size_t SkipDigits(const std::string& text, std::size_t i)
{
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

bool AllDigits(const std::string& text)
{
    return !text.empty() && SkipDigits(text, 0) == text.size();
}

// What the number reading takes: a sign, digits with at most one decimal
// separator, an exponent.
bool IsNumberText(const std::string& text, const std::string& separator)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t next = SkipDigits(text, i);
    std::size_t digits = next - i;
    i = next;
    if (text.compare(i, separator.size(), separator) == 0) {
        i += separator.size();
        next = SkipDigits(text, i);
        digits += next - i;
        i = next;
    }
    // Digits are counted on both sides of the separator. With "." as the separator, ".5" and "5."
    // pass, while "." or "-" alone fail.
    if (digits == 0)
        return false;
    // An exponent must carry at least one digit: "1e3" passes and "1e" does not.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        next = SkipDigits(text, i);
        if (next == i)
            return false;
        i = next;
    }
    // Anything left over, such as a unit or a second separator, rejects the text.
    return i == text.size();
}

// The unit's name first, then its other spellings.
std::vector<std::string> Spellings(const TUnit& unit)
{
    std::vector<std::string> spellings{unit.name};
    std::istringstream typed(unit.typed);
    for (std::string spelling; typed >> spelling;)
        spellings.push_back(spelling);
    return spellings;
}

// A single letter, which in UTF-8 may take more than one byte.
bool OneLetter(const std::string& text)
{
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return text.size() == 1 && std::isalpha(lead);
    // A non-ASCII letter is accepted when its length matches the byte count that its UTF-8 lead
    // byte announces, which is two bytes for the micro sign.
    return text.size() == (lead < 0xE0 ? 2u : lead < 0xF0 ? 3u : 4u);
}

} // namespace

std::optional<TTypedValue> SplitTypedUnit(const std::string& typed, std::span<const TUnit> units,
                                          const std::string& separator)
{
    const std::string text = Trimmed(typed);
    std::optional<TTypedValue> found;
    std::size_t longest = 0;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const std::vector<std::string> spellings = Spellings(units[index]);
        for (const std::string& spelling : spellings) {
            const int unit = static_cast<int>(index);
            // Only a suffix longer than the best so far replaces it, so "ms" wins over "s" in "10
            // ms", and a tie keeps the earlier unit. The text must also have something before the
            // suffix.
            if (text.size() > spelling.size() && text.ends_with(spelling) && spelling.size() > longest) {
                const std::string number = Trimmed(text.substr(0, text.size() - spelling.size()));
                if (IsNumberText(number, separator)) {
                    found = TTypedValue{number, unit};
                    longest = spelling.size();
                }
            }
            // A prefix letter in place of the decimal separator, as on resistors: "4k7", "2u2".
            if (&spelling != &spellings.front() && OneLetter(spelling))
                if (const std::size_t at = text.find(spelling); at != std::string::npos && at > 0) {
                    const std::string whole = text.substr(0, at);
                    const std::string fraction = text.substr(at + spelling.size());
                    if (AllDigits(whole) && AllDigits(fraction))
                        return TTypedValue{whole + separator + fraction, unit};
                }
        }
    }
    return found;
}

TCalcInput::TCalcInput()
{
    // Every field starts at unit index 0 except the three time fields, which start in seconds.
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
    // Without a unit index, the field keeps its previous unit.
    if (unitIndex)
        unit[static_cast<std::size_t>(field)] = unitIndex;
}

namespace Calc {

double ReadValue(const std::string& text)
{
    // Empty text reads as 0, so the calculators' positive checks reject it. Any other text goes
    // straight to StrToFloat.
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
    // An index outside the list uses the fallback, so an index of -1 for capacitance gives the
    // factor of unit 0.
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
    // A factor of exactly 1 returns t untouched instead of going through the checked multiply.
    return factor == 1.0 ? t : FMul(t, factor);
}

std::string SecondsText(double t, int unit)
{
    switch (unit) {
    // Unit 0 shows milliseconds and unit 2 divides by 60; any other unit prints plain seconds. For
    // example, 0.0025 s under unit 0 gives 2.5.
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
    // Below 1 MΩ the value shows in thousands of ohms, otherwise in millions: 4700 Ω gives 4.7 and
    // 2200000 Ω gives 2.2.
    return ResistorUnit(r) == 0 ? RFormat(FMul(r, 0.001), 3) : RFormat(FMul(r, 0.000001), 3);
}

long long DurationMs(double t)
{
    // Compared before rounding so that a huge duration cannot overflow the rounding.
    const double ms = FMul(1000.0, t);
    if (ms >= kDurationMsLimit)
        return -1;
    const long long rounded = RoundToInt64(ms);
    // Results of 2^31 or more also give -1, so any non-negative return fits an int. For example,
    // 1.5 s gives 1500.
    return rounded >= 2147483648LL ? -1 : rounded;
}

} // namespace Calc
