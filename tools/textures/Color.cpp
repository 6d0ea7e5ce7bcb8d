/*
 * Blends colours linearly per channel; the lighter and darker helpers go through shaded, which
 * restores the original alpha.
 */
#include "Color.h"

namespace roomie {

// t is not clamped, so values outside 0..1 extrapolate.
Color Color::mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color Color::withAlpha(float alpha) const { return {r, g, b, alpha}; }

Color Color::lighter(float t) const { return shaded({1.0f, 1.0f, 1.0f, 1.0f}, t); }

Color Color::darker(float t) const { return shaded({0.0f, 0.0f, 0.0f, 1.0f}, t); }

Color Color::shaded(Color tint, float t) const {
    Color out = mix(*this, tint, t);
    out.a = a;
    return out;
}

} // namespace roomie
