#pragma once

#include "Vec2.h"

namespace roomie {

// Axis-aligned box in pixel space, used to clip drawing to where a shape can be.
struct Rect {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;

    static Rect around(Vec2 center, Vec2 half);
    static Rect everything();

    Rect expanded(float margin) const;
    Rect moved(Vec2 delta) const;
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    bool contains(const Rect& other) const;
    bool empty() const;
};

} // namespace roomie
