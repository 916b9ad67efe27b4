// RFormat on any double and any number of decimals: a text that reads back
// as the value, rounded to N decimals, or the program's floating-point error.

#include "harness.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    PickSeparator(data);
    const int n = data.ConsumeBool() ? data.ConsumeIntegralInRange(-2, 20) : data.ConsumeIntegral<int>();
    double x = 0;
    const auto raw = data.ConsumeBytes<std::uint8_t>(sizeof x);
    if (!raw.empty())
        std::memcpy(&x, raw.data(), raw.size());

    std::string text;
    try {
        text = RFormat(x, n);
    } catch (const EKelvarinError&) {
        return 0;
    }
    if (n < 0) {
        Require(text.empty(), "a negative number of decimals gives a text");
        return 0;
    }
    Require(std::isfinite(x), "inf or NaN was formatted");
    const double back = ReadBack(text);
    Require(text[0] != '-' || x < 0, "a minus sign on a value that is not negative");

    // Rounded to N decimals, or shown with max(N, 2) significant digits when that rounds to 0 or below.
    // Just below half a unit both forms are close enough, so pow's last bit does not matter.
    const double tolerance =
        std::pow(10.0, n) * x > 0.49 ? 0.6 * std::pow(10.0, -n) + 1e-14 * std::fabs(x)
                   : std::fabs(x) * std::pow(10.0, 1 - std::min(std::max(n, 2), 15)) + 1e-320;
    if (!(std::fabs(back - x) <= tolerance)) {
        std::fprintf(stderr, "RFormat(%.17g, %d) = \"%s\"\n", x, n, text.c_str());
        Require(false, "the text is not the value");
    }
    return 0;
}
