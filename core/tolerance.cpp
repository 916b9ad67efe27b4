/*
 * Turns a timing circuit's parts and tolerances into its times and their spread. TimingOf scales
 * each part and the chip's factor, then hands the charge and discharge products to Timing.
 * IdealTiming and CalculatedTiming differ only in the time factors they pass. WorstCase evaluates
 * the 16 corners of the tolerance box. DrawSpread draws random factors from a seeded
 * TSpreadRandom, gives each quantity its figures and bins the sorted main quantity over its worst
 * case, and PlaceMeasured reads a measurement against that draw.
 */
#include "core/tolerance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Q = TTimingQuantity;

constexpr std::size_t Index(Q q)
{
    return static_cast<std::size_t>(q);
}

// The times from the charging and discharging products (R·C in seconds)
// and the chip's factors.
TTimingValues Timing(TTimingCircuit circuit, double charge, double discharge, double oneShot, double oscillator)
{
    // Quantities the circuit lacks stay 0 from the value-initialised array, so the monostable's
    // mark, space and duty cycle read 0.
    TTimingValues v;
    if (circuit == TTimingCircuit::Monostable) {
        v[Q::Period] = oneShot * charge;
        v[Q::Frequency] = 1.0 / v[Q::Period];
        return v;
    }
    v[Q::Mark] = oscillator * charge;
    v[Q::Space] = oscillator * discharge;
    v[Q::Period] = v[Q::Mark] + v[Q::Space];
    v[Q::Frequency] = 1.0 / v[Q::Period];
    v[Q::DutyCycle] = v[Q::Mark] / v[Q::Period];
    return v;
}

// The capacitor charges through R1 (the monostable's R, the diode's path)
// or R1 + R2 (the standard oscillator) and discharges through R2.
TTimingValues TimingOf(const TTimingParts& p, const TPartFactors& f, double oneShot, double oscillator)
{
    const double r1 = p.r1 * f.r1;
    const double r2 = p.r2 * f.r2;
    const double c = p.c * f.c;
    // With r1 = 1 kΩ, r2 = 10 kΩ and c = 1 µF, the standard oscillator charges over 0.011 s and
    // discharges over 0.01 s, so its ideal mark is about 7.6 ms and its space about 6.9 ms.
    const double charge = (p.circuit == TTimingCircuit::AstableStandard ? r1 + r2 : r1) * c;
    // The chip factor scales the time factors themselves, so it moves mark and space by the same
    // ratio.
    return Timing(p.circuit, charge, r2 * c, oneShot * f.chip, oscillator * f.chip);
}

std::uint64_t SplitMix(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

// Mean, deviation and central 95 % of the draws; reorders them.
TSpreadFigures FiguresOf(std::vector<double>& x, bool sorted)
{
    TSpreadFigures f;
    const std::size_t n = x.size();
    if (n == 0)
        return f;
    double sum = 0;
    for (double v : x)
        sum += v;
    f.mean = sum / static_cast<double>(n);
    double squares = 0;
    for (double v : x)
        squares += (v - f.mean) * (v - f.mean);
    // The population deviation: the squares are divided by n, not n - 1.
    f.deviation = std::sqrt(squares / static_cast<double>(n));
    // 2.5 % of the draws lie below the range and 2.5 % above it.
    const std::size_t low = n * 25 / 1000;
    const std::size_t high = n - 1 - low;
    // The main quantity arrives fully sorted, so its indices are read directly.
    if (!sorted) {
        std::nth_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(low), x.end());
        // After the low one: the second partition must leave it in its place.
        std::nth_element(x.begin() + static_cast<std::ptrdiff_t>(low) + 1,
                         x.begin() + static_cast<std::ptrdiff_t>(high), x.end());
    }
    f.central = {x[low], x[high]};
    return f;
}

} // namespace

double ChipTolerance(TTimingCircuit circuit)
{
    return circuit == TTimingCircuit::Monostable ? 0.01 : 0.0225;
}

std::vector<TTimingQuantity> TimingQuantities(TTimingCircuit circuit)
{
    if (circuit == TTimingCircuit::Monostable)
        return {Q::Period};
    return {Q::Mark, Q::Space, Q::Period, Q::Frequency, Q::DutyCycle};
}

TTimingQuantity MainQuantity(TTimingCircuit circuit)
{
    return circuit == TTimingCircuit::Monostable ? Q::Period : Q::Frequency;
}

TTimingValues IdealTiming(const TTimingParts& parts, TPartFactors factors)
{
    return TimingOf(parts, factors, std::log(3.0), std::numbers::ln2);
}

TTimingValues CalculatedTiming(const TTimingParts& parts)
{
    return TimingOf(parts, {}, 1.1, 0.7);
}

