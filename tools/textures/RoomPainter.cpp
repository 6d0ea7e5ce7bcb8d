/*
 * Paints three textures, each on a canvas of its own, by laying fills over one another from back
 * to front, so the order of the fills is part of the picture. Positions are pixels with y pointing
 * down. The window view and the poster share the skyline and cloud helpers. Random numbers and
 * noise start from fixed seeds, so repeated runs paint the same thing.
 */
#include "RoomPainter.h"

#include "Noise.h"
#include "Palette.h"
#include "Rng.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace roomie {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

// Everything below a skyline y = height(x), for hills.
Shape below(std::function<float(float)> height, float width, float top, float bottom) {
    // Negative means inside: with the skyline at 318, a point at y = 400 gives -82. The box limits
    // where the shape can be, so `top` must lie above the highest point of the skyline.
    return {[=](Vec2 p) { return height(p.x) - p.y; }, {-1.0f, top, width + 1.0f, bottom}};
}

Shape puffyCloud(Vec2 c, float size) {
    return Shape::circle(c + Vec2{-0.5f, 0.12f} * size, 0.34f * size)
        .unite(Shape::circle(c + Vec2{-0.08f, -0.18f} * size, 0.46f * size))
        .unite(Shape::circle(c + Vec2{0.42f, 0.02f} * size, 0.38f * size))
        .unite(Shape::box(c + Vec2{0.0f, 0.26f} * size, Vec2{0.72f, 0.16f} * size, 0.16f * size));
}

// Inflating the star blunts its four thin points.
Shape sparkle(Vec2 c, float size) { return Shape::star(c, size, size * 0.28f, 4, -kPi / 2).inflated(size * 0.06f); }

// `foot` is where the trunk meets the ground. The trunk goes first and reaches up into the crown,
// which then covers its top.
void tree(Canvas& canvas, Vec2 foot, float size) {
    const Color leaves = Color::hex(0x4FAE63);
    canvas.fill(Shape::box(foot - Vec2{0.0f, size * 0.35f}, {size * 0.08f, size * 0.38f}, size * 0.04f), Color::hex(0x9C6B45));
    const Vec2 crown = foot - Vec2{0.0f, size * 0.95f};
    const Shape top = Shape::circle(crown, size * 0.5f).unite(Shape::circle(crown + Vec2{-0.32f, 0.25f} * size, size * 0.34f))
                          .unite(Shape::circle(crown + Vec2{0.32f, 0.25f} * size, size * 0.34f));
    canvas.fill(top, Paint::linear(crown - Vec2{0.0f, size * 0.5f}, crown + Vec2{0.0f, size * 0.6f}, leaves.lighter(0.25f),
                                   leaves.darker(0.12f)));
    canvas.fill(Shape::circle(crown + Vec2{-0.16f, -0.2f} * size, size * 0.12f), Color::hex(0xFFFFFF, 0.3f));
}

} // namespace

