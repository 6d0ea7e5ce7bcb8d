/*
 * Turns integer lattice points and a seed into repeatable pseudo-random numbers and blends the
 * four around a position. fbm adds up calls to value, which wraps the lattice indices and reads
 * them through cell.
 */
#include "Noise.h"

#include <cmath>

namespace roomie {

namespace {

std::uint32_t mixBits(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// The remainder in C++ keeps the sign of i, so wrap(-1, 8) gets -1 and returns 7. The period must
// be above zero.
int wrap(int i, int period) {
    const int m = i % period;
    return m < 0 ? m + period : m;
}

float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

} // namespace

Noise::Noise(std::uint32_t seed) : seed_(seed) {}

float Noise::cell(int x, int y) const {
    const std::uint32_t h = mixBits(static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ mixBits(static_cast<std::uint32_t>(y) + seed_));
    // A float holds 24 bits exactly, so the quotient reaches both 0 and 1.
    return static_cast<float>(h >> 8) / 16777215.0f;
}

float Noise::value(Vec2 p, int periodX, int periodY) const {
    const float fx = std::floor(p.x);
    const float fy = std::floor(p.y);
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    const float tx = smooth(p.x - fx);
    const float ty = smooth(p.y - fy);
    const int ax = wrap(x0, periodX);
    const int bx = wrap(x0 + 1, periodX);
    const int ay = wrap(y0, periodY);
    const int by = wrap(y0 + 1, periodY);
    const float top = cell(ax, ay) + (cell(bx, ay) - cell(ax, ay)) * tx;
    const float bottom = cell(ax, by) + (cell(bx, by) - cell(ax, by)) * tx;
    return top + (bottom - top) * ty;
}

float Noise::fbm(Vec2 p, int octaves, int periodX, int periodY) const {
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * value(p, periodX, periodY);
        total += weight;
        // Position and period double together, so the finer octave still repeats where the first
        // one does.
        p = p * 2.0f;
        periodX *= 2;
        periodY *= 2;
        weight *= 0.5f;
    }
    // Three octaves weigh 0.5 + 0.25 + 0.125 = 0.875; dividing by that brings the sum back to
    // 0..1. At least one octave is needed.
    return sum / total;
}

} // namespace roomie
