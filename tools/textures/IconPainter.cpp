/*
 * Draws the icons as stacks of simple shapes in absolute pixel coordinates, laid out around (128,
 * 128) with y growing downward, so angles from pi to 2 pi trace the upper half of a circle. Every
 * icon method builds its shapes, hands them to a Sticker as layers and details, and returns the
 * finished Canvas by value; the methods share no state and can be called in any order.
 * Single-shape symbols go through whiteGlyph, the others fill a Sticker themselves and end in
 * finish. Parts are added back to front, so a part that hides another's end must come after it.
 */
#include "IconPainter.h"

#include "Noise.h"
#include "Palette.h"
#include "Sticker.h"

#include <cmath>
#include <numbers>

namespace roomie {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Vec2 kCenter{128.0f, 128.0f}; // px
// The gradient is fixed to the canvas and not to the shape, so the parts of one icon share one
// light: a part near the top comes out paler than one of the same base colour near the bottom.
constexpr float kTop = 30.0f;            // px, where body gradients start
constexpr float kBottom = 226.0f;        // px, where they end

// Objects are lit from above: a lighter top fading to the base colour.
Paint body(Color base) {
    // The plain base colour sits at 30 + 0.55 * 196, about y = 138, slightly below the middle.
    return Paint::linear({0.0f, kTop}, {0.0f, kBottom}, {{0.0f, base.lighter(0.28f)}, {0.55f, base}, {1.0f, base.darker(0.1f)}});
}

Paint glyph() { return body(Color::hex(0xEEF2F8)); }

// Sets neither wrap nor matte on the canvas, so shapes do not reappear on the far side and edge
// colours bleed outward under transparent pixels.
Canvas finish(const Sticker& sticker) {
    Canvas canvas(IconPainter::kSize, IconPainter::kSize);
    sticker.paint(canvas);
    return canvas;
}

// The shape becomes one layer, so parts must be united or subtracted beforehand; anything needing
// a second colour has to use a Sticker directly.
Canvas whiteGlyph(const Shape& shape) {
    Sticker sticker;
    sticker.layer(shape, glyph());
    return finish(sticker);
}

// Draws the star smaller and then grows it, which rounds the tips while they still reach outer: 44
// with rounding 5 is drawn at 39 and grown back to 44. The notches shrink by only half the
// rounding. Keep rounding below outer and below twice inner, or a radius drops to zero or less.
// The start angle of -pi / 2 points one tip up.
Shape roundedStar(Vec2 center, float outer, float inner, float rounding) {
    return Shape::star(center, outer - rounding, inner - rounding * 0.5f, 5, -kPi / 2.0f).inflated(rounding);
}

} // namespace

Canvas IconPainter::coin() const {
    const Color rim = Color::hex(0xE39A1E);
    Sticker sticker;
    sticker.layer(Shape::circle(kCenter, 96.0f), body(palette::coinGold));
    sticker.detail(Shape::circle(kCenter, 74.0f).outline(5.0f), rim);
    // Comes after the ring and covers its inner part, leaving a crisp step between rim and face.
    // The glow is centred up and left of the coin's middle, on the same side as the glint below.
    sticker.detail(Shape::circle(kCenter, 70.0f), Paint::radial({110.0f, 100.0f}, 90.0f, Color::hex(0xFFE27A), palette::coinGold));
    sticker.detail(roundedStar(kCenter + Vec2{0.0f, 4.0f}, 44.0f, 20.0f, 5.0f), rim);
    // A radius of 84 with half width 5 keeps the glint between 79 and 89 px, on the band outside
    // the ring and inside the 96 px edge.
    sticker.detail(Shape::arc(kCenter, 84.0f, kPi * 1.08f, kPi * 1.42f, 5.0f), Color::hex(0xFFFFFF, 0.75f));
    return finish(sticker);
}

