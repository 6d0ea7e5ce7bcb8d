/*
 * Length, direction and rotation helpers for 2D vectors, with angles in radians.
 */
#include "Vec2.h"

#include <cmath>

namespace roomie {

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

Vec2 normalized(Vec2 v) {
    const float len = length(v);
    // A zero vector gives a zero vector instead of dividing by zero.
    return len > 0.0f ? v / len : Vec2{};
}

Vec2 rotated(Vec2 v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 polar(float radius, float angle) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

} // namespace roomie
