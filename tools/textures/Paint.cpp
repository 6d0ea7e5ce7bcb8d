/*
 * Holds a paint as a function from position to colour. A plain colour ignores the position, while
 * a gradient turns it into t and looks that up with sample.
 */
#include "Paint.h"

#include <algorithm>

namespace roomie {

Paint::Paint(Color color) : source_([color](Vec2) { return color; }) {}

Paint::Paint(Source source) : source_(std::move(source)) {}

// The stops must not be empty and must ascend by `at`. With stops at 0, 0.6 and 1, t = 0.8 lies
// halfway between the last two.
Color Paint::sample(const std::vector<Stop>& stops, float t) {
    if (t <= stops.front().at) {
        return stops.front().color;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            const float local = span > 0.0f ? (t - stops[i - 1].at) / span : 1.0f;
            return Color::mix(stops[i - 1].color, stops[i].color, local);
        }
    }
    return stops.back().color;
}

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    const Vec2 axis = to - from;
    // The floor avoids dividing by zero when both ends coincide; t is then 0 everywhere.
    const float len2 = std::max(dot(axis, axis), 1.0e-6f);
    // The lambda copies the stops, so the paint outlives the arguments.
    return Paint(Source([=](Vec2 p) { return sample(stops, dot(p - from, axis) / len2); }));
}

Paint Paint::linear(Vec2 from, Vec2 to, Color c0, Color c1) { return linear(from, to, {{0.0f, c0}, {1.0f, c1}}); }

Paint Paint::radial(Vec2 center, float radius, std::vector<Stop> stops) {
    return Paint(Source([=](Vec2 p) { return sample(stops, length(p - center) / radius); }));
}

Paint Paint::radial(Vec2 center, float radius, Color inner, Color outer) {
    return radial(center, radius, {{0.0f, inner}, {1.0f, outer}});
}

} // namespace roomie