Canvas IconPainter::settings() const {
    constexpr int kTeeth = 8;
    Shape gear = Shape::circle(kCenter, 70.0f);
    for (int i = 0; i < kTeeth; ++i) {
        const float angle = static_cast<float>(i) * 2.0f * kPi / kTeeth;
        // Each tooth is built at the right and turned about the icon's centre in steps of 45
        // degrees. It starts 64 px out, inside the 70 px disc, so its inner corners (about 66 px
        // out) stay buried and no gap opens.
        gear = gear.unite(Shape::box(kCenter + Vec2{84.0f, 0.0f}, {20.0f, 17.0f}, 6.0f).rotated(angle, kCenter));
    }
    // The hole is cut after the teeth are joined, so nothing added earlier can fill it again.
    return whiteGlyph(gear.subtract(Shape::circle(kCenter, 30.0f)));
}

Canvas IconPainter::shop() const {
    Sticker sticker;
    // The handle is the upper half circle, ending at x = 88 and 168. The bag is added after it and
    // hides the ends, and the two dark eyelets sit over the places where they enter.
    sticker.layer(Shape::arc({128.0f, 102.0f}, 40.0f, kPi, 2.0f * kPi, 9.0f), glyph());
    const Shape bag = Shape::polygon({{66.0f, 102.0f}, {190.0f, 102.0f}, {204.0f, 208.0f}, {52.0f, 208.0f}}).inflated(10.0f);
    sticker.layer(bag, body(palette::infoBlue));
    // The box is wider than the bag and starts above it; the intersection trims it to the bag's
    // slanted, rounded outline, leaving a band from y = 92 to 110.
    sticker.detail(bag.intersect(Shape::box({128.0f, 96.0f}, {120.0f, 14.0f})), palette::infoBlue.darker(0.15f));
    sticker.detail(Shape::circle({90.0f, 100.0f}, 7.0f), palette::navy);
    sticker.detail(Shape::circle({166.0f, 100.0f}, 7.0f), palette::navy);
    sticker.detail(roundedStar({128.0f, 160.0f}, 34.0f, 15.0f, 4.0f), palette::white);
    return finish(sticker);
}

Canvas IconPainter::clothes() const {
    // Points run around the outline from the left of the neck, with the last one dipping to form
    // the neckline. Left and right mirror about x = 128, so move points in pairs.
    const Color shirt = Color::hex(0xFF6F8E);
    const Shape tee = Shape::polygon({{102.0f, 56.0f},
                                      {64.0f, 66.0f},
                                      {30.0f, 104.0f},
                                      {56.0f, 134.0f},
                                      {80.0f, 118.0f},
                                      {80.0f, 208.0f},
                                      {176.0f, 208.0f},
                                      {176.0f, 118.0f},
                                      {200.0f, 134.0f},
                                      {226.0f, 104.0f},
                                      {192.0f, 66.0f},
                                      {154.0f, 56.0f},
                                      {128.0f, 78.0f}})
                          .inflated(8.0f);
    Sticker sticker;
    sticker.layer(tee, body(shirt));
    // The stripe is deliberately wider than the shirt and clipped to it, so it follows the sides
    // even if the outline changes.
    sticker.detail(tee.intersect(Shape::box({128.0f, 150.0f}, {120.0f, 11.0f})), palette::white);
    sticker.detail(Shape::arc({128.0f, 52.0f}, 30.0f, 0.35f, kPi - 0.35f, 5.0f), palette::navy);
    return finish(sticker);
}

Canvas IconPainter::decor() const {
    const Color shadeColor = palette::orange;
    const Shape shade = Shape::polygon({{88.0f, 46.0f}, {168.0f, 46.0f}, {200.0f, 128.0f}, {56.0f, 128.0f}}).inflated(9.0f);
    Sticker sticker;
    // The pole spans y = 128 to 216. The foot, added next, covers its lower end and the shade,
    // which reaches down to 137 after inflation, covers its upper end.
    sticker.layer(Shape::box({128.0f, 172.0f}, {9.0f, 44.0f}, 4.0f), body(palette::woodDark));
    sticker.layer(Shape::box({128.0f, 214.0f}, {54.0f, 12.0f}, 12.0f), body(palette::woodDark));
    sticker.layer(shade, body(shadeColor));
    sticker.detail(shade.intersect(Shape::box({128.0f, 100.0f}, {120.0f, 9.0f})), shadeColor.lighter(0.45f));
    sticker.detail(Shape::capsule({94.0f, 62.0f}, {84.0f, 88.0f}, 5.0f), Color::hex(0xFFFFFF, 0.7f));
    return finish(sticker);
}

