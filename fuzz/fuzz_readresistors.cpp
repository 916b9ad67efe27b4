// ReadResistors on any file content: it either builds a table the lookups can
// rely on, or refuses the file with the program's own error and leaves the
// table as it was.

#include "harness.h"

#include <cstddef>
#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(bytes), size));
    TResistorTable table;
    table.fill(-1.0);
    try {
        ReadResistors(table, in);
    } catch (const EKelvarinError&) {
        for (double entry : table)
            Require(entry == -1.0, "a refused file changed the table");
        return 0;
    }
    Require(table.front() >= 2.0, "the first standard value is below 2 Ω");
    for (std::size_t i = 0; i + 1 < table.size(); ++i)
        Require(table[i] < table[i + 1], "the table does not ascend");
    Require(table.back() == 10000000.0, "the end value is not 10 MΩ");
    for (double entry : table)
        Require(IsStdResistor(table, entry), "an entry is not a standard value");
    return 0;
}
