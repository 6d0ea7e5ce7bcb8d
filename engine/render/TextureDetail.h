#pragma once
// How fine a mip level of its texture a mesh draw can sample. A texture drawn small on screen only
// ever reads its coarser levels, and those are all the renderer needs to upload: the same pixels
// on screen for a fraction of the texture memory. The bound is worked out from the draw's nearest
// distance, the transform's largest stretch and the mesh's slowest-changing texture coordinates,
// so it never comes out coarser than a pixel of the draw samples.
#include "engine/core/Math.h"

namespace roomie {

class Mesh;
class Texture;

class TextureDetail {
public:
    // What a camera pass's projection makes of a unit of length at view depth 1.
    struct View {
        float pixelsPerUnit = 1;  // across the screen, at the view's centre
        float reach = 1;          // how much more a step can move on screen at the frustum's corners
        bool orthographic = false;
    };
    static View Of(const Matrix4& projection, const Rect& viewport);

    // The finest level of `texture` (0: the full picture) that a draw of `mesh` with `model`, its
    // texture coordinates scaled by `uvScale`, samples when no part of it comes nearer than view
    // depth `nearest` (orthographic views ignore it).
    static int FinestLevel(const View& view, const Texture& texture, Vector2 uvScale, const Mesh& mesh,
                           const Matrix4& model, float nearest);
};

}  // namespace roomie
