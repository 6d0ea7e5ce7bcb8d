/*
 * Paints wallpaper tiles and a cloudy sky whose edges are meant to meet when repeated. The three
 * patterns start from the same grainy paper, which also switches on wrapping in both directions,
 * and then lay motifs over it on a grid that divides the tile evenly. The sky wraps sideways only,
 * since its gradient has different colours at top and bottom.
 */
#include "WallPainter.h"

#include "Noise.h"
#include "Palette.h"
#include "Rng.h"

#include <cmath>
#include <numbers>

namespace roomie {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr int kPatternSize = 256; // px
constexpr float kPitch = 64.0f;   // px between pattern motifs
constexpr int kSkyWidth = 512;    // px
constexpr int kSkyHeight = 256;   // px

Canvas paper(Color base, unsigned seed) {
    Canvas canvas(kPatternSize, kPatternSize);
    canvas.setWrap(true, true);
    const Noise fibres(seed);
    canvas.fillAll(Paint(Paint::Source([=](Vec2 p) {
        // Noise cells are 8 px wide, and the period of 256 / 8 = 32 cells matches the tile, so the
        // grain meets itself at the edges.
        const float grain = fibres.fbm({p.x / 8.0f, p.y / 8.0f}, 3, kPatternSize / 8, kPatternSize / 8);
        return base.darker((grain - 0.5f) * 0.05f + 0.01f);
    })));
    return canvas;
}

// Centres of a staggered grid: every other row shifted half a pitch.
std::vector<Vec2> staggered(float shift) {
    std::vector<Vec2> points;
    // 256 / 64 gives 4 rows of 4. The row count must stay even, or the stagger would break where
    // the tile repeats vertically.
    const int count = static_cast<int>(kPatternSize / kPitch);
    for (int j = 0; j < count; ++j) {
        for (int i = 0; i < count; ++i) {
            const float x = kPitch * (static_cast<float>(i) + 0.5f) + ((j % 2) != 0 ? kPitch / 2 : 0.0f);
            // Centres can land on or past the edge, such as x = 224 + 32 + 32 = 288, and count on
            // the canvas wrapping.
            points.push_back({x + shift, kPitch * (static_cast<float>(j) + 0.5f) + shift});
        }
    }
    return points;
}

Shape flower(Vec2 c, float petal, int petals, float turn) {
    Shape shape = Shape::circle(c, petal * 0.6f);
    for (int k = 0; k < petals; ++k) {
        const float angle = turn + static_cast<float>(k) * kTwoPi / static_cast<float>(petals);
        // Petals reach 1.72 times `petal` from the centre, about 12 px for a petal of 7.
        shape = shape.unite(Shape::circle(c + polar(petal, angle), petal * 0.72f));
    }
    return shape;
}

Shape cloud(Vec2 c, float size) {
    const Shape puffs = Shape::circle(c + Vec2{-0.55f, 0.1f} * size, 0.38f * size)
                            .unite(Shape::circle(c + Vec2{-0.12f, -0.22f} * size, 0.5f * size))
                            .unite(Shape::circle(c + Vec2{0.38f, -0.05f} * size, 0.42f * size))
                            .unite(Shape::circle(c + Vec2{0.75f, 0.18f} * size, 0.28f * size));
    return puffs.unite(Shape::box(c + Vec2{0.1f, 0.3f} * size, Vec2{0.82f, 0.18f} * size, 0.18f * size))
        .intersect(Shape::halfPlane(c + Vec2{0.0f, 0.46f} * size, {0.0f, 1.0f}));
}

} // namespace

Canvas WallPainter::peach() const {
    Canvas canvas = paper(palette::peach, 41);
    const Color petal = Color::hex(0xFFE6D6);
    const Color dot = Color::hex(0xF5B295);
    for (const Vec2 c : staggered(0.0f)) {
        canvas.fill(flower(c, 7.0f, 5, -kTwoPi / 4), petal);
        canvas.fill(Shape::circle(c, 3.2f), Color::hex(0xFFC98A));
    }
    // Shifting by half a pitch puts the small dots midway between the flower rows.
    for (const Vec2 c : staggered(kPitch / 2)) {
        canvas.fill(Shape::circle(c, 3.0f), dot);
    }
    return canvas;
}

Canvas WallPainter::stripes() const {
    constexpr float kStripe = 32.0f; // px
    Canvas canvas = paper(palette::cream, 43);
    const Color stripe = Color::hex(0xC9EDDA);
    for (int i = 0; i < kPatternSize / static_cast<int>(kStripe); i += 2) {
        // Stripes cover 32 to 64, 96 to 128 and so on; the thin line at x - 32 runs down the
        // middle of the gap before each.
        const float x = kStripe * (static_cast<float>(i) + 1.5f);
        canvas.fill(Shape::box({x, kPatternSize / 2.0f}, {kStripe / 2, kPatternSize}), stripe.withAlpha(0.9f));
        canvas.fill(Shape::box({x - kStripe, kPatternSize / 2.0f}, {1.0f, kPatternSize}), Color::hex(0xF2B8A2, 0.6f));
    }
    return canvas;
}

Canvas WallPainter::dots() const {
    Canvas canvas = paper(Color::hex(0xCBE6FF), 47);
    for (const Vec2 c : staggered(0.0f)) {
        canvas.fill(Shape::circle(c + Vec2{0.0f, 2.0f}, 11.0f), Color::hex(0x9CC6EE, 0.5f));
        canvas.fill(Shape::circle(c, 11.0f), palette::white);
    }
    for (const Vec2 c : staggered(kPitch / 2)) {
        canvas.fill(Shape::circle(c, 4.0f), Color::hex(0xFFE08A));
    }
    return canvas;
}

Canvas WallPainter::sky() const {
    Canvas canvas(kSkyWidth, kSkyHeight);
    canvas.setWrap(true, false);
    canvas.fillAll(Paint::linear({0.0f, 0.0f}, {0.0f, static_cast<float>(kSkyHeight)},
                                 {{0.0f, Color::hex(0x7DC2F7)}, {0.7f, Color::hex(0xBFE3FF)}, {1.0f, Color::hex(0xDDF1FF)}}));
    Rng rng(53);
    constexpr int kClouds = 6;
    for (int i = 0; i < kClouds; ++i) {
        const float size = rng.range(52.0f, 86.0f);
        // Each cloud has its own slot of about 85 px plus up to 50 px of offset, which spreads
        // them over the whole width.
        const Vec2 c{static_cast<float>(i) * kSkyWidth / kClouds + rng.range(0.0f, 50.0f), rng.range(55.0f, 185.0f)};
        const bool far = i % 2 == 1;
        // Odd clouds are smaller and more see-through, so they look farther away.
        const Shape shape = cloud(c, far ? size * 0.65f : size);
        canvas.shadow(shape, Color::hex(0x5E9FD6, 0.25f), 6.0f, {0.0f, 6.0f});
        canvas.fill(shape, Paint::linear(c - Vec2{0.0f, size * 0.5f}, c + Vec2{0.0f, size * 0.45f},
                                         Color::hex(0xFFFFFF, far ? 0.75f : 1.0f), Color::hex(0xDDEBFA, far ? 0.75f : 1.0f)));
    }
    return canvas;
}

} // namespace roomie
