// ReadResistors on any file content: it either builds a table the lookups can
// rely on, or refuses the file with the program's own error and leaves the
// table as it was. The same lines with LF, CRLF or CR line ends, and behind a
// byte-order mark, give the same answer.

#include "harness.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <vector>

namespace {

struct TOutcome {
    bool refused = false;
    std::string message;
    TResistorTable table;
};

TOutcome Read(const std::string& content)
{
    std::istringstream in(content);
    TOutcome outcome;
    outcome.table.fill(-1.0);
    try {
        ReadResistors(outcome.table, in);
    } catch (const EKelvarinError& e) {
        outcome.refused = true;
        outcome.message = e.what();
        for (const std::string& value : e.Values())
            RequirePlainMessage(value);
        for (double entry : outcome.table)
            Require(entry == -1.0, "a refused file changed the table");
    }
    return outcome;
}

bool Same(const TOutcome& a, const TOutcome& b)
{
    return a.refused == b.refused && a.message == b.message && (a.refused || a.table == b.table);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const std::string content(reinterpret_cast<const char*>(bytes), size);
    const TOutcome outcome = Read(content);
    if (!outcome.refused) {
        const TResistorTable& table = outcome.table;
        Require(table.front() >= 2.0, "the first standard value is below 2 Ω");
        for (std::size_t i = 0; i + 1 < table.size(); ++i)
            Require(table[i] < table[i + 1], "the table does not ascend");
        Require(table.back() == 10000000.0, "the end value is not 10 MΩ");
        for (double entry : table)
            Require(IsStdResistor(table, entry), "an entry is not a standard value");
    }

    // The lines as the loader sees them: CR LF, LF and CR each end one.
    const bool bom = content.rfind("\xEF\xBB\xBF", 0) == 0;
    std::vector<std::string> lines(1);
    bool ended = false;
    for (std::size_t i = bom ? 3 : 0; i < content.size(); ++i) {
        ended = content[i] == '\n' || content[i] == '\r';
        if (ended) {
            if (content[i] == '\r' && i + 1 < content.size() && content[i + 1] == '\n')
                ++i;
            lines.emplace_back();
        } else {
            lines.back() += content[i];
        }
    }
    if (ended)
        lines.pop_back();
    for (const char* end : {"\n", "\r\n", "\r"}) {
        std::string file;
        for (const std::string& line : lines)
            file += line + end;
        if (!ended && !file.empty())
            file.resize(file.size() - std::strlen(end));
        // A mark that is there stays; one more would be part of the first line.
        Require(Same(Read((bom ? "\xEF\xBB\xBF" : "") + file), outcome), "other line ends give another answer");
        if (!bom)
            Require(Same(Read("\xEF\xBB\xBF" + file), outcome), "a byte-order mark gives another answer");
    }
    return 0;
}
