#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// What went wrong, for the windows to put in words; the values are the
// figures and texts the sentence quotes, in order.
enum class TErrorCode {
    Text,                   // a sentence already written by the windows: the one value
    InvalidFloat,           // the quoted text
    InvalidInteger,         // the quoted text
    InvalidOperation,
    Overflow,
    DivisionByZero,
    FileNotFound,
    SystemError,            // the system's own description
    NotRegularFile,
    FileTooLarge,
    TooManyBaseValues,
    BaseValueOutside,       // line number, value
    BaseValueNotGreater,    // line number, value
    WrongValueCount,        // the number of standard values the file gives
};

// Every error the program raises itself. It carries a code and its values;
// what() only names them, for a log. The user reads the sentence the
// windows write for the code (ErrorText in ui/).
class EKelvarinError : public std::runtime_error {
public:
    explicit EKelvarinError(TErrorCode code, std::vector<std::string> values = {});
    // A sentence the windows have written themselves.
    explicit EKelvarinError(const std::string& text) : EKelvarinError(TErrorCode::Text, {text}) {}

    TErrorCode Code() const { return eCode; }
    const std::vector<std::string>& Values() const { return sValues; }

private:
    TErrorCode eCode;
    std::vector<std::string> sValues;
};

// The data file could not be opened or read.
class EInOutError : public EKelvarinError {
public:
    using EKelvarinError::EKelvarinError;
};

// A text is not a number (InvalidFloat, InvalidInteger).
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
