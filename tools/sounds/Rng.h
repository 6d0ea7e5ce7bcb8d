#pragma once

#include <cstdint>
#include <string_view>

namespace roomie {

// Small deterministic generator (splitmix64): the same seed gives the same sounds on every
// machine, unlike the standard distributions whose algorithms are implementation-defined.
class Rng {
public:
    explicit Rng(std::uint64_t seed);

    static std::uint64_t hash(std::string_view text);

    std::uint64_t next();
    double uniform();                       // [0, 1)
    double bipolar();                       // [-1, 1)
    double range(double low, double high);  // [low, high)
    int below(int count);                   // [0, count)
    bool chance(double probability);

private:
    std::uint64_t state_;
};

} // namespace roomie
