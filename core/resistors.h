#pragma once

#include <array>
#include <iosfwd>
#include <string>

using TResistorTable = std::array<double, 162>;         // position 1 is element 0

void ReadResistors(TResistorTable& table, const std::string& path = "resistors.txt");
void ReadResistors(TResistorTable& table, std::istream& in);
bool IsStdResistor(const TResistorTable& table, double x);
double NearestStdResistor(const TResistorTable& table, double r, double c, double t);
