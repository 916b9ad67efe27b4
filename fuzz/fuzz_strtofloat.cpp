// StrToFloat on any text, with a point or a comma as the decimal separator:
// a finite number that strtod agrees with, or the program's conversion error
// quoting the whole text.

#include "harness.h"

#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    PickSeparator(data);
    const std::string text = data.ConsumeRemainingBytesAsString();
    double value = 0;
    try {
        value = StrToFloat(text);
    } catch (const EKelvarinError& e) {
        RequireInvalidFloat(e, {text});
        return 0;
    }
    Require(std::isfinite(value), "a text reads as inf or NaN");
    // What the user typed is what the program writes back: the other separator is no number.
    const std::string other = DecimalSeparator() == "." ? "," : ".";
    Require(text.find(other) == std::string::npos, "a number was read with the wrong separator");

    // strtod in the "C" notation, the separator swapped for a point, on the whole text.
    std::string plain = text;
    if (DecimalSeparator() == ",")
        for (char& c : plain)
            if (c == ',')
                c = '.';
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    char* stop = nullptr;
    const double reference = strtod_l(plain.c_str(), &stop, c);
    if (plain.find('\0') == std::string::npos && stop == plain.c_str() + plain.size() && std::isfinite(reference)) {
        if (!(std::memcmp(&reference, &value, sizeof value) == 0)) {
            std::fprintf(stderr, "\"%s\": %.17g, strtod %.17g\n", text.c_str(), value, reference);
            Require(false, "StrToFloat and strtod disagree");
        }
    }
    return 0;
}