std::array<TRange, kTimingQuantities> WorstCase(const TTimingParts& parts, const TTolerances& t)
{
    std::array<TRange, kTimingQuantities> range;
    bool first = true;
    // Bits 0 to 3 of corner pick the low or high end of r1, r2, c and the chip. The monostable
    // ignores r2, so its corners come in equal pairs.
    for (int corner = 0; corner < 16; ++corner) {
        auto end = [corner](int bit, double tolerance) { return corner & (1 << bit) ? 1 + tolerance : 1 - tolerance; };
        const TTimingValues v = IdealTiming(parts, {end(0, t.r), end(1, t.r), end(2, t.c), end(3, t.chip)});
        for (std::size_t q = 0; q < kTimingQuantities; ++q) {
            // The first corner seeds both ends, so no sentinel is needed, and quantities the
            // circuit lacks stay at 0 to 0.
            range[q].low = first ? v.value[q] : std::min(range[q].low, v.value[q]);
            range[q].high = first ? v.value[q] : std::max(range[q].high, v.value[q]);
        }
        first = false;
    }
    return range;
}

TSpreadRandom::TSpreadRandom(std::uint64_t seed)
{
    for (std::uint64_t& word : s)
        word = SplitMix(seed);
}

std::uint64_t TSpreadRandom::Next()
{
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

double TSpreadRandom::Symmetric()
{
    // The top 53 bits, 0 to 2^53 - 1, times 2^-52 span [0, 2), and subtracting 1 gives [-1, 1 -
    // 2^-52].
    return static_cast<double>(Next() >> 11) * 0x1.0p-52 - 1.0;
}

TSpread DrawSpread(const TTimingParts& parts, const TTolerances& t, int draws, std::uint64_t seed, int bins)
{
    TSpread spread;
    // A negative count draws nothing, so every figure stays 0 and every bin empty.
    spread.draws = std::max(draws, 0);
    spread.main = MainQuantity(parts.circuit);
    spread.worstCase = WorstCase(parts, t);
    const std::vector<Q> quantities = TimingQuantities(parts.circuit);
    std::array<std::vector<double>, kTimingQuantities> values;
    for (Q q : quantities)
        values[Index(q)].reserve(static_cast<std::size_t>(spread.draws));

    TSpreadRandom random(seed);
    for (int i = 0; i < spread.draws; ++i) {
        // Four numbers a circuit, whichever parts it has, so each circuit of
        // the draw keeps its parts when a choice changes.
        TPartFactors f;
        f.r1 = 1 + t.r * random.Symmetric();
        f.r2 = 1 + t.r * random.Symmetric();
        f.c = 1 + t.c * random.Symmetric();
        f.chip = 1 + t.chip * random.Symmetric();
        const TTimingValues v = IdealTiming(parts, f);
        for (Q q : quantities)
            values[Index(q)].push_back(v[q]);
    }

    std::vector<double>& main = values[Index(spread.main)];
    // One full sort serves the main quantity's central range, its histogram and the search in
    // PlaceMeasured.
    std::sort(main.begin(), main.end());
    for (Q q : quantities)
        spread.figures[Index(q)] = FiguresOf(values[Index(q)], q == spread.main);

    spread.binRange = spread.Worst(spread.main);
    spread.bins.assign(static_cast<std::size_t>(std::max(bins, 1)), 0);
    const double width = spread.binRange.high - spread.binRange.low;
    const int last = static_cast<int>(spread.bins.size()) - 1;
    for (double x : main) {
        // With binRange 1 to 2 and 40 bins, x = 1.5 falls in bin 20. x at the high end computes 40
        // and is clamped into the last bin, and a zero width puts every draw in bin 0.
        const int bin = width > 0 ? static_cast<int>((x - spread.binRange.low) / width * (last + 1)) : 0;
        ++spread.bins[static_cast<std::size_t>(std::clamp(bin, 0, last))];
    }
    spread.sorted = std::move(main);
    return spread;
}

TMeasuredSpot PlaceMeasured(const TSpread& spread, double value)
{
    TMeasuredSpot spot;
    if (!spread.sorted.empty()) {
        // lower_bound counts the draws strictly below value: of {1, 2, 3, 4}, the value 3 has 2
        // below it, the 50th percentile. With no draws the percentile stays 0.
        const auto below = std::lower_bound(spread.sorted.begin(), spread.sorted.end(), value) - spread.sorted.begin();
        spot.percentile = 100.0 * static_cast<double>(below) / static_cast<double>(spread.sorted.size());
    }
    // Central is tested first because it lies within the worst case, and both ranges include their
    // ends.
    if (spread.Figures(spread.main).central.Holds(value))
        spot.place = TMeasuredPlace::Central;
    else if (spread.Worst(spread.main).Holds(value))
        spot.place = TMeasuredPlace::Outer;
    else
        spot.place = TMeasuredPlace::Outside;
    return spot;
}
