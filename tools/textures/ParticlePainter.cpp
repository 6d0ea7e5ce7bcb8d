/*
 * Builds one canvas of eight cells, with one painter call per cell. Six of the painters hand
 * radial a falloff, which it evaluates for each pixel of the cell; star and coin fill shapes
 * instead. The order of the calls in atlas is the cell layout, so moving one moves its sprite. The
 * noise seeds are fixed, so the puffs come out the same on each run.
 */
#include "ParticlePainter.h"

#include "Noise.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace roomie {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalf = ParticlePainter::kCell * 0.5f;  // px from a cell's centre to its side
constexpr float kEdge = 4.0f;                            // px of empty border in every cell

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Paints alpha = f(distance from the centre as a share of the usable radius) in white.
template <class Falloff>
void radial(Canvas& c, Vec2 centre, Falloff f) {
    // 64 - 4 = 60 px. The loops cover the whole cell, so d runs past 1 in the border and a falloff
    // has to fade out by itself.
    const float r = kHalf - kEdge;
    for (int y = static_cast<int>(centre.y - kHalf); y < static_cast<int>(centre.y + kHalf); ++y)
        for (int x = static_cast<int>(centre.x - kHalf); x < static_cast<int>(centre.x + kHalf); ++x) {
            // The half pixel samples pixel centres, which keeps the sprite symmetric about a cell
            // centre that lies between pixels.
            const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - centre;
            const float a = f(d / r);
            // Falloffs may add up to more than 1: the middle of the spark gives 1.55 and is
            // clamped.
            if (a > 0) c.plot(x, y, palette::white.withAlpha(std::clamp(a, 0.0f, 1.0f)));
        }
}

float lengthOf(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

} // namespace

Canvas ParticlePainter::atlas() const {
    Canvas c(kCell * kColumns, kCell * kRows);
    c.setMatte(palette::white);
    auto centre = [](int col, int row) { return Vec2{(col + 0.5f) * kCell, (row + 0.5f) * kCell}; };
    glow(c, centre(0, 0));
    smoke(c, centre(1, 0));
    spark(c, centre(2, 0));
    sparkle(c, centre(3, 0));
    dust(c, centre(0, 1));
    ring(c, centre(1, 1));
    star(c, centre(2, 1));
    coin(c, centre(3, 1));
    return c;
}

void ParticlePainter::glow(Canvas& c, Vec2 centre) const {
    radial(c, centre, [](Vec2 d) {
        const float r = lengthOf(d);
        // The Gaussian is still about 0.011 at r = 1, so the second factor, falling from r = 0.75,
        // takes it to zero.
        return std::exp(-r * r * 4.5f) * smooth((1 - r) * 4);
    });
}

void ParticlePainter::smoke(Canvas& c, Vec2 centre) const {
    // A cauliflower puff: a few soft lobes, its edge broken up by noise, shaded darker below.
    const Noise noise(71);
    // Centres and radii are shares of the usable radius, with y pointing down.
    const Vec2 lobes[] = {{0, 0.05f}, {-0.32f, -0.12f}, {0.3f, -0.1f}, {-0.12f, 0.3f}, {0.18f, 0.28f}};
    const float radii[] = {0.5f, 0.36f, 0.38f, 0.32f, 0.3f};
    radial(c, centre, [&](Vec2 d) {
        float field = 0;
        for (int i = 0; i < 5; ++i) {
            const float r = lengthOf(d - lobes[i]) / radii[i];
            // 1 at the centre of a lobe and 0 at its rim; the maximum merges the lobes without
            // adding them up.
            field = std::max(field, 1 - r);
        }
        const float n = noise.fbm(Vec2{d.x * 3 + 8, d.y * 3 + 8}, 3, 64, 64);
        // Noise shifts the field by at most 0.175, which frays the rims but leaves the lobe
        // centres solid.
        const float a = smooth((field + (n - 0.5f) * 0.35f) * 3.5f);
        return a * (0.78f + 0.22f * smooth(d.y + 0.5f));
    });
}

void ParticlePainter::spark(Canvas& c, Vec2 centre) const {
    radial(c, centre, [](Vec2 d) {
        const float r = lengthOf(d);
        // A core that is solid up to about r = 0.14 and gone at 0.22, on a faint halo.
        return smooth((0.22f - r) * 12) + 0.55f * std::exp(-r * r * 14) * smooth((1 - r) * 4);
    });
}

void ParticlePainter::sparkle(Canvas& c, Vec2 centre) const {
    // Four thin rays and a bright heart: the twinkle of a light on a mirror ball.
    radial(c, centre, [](Vec2 d) {
        const float ax = std::abs(d.x), ay = std::abs(d.y);
        // A ray is 1/14 of the radius wide to either side, about 4 px, and fades out between 0.62
        // and 0.95 along its length.
        const float rays = std::max(smooth((1 - ay * 14) * 1.5f) * smooth((0.95f - ax) * 3),
                                    smooth((1 - ax * 14) * 1.5f) * smooth((0.95f - ay) * 3));
        const float r = lengthOf(d);
        return std::max(rays, smooth((0.2f - r) * 10) + 0.4f * std::exp(-r * r * 18));
    });
}

void ParticlePainter::dust(Canvas& c, Vec2 centre) const {
    const Noise noise(19);
    radial(c, centre, [&](Vec2 d) {
        const float r = lengthOf(d);
        const float n = noise.fbm(Vec2{d.x * 4 + 3, d.y * 4 + 3}, 2, 64, 64);
        return smooth((1 - r) * 1.6f + (n - 0.5f) * 0.8f) * 0.8f;
    });
}

void ParticlePainter::ring(Canvas& c, Vec2 centre) const {
    radial(c, centre, [](Vec2 d) {
        const float r = lengthOf(d);
        // The band peaks at r = 0.78 and ends at 0.68 and 0.88. The inner film is multiplied by r,
        // so it vanishes at the centre.
        return smooth((0.1f - std::abs(r - 0.78f)) * 14) + 0.25f * smooth((0.8f - r) * 3) * r;
    });
}

void ParticlePainter::star(Canvas& c, Vec2 centre) const {
    const float r = kHalf - kEdge;
    // The 57 px points plus the 2 px of the halo stay within the 60 px usable radius.
    const Shape s = Shape::star(centre, r * 0.95f, r * 0.45f, 5, kPi * 0.5f);
    c.fill(s.inflated(2.0f), palette::white.withAlpha(0.45f));
    c.fill(s, palette::white);
}

void ParticlePainter::coin(Canvas& c, Vec2 centre) const {
    const float r = kHalf - kEdge;
    // Drawn from the largest disc inwards, since each later fill covers the one before: a 54 px
    // rim, then a 43 px face, then the bar and the highlight.
    c.fill(Shape::circle(centre, r * 0.9f), Color::hex(0xE0A020));
    c.fill(Shape::circle(centre, r * 0.72f), palette::coinGold);
    c.fill(Shape::box(centre + Vec2{0, 0}, Vec2{r * 0.12f, r * 0.42f}, r * 0.08f), Color::hex(0xE0A020));
    c.fill(Shape::circle(centre + Vec2{-r * 0.38f, -r * 0.38f}, r * 0.14f), palette::white.withAlpha(0.85f));
}

} // namespace roomie
