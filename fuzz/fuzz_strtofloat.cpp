// StrToFloat on any text, with a point or a comma as the decimal separator:
// a finite number or the program's conversion error, nothing else.

#include "harness.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    PickSeparator(data);
    const std::string text = data.ConsumeRemainingBytesAsString();
    double value = 0;
    try {
        value = StrToFloat(text);
    } catch (const EKelvarinError& e) {
        // what() ends at a NUL character in the text.
        const std::string expected = "\"" + text + "\" is an invalid float";
        Require(std::string(e.what()) == expected.c_str(), "the conversion error does not quote the text");
        return 0;
    }
    Require(std::isfinite(value), "a text reads as inf or NaN");
    // What the user typed is what the program writes back: the other separator is no number.
    const std::string other = DecimalSeparator() == "." ? "," : ".";
    Require(text.find(other) == std::string::npos, "a number was read with the wrong separator");
    return 0;
}
