#include "core/checkedmath.h"

#include "core/errors.h"

#include <cmath>

double FChecked(double result)
{
    if (std::isnan(result))
        throw EMathError(TErrorCode::InvalidOperation);
    if (std::isinf(result))
        throw EMathError(TErrorCode::Overflow);
    return result;
}

double FAdd(double a, double b) { return FChecked(a + b); }
double FSub(double a, double b) { return FChecked(a - b); }
double FMul(double a, double b) { return FChecked(a * b); }

double FDiv(double a, double b)
{
    // Never divide by zero at all: the quotient would only be inf or NaN.
    if (b == 0.0) {
        if (a == 0.0 || std::isnan(a))
            throw EMathError(TErrorCode::InvalidOperation);
        throw EMathError(TErrorCode::DivisionByZero);
    }
    return FChecked(a / b);
}

long long RoundToInt64(double x)
{
    // 2^63 itself does not fit; checked before the conversion, which would be undefined.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isnan(x) || std::fabs(x) >= kLimit)
        throw EMathError(TErrorCode::InvalidOperation);
    return static_cast<long long>(std::nearbyint(x));
}
