#pragma once

#include <cstdint>
#include <string>

double IntPower(double x, int n);
std::string RFormat(double x, int n);                   // UTF-8
std::string ElapsedText(std::int64_t ms);               // "mm:ss,hh"
double StrToFloat(const std::string& text);             // a typed number, the user's decimal separator
const std::string& DecimalSeparator();
void SetDecimalSeparator(const std::string& separator); // set once at start-up from the user's locale
