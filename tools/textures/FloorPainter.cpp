/*
 * Paints square floor textures that repeat without a visible edge: planks for the wood floors, a
 * two by two grid of glazed tiles for the ceramic ones. The wood variants are one parametrised
 * painter called with a direction, tone and seed, while the ceramic variants take a shared base
 * canvas and paint motifs on top. Wrapping is switched on before anything is filled, so shapes
 * centred on an edge show up on both sides. Randomness comes from fixed seeds, so a rerun gives
 * the same picture.
 */
#include "FloorPainter.h"

#include "Noise.h"
#include "Palette.h"
#include "Rng.h"

#include <cmath>
#include <numbers>

namespace roomie {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Planks times kPlankWidth must equal kSize (4 * 64 = 256), or the last plank would not meet the
// first when the texture repeats.
constexpr int kPlanks = 4;              // per tile
constexpr float kPlankWidth = 64.0f;    // px
constexpr float kGroove = 1.6f;         // px, half width of the dark seam between planks
constexpr float kTile = 128.0f;         // px, ceramic tile pitch
// Tiles on both sides of a joint give up this much, so the visible line is 6 px, also across the
// texture's edge, where each side supplies 3.
constexpr float kGrout = 3.0f;          // px, half width of the grout line

// Swaps axes so one painter does both plank directions.
Vec2 along(Vec2 p, bool vertical) { return vertical ? Vec2{p.y, p.x} : p; }

// Takes coordinates as if planks ran along x; centre and half extents are swapped together, so
// callers never handle the vertical case.
Shape seam(Vec2 center, Vec2 half, bool vertical) {
    return Shape::box(along(center, vertical), along(half, vertical));
}

// Floods the canvas with grout, then lays four tiles over it, centred at 64 and 192 on both axes.
// A darker copy 1.5 px lower goes first and remains visible as a thin lower edge. The glaze noise
// has 256 / 32 = 8 cells across the texture and is given that same count.
Canvas ceramic(Color face, Color grout, unsigned seed) {
    const float size = static_cast<float>(FloorPainter::kSize);
    Canvas canvas(FloorPainter::kSize, FloorPainter::kSize);
    canvas.setWrap(true, true);
    canvas.clear(grout);
    const Noise glaze(seed);
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const Vec2 center{kTile * (static_cast<float>(i) + 0.5f), kTile * (static_cast<float>(j) + 0.5f)};
            const Shape tile = Shape::box(center, {kTile / 2 - kGrout, kTile / 2 - kGrout}, 7.0f);
            canvas.fill(tile.moved({0.0f, 1.5f}), face.darker(0.12f));
            canvas.fill(tile, Paint(Paint::Source([=](Vec2 p) {
                            const Vec2 q = (p - center) / (kTile / 2);
                            const float light = 0.05f * (-q.x - q.y) * 0.5f;
                            const float cloud = glaze.fbm(p / 32.0f, 3, static_cast<int>(size / 32), static_cast<int>(size / 32));
                            const Color base = face.lighter(std::max(light, 0.0f)).darker(std::max(-light, 0.0f));
                            return Color::mix(base, base.lighter(0.25f), (cloud - 0.5f) * 0.5f + 0.1f);
                        })));
            canvas.fill(Shape::capsule(center + Vec2{-44.0f, -50.0f}, center + Vec2{-14.0f, -50.0f}, 2.5f),
                        Color::hex(0xFFFFFF, 0.45f));
        }
    }
    return canvas;
}

} // namespace

