/*
 * Produces repeatable random numbers from a 64-bit state. Integer and float draws each advance the
 * state through NextBits, so the order of calls decides what each caller gets. The static Random
 * functions share the current world's generator.
 */
#include "engine/core/Random.h"

#include "engine/core/World.h"

namespace roomie {

void RandomGenerator::Seed(std::uint64_t seed) { state_ = seed; }

std::uint64_t RandomGenerator::NextBits() {
    // splitmix64: small state, good spread, fully determined by the seed.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int RandomGenerator::Range(int lo, int hi) {
    // An empty range returns lo without drawing, so the sequence does not advance.
    if (hi <= lo) return lo;
    // Widened to 64 bits because hi - lo can overflow int. Range(-2, 3) has span 5 and gives -2 to
    // 2.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<std::int64_t>(NextBits() % span));
}

float RandomGenerator::Value() {
    // 24 random bits over 2^24 - 1, so both 0 and 1 can come out.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomGenerator::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

void Random::InitState(std::uint64_t seed) { World::Current().random().Seed(seed); }
int Random::Range(int lo, int hi) { return World::Current().random().Range(lo, hi); }
float Random::Range(float lo, float hi) { return World::Current().random().Range(lo, hi); }
float Random::value() { return World::Current().random().Value(); }

}  // namespace roomie
