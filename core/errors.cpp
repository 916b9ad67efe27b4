/*
 * Builds the log text that what() returns from a code and its values. For example, code 11 with
 * values 3 and 0.5 gives "error 11 [3] [0.5]".
 */
#include "core/errors.h"

#include <utility>

namespace {

std::string Describe(TErrorCode code, const std::vector<std::string>& values)
{
    std::string text = "error " + std::to_string(static_cast<int>(code));
    for (const std::string& value : values)
        text += " [" + value + "]";
    return text;
}

} // namespace

EKelvarinError::EKelvarinError(TErrorCode code, std::vector<std::string> values)
    : std::runtime_error(Describe(code, values)), eCode(code), sValues(std::move(values))
{
}
