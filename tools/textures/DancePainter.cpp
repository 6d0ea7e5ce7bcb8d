/*
 * Paints two 512 px textures, a floor and a wall, each on a fresh canvas that is returned to the
 * caller. Both work from back to front, so the order of the calls decides what covers what.
 * Wrapping is switched on before any painting, so glows and shapes that cross a tiling edge
 * continue on the far side.
 */
#include "DancePainter.h"

#include "Palette.h"
#include "Rng.h"

#include <cmath>
#include <numbers>

namespace roomie {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSize = 512;       // px
constexpr int kCells = 4;        // per side
// kCells * kCell has to equal kSize, or the grid would not meet itself at the seam.
constexpr float kCell = 128.0f;  // px
constexpr float kGap = 5.0f;     // px, half the dark gap between squares

const Color kLights[] = {Color::hex(0xFF3DAE), Color::hex(0x2FD8FF), Color::hex(0xFFD23D),
                         Color::hex(0x6CFF5A), Color::hex(0x9B5CFF), Color::hex(0xFF8A3D)};
const Color kDark = Color::hex(0x100C1C);

} // namespace

Canvas DancePainter::floor() const {
    Canvas canvas(kSize, kSize);
    canvas.setWrap(true, true);
    canvas.clear(kDark);
    // Colour index for each lit square (row, column); no two diagonal neighbours match, even across the wrap.
    constexpr int kLitColor[kCells][kCells] = {{0, -1, 2, -1}, {-1, 1, -1, 4}, {3, -1, 5, -1}, {-1, 4, -1, 1}};
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            const Vec2 c{kCell * (static_cast<float>(i) + 0.5f), kCell * (static_cast<float>(j) + 0.5f)};
            const Shape square = Shape::box(c, {kCell / 2 - kGap, kCell / 2 - kGap}, 8.0f);
            // A negative index marks an unlit square.
            if (kLitColor[j][i] >= 0) {
                const Color light = kLights[kLitColor[j][i]];
                // The glow goes down before its square. Radius 10 blurs out to about 18 px, which
                // crosses the 10 px gap and tints neighbours already painted; those painted later
                // cover it.
                canvas.shadow(square, light.withAlpha(0.75f), 10.0f, {});
                canvas.fill(square, Paint::radial(c, kCell * 0.7f, {{0.0f, light.lighter(0.55f)}, {0.55f, light}, {1.0f, light.darker(0.25f)}}));
                // Intersecting with the square keeps the stroke's inner half only, so the gap
                // stays dark.
                canvas.fill(square.outline(2.0f).intersect(square), light.lighter(0.35f).withAlpha(0.8f));
            } else {
                canvas.fill(square, Paint::linear(c - Vec2{kCell / 2, kCell / 2}, c + Vec2{kCell / 2, kCell / 2},
                                                  Color::hex(0x2A2242), Color::hex(0x1A1430)));
                canvas.fill(square.outline(1.5f).intersect(square), Color::hex(0x3A3158));
            }
            // Glassy sheen across every square.
            canvas.fill(square.intersect(Shape::box(c, {kCell, 10.0f}).rotated(-kPi / 4, c).moved({-18.0f, -18.0f})),
                        Color::hex(0xFFFFFF, 0.12f));
        }
    }
    return canvas;
}

Canvas DancePainter::wall() const {
    constexpr float kPanel = 128.0f; // px, width of one acoustic panel
    const float size = static_cast<float>(kSize);
    Canvas canvas(kSize, kSize);
    // The background runs from dark at the top to lighter at the bottom, so only the horizontal
    // edges can join.
    canvas.setWrap(true, false);
    canvas.fillAll(Paint::linear({0.0f, 0.0f}, {0.0f, size}, Color::hex(0x130E26), Color::hex(0x2B1B4E)));
    for (int i = 0; i < kSize / static_cast<int>(kPanel); ++i) {
        const Vec2 c{kPanel * (static_cast<float>(i) + 0.5f), size / 2};
        // Four panels fit across, each 116 px wide with 12 px between neighbours.
        const Shape panel = Shape::box(c, {kPanel / 2 - 6.0f, size / 2 - 18.0f}, 14.0f);
        canvas.fill(panel, Paint::linear(c - Vec2{0.0f, size / 2}, c + Vec2{0.0f, size / 2}, Color::hex(0x1C1536), Color::hex(0x35235E)));
        canvas.fill(panel.outline(1.5f), Color::hex(0x4A3578, 0.8f));
    }
    // Spotlight cones from the ceiling.
    for (const auto& [x, tilt, color] : {std::tuple{110.0f, 0.35f, kLights[0]}, {380.0f, -0.3f, kLights[1]}}) {
        const Vec2 top{x, -10.0f};
        const Vec2 dir = rotated({0.0f, 1.0f}, tilt);
        // Perpendicular to dir, so the cone widens evenly about its axis, from 16 px to 260 px,
        // while its paint fades to nothing at the far end.
        const Vec2 side{dir.y, -dir.x};
        const Vec2 far = top + dir * 600.0f;
        canvas.fill(Shape::polygon({top - side * 8.0f, top + side * 8.0f, far + side * 130.0f, far - side * 130.0f}),
                    Paint::linear(top, far, color.withAlpha(0.22f), color.withAlpha(0.0f)));
    }
    // Mirror-ball flecks: small glowing dots of every colour.
    Rng rng(71);
    for (int i = 0; i < 90; ++i) {
        const Vec2 at{rng.range(0.0f, size), rng.range(10.0f, size - 10.0f)};
        const float r = rng.range(1.5f, 4.5f);
        // The 6 has to match the number of entries in kLights.
        const Color color = rng.uniform() < 0.35f ? palette::white : kLights[rng.below(6)];
        canvas.fill(Shape::circle(at, r * 3.0f), Paint::radial(at, r * 3.0f, color.withAlpha(0.35f), color.withAlpha(0.0f)));
        canvas.fill(Shape::circle(at, r), color.lighter(0.4f));
    }
    for (int i = 0; i < 8; ++i) {
        // The 20 px margin exceeds the largest star radius of 12, so no star is cut at the top or
        // bottom, where nothing wraps.
        const Vec2 at{rng.range(0.0f, size), rng.range(20.0f, size - 20.0f)};
        canvas.fill(Shape::star(at, rng.range(7.0f, 12.0f), 2.0f, 4, -kPi / 2), palette::white.withAlpha(0.9f));
    }
    return canvas;
}

} // namespace roomie
