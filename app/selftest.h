#pragma once

// kelvarin --self-test: finds and reads the data files as the start-up does,
// runs one monostable calculation on the resistor table and prints what it
// found, without a window or a display. Returns the exit code: 0 when all is
// well, 1 with the error on standard error when a file is missing or bad.
int RunSelfTest(int& argc, char** argv);
