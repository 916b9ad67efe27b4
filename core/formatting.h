#pragma once

#include <cstdint>
#include <optional>
#include <string>

double IntPower(double x, int n);
std::string RFormat(double x, int n);                   // UTF-8
// RFormat for any finite value: one too large to round to N decimals is whole
// at that size already and is written in the general form.
std::string RFormatAnySize(double x, int n);
std::string ElapsedText(std::int64_t ms);               // "mm:ss,hh"
double StrToFloat(const std::string& text);             // a typed number, the user's decimal separator
// What StrToFloat reads, or nothing where it would throw: for a window that
// asks which of its fields holds no number.
std::optional<double> ReadFloat(const std::string& text);
// A text as a message quotes it: in double quotes, control characters shown
// as their visible pictures (NUL as ␀), and cut after 60 characters with "…".
std::string Quoted(const std::string& text);
const std::string& DecimalSeparator();
void SetDecimalSeparator(const std::string& separator); // set once at start-up from the user's locale
