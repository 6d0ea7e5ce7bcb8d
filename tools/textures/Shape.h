#pragma once

#include "Rect.h"
#include "Vec2.h"

#include <functional>
#include <vector>

namespace roomie {

// A region given by its signed distance (negative inside, in px) and a box that holds it.
// Shapes compose by value, so painters build figures like expressions.
class Shape {
public:
    using Distance = std::function<float(Vec2)>;

    Shape(Distance distance, Rect bounds);

    float distance(Vec2 p) const { return distance_(p); }
    const Rect& bounds() const { return bounds_; }

    static Shape circle(Vec2 center, float radius);
    static Shape ellipse(Vec2 center, Vec2 radii);
    static Shape box(Vec2 center, Vec2 half, float cornerRadius = 0.0f);
    static Shape capsule(Vec2 a, Vec2 b, float halfWidth);
    static Shape polyline(const std::vector<Vec2>& points, float halfWidth);
    // Angles in radians; with y down they run clockwise on screen, from a0 to a1.
    static Shape arc(Vec2 center, float radius, float a0, float a1, float halfWidth);
    static Shape polygon(const std::vector<Vec2>& points);
    static Shape star(Vec2 center, float outer, float inner, int points, float rotation);
    static Shape halfPlane(Vec2 point, Vec2 outwardNormal);
    static Shape everywhere();

    Shape unite(const Shape& other) const;
    Shape subtract(const Shape& other) const;
    Shape intersect(const Shape& other) const;
    Shape inflated(float radius) const;
    Shape outline(float halfWidth) const;
    Shape moved(Vec2 delta) const;
    Shape rotated(float angle, Vec2 pivot) const;
    // Non-uniform scale about pivot; distances are scaled by the smaller factor.
    Shape scaled(Vec2 factor, Vec2 pivot) const;

private:
    Distance distance_;
    Rect bounds_;
};

} // namespace roomie
