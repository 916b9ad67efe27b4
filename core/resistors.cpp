#include "core/resistors.h"

#include "core/checkedmath.h"
#include "core/errors.h"
#include "core/formatting.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <istream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxBaseValues = 24;
constexpr int kStandardValues = 161;       // the end value takes the position after them
constexpr double kEndValue = 10000000.0;
// Far above 24 short lines; a bigger file is not a resistor list.
constexpr std::size_t kMaxFileBytes = 64 * 1024;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A sign and decimal digits, nothing else, within 32 bits.
std::int32_t LineToInt(const std::string& line)
{
    const EConvertError invalid(TErrorCode::InvalidInteger, {Quoted(line)});
    std::size_t first = 0;
    if (!line.empty() && (line[0] == '+' || line[0] == '-'))
        first = 1;
    if (first == line.size())
        throw invalid;
    for (std::size_t i = first; i < line.size(); ++i)
        if (!IsDigit(line[i]))
            throw invalid;
    // from_chars takes a minus sign but no plus sign.
    const char* begin = line.data() + (line[0] == '+' ? 1 : 0);
    const char* end = line.data() + line.size();
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end)
        throw invalid;
    return value;
}

// Reads one line without its end, which is CR LF, LF or CR alone. False at the end of the text.
bool ReadLine(std::istream& in, std::string& line)
{
    line.clear();
    char c;
    bool any = false;
    while (in.get(c)) {
        any = true;
        if (c == '\n')
            return true;
        if (c == '\r') {
            if (in.peek() == '\n')
                in.get(c);
            return true;
        }
        line += c;
    }
    if (in.bad())
        throw EInOutError(TErrorCode::SystemError, {std::strerror(EIO)});
    return any;
}

} // namespace

void ReadResistors(TResistorTable& table, std::istream& in)
{
    std::int32_t bases[kMaxBaseValues] = {};
    int count = 0;
    int lineNumber = 0;
    std::string line;
    // A byte-order mark some editors write is no part of the first line.
    if (in.peek() == 0xEF) {
        char mark[3] = {};
        in.read(mark, 3);
        if (in.gcount() != 3 || std::memcmp(mark, "\xEF\xBB\xBF", 3) != 0) {
            in.clear();
            in.seekg(0);
        }
    }
    while (ReadLine(in, line)) {
        ++lineNumber;
        if (line.empty())
            continue;
        const std::int32_t value = LineToInt(line);
        if (count == kMaxBaseValues)
            throw EResistorFileError(TErrorCode::TooManyBaseValues);
        // Two-digit ascending values keep each decade below the next, so the table ascends.
        if (value < 10 || value > 99)
            throw EResistorFileError(TErrorCode::BaseValueOutside,
                                     {std::to_string(lineNumber), std::to_string(value)});
        if (count > 0 && value <= bases[count - 1])
            throw EResistorFileError(TErrorCode::BaseValueNotGreater,
                                     {std::to_string(lineNumber), std::to_string(value)});
        bases[count++] = value;
    }

    // Built aside and copied only when complete, so a refused file changes nothing.
    TResistorTable local{};
    int products = 0;
    double factor = 0.1;
    for (int decade = 1; decade <= 7; ++decade) {
        if (decade > 1)
            factor = FMul(factor, 10.0);
        for (int j = 0; j < count; ++j) {
            const double value = FMul(static_cast<double>(bases[j]), factor);
            if (value >= 2.0) {
                if (products < kStandardValues)
                    local[products] = value;
                ++products;
            }
        }
    }
    if (products != kStandardValues)
        throw EResistorFileError(TErrorCode::WrongValueCount, {std::to_string(products)});
    local[kStandardValues] = kEndValue;
    table = local;
}

void ReadResistors(TResistorTable& table, const std::string& path)
{
    // Without blocking: a FIFO with no writer must not stop the start-up. Only
    // a regular file of sane size is read; a device could deliver without end.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        throw (error == ENOENT ? EInOutError(TErrorCode::FileNotFound)
                                : EInOutError(TErrorCode::SystemError, {std::strerror(error)}));
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        throw EInOutError(TErrorCode::SystemError, {std::strerror(errno)});
    if (!S_ISREG(status.st_mode))
        throw EInOutError(TErrorCode::NotRegularFile);
    const EInOutError tooLarge(TErrorCode::FileTooLarge);
    if (status.st_size > static_cast<off_t>(kMaxFileBytes))
        throw tooLarge;
    // The file may grow while it is read: one byte beyond the limit is enough to know.
    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw EInOutError(TErrorCode::SystemError, {std::strerror(errno)});
        }
        if (got == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(got));
        if (content.size() > kMaxFileBytes)
            throw tooLarge;
    }
    std::istringstream in(content);
    ReadResistors(table, in);
}

bool IsStdResistor(const TResistorTable& table, double x)
{
    bool found = false;
    for (double entry : table)
        if (entry == x)
            found = true;
    return found;
}

double TypedStdResistor(const TResistorTable& table, double x)
{
    for (double entry : table)
        if (entry > 0 && std::fabs(x - entry) <= 1e-9 * entry)
            return entry;
    return x;
}

double NearestStdResistor(const TResistorTable& table, double r, double c, double t)
{
    if (IsStdResistor(table, r))
        return r;
    if (table.front() > r)
        return table.front();
    if (table.back() < r)
        return table.back();
    double result = r;
    for (std::size_t i = 0; i + 1 < table.size(); ++i) {
        const double low = table[i];
        const double high = table[i + 1];
        if (low < r && high > r) {
            const double errorLow = std::fabs(FSub(t, FMul(FMul(1.1, low), c)));
            const double errorHigh = std::fabs(FSub(t, FMul(FMul(1.1, high), c)));
            result = errorHigh < errorLow ? high : low;
        }
    }
    return result;
}
