/*
 * Turns a rectangle's frame into textured quads. Populate settles the colour and the texture
 * source, then chooses between plain colour, nine-slice, filled and simple drawing. The textured
 * ways all end in quad, which maps canvas corners to the screen and sprite coordinates to an atlas
 * page. Rectangles are in the frame's own units, with the origin at its lower left, until quad
 * converts them.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/QuadBatcher.h"
#include "engine/render/TextureAtlas.h"

namespace roomie {
namespace {

constexpr float kReferencePixelsPerUnit = 100;  // a sprite at 100 px per unit shows its border 1:1

}  // namespace

void Image::Reflect(Reflector<Image>& r) {
    r.base<Graphic>();
    ROOMIE_FIELDS(r, sprite, type, preserveAspect, fillAmount, fillMethod, pixelsPerUnitMultiplier);
}

// Takes `uv` relative to the sprite's own texture; with a region it is remapped into that part of
// the page. For a region starting at 0.5 and 0.25 wide, u = 0.5 becomes 0.625. Rectangles without
// area add nothing, which callers rely on for empty slices and a zero fill.
void Image::quad(QuadBatcher& out, const UiFrame& frame, Vector2 lo, Vector2 hi, Rect uv, const AtlasRegion* region,
                 Color c) const {
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    const Texture* tex = sprite ? sprite->texture.get() : nullptr;
    if (region) {
        uv = {region->uv.x + uv.x * region->uv.width, region->uv.y + uv.y * region->uv.height, uv.width * region->uv.width,
              uv.height * region->uv.height};
        tex = region->page;
    }
    auto p = [&](float x, float y) { return Vector3(frame.Point({x, y}), 0); };
    out.Add(tex, {p(lo.x, lo.y), p(hi.x, lo.y), p(hi.x, hi.y), p(lo.x, hi.y)}, uv, c);
}

void Image::sliced(QuadBatcher& out, const UiFrame& frame, const AtlasRegion* region, Color c) const {
    const Vector2 px = sprite->size();
    const Rect suv = sprite->uvRect();
    // Canvas units per sprite pixel: at 200 pixels per unit and a multiplier of 1 this is 0.5, so
    // a 20 pixel border is 10 units thick. The lower bounds keep zero or negative settings from
    // reaching the division.
    const float unit = kReferencePixelsPerUnit / std::max(sprite->pixelsPerUnit, 1e-3f) /
                       std::max(pixelsPerUnitMultiplier, 1e-3f);
    // Borders: left, bottom, right, top, shrunk together when the rectangle is too small for them.
    Vector4 b = sprite->border * unit;
    const Vector2 size = frame.size;
    // Borders of 40 and 40 in a width of 60 give fx = 0.75, so each becomes 30 and the middle
    // column has no width. The second test keeps a zero border sum out of the division.
    const float fx = b.x + b.z > size.x && b.x + b.z > 0 ? size.x / (b.x + b.z) : 1;
    const float fy = b.y + b.w > size.y && b.y + b.w > 0 ? size.y / (b.y + b.w) : 1;
    b = {b.x * fx, b.y * fy, b.z * fx, b.w * fy};
    const float xs[4] = {0, b.x, size.x - b.z, size.x};
    const float ys[4] = {0, b.y, size.y - b.w, size.y};
    // The texture is cut by the unshrunk border in pixels, so a squeezed corner still shows its
    // whole picture, scaled down.
    const float us[4] = {0, sprite->border.x / px.x, 1 - sprite->border.z / px.x, 1};
    const float vs[4] = {0, sprite->border.y / px.y, 1 - sprite->border.w / px.y, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const Rect uv{suv.x + us[i] * suv.width, suv.y + vs[j] * suv.height, (us[i + 1] - us[i]) * suv.width,
                          (vs[j + 1] - vs[j]) * suv.height};
            quad(out, frame, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, uv, region, c);
        }
}

std::shared_ptr<Texture> Image::picture() const { return sprite ? sprite->texture : nullptr; }

void Image::Populate(QuadBatcher& out, const UiFrame& frame) {
    const Color c = drawColor();
    if (c.a <= 0) return;
    if (!sprite || !sprite->texture) {
        // A sprite without a texture also lands here and draws as a plain colour.
        const AtlasRegion white = TextureAtlas::Shared().White();
        out.Add(white.page, {Vector3(frame.Point({0, 0}), 0), Vector3(frame.Point({frame.size.x, 0}), 0),
                             Vector3(frame.Point(frame.size), 0), Vector3(frame.Point({0, frame.size.y}), 0)},
                white.uv, c);
        return;
    }
    // When the atlas gives no place, region stays null and quad draws from the sprite's own
    // texture.
    const auto placed = TextureAtlas::Shared().Place(*sprite->texture);
    const AtlasRegion* region = placed ? &*placed : nullptr;
    const Rect uv = sprite->uvRect();
    if (type == ImageType::Sliced && sprite->border != Vector4(0, 0, 0, 0)) {
        sliced(out, frame, region, c);
        return;
    }
    Vector2 lo{0, 0}, hi = frame.size;
    if (preserveAspect && type == ImageType::Simple) {
        const Vector2 s = sprite->size();
        // The smaller ratio fits the whole sprite inside: 100x50 in a 200x200 frame gives k = 2, a
        // 200x100 picture and lo = (0, 50), centred.
        const float k = std::min(frame.size.x / std::max(s.x, 1e-3f), frame.size.y / std::max(s.y, 1e-3f));
        const Vector2 fit = s * k;
        lo = (frame.size - fit) * 0.5f;
        hi = lo + fit;
    }
    if (type == ImageType::Filled) {
        // Rectangle and texture are cut by the same fraction, so the picture is uncovered rather
        // than squeezed: 0.25 of a 200 wide frame draws 50 units with the left quarter of the
        // sprite.
        const float f = std::clamp(fillAmount, 0.0f, 1.0f);
        if (fillMethod == FillMethod::Horizontal) {
            hi.x = lo.x + (hi.x - lo.x) * f;
            quad(out, frame, lo, hi, {uv.x, uv.y, uv.width * f, uv.height}, region, c);
        } else {
            hi.y = lo.y + (hi.y - lo.y) * f;
            quad(out, frame, lo, hi, {uv.x, uv.y, uv.width, uv.height * f}, region, c);
        }
        return;
    }
    quad(out, frame, lo, hi, uv, region, c);
}

}  // namespace roomie
