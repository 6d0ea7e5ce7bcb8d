/*
 * Steps a 64-bit state once per draw and scrambles the old state into the output. The other
 * methods take one draw each, so adding or reordering calls changes the numbers that follow.
 */
#include "Rng.h"

namespace roomie {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
constexpr float kToUnit = 1.0f / 16777216.0f; // 2^-24
} // namespace

Rng::Rng(std::uint64_t seed) : state_(seed + kIncrement) { next(); }

std::uint32_t Rng::next() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by `rot`; the mask keeps a rotation of 0 from shifting by 32, which is
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// 24 bits fit a float exactly, so the result stays below 1.
float Rng::uniform() { return static_cast<float>(next() >> 8) * kToUnit; }

float Rng::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

int Rng::below(int count) { return static_cast<int>(uniform() * static_cast<float>(count)); }

} // namespace roomie
