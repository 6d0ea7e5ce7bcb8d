#pragma once

#include "Canvas.h"

namespace roomie {

// The character's eye atlas: both eyes side by side, once open and once closed, in one column
// per look (kColumns, left to right: neutral, happy, sad, angry, surprised, laughing, dizzy, and
// a spare neutral). The material samples it with texture scale (1 / kColumns, kScaleV), repeat
// wrap, and moves between the two rows by its main-texture offset v and between looks by the
// offset u (column / kColumns); v runs up from the bottom of the image, as in OpenGL. The two rows
// fill the atlas's height edge to edge: the eyes never reach a row's edge, so no margin is needed.
class EyePainter {
public:
    enum class Look { Neutral, Happy, Sad, Angry, Surprised, Laugh, Dizzy };

    static constexpr int kSize = 256;             // px, width of one column
    static constexpr int kHeight = 128;           // px, the atlas height: two rows of 64
    static constexpr int kColumns = 8;            // looks across the atlas
    static constexpr float kScaleV = 0.5f;        // texture scale v
    static constexpr float kOpenOffsetV = 0.0f;   // texture offset v that shows open eyes
    static constexpr float kClosedOffsetV = 0.5f; // texture offset v that shows closed eyes

    Canvas atlas() const;
    // What the eye quad shows (2:1, v up) for a given offset, over the skin colour.
    Canvas preview(const Canvas& atlas, float offsetV, int column = 0) const;

private:
    void paintOpen(Canvas& canvas, int column, Look look) const;
    void paintClosed(Canvas& canvas, int column) const;
};

} // namespace roomie
