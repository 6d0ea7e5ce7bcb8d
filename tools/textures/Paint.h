#pragma once

#include "Color.h"
#include "Vec2.h"

#include <functional>
#include <vector>

namespace roomie {

// What fills a shape: a colour as a function of position.
class Paint {
public:
    struct Stop {
        float at = 0.0f; // 0..1 along the gradient
        Color color;
    };
    using Source = std::function<Color(Vec2)>;

    Paint(Color color); // NOLINT: a plain colour is the common case
    explicit Paint(Source source);

    Color at(Vec2 p) const { return source_(p); }

    static Paint linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    static Paint linear(Vec2 from, Vec2 to, Color c0, Color c1);
    static Paint radial(Vec2 center, float radius, std::vector<Stop> stops);
    static Paint radial(Vec2 center, float radius, Color inner, Color outer);
    // Picks a colour from stops at t in 0..1, clamped.
    static Color sample(const std::vector<Stop>& stops, float t);

private:
    Source source_;
};

} // namespace roomie
