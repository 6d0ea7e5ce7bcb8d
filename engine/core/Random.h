#pragma once
// The shared random generator. Integer ranges exclude the upper bound; float ranges include both ends.
#include <cstdint>

namespace roomie {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint64_t NextBits();
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value();  // 0..1, both ends included
    std::uint64_t state() const { return state_; }

private:
    std::uint64_t state_ = 0;
};

class Random {
public:
    static void InitState(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

}  // namespace roomie
