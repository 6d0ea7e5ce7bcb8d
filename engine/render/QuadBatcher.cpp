/*
 * Appends quads as four vertices each and extends the last batch while the texture stays the same,
 * so drawing order is kept.
 */
#include "engine/render/QuadBatcher.h"

#include <algorithm>

namespace roomie {

void QuadBatcher::Clear() {
    vertices_.clear();
    batches_.clear();
}

void QuadBatcher::Add(const Texture* texture, const std::array<Vector3, 4>& corners, const Rect& uv, Color color,
                      Vector2 field) {
    Add(texture, corners, {{{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}}},
        color, field);
}

void QuadBatcher::Add(const Texture* texture, const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs,
                      Color color, Vector2 field) {
    // Only the last batch is compared: textures A, A, B, A give three batches. quadCount() must be
    // read before the vertices grow, as it gives the new batch's first quad.
    if (batches_.empty() || batches_.back().texture != texture)
        batches_.push_back({texture, quadCount(), 0});
    ++batches_.back().quadCount;
    std::uint8_t c[4];
    // Clamped, then rounded to nearest: 0.5 becomes 128, and 1.7 becomes 255.
    for (int i = 0; i < 4; ++i) c[i] = static_cast<std::uint8_t>(std::clamp(color[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    // One size check a quad, not one a vertex: the UI and the glyphs add thousands a frame.
    const std::size_t first = vertices_.size();
    vertices_.resize(first + 4);
    // Taken after the resize, which may move the vertices.
    QuadVertex* v = vertices_.data() + first;
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], uvs[i], {c[0], c[1], c[2], c[3]}, field};
}

}  // namespace roomie