// The right note is the left one moved up 20 px, in both head and stem, and the beam climbs to
// match. The stem tops at y = 66 and 46 lie inside the beam, so the union shows no steps there.
Canvas IconPainter::music() const {
    const float tilt = -0.35f; // rad, note heads lean like handwriting
    const Shape heads = Shape::ellipse({82.0f, 184.0f}, {30.0f, 22.0f})
                            .rotated(tilt, {82.0f, 184.0f})
                            .unite(Shape::ellipse({180.0f, 164.0f}, {30.0f, 22.0f}).rotated(tilt, {180.0f, 164.0f}));
    const Shape stems = Shape::box({103.0f, 124.0f}, {9.0f, 58.0f}).unite(Shape::box({201.0f, 104.0f}, {9.0f, 58.0f}));
    const Shape beam = Shape::polygon({{94.0f, 58.0f}, {210.0f, 36.0f}, {210.0f, 72.0f}, {94.0f, 94.0f}}).inflated(2.0f);
    return whiteGlyph(heads.unite(stems).unite(beam));
}

Canvas IconPainter::pause() const {
    // The bars cover x = 70 to 118 and 138 to 186, mirrored about 128 with a 20 px gap.
    return whiteGlyph(Shape::box({94.0f, 128.0f}, {24.0f, 70.0f}, 12.0f).unite(Shape::box({162.0f, 128.0f}, {24.0f, 70.0f}, 12.0f)));
}

Canvas IconPainter::play() const {
    // The corners average to x = 126, so the triangle looks centred although its box is not;
    // inflating by 16 px rounds the corners.
    return whiteGlyph(Shape::polygon({{92.0f, 66.0f}, {194.0f, 128.0f}, {92.0f, 190.0f}}).inflated(16.0f));
}

Canvas IconPainter::next() const {
    // The inflated tip reaches 156 + 13 = 169 and the bar starts at 172, so only 3 px part them.
    // Enlarging either one merges them.
    const Shape arrow = Shape::polygon({{66.0f, 72.0f}, {156.0f, 128.0f}, {66.0f, 184.0f}}).inflated(13.0f);
    return whiteGlyph(arrow.unite(Shape::box({188.0f, 128.0f}, {16.0f, 66.0f}, 10.0f)));
}

Canvas IconPainter::mic() const {
    const Shape head = Shape::capsule({128.0f, 74.0f}, {128.0f, 116.0f}, 38.0f);
    // The holder shares its centre with the lower end of the head, so the gap between them stays
    // even: 60 - 9 - 38 = 13 px. Its lowest point is at 116 + 60 = 176, exactly where the stem
    // begins.
    const Shape holder = Shape::arc({128.0f, 116.0f}, 60.0f, 0.0f, kPi, 9.0f);
    const Shape stem = Shape::capsule({128.0f, 176.0f}, {128.0f, 206.0f}, 9.0f);
    const Shape foot = Shape::capsule({94.0f, 212.0f}, {162.0f, 212.0f}, 10.0f);
    Sticker sticker;
    sticker.layer(holder.unite(stem).unite(foot), glyph());
    sticker.layer(head, glyph());
    for (int i = 0; i < 3; ++i) {
        const float y = 72.0f + 22.0f * static_cast<float>(i); // px
        sticker.detail(Shape::capsule({108.0f, y}, {148.0f, y}, 4.5f), palette::navy.withAlpha(0.8f));
    }
    return finish(sticker);
}

Canvas IconPainter::close() const {
    return whiteGlyph(Shape::capsule({72.0f, 72.0f}, {184.0f, 184.0f}, 24.0f)
                          .unite(Shape::capsule({184.0f, 72.0f}, {72.0f, 184.0f}, 24.0f)));
}

Canvas IconPainter::back() const {
    const Shape head = Shape::polygon({{54.0f, 128.0f}, {124.0f, 64.0f}, {124.0f, 192.0f}}).inflated(10.0f);
    // The shaft's rounded end starts at 110 - 23 = 87, well inside the head, so the two join
    // without a notch.
    return whiteGlyph(head.unite(Shape::capsule({110.0f, 128.0f}, {198.0f, 128.0f}, 23.0f)));
}

