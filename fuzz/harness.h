#pragma once

// Shared by the fuzz targets: the program's own errors (EKelvarinError) are
// expected answers to bad input; anything else that escapes, and every broken
// property checked with Require, is a finding.

#include "core/errors.h"
#include "core/formatting.h"
#include "core/resistors.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#define Require(condition, what)                                                          \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, what); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)

// The E24 table as the program loads it at start-up.
inline bool StartsWith(const std::string& text, const char* prefix)
{
    return text.rfind(prefix, 0) == 0;
}

inline const TResistorTable& E24Table()
{
    static const TResistorTable table = [] {
        TResistorTable t{};
        std::ifstream in(KELVARIN_RESISTORS_FILE, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot open %s\n", KELVARIN_RESISTORS_FILE);
            std::abort();
        }
        ReadResistors(t, in);
        return t;
    }();
    return table;
}

// What the calculators get when resistors.txt could not be read at start-up.
inline const TResistorTable& EmptyTable()
{
    static const TResistorTable table{};
    return table;
}

// The standard value of the documented range, 100 Ω to 10 MΩ, that a typed
// resistor stands for: the table's entry within the rounding of the unit
// factor that the calculators allow (10.0000000019 MΩ is 10 MΩ); 0 for none.
inline double AcceptedResistor(const TResistorTable& table, double r)
{
    for (double entry : table)
        if (entry >= 100 && entry <= 10000000 && std::fabs(entry - r) <= 1e-9 * entry)
            return entry;
    return 0;
}

// The user's decimal separator, a point or a comma.
inline void PickSeparator(FuzzedDataProvider& data)
{
    SetDecimalSeparator(data.ConsumeBool() ? "," : ".");
}

// A typed number in the current notation, often one a user would type,
// sometimes a standard value, sometimes plain garbage.
inline std::string NumberText(FuzzedDataProvider& data)
{
    const std::string& sep = DecimalSeparator();
    switch (data.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return {};
    case 1:
        return data.ConsumeRandomLengthString(24);
    case 2: {
        // A base value of a decade, as the user would pick it from the series.
        static const int bases[] = {10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                    33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
        const int base = bases[data.ConsumeIntegralInRange(0, 23)];
        switch (data.ConsumeIntegralInRange(0, 3)) {
        case 0: return "0" + sep + std::to_string(base / 10) + std::to_string(base % 10);
        case 1: return std::to_string(base / 10) + sep + std::to_string(base % 10);
        case 2: return std::to_string(base);
        default: return std::to_string(base) + "0";
        }
    }
    case 3:
        return std::to_string(data.ConsumeIntegral<int>());
    case 4: {
        // A decimal with a few fraction digits and perhaps an exponent.
        std::string text = data.ConsumeBool() ? "-" : "";
        text += std::to_string(data.ConsumeIntegralInRange<unsigned>(0, 99999));
        if (data.ConsumeBool())
            text += sep + std::to_string(data.ConsumeIntegralInRange<unsigned>(0, 99999));
        if (data.ConsumeBool())
            text += "E" + std::to_string(data.ConsumeIntegralInRange(-330, 330));
        return text;
    }
    case 5: {
        // Any double, written back the way the program writes its results.
        const double x = data.ConsumeFloatingPoint<double>();
        try {
            return RFormat(x, data.ConsumeIntegralInRange(0, 6));
        } catch (const EKelvarinError&) {
            return "1";
        }
    }
    case 6:
        // The other notation's separator: a conversion error unless it happens to be the same.
        return std::to_string(data.ConsumeIntegralInRange(0, 999)) + (sep == "." ? "," : ".")
               + std::to_string(data.ConsumeIntegralInRange(0, 999));
    default:
        return std::to_string(data.ConsumeIntegralInRange(1, 1000));
    }
}

// Every text the calculators write into a field must read back as a number.
inline double ReadBack(const std::string& text)
{
    Require(!text.empty(), "a result text is empty");
    double value = 0;
    try {
        value = StrToFloat(text);
    } catch (const EKelvarinError&) {
        std::fprintf(stderr, "result text \"%s\" does not read back\n", text.c_str());
        Require(false, "a result text is not a number");
    }
    Require(std::isfinite(value), "a result text reads back as inf or NaN");
    return value;
}

// Where a message quotes the text as the user gave it: in double quotes, every
// control character as its picture (U+2400 + code, U+2421 for DEL), cut after
// 60 characters with "…".
inline std::string ExpectedQuote(const std::string& text)
{
    std::string expected = "\"";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80 && ++characters > 60) {
            expected += "\xE2\x80\xA6";
            break;
        }
        if (c < 0x20 || c == 0x7F) {
            const unsigned picture = c == 0x7F ? 0x2421 : 0x2400 + c;
            expected += static_cast<char>(0xE2);
            expected += static_cast<char>(0x80 | ((picture >> 6) & 0x3F));
            expected += static_cast<char>(0x80 | (picture & 0x3F));
        } else {
            expected += text[i];
        }
    }
    expected += '"';
    return expected;
}

