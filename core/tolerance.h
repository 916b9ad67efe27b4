#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// What real parts make of a timing circuit: the spread of its times when
// every resistor and the capacitor lie anywhere within their tolerances,
// and the chip's own timing within its own. The calculator's factors 1.1
// and 0.7 are ln 3 and ln 2 rounded; a real chip follows the logarithms.

enum class TTimingCircuit { Monostable, AstableStandard, AstableDiode };

// The timing parts: ohms and farads; r2 only in the astable circuits.
struct TTimingParts {
    TTimingCircuit circuit = TTimingCircuit::Monostable;
    double r1 = 0, r2 = 0, c = 0;
};

// Each tolerance is the relative half-width of its interval: 0.05 is ±5 %.
struct TTolerances {
    double r = 0.05;
    double c = 0.10;
    double chip = 0.0;
};

// The chip's own timing error: within 1 % of ideal in the one-shot, 2.25 %
// in the oscillator.
double ChipTolerance(TTimingCircuit circuit);

// The quantities a timing circuit has: the monostable only its period T.
enum class TTimingQuantity { Mark, Space, Period, Frequency, DutyCycle, Count };
constexpr std::size_t kTimingQuantities = static_cast<std::size_t>(TTimingQuantity::Count);

// Seconds, hertz and the duty cycle as a fraction (0.52, not 52 %).
struct TTimingValues {
    std::array<double, kTimingQuantities> value{};
    double& operator[](TTimingQuantity q) { return value[static_cast<std::size_t>(q)]; }
    double operator[](TTimingQuantity q) const { return value[static_cast<std::size_t>(q)]; }
};

// The quantities the circuit has, in the order they are shown.
std::vector<TTimingQuantity> TimingQuantities(TTimingCircuit circuit);
// The quantity the picture and a measurement stand for: T, or f of an oscillator.
TTimingQuantity MainQuantity(TTimingCircuit circuit);

// The factors each part is multiplied by: 1 is its nominal value.
struct TPartFactors {
    double r1 = 1, r2 = 1, c = 1, chip = 1;
};

// The times of an ideal chip (ln 3, ln 2) with the parts at the given factors.
TTimingValues IdealTiming(const TTimingParts& parts, TPartFactors factors = {});
// The times the calculator gives (1.1, 0.7), of the nominal parts.
TTimingValues CalculatedTiming(const TTimingParts& parts);

struct TRange {
    double low = 0, high = 0;
    bool Holds(double x) const { return low <= x && x <= high; }
};

// Every part at one end of its tolerance: each quantity is monotonic in
// each part, so its extremes are among the corners of the tolerance box.
std::array<TRange, kTimingQuantities> WorstCase(const TTimingParts& parts, const TTolerances& tolerances);

// A small generator of our own (xoshiro256** seeded through splitmix64):
// the same seed draws the same numbers on every platform and library.
class TSpreadRandom {
public:
    explicit TSpreadRandom(std::uint64_t seed);
    std::uint64_t Next();
    // Uniform in [-1, 1), from the top 53 bits.
    double Symmetric();

private:
    std::array<std::uint64_t, 4> s;
};

struct TSpreadFigures {
    double mean = 0, deviation = 0;
    TRange central;       // the central 95 % of the draws
};

// The draw: a number of circuits, each part uniform within its tolerance,
// each quantity's figures, and the main quantity's draws sorted with their
// histogram over the worst case.
struct TSpread {
    int draws = 0;
    TTimingQuantity main = TTimingQuantity::Period;
    std::array<TSpreadFigures, kTimingQuantities> figures;
    std::array<TRange, kTimingQuantities> worstCase;
    std::vector<double> sorted;   // the main quantity, ascending
    TRange binRange;              // the histogram's span: the main quantity's worst case
    std::vector<int> bins;

    const TSpreadFigures& Figures(TTimingQuantity q) const { return figures[static_cast<std::size_t>(q)]; }
    const TRange& Worst(TTimingQuantity q) const { return worstCase[static_cast<std::size_t>(q)]; }
};

constexpr int kSpreadDraws = 100000;
constexpr int kSpreadBins = 40;
constexpr std::uint64_t kSpreadSeed = 555;

TSpread DrawSpread(const TTimingParts& parts, const TTolerances& tolerances, int draws = kSpreadDraws,
                   std::uint64_t seed = kSpreadSeed, int bins = kSpreadBins);

// Where a measurement of the main quantity lies among the draws.
enum class TMeasuredPlace { Central, Outer, Outside };
struct TMeasuredSpot {
    TMeasuredPlace place = TMeasuredPlace::Outside;
    double percentile = 0;   // the share of the draws below it, in %
};
TMeasuredSpot PlaceMeasured(const TSpread& spread, double value);
