#pragma once

#include <cstdint>

namespace roomie {

// Small deterministic generator (PCG32) so every build paints the same pixels.
class Rng {
public:
    explicit Rng(std::uint64_t seed);

    std::uint32_t next();
    float uniform();                   // [0, 1)
    float range(float lo, float hi);   // [lo, hi)
    int below(int count);              // [0, count)

private:
    std::uint64_t state_;
};

} // namespace roomie
