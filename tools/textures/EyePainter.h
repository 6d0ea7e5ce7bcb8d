#pragma once

#include "Canvas.h"

namespace roomie {

// The character's eye atlas: both eyes side by side, once open and once closed.
// The material samples it with texture scale (1, kScaleV), repeat wrap, and moves between the
// two rows by its main-texture offset; v runs up from the bottom of the image, as in OpenGL.
class EyePainter {
public:
    static constexpr int kSize = 256;             // px, square atlas
    static constexpr float kScaleV = 0.25f;       // texture scale v
    static constexpr float kOpenOffsetV = -0.1f;  // texture offset v that shows open eyes
    static constexpr float kClosedOffsetV = 0.17f; // texture offset v that shows closed eyes

    Canvas atlas() const;
    // What the eye quad shows (2:1, v up) for a given offset, over the skin colour.
    Canvas preview(const Canvas& atlas, float offsetV) const;

private:
    void paintOpen(Canvas& canvas) const;
    void paintClosed(Canvas& canvas) const;
};

} // namespace roomie
