#pragma once

#include <array>
#include <iosfwd>
#include <string>

using TResistorTable = std::array<double, 162>;         // position 1 is element 0

void ReadResistors(TResistorTable& table, const std::string& path = "resistors.txt");
void ReadResistors(TResistorTable& table, std::istream& in);
bool IsStdResistor(const TResistorTable& table, double x);
// The table entry a typed value stands for: a decimal text times its unit
// misses the entry by a rounding (8.2 x 1e6 is 8199999.999999999), so a value
// within a relative 1e-9 of an entry is that entry; any other comes back as is.
double TypedStdResistor(const TResistorTable& table, double x);
double NearestStdResistor(const TResistorTable& table, double r, double c, double t);