// The rug is a stack of ever smaller boxes, each covering the middle of the one before, so only
// rings of the earlier colours remain visible. The weave comes last because it works on the
// finished colours.
Canvas RoomPainter::rug() const {
    constexpr int kSize = 512;           // px
    // Leaves 256 - 240 = 16 px of canvas free on each side.
    constexpr float kHalf = 240.0f;      // px, half side of the rug
    constexpr float kCorner = 70.0f;     // px
    const Vec2 c{256.0f, 256.0f};
    Canvas canvas(kSize, kSize);
    const Shape rug = Shape::box(c, {kHalf, kHalf}, kCorner);
    const Color border = Color::hex(0xEE8A78);
    const Color cream = Color::hex(0xFFF2DC);
    const Color mint = Color::hex(0x9EDCC2);
    const Color gold = Color::hex(0xFFCB5C);
    canvas.fill(rug, border);
    // Half size and corner radius shrink by the same 26 px, which keeps the border evenly wide
    // round the corners.
    canvas.fill(Shape::box(c, {kHalf - 26.0f, kHalf - 26.0f}, kCorner - 26.0f), cream);
    canvas.fill(Shape::box(c, {kHalf - 38.0f, kHalf - 38.0f}, kCorner - 38.0f), mint);
    // A zigzag runs round the mint band.
    const Shape band = Shape::box(c, {kHalf - 38.0f, kHalf - 38.0f}, kCorner - 38.0f)
                           .subtract(Shape::box(c, {kHalf - 72.0f, kHalf - 72.0f}, kCorner - 72.0f));
    canvas.fill(band, Paint(Paint::Source([=](Vec2 p) {
                    const Vec2 q = p - c;
                    // On the left and right sides the pattern runs along y, on the top and bottom
                    // along x.
                    const float along = std::abs(q.x) > std::abs(q.y) ? q.y : q.x;
                    // The band lies between 168 and 202 px from the centre, so this measures from
                    // its middle at 185.
                    const float across = std::max(std::abs(q.x), std::abs(q.y)) - (kHalf - 55.0f);
                    // A triangle wave from -9 to 9 that repeats every 36 px. fmod keeps the sign
                    // of its argument, and adding 1000 keeps that positive across the rug.
                    const float zig = std::abs(std::fmod(along + 1000.0f, 36.0f) - 18.0f) - 9.0f;
                    // The wave swings 7.2 px and the line adds 4, so the zigzag stays within the
                    // 17 px to either side of the middle.
                    return std::abs(across - zig * 0.8f) < 4.0f ? cream : mint;
                })));
    canvas.fill(Shape::box(c, {kHalf - 72.0f, kHalf - 72.0f}, kCorner - 72.0f), cream);
    // A soft diamond lattice in the field, and a medallion in the middle.
    canvas.fill(Shape::box(c, {kHalf - 84.0f, kHalf - 84.0f}, 8.0f), Paint(Paint::Source([=](Vec2 p) {
                    const Vec2 q = p - c;
                    // Measures the distance to the nearest line of one diagonal family, and `b`
                    // does the same for the other; the smaller of the two draws both. The 4000
                    // keeps fmod's argument positive.
                    const float a = std::abs(std::fmod(q.x + q.y + 4000.0f, 56.0f) - 28.0f);
                    const float b = std::abs(std::fmod(q.x - q.y + 4000.0f, 56.0f) - 28.0f);
                    return std::min(a, b) < 2.5f ? Color::hex(0xF7C9B4) : cream;
                })));
    // Sizes must run from large to small, or a later diamond would hide the earlier ones. Turned
    // by 45 degrees, the largest reaches at most 118 * 1.414 = 167 px from the centre, just inside
    // the 168 px cream field.
    for (const auto& [size, color] : {std::pair{118.0f, border}, {96.0f, cream}, {80.0f, gold}, {56.0f, mint}, {30.0f, border}}) {
        canvas.fill(Shape::box(c, {size, size}, 10.0f).rotated(kPi / 4, c), color);
    }
    canvas.fill(Shape::circle(c, 10.0f), cream);
    for (const Vec2 d : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
        const Vec2 corner = c + d * (kHalf - 118.0f);
        // Turns about its own centre, so the ornament stays where it is.
        canvas.fill(Shape::box(corner, {18.0f, 18.0f}, 4.0f).rotated(kPi / 4, corner), border);
        canvas.fill(Shape::box(corner, {8.0f, 8.0f}, 2.0f).rotated(kPi / 4, corner), gold);
    }
    // Woven texture over everything painted.
    const Noise wool(61);
    canvas.apply([&](Vec2 p, Color color) {
        // The threads repeat every 4 px in both directions.
        const float weave = std::sin(p.x * kPi / 2.0f) * std::sin(p.y * kPi / 2.0f);
        // One noise cell covers 6 px, coarser than the weave.
        const float fuzz = wool.fbm(p / 6.0f, 3, kSize / 6, kSize / 6);
        // The weave adds up to 0.03 either way and the fuzz up to 0.04, around a mean of 0.04.
        return color.darker(0.04f + 0.03f * weave + 0.08f * (fuzz - 0.5f));
    });
    return canvas;
}

