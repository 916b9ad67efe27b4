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
#include <fstream>
#include <string>

#define Require(condition, what)                                                          \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, what); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)

// The E24 table as the program loads it at start-up.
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