// A message is plain text the user reads whole: no control character, not
// even a NUL, and no wider than a screen.
inline void RequirePlainMessage(const std::string& message)
{
    for (char c : message)
        Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a message holds a control character");
    std::size_t characters = 0;
    for (char c : message)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    Require(characters <= 160, "a message is longer than a box can show");
}

// The conversion error of StrToFloat: the whole text, quoted, as above.
inline void RequireInvalidFloat(const EKelvarinError& error, const std::vector<std::string>& texts)
{
    Require(error.Code() == TErrorCode::InvalidFloat && error.Values().size() == 1,
            "a conversion error is not an invalid float with its text");
    const std::string& quote = error.Values().front();
    RequirePlainMessage(quote);
    bool quoted = false;
    for (const std::string& text : texts)
        quoted = quoted || quote == ExpectedQuote(text);
    Require(quoted, "a conversion error does not quote the text it failed on");
}

// The decimal text of whole * 10^shift in the current notation, in one of the
// many forms the number syntax allows: signs, blanks, zeros and an exponent.
inline std::string AnyForm(FuzzedDataProvider& data, unsigned long long whole, int shift)
{
    const int exponent = data.ConsumeBool() ? data.ConsumeIntegralInRange(-8, 8) : 0;
    shift -= exponent;
    std::string digits = std::to_string(whole);
    std::string integer, fraction;
    if (shift >= 0) {
        integer = digits + std::string(static_cast<std::size_t>(shift), '0');
    } else {
        const std::size_t places = static_cast<std::size_t>(-shift);
        if (digits.size() <= places)
            digits.insert(0, places - digits.size() + 1, '0');
        integer = digits.substr(0, digits.size() - places);
        fraction = digits.substr(digits.size() - places);
    }
    integer.insert(0, data.ConsumeIntegralInRange(0, 3), '0');
    fraction.append(data.ConsumeIntegralInRange(0, 3), '0');
    std::string text;
    switch (data.ConsumeIntegralInRange(0, 2)) {
    case 0: break;
    case 1: text += "+"; break;
    default: text += " \t"; break;
    }
    text += integer;
    if (!fraction.empty() || data.ConsumeBool())
        text += DecimalSeparator() + fraction;
    if (exponent != 0 || data.ConsumeBool()) {
        text += data.ConsumeBool() ? "E" : "e";
        if (exponent >= 0 && data.ConsumeBool())
            text += "+";
        text += std::to_string(exponent);
    }
    if (data.ConsumeBool())
        text += "  ";
    return text;
}

// A standard value from 100 Ω to 10 MΩ of the E24 table, whole ohms.
inline unsigned long long StandardOhms(FuzzedDataProvider& data)
{
    std::vector<unsigned long long> values;
    for (double entry : E24Table())
        if (entry >= 100 && entry <= 10000000)
            values.push_back(static_cast<unsigned long long>(entry));
    return values[data.ConsumeIntegralInRange<std::size_t>(0, values.size() - 1)];
}

// Whether every text is a number of at most 1e30 and at least 1e-30 in size, or
// empty or zero: far beyond any part, and where no arithmetic may fail.
inline bool WithinRanges(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        if (text.empty())
            continue;
        try {
            const double v = std::fabs(StrToFloat(text));
            if (v != 0 && (v < 1e-30 || v > 1e30))
                return false;
        } catch (const EKelvarinError&) {
        }
    }
    return true;
}
