#pragma once

#include "core/resistors.h"

#include <optional>
#include <string>

struct TAstableInput {
    std::string calc, circuit;                           // sCalc, sCircuit
    std::string textC, textR1, textR2, textTm, textTs;  // the texts of the input fields (UTF-8)
    int unitC = 0, unitR1 = 0, unitR2 = 0, unitTm = 1, unitTs = 1;
    const TResistorTable* resistors = nullptr;
};

struct TAstableResult {
    enum class Kind { ConversionFailure, InputError, Success };
    Kind kind = Kind::Success;
    std::string message;                                // conversion failure or input error
    std::string focus;                                  // "edC", "edR1", "edR2", "edTm" or "edTs"
    bool adapted = false;
    std::optional<std::string> textR1, textR2, textTm, textTs;
    std::optional<int> unitR1, unitR2, unitTm, unitTs;
    std::string textT, unitT, textF, textDutyCycle;     // unitT is "ms" or "s"
    double tm = 0, ts = 0;                              // seconds
    int markMs = 0, spaceMs = 0;
};

// Mark and space time from R1, R2 and C (factor 0.7), or the resistors from the times.
TAstableResult AstableCalculate(const TAstableInput& input);
