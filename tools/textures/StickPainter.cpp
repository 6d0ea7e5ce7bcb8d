/*
 * Draws the small sprites of the stick game, each on its own canvas sized in pixels. The runner
 * comes both whole and as a body with a separate leg; the two versions share one upper-body shape,
 * which can be shifted vertically to fit its canvas. Blocks and bars are plain solid fills, while
 * the figures and the coin are built from united shapes with details painted on top.
 */
#include "StickPainter.h"

#include "Palette.h"

#include <numbers>

namespace roomie {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

Canvas StickPainter::sky() const {
    Canvas canvas(256, 512);
    canvas.fillAll(Paint::linear({0.0f, 0.0f}, {0.0f, 512.0f},
                                 {{0.0f, Color::hex(0x8F86E8)}, {0.45f, Color::hex(0xF5A3C0)}, {0.8f, Color::hex(0xFFC9A3)},
                                  {1.0f, Color::hex(0xFFE3B8)}}));
    return canvas;
}

Canvas StickPainter::stand() const {
    Canvas canvas(64, 256);
    canvas.clear(palette::silhouette);
    return canvas;
}

namespace {

// A round plush runner facing right: head with round ears, a capsule body and stubby arms.
Shape upperBody(float lift) {
    // Rows grow downward, so a positive lift has to be subtracted. The same offset goes on every
    // part, which keeps the figure rigid.
    const Vec2 up{0.0f, -lift};
    return Shape::circle(Vec2{66.0f, 44.0f} + up, 30.0f)
        .unite(Shape::circle(Vec2{44.0f, 20.0f} + up, 10.0f))
        .unite(Shape::circle(Vec2{84.0f, 18.0f} + up, 10.0f))
        .unite(Shape::capsule(Vec2{64.0f, 76.0f} + up, Vec2{64.0f, 96.0f} + up, 22.0f))
        .unite(Shape::capsule(Vec2{44.0f, 82.0f} + up, Vec2{34.0f, 98.0f} + up, 8.0f))
        .unite(Shape::capsule(Vec2{86.0f, 82.0f} + up, Vec2{98.0f, 94.0f} + up, 8.0f));
}

// The scarf (the one spot of colour) and the eye, over a figure lifted by `lift` rows (negative: lowered).
void heroDetails(Canvas& canvas, float lift) {
    // Must be given the same lift as upperBody, or the scarf and eye slide off the figure.
    const Vec2 up{0.0f, -lift};
    canvas.fill(Shape::polyline({Vec2{50.0f, 70.0f} + up, Vec2{34.0f, 66.0f} + up, Vec2{18.0f, 72.0f} + up}, 5.0f),
                palette::cancelRed);
    canvas.fill(Shape::box(Vec2{66.0f, 70.0f} + up, {22.0f, 5.0f}, 5.0f), palette::cancelRed);
    canvas.fill(Shape::ellipse(Vec2{80.0f, 42.0f} + up, {6.0f, 8.0f}), palette::white);
    canvas.fill(Shape::circle(Vec2{82.0f, 44.0f} + up, 3.2f), palette::silhouette);
}

} // namespace

Canvas StickPainter::heroBody() const {
    Canvas canvas(128, 128);
    canvas.setMatte(palette::silhouette);
    // Lowered so the body's round bottom touches the lower edge; the legs hang from there.
    constexpr float kLift = -9.0f;
    // The body capsule ends at row 96 with radius 22, so lowering it by 9 puts its bottom at 127
    // of 128.
    canvas.fill(upperBody(kLift), palette::silhouette);
    heroDetails(canvas, kLift);
    return canvas;
}

Canvas StickPainter::heroLeg() const {
    Canvas canvas(32, 32);
    canvas.setMatte(palette::silhouette);
    // The foot is centred 3 px right of the leg, so the toe points the way the runner faces. Its
    // lowest row is 25 + 6 = 31.
    canvas.fill(Shape::capsule({16.0f, 6.0f}, {16.0f, 22.0f}, 7.0f).unite(Shape::ellipse({19.0f, 25.0f}, {10.0f, 6.0f})),
                palette::silhouette);
    return canvas;
}

Canvas StickPainter::hero() const {
    Canvas canvas(128, 128);
    canvas.setMatte(palette::silhouette);
    const Color ink = palette::silhouette;
    // Feet at the bottom edge so it stands on the stand's top.
    const Shape figure = upperBody(0.0f)
                             .unite(Shape::capsule({54.0f, 106.0f}, {52.0f, 120.0f}, 9.0f))
                             .unite(Shape::capsule({76.0f, 106.0f}, {78.0f, 120.0f}, 9.0f));
    canvas.fill(figure, ink);
    // Scarf and eye use the same coordinates as heroDetails with a lift of 0; a change to one has
    // to be made in the other to keep both heroes alike.
    canvas.fill(Shape::polyline({{50.0f, 70.0f}, {34.0f, 66.0f}, {18.0f, 72.0f}}, 5.0f), palette::cancelRed);
    canvas.fill(Shape::box({66.0f, 70.0f}, {22.0f, 5.0f}, 5.0f), palette::cancelRed);
    canvas.fill(Shape::ellipse({80.0f, 42.0f}, {6.0f, 8.0f}), palette::white);
    canvas.fill(Shape::circle({82.0f, 44.0f}, 3.2f), ink);
    return canvas;
}

Canvas StickPainter::stick() const {
    Canvas canvas(16, 256);
    // One flat colour right up to the edges, so stretching the bar to any length does not distort
    // it.
    canvas.clear(palette::silhouette);
    return canvas;
}

Canvas StickPainter::coin() const {
    Canvas canvas(64, 64);
    const Vec2 c{32.0f, 32.0f};
    canvas.fill(Shape::circle(c, 30.0f), Color::hex(0xE39A1E));
    canvas.fill(Shape::circle(c, 26.0f), palette::coinGold);
    // With y down, an angle of -pi/2 points up, so the star stands on two points.
    canvas.fill(Shape::star(c + Vec2{0.0f, 1.0f}, 14.0f, 6.0f, 5, -kPi / 2).inflated(1.0f), Color::hex(0xE39A1E));
    // Angles 1.1 pi and 1.4 pi both lie in the upper left quarter, where the glint sits inside the
    // 26 px face.
    canvas.fill(Shape::arc(c, 21.0f, kPi * 1.1f, kPi * 1.4f, 2.0f), Color::hex(0xFFFFFF, 0.7f));
    return canvas;
}

Canvas StickPainter::perfect() const {
    Canvas canvas(32, 32);
    canvas.clear(palette::cancelRed);
    return canvas;
}

} // namespace roomie
