#include "MouthPainter.h"

#include "Palette.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace roomie {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Mouths are designed on the patch: 200 x 120 units, x right, y UP, centred at (100, 60).
constexpr float kPatchWidth = 200.0f;   // units
constexpr float kPatchHeight = 120.0f;  // units
const Color kMouth = Color::hex(0x7A2E3A);
const Color kTongue = Color::hex(0xE5748F);
const Color kTeeth = Color::hex(0xFFFFFF);
constexpr float kLine = 6.0f;           // units, half width of a drawn line

// Patch units into atlas pixels of a column (y flips: the image runs top down).
Shape place(const Shape& s, int column) {
    const Vec2 scale{MouthPainter::kCell / kPatchWidth, -MouthPainter::kCell / kPatchHeight};
    return s.scaled(scale, {}).moved({static_cast<float>(column * MouthPainter::kCell), MouthPainter::kCell});
}

void openMouth(Canvas& c, int column, Vec2 centre, Vec2 radii, bool teeth) {
    // A D shape: flat on top, round below, with the tongue at the bottom.
    const Shape mouth = Shape::ellipse(centre, radii).intersect(Shape::halfPlane(centre + Vec2{0, radii.y * 0.35f}, {0, 1}));
    c.fill(place(mouth, column), kMouth);
    c.fill(place(Shape::ellipse(centre + Vec2{0, -radii.y * 0.75f}, {radii.x * 0.55f, radii.y * 0.4f}).intersect(mouth), column),
           kTongue);
    if (teeth)
        c.fill(place(Shape::box(centre + Vec2{0, radii.y * 0.2f}, {radii.x * 0.62f, radii.y * 0.14f}, 3.0f).intersect(mouth),
                     column),
               kTeeth);
}

} // namespace

Canvas MouthPainter::atlas() const {
    Canvas c(kCell * kColumns, kCell);
    c.setMatte(kMouth);
    const Vec2 mid{kPatchWidth / 2, kPatchHeight / 2};
    for (int column : {0, 7}) {
        // Neutral: the small oval of a closed, relaxed mouth; as tall as the talking clip stretches it.
        c.fill(place(Shape::ellipse(mid, {46.0f, 13.0f}), column), kMouth);
        c.fill(place(Shape::ellipse(mid + Vec2{0, -6.5f}, {22.0f, 5.0f}), column), kTongue);
    }
    openMouth(c, 1, mid + Vec2{0, 8.0f}, {60.0f, 44.0f}, false);                      // happy
    c.fill(place(Shape::arc(mid + Vec2{0, -52.0f}, 58.0f, kPi * 0.3f, kPi * 0.7f, kLine), 2), kMouth);        // sad
    {                                                                                  // angry: a square grimace
        const Shape grimace = Shape::box(mid + Vec2{0, -4.0f}, {52.0f, 18.0f}, 9.0f);
        c.fill(place(grimace, 3), kMouth);
        c.fill(place(Shape::box(mid + Vec2{0, -4.0f}, {45.0f, 8.5f}, 3.0f), 3), kTeeth);
        c.fill(place(Shape::box(mid + Vec2{0, -4.0f}, {1.6f, 8.5f}, 0.0f), 3), kMouth.withAlpha(0.6f));
    }
    c.fill(place(Shape::ellipse(mid, {26.0f, 34.0f}), 4), kMouth);                     // surprised: an O
    c.fill(place(Shape::ellipse(mid + Vec2{0, -18.0f}, {14.0f, 10.0f}), 4), kTongue);
    openMouth(c, 5, mid + Vec2{0, 16.0f}, {76.0f, 56.0f}, true);                      // laughing
    std::vector<Vec2> wave;                                                            // dizzy: a wobble
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40.0f;
        wave.push_back({mid.x - 56.0f + 112.0f * t, mid.y - 4.0f + 11.0f * std::sin(t * kPi * 3.0f)});
    }
    c.fill(place(Shape::polyline(wave, kLine), 6), kMouth);
    return c;
}

} // namespace roomie
