/*
 * Builds regions out of closures: a function gives the signed distance at a point, and a box is
 * worked out beside it. The factories capture their numbers and point lists by value, and the
 * combining methods copy the operands' functions into a new closure, so a result can outlive the
 * shapes it came from. Asking for a distance runs down through the nested closures to the
 * primitives. A change to an operation's distance usually needs a matching change to its box.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace roomie {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Projects p onto the segment and clamps to its ends, so beyond an end the distance is to that end
// point. When a equals b, h stays 0 and the result is the distance to a.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a;
    const Vec2 ba = b - a;
    const float len2 = dot(ba, ba);
    const float h = len2 > 0.0f ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return length(pa - ba * h);
}

// Needs at least one point. Starting from the first one keeps the origin from being pulled into
// the box.
Rect pointsBounds(const std::vector<Vec2>& points) {
    Rect r{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Vec2& p : points) {
        r = r.united({p.x, p.y, p.x, p.y});
    }
    return r;
}

Rect rotatedBounds(const Rect& r, float angle, Vec2 pivot) {
    const Vec2 corners[] = {{r.x0, r.y0}, {r.x1, r.y0}, {r.x0, r.y1}, {r.x1, r.y1}};
    std::vector<Vec2> turned;
    for (const Vec2& c : corners) {
        turned.push_back(pivot + rotated(c - pivot, angle));
    }
    return pointsBounds(turned);
}

} // namespace

Shape::Shape(Distance distance, Rect bounds) : distance_(std::move(distance)), bounds_(bounds) {}

Shape Shape::circle(Vec2 center, float radius) {
    return {[=](Vec2 p) { return length(p - center) - radius; }, Rect::around(center, {radius, radius})};
}

Shape Shape::ellipse(Vec2 center, Vec2 radii) {
    // Cheap ellipse distance: exact on the axes, close enough elsewhere for antialiasing.
    const float inside = -std::min(radii.x, radii.y);
    return {[=](Vec2 p) {
                const Vec2 q = p - center;
                const float k0 = length(q / radii);
                const float k1 = length(q / (radii * radii));
                // k1 is 0 at the centre, where the formula would divide by zero. On an axis, radii
                // 26 and 52 at 39 px sideways give k0 = 1.5, k1 = 39/676 and so 13, which is 39 -
                // 26.
                return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : inside;
            },
            Rect::around(center, radii)};
}

Shape Shape::box(Vec2 center, Vec2 half, float cornerRadius) {
    const float r = std::min({cornerRadius, half.x, half.y});
    return {[=](Vec2 p) {
                const Vec2 d = p - center;
                // Folds the four quadrants into one. With half {24, 28} and r = 10, the sharp
                // corner gives q = {10, 10} and 14.14 - 10 = 4.14, so rounding leaves it outside.
                const Vec2 q{std::abs(d.x) - half.x + r, std::abs(d.y) - half.y + r};
                const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            Rect::around(center, half)};
}

Shape Shape::capsule(Vec2 a, Vec2 b, float halfWidth) {
    return {[=](Vec2 p) { return segmentDistance(p, a, b) - halfWidth; },
            pointsBounds({a, b}).expanded(halfWidth)};
}

Shape Shape::polyline(const std::vector<Vec2>& points, float halfWidth) {
    return {[=](Vec2 p) {
                float d = length(p - points.front());
                for (std::size_t i = 1; i < points.size(); ++i) {
                    d = std::min(d, segmentDistance(p, points[i - 1], points[i]));
                }
                return d - halfWidth;
            },
            pointsBounds(points).expanded(halfWidth)};
}

Shape Shape::arc(Vec2 center, float radius, float a0, float a1, float halfWidth) {
    // An a1 below a0 gives a span of 0, which is a round dot at a0.
    const float span = std::clamp(a1 - a0, 0.0f, kTwoPi);
    const Vec2 end0 = center + polar(radius, a0);
    const Vec2 end1 = center + polar(radius, a0 + span);
    return {[=](Vec2 p) {
                const Vec2 q = p - center;
                float t = std::atan2(q.y, q.x) - a0;
                // Counts t from a0 within one turn, since atan2 jumps at pi. For a0 = pi and a
                // point straight above the centre, -1.5 pi becomes 0.5 pi.
                t -= kTwoPi * std::floor(t / kTwoPi);
                if (t <= span) {
                    return std::abs(length(q) - radius) - halfWidth;
                }
                return std::min(length(p - end0), length(p - end1)) - halfWidth;
            },
            Rect::around(center, {radius, radius}).expanded(halfWidth)};
}

// The nearest edge gives the size and the parity of edge crossings the sign, so the corners may
// run either way round. The last point joins the first by itself. Neighbouring points must differ,
// because an edge's squared length is a divisor.
Shape Shape::polygon(const std::vector<Vec2>& points) {
    return {[=](Vec2 p) {
                float best = dot(p - points[0], p - points[0]);
                float sign = 1.0f;
                const std::size_t n = points.size();
                for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
                    const Vec2 e = points[j] - points[i];
                    const Vec2 w = p - points[i];
                    const Vec2 b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
                    best = std::min(best, dot(b, b));
                    // One end of the edge is inclusive and the other exclusive in y, so a corner
                    // shared by two edges is not counted twice.
                    const bool c1 = p.y >= points[i].y;
                    const bool c2 = p.y < points[j].y;
                    const bool c3 = e.x * w.y > e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                        sign = -sign;
                    }
                }
                return sign * std::sqrt(best);
            },
            pointsBounds(points)};
}

Shape Shape::star(Vec2 center, float outer, float inner, int points, float rotation) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = rotation + static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(points);
        corners.push_back(center + polar(i % 2 == 0 ? outer : inner, angle));
    }
    return polygon(corners);
}

Shape Shape::halfPlane(Vec2 point, Vec2 outwardNormal) {
    const Vec2 n = normalized(outwardNormal);
    return {[=](Vec2 p) { return dot(p - point, n); }, Rect::everything()};
}

Shape Shape::everywhere() {
    return {[](Vec2) { return -1.0e6f; }, Rect::everything()};
}

Shape Shape::unite(const Shape& other) const {
    return {[a = distance_, b = other.distance_](Vec2 p) { return std::min(a(p), b(p)); },
            bounds_.united(other.bounds_)};
}

Shape Shape::subtract(const Shape& other) const {
    // Cutting away never enlarges a region, so the box stays as it was.
    return {[a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), -b(p)); }, bounds_};
}

Shape Shape::intersect(const Shape& other) const {
    return {[a = distance_, b = other.distance_](Vec2 p) { return std::max(a(p), b(p)); },
            bounds_.intersected(other.bounds_)};
}

// Rounds outward corners as it grows. A negative radius shrinks the region but keeps the old box,
// which still holds it.
Shape Shape::inflated(float radius) const {
    return {[a = distance_, radius](Vec2 p) { return a(p) - radius; }, bounds_.expanded(std::max(radius, 0.0f))};
}

Shape Shape::outline(float halfWidth) const {
    return {[a = distance_, halfWidth](Vec2 p) { return std::abs(a(p)) - halfWidth; }, bounds_.expanded(halfWidth)};
}

Shape Shape::moved(Vec2 delta) const {
    return {[a = distance_, delta](Vec2 p) { return a(p - delta); }, bounds_.moved(delta)};
}

Shape Shape::rotated(float angle, Vec2 pivot) const {
    // Turns the sample point back instead of the shape. The roomie:: prefix is needed because the
    // member of the same name hides the free function.
    return {[a = distance_, angle, pivot](Vec2 p) { return a(pivot + roomie::rotated(p - pivot, -angle)); },
            rotatedBounds(bounds_, angle, pivot)};
}

Shape Shape::scaled(Vec2 factor, Vec2 pivot) const {
    // The smaller factor keeps the result from overstating distances. Neither factor may be 0, as
    // the sample point is divided by them.
    const float distanceScale = std::min(std::abs(factor.x), std::abs(factor.y));
    const Vec2 a{pivot + (Vec2{bounds_.x0, bounds_.y0} - pivot) * factor};
    const Vec2 b{pivot + (Vec2{bounds_.x1, bounds_.y1} - pivot) * factor};
    // A negative factor mirrors the shape and swaps the corners, so they are sorted again.
    const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    return {[d = distance_, factor, pivot, distanceScale](Vec2 p) {
                return d(pivot + (p - pivot) / factor) * distanceScale;
            },
            bounds_.contains(Rect::everything()) ? Rect::everything() : box};
}

} // namespace roomie