// The random draws alternate tone and joint per plank, so reordering them or adding one changes
// the look for a given seed. A joint between 70 and 186 leaves both boards of a plank at least 70
// px long.
Canvas FloorPainter::wood(bool vertical, float tone, unsigned seed) const {
    const float size = static_cast<float>(kSize);
    Canvas canvas(kSize, kSize);
    canvas.setWrap(true, true);
    const Noise grain(seed);
    Rng rng(seed);
    float plankTone[kPlanks];
    float joint[kPlanks];
    for (int i = 0; i < kPlanks; ++i) {
        plankTone[i] = tone + rng.range(-0.12f, 0.12f);
        joint[i] = rng.range(70.0f, 186.0f);
    }
    canvas.fillAll(Paint(Paint::Source([&, vertical](Vec2 pixel) {
        const Vec2 p = along(pixel, vertical);
        // A y of 256 would give index 4, past both arrays, hence the cap at 3.
        const int plank = std::min(kPlanks - 1, static_cast<int>(p.y / kPlankWidth));
        // Grain: long wavy lines along the plank, shifted per plank and per board piece.
        const float piece = p.x < joint[plank] ? 0.0f : 0.37f;
        const float warp = grain.fbm({p.x / 128.0f, p.y / 16.0f}, 4, kSize / 128, kSize / 16);
        // One dark line per 13 px, about five per plank. 256 / 13 is not whole, so the pattern
        // breaks at the texture's edge, but the groove drawn at y = 0 covers that break, as the
        // joint at x = 0 covers the jump in piece.
        const float phase = p.y / 13.0f + 2.6f * warp + piece * 5.0f + static_cast<float>(plank) * 0.3f;
        const float wave = 0.5f + 0.5f * std::sin(kTwoPi * phase);
        // The power thins the wave into narrow lines: 0.9 becomes 0.43, 0.5 nearly 0.
        const float line = std::pow(wave, 8.0f);
        const float broad = grain.fbm({p.x / 64.0f + piece * 3.0f, p.y / 32.0f}, 2, kSize / 64, kSize / 32);
        const float fine = grain.value({p.x / 4.0f, p.y / 2.0f}, kSize / 4, kSize / 2);
        const float shade = plankTone[plank] + 0.22f * (broad - 0.5f) + 0.22f * line + 0.05f * (fine - 0.5f);
        return Color::mix(palette::woodLight.lighter(0.12f), palette::woodDark, std::clamp(shade, 0.0f, 1.0f));
    })));
    const Color groove = palette::woodDark.darker(0.45f);
    const Color bevel = Color::hex(0xFFFFFF, 0.22f);
    for (int i = 0; i < kPlanks; ++i) {
        const float top = static_cast<float>(i) * kPlankWidth;
        canvas.fill(seam({size / 2, top}, {size, kGroove}, vertical), groove);
        canvas.fill(seam({size / 2, top + kGroove + 1.0f}, {size, 0.8f}, vertical), bevel);
        for (const float x : {0.0f, joint[i]}) {
            canvas.fill(seam({x, top + kPlankWidth / 2}, {kGroove, kPlankWidth / 2}, vertical), groove);
            // Shorter than the joint by a groove at each end, so the highlight does not run across
            // the lengthwise seams.
            canvas.fill(seam({x + kGroove + 1.0f, top + kPlankWidth / 2}, {0.8f, kPlankWidth / 2 - kGroove}, vertical), bevel);
        }
    }
    return canvas;
}

Canvas FloorPainter::woodA() const { return wood(false, 0.32f, 11); }

Canvas FloorPainter::woodB() const { return wood(true, 0.5f, 23); }

Canvas FloorPainter::tileMint() const {
    // A mid mint with darker grout: the room's warm key light washes paler greens out to white.
    const Color face = Color::hex(0x5FBF98);
    Canvas canvas = ceramic(face, Color::hex(0x3F8F72), 31);
    // A small cream flower on every tile.
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const Vec2 c{kTile * (static_cast<float>(i) + 0.5f), kTile * (static_cast<float>(j) + 0.5f)};
            Shape petals = Shape::circle(c, 1.0f);
            for (int k = 0; k < 4; ++k) {
                const float angle = static_cast<float>(k) * kTwoPi / 4 + kTwoPi / 8;
                // Turning the ellipse by its own angle points its long axis outward: it reaches
                // from 13 - 12 = 1 px to 25 px from the centre.
                petals = petals.unite(Shape::ellipse(c + polar(13.0f, angle), {12.0f, 7.5f}).rotated(angle, c + polar(13.0f, angle)));
            }
            canvas.fill(petals.moved({0.0f, 1.5f}), face.darker(0.12f));
            canvas.fill(petals, palette::cream);
            canvas.fill(Shape::circle(c, 6.0f), palette::coinGold);
        }
    }
    return canvas;
}

Canvas FloorPainter::tileCream() const {
    Canvas canvas = ceramic(Color::hex(0xFFF1DA), Color::hex(0xD9C3A3), 37);
    // Little terracotta diamonds where four tiles meet.
    const Color inset = Color::hex(0xF08F6E);
    // Centres at 0 and 128 suffice, because wrapping completes the diamonds cut by the edges.
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const Vec2 c{kTile * static_cast<float>(i), kTile * static_cast<float>(j)};
            const Shape diamond = Shape::box(c, {15.0f, 15.0f}, 3.0f).rotated(kTwoPi / 8, c);
            canvas.fill(diamond.inflated(3.0f), Color::hex(0xD9C3A3));
            canvas.fill(diamond, Paint::linear(c - Vec2{0.0f, 18.0f}, c + Vec2{0.0f, 18.0f}, inset.lighter(0.2f), inset));
        }
    }
    return canvas;
}

} // namespace roomie