Canvas IconPainter::games() const {
    const Shape pad = Shape::box({128.0f, 124.0f}, {98.0f, 50.0f}, 46.0f)
                          .unite(Shape::circle({74.0f, 160.0f}, 40.0f))
                          .unite(Shape::circle({182.0f, 160.0f}, 40.0f));
    Sticker sticker;
    sticker.layer(pad, body(palette::violet));
    const Vec2 dpad{78.0f, 128.0f};
    sticker.detail(Shape::box(dpad, {26.0f, 9.0f}, 3.0f).unite(Shape::box(dpad, {9.0f, 26.0f}, 3.0f)), palette::navy);
    const Vec2 buttonA{178.0f, 112.0f};
    const Vec2 buttonB{202.0f, 138.0f};
    // Each button is a dark disc with a smaller coloured one on top, leaving a 4.5 px rim. The
    // centres are about 35 px apart, more than two radii of 15, so the rims do not touch.
    sticker.detail(Shape::circle(buttonA, 15.0f), palette::navy);
    sticker.detail(Shape::circle(buttonA, 10.5f), palette::confirmGreen);
    sticker.detail(Shape::circle(buttonB, 15.0f), palette::navy);
    sticker.detail(Shape::circle(buttonB, 10.5f), palette::cancelRed);
    sticker.detail(Shape::capsule({70.0f, 92.0f}, {100.0f, 86.0f}, 5.0f), Color::hex(0xFFFFFF, 0.55f));
    return finish(sticker);
}

Canvas IconPainter::ad() const {
    // The lower ends reach y = 76 and the set starts at 74, so they overlap by just 2 px; moving
    // either part can leave the antennas floating.
    const Shape antennas = Shape::capsule({108.0f, 70.0f}, {82.0f, 34.0f}, 6.0f)
                               .unite(Shape::capsule({148.0f, 70.0f}, {174.0f, 34.0f}, 6.0f))
                               .unite(Shape::circle({80.0f, 32.0f}, 11.0f))
                               .unite(Shape::circle({176.0f, 32.0f}, 11.0f));
    const Shape set = Shape::box({128.0f, 146.0f}, {98.0f, 72.0f}, 26.0f);
    const Shape screen = Shape::box({128.0f, 146.0f}, {74.0f, 52.0f}, 16.0f);
    Sticker sticker;
    sticker.layer(antennas, glyph());
    sticker.layer(set, body(palette::orange));
    // The gradient ends match the screen's top and bottom, 146 - 52 = 94 and 146 + 52 = 198, so
    // change them along with the screen.
    sticker.detail(screen, Paint::linear({0.0f, 94.0f}, {0.0f, 198.0f}, Color::hex(0x3E5C93), Color::hex(0x26355A)));
    sticker.detail(Shape::polygon({{114.0f, 124.0f}, {150.0f, 146.0f}, {114.0f, 168.0f}}).inflated(6.0f), palette::white);
    sticker.detail(Shape::capsule({72.0f, 110.0f}, {72.0f, 124.0f}, 4.0f), Color::hex(0xFFFFFF, 0.5f));
    return finish(sticker);
}

Canvas IconPainter::star() const {
    // Lower than the canvas centre because a five-pointed star reaches further up than down: its
    // tips end at y = 28 and about 226, which puts the visible shape near the middle.
    const Vec2 center{128.0f, 136.0f};
    Sticker sticker;
    sticker.layer(roundedStar(center, 108.0f, 48.0f, 12.0f), body(palette::coinGold));
    sticker.detail(roundedStar(center + Vec2{0.0f, 4.0f}, 62.0f, 28.0f, 6.0f), Color::hex(0xFFE680, 0.8f));
    sticker.detail(Shape::ellipse({104.0f, 100.0f}, {14.0f, 8.0f}).rotated(-0.6f, {104.0f, 100.0f}), Color::hex(0xFFFFFF, 0.8f));
    return finish(sticker);
}

