#pragma once
// Turns laid-out glyphs into distance-field quads: an optional shadow and outline under the fill,
// all from the one atlas so they batch with the UI's pictures.
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/QuadBatcher.h"
#include "engine/render/TextLayout.h"

namespace roomie {

struct GlyphLook {
    Color color{1, 1, 1, 1};
    float pixelsPerUnit = 1;       // screen pixels per layout unit (sets the edge softness)
    float outline = 0;             // layout units; 0: none
    Color outlineColor{0, 0, 0, 1};
    Vector2 shadowOffset{0, 0};    // layout units; zero: none
    Color shadowColor{0, 0, 0, 0.5f};
};

class GlyphEmitter {
public:
    // `place` maps a point of the layout box to the quad's space.
    static void Emit(const TextBlock& block, const TextStyle& style, const GlyphLook& look,
                     const std::function<Vector3(Vector2)>& place, QuadBatcher& out);
};

}  // namespace roomie
