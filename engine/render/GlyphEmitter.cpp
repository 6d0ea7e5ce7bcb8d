/*
 * Draws a text block in up to three passes over the same glyph quads: shadow, then outline, then
 * fill, so each is added after what it should cover. The passes differ in offset, colour, field
 * threshold and softness, and a lower threshold reaches further out from the glyph.
 */
#include "engine/render/GlyphEmitter.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace roomie {
namespace {

constexpr float kEdge = Font::kOnEdge / 255.0f;   // field value on the outline
constexpr float kMinThreshold = 0.06f;            // thickest outline the field's padding allows
constexpr float kMinSoftness = 0.01f;
constexpr float kMaxSoftness = 0.3f;
constexpr float kShadowSoftening = 3;             // shadows blur this much more than edges

}  // namespace

void GlyphEmitter::Emit(const TextBlock& block, const TextStyle& style, const GlyphLook& look,
                        const std::function<Vector3(Vector2)>& place, QuadBatcher& out) {
    Font* font = Font::Get(style.bold);
    if (!font || block.glyphs.empty()) return;
    // Baked pixels per screen pixel decides how wide the anti-aliased edge is in field units.
    const float screenSize = std::max(style.fontSize * look.pixelsPerUnit, 1e-3f);
    const float bakedPerScreen = Font::kBakeSize / screenSize;
    // Small text has more baked pixels per screen pixel, so its edge band is wider in field units,
    // within the clamp.
    const float soft = std::clamp(0.7f * bakedPerScreen * Font::kFieldPerPixel, kMinSoftness, kMaxSoftness);
    const float unitsToField = Font::kBakeSize / std::max(style.fontSize, 1e-6f) * Font::kFieldPerPixel;
    // Growing outward means lowering the threshold; once it hits kMinThreshold, a larger outline
    // value adds no more width.
    const float outlineThreshold = std::max(kEdge - look.outline * unitsToField, kMinThreshold);

    auto pass = [&](Vector2 offset, Color color, float threshold, float softness) {
        for (const PlacedGlyph& g : block.glyphs) {
            const auto region = font->region(g.codepoint);
            if (!region) continue;
            const Vector2 a = g.min + offset, b = g.max + offset;
            out.Add(region->page, {place(a), place({b.x, a.y}), place(b), place({a.x, b.y})}, region->uv, color,
                    {threshold, softness});
        }
    };
    // With an outline set, the shadow takes the outline's threshold so that it matches the widened
    // shape.
    if (look.shadowOffset != Vector2(0, 0) && look.shadowColor.a > 0)
        pass(look.shadowOffset, look.shadowColor, look.outline > 0 ? outlineThreshold : kEdge, soft * kShadowSoftening);
    if (look.outline > 0 && look.outlineColor.a > 0) pass({0, 0}, look.outlineColor, outlineThreshold, soft);
    pass({0, 0}, look.color, kEdge, soft);
}

}  // namespace roomie