Canvas IconPainter::gift() const {
    const Color box = palette::cancelRed;
    const Color ribbon = palette::coinGold;
    const Shape base = Shape::box({128.0f, 164.0f}, {80.0f, 56.0f}, 12.0f);
    const Shape lid = Shape::box({128.0f, 98.0f}, {94.0f, 20.0f}, 10.0f);
    const Shape bow = Shape::ellipse({98.0f, 62.0f}, {30.0f, 17.0f})
                          .rotated(0.55f, {98.0f, 62.0f})
                          .unite(Shape::ellipse({158.0f, 62.0f}, {30.0f, 17.0f}).rotated(-0.55f, {158.0f, 62.0f}));
    Sticker sticker;
    sticker.layer(bow, body(ribbon));
    sticker.layer(base, body(box));
    sticker.layer(lid, body(box.lighter(0.1f)));
    // The shadow under the lid is added before the ribbon pieces, so the ribbon runs over it
    // unbroken.
    sticker.detail(Shape::box({128.0f, 119.0f}, {80.0f, 3.5f}), palette::navy.withAlpha(0.85f));
    // Ribbon strips are clipped to base and lid separately, so each follows the rounded edges of
    // its own part.
    sticker.detail(base.intersect(Shape::box({128.0f, 164.0f}, {16.0f, 60.0f})), ribbon);
    sticker.detail(lid.intersect(Shape::box({128.0f, 98.0f}, {16.0f, 24.0f})), ribbon);
    sticker.detail(Shape::ellipse({98.0f, 62.0f}, {12.0f, 6.0f}).rotated(0.55f, {98.0f, 62.0f}), ribbon.darker(0.25f));
    sticker.detail(Shape::ellipse({158.0f, 62.0f}, {12.0f, 6.0f}).rotated(-0.55f, {158.0f, 62.0f}), ribbon.darker(0.25f));
    // A dark disc of 17 + 4 = 21 px under the 17 px knot gives it a 4 px outline and separates it
    // from the bow loops, which have the same colour.
    sticker.detail(Shape::circle({128.0f, 72.0f}, 17.0f).inflated(4.0f), palette::navy);
    sticker.detail(Shape::circle({128.0f, 72.0f}, 17.0f), body(ribbon));
    return finish(sticker);
}

