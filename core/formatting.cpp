#include "core/formatting.h"

#include "core/checkedmath.h"
#include "core/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace {

std::string decimalSeparator = ".";

// A number in scientific notation, split: "-", "1234", -5 for -1.234e-05.
struct TScientific {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Correctly rounded and independent of the process locale.
TScientific Scientific(double x, int significantDigits)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x,
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string text(buffer, result.ptr);
    TScientific s;
    std::size_t i = 0;
    if (text[i] == '-') {
        s.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i)
        if (text[i] != '.')
            s.digits += text[i];
    ++i;                                                 // 'e'
    const bool negativeExponent = text[i] == '-';
    ++i;                                                 // its sign, always written
    for (; i < text.size(); ++i)
        s.exponent = s.exponent * 10 + (text[i] - '0');
    if (negativeExponent)
        s.exponent = -s.exponent;
    return s;
}

// At most 15 significant digits; plain notation for decimal exponents -5 to 14.
std::string GeneralForm(double r)
{
    if (r == 0.0)
        return "0";
    TScientific s = Scientific(r, 15);
    while (s.digits.size() > 1 && s.digits.back() == '0')
        s.digits.pop_back();
    std::string text = s.negative ? "-" : "";
    if (s.exponent >= -5 && s.exponent <= 14) {
        std::string integer, fraction;
        if (s.exponent >= 0) {
            const std::size_t integerDigits = static_cast<std::size_t>(s.exponent) + 1;
            integer = s.digits.substr(0, integerDigits);
            integer.append(integerDigits - integer.size(), '0');
            if (s.digits.size() > integerDigits)
                fraction = s.digits.substr(integerDigits);
        } else {
            integer = "0";
            fraction = std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
        }
        text += integer;
        if (!fraction.empty())
            text += decimalSeparator + fraction;
    } else {
        text += s.digits.substr(0, 1);
        if (s.digits.size() > 1)
            text += decimalSeparator + s.digits.substr(1);
        text += "E";
        if (s.exponent < 0)
            text += "-";
        text += std::to_string(std::abs(s.exponent));
    }
    return text;
}

// Scientific with max(n, 2) digits up to 15, trailing zeros kept, a signed exponent unless it is 0.
std::string ExponentForm(double x, int n)
{
    const int significant = std::min(std::max(n, 2), 15);
    const TScientific s = Scientific(x, significant);
    std::string text = s.negative ? "-" : "";
    text += s.digits.substr(0, 1) + decimalSeparator + s.digits.substr(1);
    if (s.exponent != 0) {
        text += s.exponent < 0 ? "E-" : "E+";
        text += std::to_string(std::abs(s.exponent));
    }
    // No "-0.00": a minus sign before nothing but zeros is dropped.
    if (s.negative && s.exponent == 0 && s.digits.find_first_not_of('0') == std::string::npos)
        text.erase(0, 1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t SkipDigits(const std::string& text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

double IntPower(double x, int n)
{
    double p = 1.0;
    const long long times = std::llabs(static_cast<long long>(n));
    for (long long i = 0; i < times; ++i)
        p = FMul(p, x);
    if (n < 0)
        p = FDiv(1.0, p);
    return p;
}

std::string RFormat(double x, int n)
{
    if (n < 0)
        return {};
    const double s = FMul(IntPower(10.0, n), x);
    const long long k = RoundToInt64(s);
    const double r = FDiv(static_cast<double>(k), IntPower(10.0, n));
    // Rounded to zero or below: the unrounded input is shown instead.
    if (IntPower(10.0, -n) > r)
        return ExponentForm(x, n);
    return GeneralForm(r);
}

std::string RFormatAnySize(double x, int n)
{
    // 2^62: well inside RoundToInt64's range, and every double this large is whole.
    if (n >= 0 && std::isfinite(x) && !(std::fabs(x) * IntPower(10.0, std::min(n, 20)) < 4.611686018427388e18))
        return GeneralForm(x);
    return RFormat(x, n);
}

std::string ElapsedText(std::int64_t ms)
{
    if (ms < 0)
        ms = 0;
    const std::int64_t minutes = ms / 60000;
    const auto second = static_cast<int>(ms / 1000 % 60);
    const auto hundredths = static_cast<int>(ms % 1000 / 10);
    // Written at every tick of a running circuit: a few characters put in
    // place, no formatting machinery.
    std::string text = (minutes < 10 ? "0" : "") + std::to_string(minutes);
    // The comma is fixed: this is a stopwatch display, not a number in the user's notation.
    const char rest[] = {':', static_cast<char>('0' + second / 10), static_cast<char>('0' + second % 10), ',',
                         static_cast<char>('0' + hundredths / 10), static_cast<char>('0' + hundredths % 10)};
    text.append(rest, sizeof rest);
    return text;
}

std::string Quoted(const std::string& text)
{
    // Short enough that every message box fits a 1024-pixel screen.
    constexpr std::size_t kMaxCharacters = 60;
    std::string quoted = "\"";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool continuation = (c & 0xC0) == 0x80;
        if (!continuation && characters++ == kMaxCharacters) {
            quoted += "…";
            break;
        }
        if (c < 0x20 || c == 0x7F) {
            // The Control Pictures block: U+2400 for NUL up to U+241F, U+2421 for DEL.
            const unsigned picture = c == 0x7F ? 0x2421 : 0x2400 + c;
            quoted += static_cast<char>(0xE0 | (picture >> 12));
            quoted += static_cast<char>(0x80 | ((picture >> 6) & 0x3F));
            quoted += static_cast<char>(0x80 | (picture & 0x3F));
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
}

std::optional<double> ReadFloat(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    const std::string body = text.substr(begin, end - begin);

    // Rewritten in the "C" notation before the conversion.
    std::string plain;
    std::size_t i = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-'))
        plain += body[i++];
    std::size_t next = SkipDigits(body, i);
    std::size_t digits = next - i;
    plain += body.substr(i, next - i);
    i = next;
    if (body.compare(i, decimalSeparator.size(), decimalSeparator) == 0) {
        i += decimalSeparator.size();
        next = SkipDigits(body, i);
        digits += next - i;
        plain += "." + body.substr(i, next - i);
        i = next;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        plain += 'e';
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            plain += body[i++];
        next = SkipDigits(body, i);
        if (next == i)
            return std::nullopt;
        plain += body.substr(i, next - i);
        i = next;
    }
    if (i != body.size())
        return std::nullopt;

    const locale_t c = CLocale();
    if (c == static_cast<locale_t>(nullptr))
        return std::nullopt;
    char* stop = nullptr;
    const double value = strtod_l(plain.c_str(), &stop, c);
    // A value below the smallest double is taken as it comes out, zero included; beyond the largest it is refused.
    if (stop != plain.c_str() + plain.size() || std::isinf(value))
        return std::nullopt;
    return value;
}

double StrToFloat(const std::string& text)
{
    if (const std::optional<double> value = ReadFloat(text))
        return *value;
    throw EConvertError(TErrorCode::InvalidFloat, {Quoted(text)});
}

const std::string& DecimalSeparator()
{
    return decimalSeparator;
}

void SetDecimalSeparator(const std::string& separator)
{
    decimalSeparator = separator.empty() ? "." : separator;
}
