#pragma once

#include <QString>

#include <exception>

// The sentence the user reads for an error: for the program's own errors
// written here from their code and values, in the user's language; for any
// other its what(); "Unknown error" for none.
QString ErrorText(const std::exception* error);
QString ErrorText(const std::exception& error);
