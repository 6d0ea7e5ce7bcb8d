/*
 * Plain arithmetic on box corners, in which each operation returns a new Rect and leaves its
 * inputs alone.
 */
#include "Rect.h"

#include <algorithm>

namespace roomie {

namespace {
constexpr float kHuge = 1.0e7f; // px, farther than any canvas
}

Rect Rect::around(Vec2 center, Vec2 half) {
    return {center.x - half.x, center.y - half.y, center.x + half.x, center.y + half.y};
}

Rect Rect::everything() { return {-kHuge, -kHuge, kHuge, kHuge}; }

Rect Rect::expanded(float margin) const { return {x0 - margin, y0 - margin, x1 + margin, y1 + margin}; }

Rect Rect::moved(Vec2 delta) const { return {x0 + delta.x, y0 + delta.y, x1 + delta.x, y1 + delta.y}; }

// Takes the corners as they are, so uniting with a default Rect also takes in the origin.
Rect Rect::united(const Rect& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// Boxes that do not meet give crossed edges: x 0..10 with 20..30 yields x0 = 20 and x1 = 10, which
// empty() reports.
Rect Rect::intersected(const Rect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

bool Rect::contains(const Rect& o) const { return x0 <= o.x0 && y0 <= o.y0 && x1 >= o.x1 && y1 >= o.y1; }

bool Rect::empty() const { return x1 <= x0 || y1 <= y0; }

} // namespace roomie
