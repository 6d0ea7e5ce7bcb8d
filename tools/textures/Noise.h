#pragma once

#include "Vec2.h"

#include <cstdint>

namespace roomie {

// Smooth value noise on an integer lattice that repeats every period cells, so textures tile.
class Noise {
public:
    explicit Noise(std::uint32_t seed);

    // p in lattice cells; result in 0..1.
    float value(Vec2 p, int periodX, int periodY) const;
    // Sum of octaves, each doubling frequency and period; result in 0..1.
    float fbm(Vec2 p, int octaves, int periodX, int periodY) const;
    // A fixed random value in 0..1 for one lattice cell.
    float cell(int x, int y) const;

private:
    std::uint32_t seed_;
};

} // namespace roomie
