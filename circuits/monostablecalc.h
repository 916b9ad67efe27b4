#pragma once

#include "core/resistors.h"

#include <optional>
#include <string>

struct TMonostableInput {
    std::string calc;                        // sCalc
    std::string textC, textR, textT;         // the texts of edC, edR, edT (UTF-8)
    int unitC = 0, unitR = 0, unitT = 1;     // item indexes of cobUC, cobUR, cobUT
    const TResistorTable* resistors = nullptr;
};

struct TMonostableResult {
    std::string error;                       // empty on success
    std::string focus;                       // "edC", "edR" or "edT" with an error
    bool adapted = false;
    std::optional<std::string> textT;  std::optional<int> unitT;
    std::optional<std::string> textR;  std::optional<int> unitR;
    int periodMs = 0;
};

// T = 1.1 * R * C either way. A text that is not a number throws EConvertError.
TMonostableResult MonostableCalculate(const TMonostableInput& input);