// The ball is a flat disc whose paint works out, for each pixel, which facet of a sphere it would
// show. Position becomes latitude and longitude, these become a band and a column, and the cell's
// noise value picks the facet's colour. Shading and dark joints come last, so they apply to
// coloured facets too.
Canvas IconPainter::dance() const {
    constexpr float kRadius = 86.0f;  // px, the mirror ball
    constexpr int kBands = 9;
    constexpr int kColumns = 10;
    const Vec2 center{124.0f, 142.0f};
    const Noise facets(91);
    const Paint mirror(Paint::Source([=](Vec2 p) {
        const Vec2 d = (p - center) / kRadius;
        const float lat = std::asin(std::clamp(d.y, -1.0f, 1.0f));
        // Half width of the ball at this height. The floor keeps it at 0.01 or more, so the
        // division below stays finite at the poles; the clamps keep asin defined for edge pixels
        // just outside the disc.
        const float ring = std::sqrt(std::max(1.0f - d.y * d.y, 1.0e-4f));
        const float lon = std::asin(std::clamp(d.x / ring, -1.0f, 1.0f));
        const float bandPos = (lat / kPi + 0.5f) * kBands;
        // Equal steps of longitude make columns narrow toward the rim, which gives the round look.
        // On the middle line, d.x = 0 gives 5, 0.5 gives 6.67 and 1 gives 10, so the outer half
        // holds twice as many columns as the inner.
        const float columnPos = (lon / kPi + 0.5f) * kColumns;
        const float band = std::floor(bandPos);
        const float column = std::floor(columnPos);
        const float pick = facets.cell(static_cast<int>(column), static_cast<int>(band));
        Color tile = Color::mix(Color::hex(0x9FB0CC), Color::hex(0xF4F8FF), std::clamp(pick * 1.6f - 0.3f, 0.0f, 1.0f));
        // The order matters: values above 0.95 are taken here first, so the last test gets only
        // those from 0.91 to 0.95. Testing 0.91 first would leave no pink facets.
        if (pick > 0.95f) {
            tile = Color::hex(0xFF7FD1);
        } else if (pick < 0.05f) {
            tile = Color::hex(0x6FE3FF);
        } else if (pick > 0.91f) {
            tile = Color::hex(0xFFE066);
        }
        const float light = std::clamp(0.75f - 0.45f * (d.x + d.y) * 0.5f, 0.45f, 1.1f);
        // Light up to 1 fades the facet from black, and the excess over 1 pushes it toward white.
        // The middle has 0.75, a quarter black; the upper left rim has about 1.07, full colour
        // plus a slight lift.
        tile = Color::mix(Color{0, 0, 0, 1}, tile, std::min(light, 1.0f)).lighter(std::max(light - 1.0f, 0.0f));
        // Distance to the nearest facet border as a fraction of a cell. Multiplied by 9 it reaches
        // 1 at a ninth of a cell, so the joints thin out along with the columns near the rim.
        const float edge = std::min({bandPos - band, 1.0f - (bandPos - band), columnPos - column, 1.0f - (columnPos - column)});
        const float seam = std::clamp(edge * 9.0f, 0.0f, 1.0f);
        return Color::mix(Color::hex(0x4B5878), tile, seam);
    }));
    Sticker sticker;
    // The string ends at y = 56, the top of the ball (142 - 86); move both together.
    sticker.layer(Shape::capsule({124.0f, 20.0f}, {124.0f, 56.0f}, 4.0f), glyph());
    sticker.layer(Shape::circle(center, kRadius), mirror);
    sticker.layer(Shape::star({208.0f, 56.0f}, 30.0f, 8.0f, 4, -kPi / 2.0f).inflated(2.0f), palette::white);
    sticker.layer(Shape::star({40.0f, 76.0f}, 20.0f, 6.0f, 4, -kPi / 2.0f).inflated(2.0f), palette::white);
    sticker.detail(Shape::ellipse({96.0f, 104.0f}, {20.0f, 11.0f}).rotated(-0.7f, {96.0f, 104.0f}), Color::hex(0xFFFFFF, 0.7f));
    return finish(sticker);
}

Canvas IconPainter::boxing() const {
    const Color glove = palette::cancelRed;
    const Shape mitt = Shape::circle({142.0f, 98.0f}, 70.0f).unite(Shape::box({138.0f, 138.0f}, {68.0f, 44.0f}, 36.0f));
    const Vec2 thumbCenter{72.0f, 138.0f};
    const Shape thumb = Shape::ellipse(thumbCenter, {28.0f, 44.0f}).rotated(-0.35f, thumbCenter);
    const Shape cuff = Shape::box({138.0f, 204.0f}, {60.0f, 24.0f}, 12.0f);
    Sticker sticker;
    sticker.layer(cuff, body(palette::cream));
    sticker.layer(mitt, body(glove));
    sticker.layer(thumb, body(glove));
    // Only the part of the thumb's outline lying over the mitt is drawn, to separate two shapes of
    // the same colour without a line outside the glove.
    sticker.detail(thumb.outline(3.5f).intersect(mitt), palette::navy);
    // Covers the join between the cuff, which starts at y = 180, and the mitt, which ends at 182.
    sticker.detail(Shape::box({138.0f, 181.0f}, {62.0f, 3.5f}), palette::navy);
    sticker.detail(Shape::capsule({112.0f, 204.0f}, {164.0f, 204.0f}, 4.0f), palette::cancelRed.lighter(0.2f));
    sticker.detail(Shape::ellipse({120.0f, 62.0f}, {26.0f, 13.0f}).rotated(-0.45f, {120.0f, 62.0f}), Color::hex(0xFFFFFF, 0.6f));
    return finish(sticker);
}

