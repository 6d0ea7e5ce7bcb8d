/*
 * Paints four tall sky pictures back to front: a vertical gradient, then a choice of stars, sun or
 * moon and clouds, and last two hill lines that cover what lies below them. The helpers draw into
 * a canvas passed by reference; each public method starts a fresh canvas, calls them in depth
 * order and returns it. No state is shared between pictures, and the randomness comes from fixed
 * seeds, so changing a seed reshapes just the one layer it is given to.
 */
#include "StickBackdropPainter.h"

#include "Noise.h"
#include "Palette.h"
#include "Rng.h"

#include <cmath>
#include <vector>

namespace roomie {

namespace {

constexpr int kWidth = 512;   // px
constexpr int kHeight = 1024; // px
constexpr float kRidgeStep = 4.0f; // px between ridge outline points

// Stop offsets run from 0 at the top row to 1 at the bottom, so an offset of 0.62 falls near row
// 635.
Canvas sky(std::vector<Paint::Stop> stops) {
    Canvas canvas(kWidth, kHeight);
    canvas.fillAll(Paint::linear({0.0f, 0.0f}, {0.0f, static_cast<float>(kHeight)}, std::move(stops)));
    return canvas;
}

// A hill line across the picture at `top` (row), rising up to `height` rows by smooth noise, filled
// down to the bottom edge.
void ridge(Canvas& canvas, float top, float height, float cellsAcross, unsigned seed, Color color) {
    const Noise noise(seed);
    std::vector<Vec2> outline;
    // Sampling spans 0 to cellsAcross, and the period is kept larger than that so the hill line
    // does not repeat within the picture.
    const int period = static_cast<int>(cellsAcross) + 1;
    // Both ends are included: 512 / 4 gives 129 points, the last one exactly on the right edge,
    // above the bottom corner that follows.
    for (float x = 0.0f; x <= kWidth; x += kRidgeStep) {
        const float n = noise.fbm({x / kWidth * cellsAcross, 0.5f}, 3, period * 8, 8);
        // Rows grow downward, so the noise is flipped: with top 540 and height 110, noise 1 gives
        // row 540 and noise 0 gives row 650.
        outline.push_back({x, top + height * (1.0f - n)});
    }
    outline.push_back({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    outline.push_back({0.0f, static_cast<float>(kHeight)});
    canvas.fill(Shape::polygon(outline), color);
}

void glowDisc(Canvas& canvas, Vec2 centre, float radius, Color core, Color glow) {
    // The glow goes first so the solid disc covers its centre. It fades to the same colour at zero
    // alpha, which avoids a visible rim.
    canvas.fill(Shape::circle(centre, radius * 2.6f), Paint::radial(centre, radius * 2.6f, glow, glow.withAlpha(0.0f)));
    canvas.fill(Shape::circle(centre, radius), core);
}

// A puffy cloud: a flat base with a few round tops.
void cloud(Canvas& canvas, Vec2 at, float size, Color color) {
    Shape s = Shape::box(at + Vec2{0.0f, size * 0.25f}, {size * 1.6f, size * 0.35f}, size * 0.35f);
    s = s.unite(Shape::circle(at + Vec2{-size * 0.7f, 0.0f}, size * 0.55f));
    s = s.unite(Shape::circle(at + Vec2{0.1f * size, -size * 0.3f}, size * 0.8f));
    s = s.unite(Shape::circle(at + Vec2{size * 0.95f, 0.05f * size}, size * 0.5f));
    // The cut lies 0.6 of the size below the centre, level with the box's lower edge (0.25 +
    // 0.35).
    canvas.fill(s.intersect(Shape::halfPlane(at + Vec2{0.0f, size * 0.6f}, {0.0f, 1.0f})), color);
}

void stars(Canvas& canvas, int count, float bottom, unsigned seed) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const Vec2 p{rng.range(0.0f, kWidth), rng.range(0.0f, bottom)};
        const float r = rng.range(0.8f, 2.4f);
        // Stars dim toward the horizon: the factor falls from 1 at row 0 to 0.4 at `bottom`, which
        // must not be zero.
        const float alpha = rng.range(0.35f, 1.0f) * (1.0f - 0.6f * p.y / bottom);
        canvas.fill(Shape::circle(p, r), palette::white.withAlpha(alpha));
        // Just the largest stars get a four-pointed sparkle, fainter than their disc.
        if (r > 2.1f) canvas.fill(Shape::star(p, r * 3.0f, r * 0.5f, 4, 0.0f), palette::white.withAlpha(alpha * 0.6f));
    }
}

} // namespace

Canvas StickBackdropPainter::sunset() const {
    Canvas canvas = sky({{0.0f, Color::hex(0x7B6FD9)}, {0.4f, Color::hex(0xE99AC4)}, {0.62f, Color::hex(0xFFB79E)},
                         {1.0f, Color::hex(0xFFE0B0)}});
    glowDisc(canvas, {300.0f, 560.0f}, 78.0f, Color::hex(0xFFF0C2), Color::hex(0xFFE6A8, 0.55f));
    cloud(canvas, {110.0f, 250.0f}, 46.0f, Color::hex(0xFFFFFF, 0.35f));
    cloud(canvas, {400.0f, 380.0f}, 34.0f, Color::hex(0xFFFFFF, 0.3f));
    ridge(canvas, 540.0f, 110.0f, 3.0f, 11u, Color::hex(0xC98BBE));
    ridge(canvas, 640.0f, 90.0f, 5.0f, 12u, Color::hex(0x9C6AA8));
    return canvas;
}

Canvas StickBackdropPainter::night() const {
    Canvas canvas = sky({{0.0f, Color::hex(0x0F1433)}, {0.45f, Color::hex(0x27306A)}, {0.75f, Color::hex(0x4B4A8E)},
                         {1.0f, Color::hex(0x6E5E9E)}});
    stars(canvas, 140, 620.0f, 7u);
    const Vec2 moon{360.0f, 220.0f};
    canvas.fill(Shape::circle(moon, 120.0f), Paint::radial(moon, 120.0f, Color::hex(0xFFF3D0, 0.28f), Color::hex(0xFFF3D0, 0.0f)));
    // Taking away a disc shifted up and right leaves a crescent at the lower left. The removed
    // part is never painted, so the sky and halo show through it.
    canvas.fill(Shape::circle(moon, 44.0f).subtract(Shape::circle(moon + Vec2{18.0f, -12.0f}, 38.0f)), Color::hex(0xFFF3D0));
    ridge(canvas, 560.0f, 120.0f, 4.0f, 21u, Color::hex(0x3C3F7C));
    ridge(canvas, 660.0f, 80.0f, 6.0f, 22u, Color::hex(0x2C2D5E));
    return canvas;
}

Canvas StickBackdropPainter::day() const {
    Canvas canvas = sky({{0.0f, Color::hex(0x58B4F0)}, {0.55f, Color::hex(0xA9DCFB)}, {1.0f, Color::hex(0xE6F6FF)}});
    glowDisc(canvas, {120.0f, 170.0f}, 50.0f, Color::hex(0xFFF6C8), Color::hex(0xFFF2B0, 0.5f));
    cloud(canvas, {330.0f, 150.0f}, 52.0f, Color::hex(0xFFFFFF, 0.9f));
    cloud(canvas, {120.0f, 380.0f}, 40.0f, Color::hex(0xFFFFFF, 0.8f));
    cloud(canvas, {420.0f, 470.0f}, 30.0f, Color::hex(0xFFFFFF, 0.7f));
    ridge(canvas, 550.0f, 100.0f, 3.0f, 31u, Color::hex(0x9CCFC0));
    ridge(canvas, 650.0f, 90.0f, 5.0f, 32u, Color::hex(0x6FAF9C));
    return canvas;
}

Canvas StickBackdropPainter::dawn() const {
    Canvas canvas = sky({{0.0f, Color::hex(0x3E7FB8)}, {0.45f, Color::hex(0x8EC9CF)}, {0.7f, Color::hex(0xD9EBC0)},
                         {1.0f, Color::hex(0xFFE2A6)}});
    stars(canvas, 40, 300.0f, 41u);
    // The sun spans rows 576 to 704, so the ridges drawn after it hide its lower part.
    glowDisc(canvas, {200.0f, 640.0f}, 64.0f, Color::hex(0xFFF4D6), Color::hex(0xFFEAB8, 0.6f));
    cloud(canvas, {380.0f, 300.0f}, 40.0f, Color::hex(0xFFFFFF, 0.45f));
    ridge(canvas, 560.0f, 100.0f, 4.0f, 51u, Color::hex(0x86B2A8));
    ridge(canvas, 660.0f, 80.0f, 6.0f, 52u, Color::hex(0x5A8C88));
    return canvas;
}

} // namespace roomie
