#pragma once

#include <stdexcept>
#include <string>

// Every error the program raises itself; what() is the text the user sees.
class EKelvarinError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The data file could not be opened or read.
class EInOutError : public EKelvarinError {
public:
    using EKelvarinError::EKelvarinError;
};

// A text is not a number: "\"<text>\" is an invalid float" or "... invalid integer".
class EConvertError : public EKelvarinError {
public:
    using EKelvarinError::EKelvarinError;
};

// The data file breaks the limits the resistor table is built for.
class EResistorFileError : public EKelvarinError {
public:
    using EKelvarinError::EKelvarinError;
};

// Overflow, division by zero or an invalid operation.
class EMathError : public EKelvarinError {
public:
    using EKelvarinError::EKelvarinError;
};
