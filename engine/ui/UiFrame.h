#pragma once
// Where a UI rectangle sits on the screen: an affine map from the rectangle's own units (origin at
// its bottom-left corner, canvas units) to screen pixels (origin bottom-left), and its size.
#include "engine/core/Math.h"

namespace roomie {

struct UiFrame {
    glm::mat3 toScreen{1.0f};
    Vector2 size{0, 0};      // canvas units
    float scale = 1;         // screen pixels per canvas unit, for text edges

    Vector2 Point(Vector2 local) const { return Vector2(toScreen * Vector3(local, 1)); }
    Vector2 Local(Vector2 screen) const { return Vector2(glm::inverse(toScreen) * Vector3(screen, 1)); }
    bool Contains(Vector2 screen) const {
        const Vector2 l = Local(screen);
        return l.x >= 0 && l.y >= 0 && l.x <= size.x && l.y <= size.y;
    }
    Vector2 Centre() const { return Point(size * 0.5f); }
    // The axis-aligned bounds on screen, pixels.
    Rect Bounds() const {
        const Vector2 c[4] = {Point({0, 0}), Point({size.x, 0}), Point(size), Point({0, size.y})};
        Vector2 lo = c[0], hi = c[0];
        for (const Vector2& p : c) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
};

}  // namespace roomie