// Painted from far to near: sky, sun, clouds, far ridge, middle hill with house and trees, then
// the near meadow and its flowers. Each layer hides the lower part of what stands behind it.
Canvas RoomPainter::windowView() const {
    constexpr int kSize = 512; // px
    const float w = static_cast<float>(kSize);
    Canvas canvas(kSize, kSize);
    // Below y = 380 the gradient stays at its last stop.
    canvas.fillAll(Paint::linear({0.0f, 0.0f}, {0.0f, 380.0f},
                                 {{0.0f, Color::hex(0x6DB7F2)}, {0.6f, Color::hex(0xBCE3FF)}, {1.0f, Color::hex(0xFFF0DA)}}));
    const Vec2 sun{372.0f, 118.0f};
    // The outer colour is the same yellow at zero alpha, so the glow fades out without a visible
    // rim.
    canvas.fill(Shape::circle(sun, 150.0f), Paint::radial(sun, 150.0f, Color::hex(0xFFF4C4, 0.6f), Color::hex(0xFFF4C4, 0.0f)));
    // The gradient centre sits up and left of the disc's own, which puts the bright spot off
    // centre.
    canvas.fill(Shape::circle(sun, 46.0f), Paint::radial(sun - Vec2{12.0f, 12.0f}, 60.0f, Color::hex(0xFFF6C8), Color::hex(0xFFD85A)));
    for (const auto& [at, size] : {std::pair{Vec2{120.0f, 110.0f}, 110.0f}, {Vec2{300.0f, 200.0f}, 70.0f}, {Vec2{470.0f, 250.0f}, 60.0f}}) {
        const Shape shape = puffyCloud(at, size);
        // The shadow is the same cloud 5 px lower, painted first so that it only shows along the
        // underside.
        canvas.fill(shape.moved({0.0f, 5.0f}), Color::hex(0xA9CDEB, 0.5f));
        canvas.fill(shape, Paint::linear(at - Vec2{0.0f, size * 0.6f}, at + Vec2{0.0f, size * 0.4f}, palette::white,
                                         Color::hex(0xE3EEF9)));
    }
    auto ridge = [](float base, float a1, float f1, float a2, float f2, float phase) {
        // Captures by value, so the returned skyline stays usable after ridge returns. Two waves
        // of different length keep the hills from looking regular.
        return [=](float x) { return base + a1 * std::sin(x * f1 + phase) + a2 * std::sin(x * f2 + phase * 2.3f); };
    };
    // The waves lift this ridge at most 22 + 9 = 31 px, to y = 287, which is below the box top at
    // 260. Larger waves need a higher box.
    canvas.fill(below(ridge(318.0f, 22.0f, 0.011f, 9.0f, 0.031f, 0.4f), w, 260.0f, w), Color::hex(0xA9D8C9));
    canvas.fill(below(ridge(372.0f, 26.0f, 0.009f, 8.0f, 0.027f, 2.1f), w, 320.0f, w),
                Paint::linear({0.0f, 340.0f}, {0.0f, 460.0f}, Color::hex(0x9AD68F), Color::hex(0x74C27A)));
    // A little house and a few trees on the middle hill.
    const Vec2 house{150.0f, 360.0f};
    // The walls reach down to y = 380 while the hill's skyline is near 368 here, so the house
    // stands on the slope and not on its edge.
    canvas.fill(Shape::box(house, {26.0f, 20.0f}, 3.0f), palette::cream);
    // Painted after the walls so that the eaves cover their top edge.
    canvas.fill(Shape::polygon({house + Vec2{-34.0f, -16.0f}, house + Vec2{0.0f, -44.0f}, house + Vec2{34.0f, -16.0f}}).inflated(3.0f),
                palette::cancelRed);
    canvas.fill(Shape::box(house + Vec2{0.0f, 8.0f}, {6.0f, 12.0f}, 2.0f), Color::hex(0x9C6B45));
    canvas.fill(Shape::box(house + Vec2{-15.0f, -2.0f}, {5.0f, 5.0f}, 1.0f), Color::hex(0x8CC8F5));
    canvas.fill(Shape::box(house + Vec2{15.0f, -2.0f}, {5.0f, 5.0f}, 1.0f), Color::hex(0x8CC8F5));
    for (const auto& [foot, size] : {std::pair{Vec2{60.0f, 372.0f}, 46.0f}, {Vec2{236.0f, 368.0f}, 38.0f}, {Vec2{420.0f, 378.0f}, 52.0f},
                                     {Vec2{470.0f, 384.0f}, 34.0f}}) {
        tree(canvas, foot, size);
    }
    // Kept in a variable because the flowers below need the height of the same skyline.
    const auto near = ridge(436.0f, 18.0f, 0.008f, 6.0f, 0.022f, 4.0f);
    canvas.fill(below(near, w, 400.0f, w), Paint::linear({0.0f, 420.0f}, {0.0f, w}, Color::hex(0x7FCB6F), Color::hex(0x5BAF5E)));
    Rng rng(67);
    const Color petals[] = {palette::white, Color::hex(0xFFB3C8), Color::hex(0xFFE066)};
    for (int i = 0; i < 40; ++i) {
        // Each flower takes three draws: x, depth and radius. An extra draw would move all the
        // flowers after it.
        const float x = rng.range(6.0f, w - 6.0f);
        // At least 14 px under the skyline, so a flower of up to 4.5 px radius does not stick out
        // into the view behind.
        const float y = near(x) + rng.range(14.0f, 70.0f);
        canvas.fill(Shape::circle({x, y}, rng.range(2.5f, 4.5f)), petals[i % 3]);
    }
    return canvas;
}

