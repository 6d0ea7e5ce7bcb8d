/*
 * Gives a repeatable stream of random numbers: next adds a constant to the state and scrambles a
 * copy, and the other draws build on it.
 */
#include "Rng.h"

namespace roomie {

namespace {
constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;
constexpr double kTwoPow53 = 9007199254740992.0;
} // namespace

Rng::Rng(std::uint64_t seed) : state_(seed) {}

std::uint64_t Rng::hash(std::string_view text) {
    std::uint64_t h = kFnvOffset;
    for (unsigned char c : text) {
        h ^= c;
        h *= kFnvPrime;
    }
    return h;
}

std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += kGolden);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fit a double exactly, so the result stays below 1 and chance(1.0) is always
// true.
double Rng::uniform() { return static_cast<double>(next() >> 11) / kTwoPow53; }

double Rng::bipolar() { return uniform() * 2.0 - 1.0; }

double Rng::range(double low, double high) { return low + (high - low) * uniform(); }

// A count of 1 or less uses no draw, leaving later values unchanged.
int Rng::below(int count) {
    if (count <= 1) {
        return 0;
    }
    return static_cast<int>(next() % static_cast<std::uint64_t>(count));
}

bool Rng::chance(double probability) { return uniform() < probability; }

} // namespace roomie