Canvas IconPainter::ragdoll() const {
    const Color plush = Color::hex(0xFFB38A);
    const Shape limbs = Shape::capsule({104.0f, 118.0f}, {54.0f, 150.0f}, 16.0f)
                            .unite(Shape::capsule({152.0f, 116.0f}, {206.0f, 88.0f}, 16.0f))
                            .unite(Shape::capsule({114.0f, 170.0f}, {80.0f, 220.0f}, 17.0f))
                            .unite(Shape::capsule({144.0f, 170.0f}, {190.0f, 210.0f}, 17.0f));
    const Shape torso = Shape::capsule({128.0f, 112.0f}, {128.0f, 160.0f}, 34.0f);
    const Vec2 headCenter{124.0f, 62.0f};
    const Shape head = Shape::circle(headCenter, 40.0f);
    Sticker sticker;
    sticker.layer(limbs, body(plush.darker(0.06f)));
    sticker.layer(torso, body(plush));
    sticker.layer(head, body(plush));
    // Limbs and torso have nearly the same colour, so a line is drawn where they meet. Inflating
    // the limbs by 2 px lets it run slightly past their edges.
    sticker.detail(torso.outline(3.0f).intersect(limbs.inflated(2.0f)), palette::navy.withAlpha(0.7f));
    sticker.detail(head.outline(3.5f).intersect(torso), palette::navy);
    for (const Vec2 eye : {Vec2{108.0f, 58.0f}, Vec2{140.0f, 58.0f}}) {
        constexpr float arm = 6.5f; // px
        sticker.detail(Shape::capsule(eye - Vec2{arm, arm}, eye + Vec2{arm, arm}, 3.0f)
                           .unite(Shape::capsule(eye + Vec2{-arm, arm}, eye + Vec2{arm, -arm}, 3.0f)),
                       palette::navy);
    }
    // The arc follows the top of its circle, so the mouth turns down at the corners.
    sticker.detail(Shape::arc({124.0f, 92.0f}, 10.0f, kPi * 1.15f, kPi * 1.85f, 3.0f), palette::navy);
    for (int i = 0; i < 3; ++i) {
        const float y = 118.0f + 18.0f * static_cast<float>(i); // px
        sticker.detail(Shape::capsule({121.0f, y}, {135.0f, y + 4.0f}, 2.5f), palette::navy.withAlpha(0.6f));
    }
    return finish(sticker);
}

Canvas IconPainter::home() const {
    const Shape roof = Shape::polygon({{128.0f, 44.0f}, {218.0f, 124.0f}, {38.0f, 124.0f}}).inflated(8.0f);
    const Shape walls = Shape::box({128.0f, 166.0f}, {66.0f, 56.0f}, 10.0f);
    const Shape chimney = Shape::box({178.0f, 72.0f}, {13.0f, 26.0f}, 4.0f);
    Sticker sticker;
    // Chimney, roof and walls form one layer, so no border shows between them. The door ends at y
    // = 222, level with the bottom of the walls.
    sticker.layer(chimney.unite(roof).unite(walls), glyph());
    sticker.detail(Shape::box({128.0f, 190.0f}, {20.0f, 32.0f}, 10.0f), palette::navy);
    return finish(sticker);
}

Canvas IconPainter::plus() const {
    return whiteGlyph(Shape::box(kCenter, {72.0f, 23.0f}, 14.0f).unite(Shape::box(kCenter, {23.0f, 72.0f}, 14.0f)));
}

// Uses the same bar as plus, so the two match as a pair; change both together.
Canvas IconPainter::minus() const { return whiteGlyph(Shape::box(kCenter, {72.0f, 23.0f}, 14.0f)); }

// Draws a ring with a gap of 2 pi - 4.85, about 1.43 rad, and puts the arrow head at its start.
// The head points away from the ring into the gap, so a larger kSpan or a longer head eats into
// the free space.
Canvas IconPainter::reset() const {
    constexpr float kRadius = 66.0f;   // px
    constexpr float kStart = -0.95f;   // rad, the arrow head sits at the upper right
    constexpr float kSpan = 4.85f;     // rad of ring drawn
    constexpr float kHead = 36.0f;     // px, arrow head half width
    const Vec2 center{128.0f, 134.0f};
    const Vec2 at = center + polar(kRadius, kStart);
    const Vec2 radial = polar(1.0f, kStart);
    // The tangent at kStart in the direction of falling angle. If kStart changes, the head moves
    // and turns with the ring.
    const Vec2 ahead{std::sin(kStart), -std::cos(kStart)}; // counter-clockwise on screen
    // The base extends 36 px to either side of the ring's middle line, beyond the ring's own half
    // width of 19, so the head stands out as an arrow.
    const Shape head = Shape::polygon({at + ahead * 38.0f, at + radial * kHead, at - radial * kHead}).inflated(5.0f);
    return whiteGlyph(Shape::arc(center, kRadius, kStart, kStart + kSpan, 19.0f).unite(head));
}