// The `print` shape is both the background and the mask: the sun and the hills are intersected
// with it to keep the paper margin free.
Canvas RoomPainter::poster() const {
    constexpr int kWidth = 256;   // px
    constexpr int kHeight = 512;  // px
    constexpr float kMargin = 14.0f; // px of white paper round the print
    const float w = static_cast<float>(kWidth);
    const float h = static_cast<float>(kHeight);
    Canvas canvas(kWidth, kHeight);
    canvas.clear(Color::hex(0xFFFCF6));
    const Shape print = Shape::box({w / 2, h / 2}, {w / 2 - kMargin, h / 2 - kMargin}, 4.0f);
    canvas.fill(print, Paint::linear({0.0f, kMargin}, {0.0f, h - kMargin},
                                     {{0.0f, Color::hex(0xFFCFDC)}, {0.55f, Color::hex(0xFFE3D0)}, {1.0f, Color::hex(0xFFF0C9)}}));
    // Sun peeking in at the top right, clipped to the print.
    const Vec2 sun{206.0f, 70.0f};
    // The glow reaches x = 264 while the print ends at 242, so it needs the clipping.
    canvas.fill(Shape::circle(sun, 58.0f).intersect(print), Color::hex(0xFFE08A, 0.45f));
    canvas.fill(Shape::circle(sun, 36.0f).intersect(print), Color::hex(0xFFD04D));
    const Vec2 arcCenter{128.0f, 346.0f};
    const Color bands[] = {Color::hex(0xFF6B6B), Color::hex(0xFFA94D), Color::hex(0xFFD43B), Color::hex(0x69DB7C),
                           Color::hex(0x4DABF7), Color::hex(0x9775FA)};
    constexpr float kBand = 13.0f; // px
    for (int i = 0; i < 6; ++i) {
        // Radii run 100, 87, 74, 61, 48, 35, one band width apart. The extra 0.4 px per side makes
        // neighbours overlap, so no background shows between them.
        const float r = 100.0f - kBand * static_cast<float>(i);
        // With y down, the angles from pi to 2 pi are the upper half. The half plane trims the arc
        // ends flat at the height of the centre.
        canvas.fill(Shape::arc(arcCenter, r, kPi, kTwoPi, kBand / 2 + 0.4f).intersect(Shape::halfPlane(arcCenter, {0.0f, 1.0f})),
                    bands[i]);
    }
    for (const float x : {48.0f, 208.0f}) {
        // The clouds come after the bands so that they cover the rainbow's flat ends.
        const Shape puff = puffyCloud({x, arcCenter.y + 8.0f}, 62.0f);
        canvas.fill(puff.moved({0.0f, 4.0f}), Color::hex(0xE9B9C4, 0.6f));
        canvas.fill(puff, palette::white);
    }
    for (const auto& [at, size] : {std::pair{Vec2{58.0f, 96.0f}, 16.0f}, {Vec2{112.0f, 160.0f}, 10.0f}, {Vec2{44.0f, 206.0f}, 8.0f},
                                   {Vec2{196.0f, 200.0f}, 12.0f}}) {
        canvas.fill(sparkle(at, size), palette::white);
    }
    // Rolling hills along the bottom of the print.
    canvas.fill(below([](float x) { return 438.0f + 14.0f * std::sin(x * 0.03f); }, w, 400.0f, h).intersect(print),
                Color::hex(0x8FD69A));
    // The nearer hill goes second to overlap the first. Its skyline stays between 452 and 472,
    // under the box top at 430.
    canvas.fill(below([](float x) { return 462.0f + 10.0f * std::sin(x * 0.045f + 2.0f); }, w, 430.0f, h).intersect(print),
                Color::hex(0x6CC47C));
    // Two strips of tape hold it to the wall.
    for (const auto& [at, angle] : {std::pair{Vec2{26.0f, 14.0f}, -0.7f}, {Vec2{230.0f, 14.0f}, 0.7f}}) {
        // Centred on the print's upper corners and left unclipped, so the tape lies across the
        // paper margin too.
        canvas.fill(Shape::box(at, {26.0f, 9.0f}, 1.5f).rotated(angle, at), Color::hex(0xF3E6C4, 0.85f));
    }
    return canvas;
}

} // namespace roomie
