#pragma once

#include <array>
#include <iosfwd>

using TResistorTable = std::array<double, 162>;         // position 1 is element 0

void ReadResistors(TResistorTable& table);              // "resistors.txt" in the working directory
void ReadResistors(TResistorTable& table, std::istream& in);
bool IsStdResistor(const TResistorTable& table, double x);
double NearestStdResistor(const TResistorTable& table, double r, double c, double t);
