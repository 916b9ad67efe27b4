#pragma once

// Double arithmetic that never yields inf or NaN silently: each result is
// checked and a fault raises EMathError with the text the user sees.
double FAdd(double a, double b);
double FSub(double a, double b);
double FMul(double a, double b);
double FDiv(double a, double b);   // x/0 is "Division by zero", 0/0 is invalid
double FChecked(double result);    // raises for inf or NaN

// Round to the nearest integer, ties to even; the result must fit 64 bits.
long long RoundToInt64(double x);