Canvas IconPainter::lock() const {
    // The legs stand at 128 - 46 and 128 + 46, where the arc ends, and have its half width, so
    // they continue it smoothly. They run to y = 130, behind the body that starts at 110.
    const Shape shackle = Shape::arc({128.0f, 104.0f}, 46.0f, kPi, 2.0f * kPi, 14.0f)
                              .unite(Shape::capsule({82.0f, 104.0f}, {82.0f, 130.0f}, 14.0f))
                              .unite(Shape::capsule({174.0f, 104.0f}, {174.0f, 130.0f}, 14.0f));
    const Shape lockBody = Shape::box({128.0f, 168.0f}, {76.0f, 58.0f}, 20.0f);
    Sticker sticker;
    sticker.layer(shackle, body(Color::hex(0xC9D3E3)));
    sticker.layer(lockBody, body(palette::coinGold));
    sticker.detail(Shape::circle({128.0f, 158.0f}, 15.0f)
                       .unite(Shape::polygon({{121.0f, 160.0f}, {135.0f, 160.0f}, {141.0f, 196.0f}, {115.0f, 196.0f}}).inflated(2.0f)),
                   palette::navy);
    sticker.detail(Shape::capsule({70.0f, 134.0f}, {70.0f, 186.0f}, 5.0f), Color::hex(0xFFFFFF, 0.55f));
    return finish(sticker);
}

Canvas IconPainter::check() const {
    // The last argument is half the stroke width, so the tick is 52 px thick and extends 26 px
    // beyond its points.
    return whiteGlyph(Shape::polyline({{54.0f, 134.0f}, {102.0f, 182.0f}, {202.0f, 80.0f}}, 26.0f));
}

Canvas IconPainter::hand() const {
    // A soft white hand pointing up: the index finger's tip at (92, 20) is where it touches.
    const Color skin = Color::hex(0xFFF8F0);
    // The tip comes from the capsule's end minus its radius, 40 - 21 = 19. Change either one and
    // the touching point named above moves.
    const Shape finger = Shape::capsule({92.0f, 40.0f}, {96.0f, 140.0f}, 21.0f);
    const Shape palm = Shape::box({140.0f, 176.0f}, {62.0f, 54.0f}, 34.0f);
    const Shape knuckles = Shape::capsule({138.0f, 124.0f}, {138.0f, 150.0f}, 20.0f)
                               .unite(Shape::capsule({176.0f, 132.0f}, {176.0f, 156.0f}, 19.0f))
                               .unite(Shape::capsule({208.0f, 146.0f}, {206.0f, 166.0f}, 17.0f));
    const Shape thumb = Shape::capsule({70.0f, 150.0f}, {100.0f, 196.0f}, 21.0f);
    // Everything is united before it becomes a layer, so no borders cut through the hand; the
    // faint lines added at the end mark the gaps between the fingers instead.
    const Shape whole = finger.unite(palm).unite(knuckles).unite(thumb);
    Sticker sticker;
    sticker.layer(whole, body(skin));
    sticker.detail(Shape::capsule({92.0f, 44.0f}, {93.0f, 60.0f}, 9.0f), Color::hex(0xFFFFFF, 0.9f));
    sticker.detail(Shape::capsule({120.0f, 152.0f}, {122.0f, 166.0f}, 2.5f), palette::navy.withAlpha(0.35f));
    sticker.detail(Shape::capsule({158.0f, 156.0f}, {159.0f, 170.0f}, 2.5f), palette::navy.withAlpha(0.35f));
    sticker.detail(Shape::capsule({192.0f, 166.0f}, {192.0f, 178.0f}, 2.5f), palette::navy.withAlpha(0.35f));
    return finish(sticker);
}

} // namespace roomie
