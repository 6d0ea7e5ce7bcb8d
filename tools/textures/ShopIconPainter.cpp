/*
 * Draws the shop's item icons as stickers, each on a new square canvas of kSize pixels. A method
 * builds Shapes at fixed pixel coordinates (y down, centre line x = 128 for the symmetric ones),
 * adds the large parts as layers from back to front, adds small marks as details, and hands the
 * Sticker to finish(). Items to be tinted by their owner use the near-white base(), while items
 * with fixed colours use lit(). The four spectacles share one drawing and the four wall papers
 * another, so those methods choose only colours and a pattern. No state is kept between calls.
 */
#include "ShopIconPainter.h"

#include "Palette.h"
#include "Sticker.h"

#include <cmath>
#include <numbers>

namespace roomie {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTop = 30.0f;    // px, where the light gradient starts
constexpr float kBottom = 226.0f; // px, where it ends

// Near white, lit from above, so a tint keeps a hint of shape.
Paint base() {
    const Color light = Color::hex(0xFFFFFF);
    const Color shade = Color::hex(0xD9DEE8);
    // The gradient is fixed to the canvas and not to the shape, so parts at the same height get
    // the same light. With the stops given, the paint stays flat until y = 30 + 0.6 * 196 = 147.6
    // and then falls to the shade at y = 226. Parts that lie wholly above 147 therefore show no
    // shading.
    return Paint::linear({0.0f, kTop}, {0.0f, kBottom}, {{0.0f, light}, {0.6f, light}, {1.0f, shade}});
}

// A colour lit from above, for the stickers that carry their item's own colours (tint white).
Paint lit(Color colour) {
    const Color shade = colour.darker(0.18f);
    // The stops match those in base(), so tinted and self-coloured icons look lit by the same lamp
    // when shown side by side. Change both together.
    return Paint::linear({0.0f, kTop}, {0.0f, kBottom}, {{0.0f, colour}, {0.6f, colour}, {1.0f, shade}});
}

// These are shared between icons, so an edit shows in several places: kRed is the cap, the crown's
// middle jewel and the tuxedo's bow tie, kGold is the crown and the frame of the pink shades,
// kPink is the party hat's trim and a lens.
const Color kRed = Color::hex(0xE5484D);
const Color kGold = Color::hex(0xF5C242);
const Color kYellow = Color::hex(0xFFCC33);
const Color kPink = Color::hex(0xFF8FB8);

const Color kCrease = Color::hex(0xB8C0CF); // folds and seams, darker after tinting
// Partly see-through, so a highlight keeps some of the colour beneath it, whether that is a tint
// or a dark lens.
const Color kShine = Color::hex(0xFFFFFF, 0.8f);

// The last step of every icon. The sticker is painted in one go here, so its layers and details
// must all have been added before this call.
Canvas finish(const Sticker& sticker) {
    Canvas canvas(ShopIconPainter::kSize, ShopIconPainter::kSize);
    sticker.paint(canvas);
    return canvas;
}

} // namespace

Canvas ShopIconPainter::outfit() const {
    // The plush's head with its round ears.
    const Shape head = Shape::circle({128.0f, 140.0f}, 78.0f);
    // Added before the head so that the head covers their inner edge. The ear centres lie about 95
    // px from the head's centre while the radii sum to 78 + 32 = 110, which leaves some 15 px of
    // overlap and no gap.
    const Shape ears = Shape::circle({64.0f, 70.0f}, 32.0f).unite(Shape::circle({192.0f, 70.0f}, 32.0f));
    Sticker sticker;
    sticker.layer(ears, base());
    sticker.layer(head, base());
    sticker.detail(Shape::circle({96.0f, 132.0f}, 12.0f).unite(Shape::circle({160.0f, 132.0f}, 12.0f)), palette::navy);
    // With y down, the angle 0.5 pi points straight down, so an arc from 0.25 pi to 0.75 pi is the
    // bottom of a circle and reads as a smile. Its middle is at y = 180 and its ends near y = 174.
    // The other faces use the same angles.
    sticker.detail(Shape::arc({128.0f, 160.0f}, 20.0f, 0.25f * kPi, 0.75f * kPi, 5.0f), palette::navy);
    sticker.detail(Shape::ellipse({84.0f, 166.0f}, {14.0f, 8.0f}).unite(Shape::ellipse({172.0f, 166.0f}, {14.0f, 8.0f})),
                   Color::hex(0xFFB3C1));
    return finish(sticker);
}

Canvas ShopIconPainter::bunny() const {
    // The plush's head with long bunny ears, pink inside.
    const Shape head = Shape::circle({128.0f, 158.0f}, 70.0f);
    // Each ear turns about its own centre by the same angle with opposite sign, and the centres
    // sit 36 px either side of x = 128, so the pair stays mirrored.
    const Shape ears = Shape::ellipse({92.0f, 70.0f}, {22.0f, 58.0f})
                           .rotated(-0.18f, {92.0f, 70.0f})
                           .unite(Shape::ellipse({164.0f, 70.0f}, {22.0f, 58.0f}).rotated(0.18f, {164.0f, 70.0f}));
    Sticker sticker;
    sticker.layer(ears, base());
    sticker.layer(head, base());
    // The pink turns about the ear's centre (y = 70), not its own (y = 72), so it stays lined up
    // inside the tilted ear. It would reach down to about y = 112, well onto the forehead, so the
    // head grown by 4 px is cut away, leaving a thin margin above the head.
    sticker.detail(Shape::ellipse({92.0f, 72.0f}, {10.0f, 40.0f})
                       .rotated(-0.18f, {92.0f, 70.0f})
                       .unite(Shape::ellipse({164.0f, 72.0f}, {10.0f, 40.0f}).rotated(0.18f, {164.0f, 70.0f}))
                       .subtract(head.inflated(4.0f)),
                   Color::hex(0xFFB3C1));
    sticker.detail(Shape::circle({102.0f, 152.0f}, 11.0f).unite(Shape::circle({154.0f, 152.0f}, 11.0f)), palette::navy);
    sticker.detail(Shape::arc({128.0f, 176.0f}, 16.0f, 0.25f * kPi, 0.75f * kPi, 4.5f), palette::navy);
    sticker.detail(Shape::ellipse({90.0f, 182.0f}, {12.0f, 7.0f}).unite(Shape::ellipse({166.0f, 182.0f}, {12.0f, 7.0f})),
                   Color::hex(0xFFB3C1));
    return finish(sticker);
}

Canvas ShopIconPainter::cat() const {
    // The plush's head with pointed cat ears.
    const Shape head = Shape::circle({128.0f, 146.0f}, 78.0f);
    // Inflating the sharp triangles by 8 px rounds their corners as well as growing them, so the
    // points given here lie inside the final edge.
    const Shape ears = Shape::polygon({{58.0f, 112.0f}, {60.0f, 36.0f}, {118.0f, 76.0f}})
                           .unite(Shape::polygon({{198.0f, 112.0f}, {196.0f, 36.0f}, {138.0f, 76.0f}}))
                           .inflated(8.0f);
    Sticker sticker;
    sticker.layer(ears, base());
    sticker.layer(head, base());
    // The lower corners of the pink triangles fall on the head: (98, 76) is about 76 px from its
    // centre and the radius is 78. Cutting out the head, 2 px larger, keeps the pink on the ears.
    sticker.detail(Shape::polygon({{70.0f, 92.0f}, {70.0f, 56.0f}, {98.0f, 76.0f}})
                       .unite(Shape::polygon({{186.0f, 92.0f}, {186.0f, 56.0f}, {158.0f, 76.0f}}))
                       .subtract(head.inflated(2.0f)),
                   Color::hex(0xFFB3C1));
    sticker.detail(Shape::circle({96.0f, 138.0f}, 12.0f).unite(Shape::circle({160.0f, 138.0f}, 12.0f)), Color::hex(0xFFE9A8));
    sticker.detail(Shape::arc({128.0f, 166.0f}, 18.0f, 0.25f * kPi, 0.75f * kPi, 5.0f), palette::navy);
    return finish(sticker);
}

Canvas ShopIconPainter::hat() const {
    // Inflated by 12, the crown ends at y = 172, which is the brim's centre line, so it appears to
    // stand in the middle of the brim.
    const Shape crown = Shape::polygon({{78.0f, 160.0f}, {92.0f, 70.0f}, {164.0f, 70.0f}, {178.0f, 160.0f}}).inflated(12.0f);
    const Shape brim = Shape::ellipse({128.0f, 172.0f}, {104.0f, 26.0f});
    Sticker sticker;
    sticker.layer(brim, base());
    sticker.layer(crown, base());
    // The box is wider than the hat on purpose: the intersection lets the crown's slanted sides
    // cut the ribbon's ends, so the ribbon still fits if the crown's outline changes. The shorts,
    // trousers, boot and pot use the same trick.
    sticker.detail(crown.intersect(Shape::box({128.0f, 142.0f}, {120.0f, 12.0f})), kCrease);
    sticker.detail(Shape::capsule({104.0f, 84.0f}, {98.0f, 118.0f}, 6.0f), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::cap() const {
    // A baseball cap seen from the side: a round dome, its peak reaching out to the right.
    const Shape dome = Shape::circle({112.0f, 150.0f}, 82.0f).intersect(Shape::halfPlane({0.0f, 156.0f}, {0.0f, 1.0f}));
    const Shape peak = Shape::ellipse({176.0f, 162.0f}, {66.0f, 18.0f}).rotated(0.08f, {176.0f, 162.0f});
    Sticker sticker;
    // The peak goes in first so that the dome hides its inner end. Only the part beyond the dome's
    // right edge, at x = 112 + 82 + 4 = 198, sticks out.
    sticker.layer(peak, lit(kRed.darker(0.08f)));
    sticker.layer(dome.inflated(4.0f), lit(kRed));
    sticker.layer(Shape::ellipse({112.0f, 66.0f}, {16.0f, 10.0f}), Paint(Color::hex(0xF7F7F2)));
    // From pi (left) to 1.5 pi (up) with y down, a quarter circle: the seam runs from (56, 156) up
    // to (112, 100), where it meets the vertical seam.
    sticker.detail(Shape::arc({112.0f, 156.0f}, 56.0f, kPi, 1.5f * kPi, 4.0f), kRed.darker(0.25f));
    sticker.detail(Shape::capsule({108.0f, 72.0f}, {112.0f, 152.0f}, 4.0f), kRed.darker(0.25f));
    sticker.detail(Shape::capsule({62.0f, 110.0f}, {74.0f, 92.0f}, 6.0f), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::partyHat() const {
    // A tall cone with a pompom and polka dots, on a band.
    const Shape cone = Shape::polygon({{128.0f, 54.0f}, {188.0f, 196.0f}, {68.0f, 196.0f}}).inflated(8.0f);
    const Shape band = Shape::box({128.0f, 200.0f}, {70.0f, 16.0f}, 14.0f);
    const Shape pompom = Shape::circle({128.0f, 46.0f}, 26.0f);
    Sticker sticker;
    // The order hides the raw edges: the band, from y = 184 to 216, covers the cone's base at y =
    // 204, and the pompom, from y = 20 to 72, covers its tip.
    sticker.layer(cone, lit(kYellow));
    sticker.layer(band, lit(kPink));
    sticker.layer(pompom, lit(kPink));
    const Shape dots = Shape::circle({116.0f, 112.0f}, 10.0f)
                           .unite(Shape::circle({146.0f, 146.0f}, 11.0f))
                           .unite(Shape::circle({104.0f, 168.0f}, 11.0f))
                           .unite(Shape::circle({160.0f, 182.0f}, 8.0f));
    // The clip keeps a dot inside the slanted sides if it is moved or enlarged.
    sticker.detail(dots.intersect(cone), kPink);
    sticker.detail(Shape::capsule({80.0f, 200.0f}, {176.0f, 200.0f}, 3.0f), Color::hex(0xFFFFFF, 0.6f));
    sticker.detail(Shape::circle({120.0f, 38.0f}, 8.0f), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::crown() const {
    // A band with five points, a ball on each tip and jewels along the band.
    constexpr float kPointTops[5] = {94.0f, 74.0f, 58.0f, 74.0f, 94.0f}; // px, highest in the middle
    // The outline is walked from the lower left corner over the points to the lower right one. The
    // order matters, since the polygon joins the vertices in sequence.
    std::vector<Vec2> outline{{44.0f, 196.0f}};
    // Starts as the first ball so there is a shape to unite with. The loop adds that ball again,
    // which leaves the union unchanged.
    Shape tips = Shape::circle({44.0f, kPointTops[0] - 8.0f}, 13.0f);
    for (int i = 0; i < 5; ++i) {
        const float x = 44.0f + 42.0f * static_cast<float>(i);
        // A valley comes before each point except the first, halfway between the two. For i = 1, x
        // is 86, so the valley is at (65, 146) and the point at (86, 74). The five points fall at
        // x = 44, 86, 128, 170 and 212.
        if (i > 0) outline.push_back({x - 21.0f, 146.0f});
        outline.push_back({x, kPointTops[i]});
        tips = tips.unite(Shape::circle({x, kPointTops[i] - 8.0f}, 13.0f));
    }
    outline.push_back({212.0f, 196.0f});
    const Shape points = Shape::polygon(outline).inflated(6.0f);
    // Spans x = 38 to 218, the same width as the points once they are inflated by 6, and reaches
    // down to y = 206, so it covers their lower edge at y = 202.
    const Shape band = Shape::box({128.0f, 184.0f}, {90.0f, 22.0f}, 8.0f);
    Sticker sticker;
    sticker.layer(points, lit(kGold));
    sticker.layer(tips, lit(kGold));
    sticker.layer(band, lit(kGold.darker(0.06f)));
    sticker.detail(Shape::circle({128.0f, 184.0f}, 13.0f), kRed);
    sticker.detail(Shape::circle({78.0f, 184.0f}, 10.0f).unite(Shape::circle({178.0f, 184.0f}, 10.0f)), Color::hex(0x3D8BE5));
    sticker.detail(Shape::box({128.0f, 160.0f}, {86.0f, 3.0f}), kGold.darker(0.3f));
    sticker.detail(Shape::capsule({66.0f, 104.0f}, {66.0f, 138.0f}, 5.0f), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::glasses() const {
    // The frame is near white to take a tint; the lens has a fixed dark colour of its own.
    return spectacles(base(), Color::hex(0x3A4A6E));
}

Canvas ShopIconPainter::roundGlasses() const {
    // The same frame colour as sunglasses(), so the pale lens alone tells the two icons apart.
    return spectacles(lit(Color::hex(0x3A4260)), Color::hex(0xDCEEFF));
}

Canvas ShopIconPainter::sunglasses() const {
    return spectacles(lit(Color::hex(0x3A4260)), Color::hex(0x1B1F2E));
}

Canvas ShopIconPainter::pinkShades() const {
    return spectacles(lit(kGold), kPink);
}

// Shared by the four kinds of glasses, so a change of geometry here moves them all. The frame is a
// Paint because it is shaded from above, while the lens is one flat colour.
Canvas ShopIconPainter::spectacles(const Paint& frame, Color lens) const {
    const Shape rims = Shape::circle({80.0f, 134.0f}, 44.0f).unite(Shape::circle({176.0f, 134.0f}, 44.0f));
    // With y down, pi to 2 pi runs over the top, so the bridge arches upward, to y = 116. Its ends
    // at x = 110 and 146 lie inside the rims, which leave a gap of only 8 px between them.
    const Shape bridge = Shape::arc({128.0f, 134.0f}, 18.0f, kPi, 2.0f * kPi, 7.0f);
    const Shape arms = Shape::capsule({36.0f, 122.0f}, {18.0f, 104.0f}, 7.0f).unite(Shape::capsule({220.0f, 122.0f}, {238.0f, 104.0f}, 7.0f));
    Sticker sticker;
    // The parts are united into one layer so the frame has a single silhouette, with no edges
    // where the bridge and arms join the rims.
    sticker.layer(rims.unite(bridge).unite(arms), frame);
    // Radius 32 within rims of 44 leaves a 12 px frame. The lenses are details over the frame, so
    // they also hide the bits of the bridge that reach inside the rims.
    sticker.detail(Shape::circle({80.0f, 134.0f}, 32.0f).unite(Shape::circle({176.0f, 134.0f}, 32.0f)), lens);
    sticker.detail(Shape::capsule({66.0f, 118.0f}, {80.0f, 110.0f}, 5.0f).unite(Shape::capsule({162.0f, 118.0f}, {176.0f, 110.0f}, 5.0f)),
                   kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::bowTie() const {
    // The outline narrows to 16 px at x = 128, or about 42 px after inflating. The knot, 56 px
    // tall, is layered over that waist and hides it.
    const Shape wings = Shape::polygon({{40.0f, 80.0f}, {128.0f, 120.0f}, {216.0f, 80.0f}, {216.0f, 176.0f}, {128.0f, 136.0f}, {40.0f, 176.0f}})
                            .inflated(12.0f);
    Sticker sticker;
    sticker.layer(wings, base());
    sticker.layer(Shape::box({128.0f, 128.0f}, {24.0f, 28.0f}, 10.0f), base());
    sticker.detail(Shape::capsule({70.0f, 110.0f}, {96.0f, 124.0f}, 5.0f).unite(Shape::capsule({186.0f, 110.0f}, {160.0f, 124.0f}, 5.0f)),
                   kCrease);
    return finish(sticker);
}

Canvas ShopIconPainter::shirt() const {
    // The points go once round the shirt and mirror each other about x = 128, so moving one means
    // moving its partner: 102 and 154 are both 26 px from the centre.
    const Shape tee = Shape::polygon({{102.0f, 56.0f}, {64.0f, 66.0f}, {30.0f, 104.0f}, {56.0f, 134.0f}, {80.0f, 118.0f}, {80.0f, 208.0f},
                                      {176.0f, 208.0f}, {176.0f, 118.0f}, {200.0f, 134.0f}, {226.0f, 104.0f}, {192.0f, 66.0f},
                                      {154.0f, 56.0f}, {128.0f, 78.0f}})
                          .inflated(8.0f);
    Sticker sticker;
    sticker.layer(tee, base());
    // The lower part of a circle, stopped 0.35 radians short of horizontal at both ends, so it
    // hangs as a collar line. Its lowest point, y = 82, lies a little below the notch of the neck.
    sticker.detail(Shape::arc({128.0f, 52.0f}, 30.0f, 0.35f, kPi - 0.35f, 5.0f), kCrease);
    sticker.detail(Shape::capsule({98.0f, 130.0f}, {98.0f, 186.0f}, 5.0f), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::shorts() const {
    // The vertex at (128, 124) splits the legs. Inflating closes in on the gap from both sides, so
    // the 28 px between the hems shrink to about 12; a larger inflation or closer hems could merge
    // the legs.
    const Shape pants = Shape::polygon({{56.0f, 62.0f}, {200.0f, 62.0f}, {216.0f, 196.0f}, {142.0f, 196.0f}, {128.0f, 124.0f},
                                        {114.0f, 196.0f}, {40.0f, 196.0f}})
                            .inflated(8.0f);
    Sticker sticker;
    sticker.layer(pants, base());
    sticker.detail(pants.intersect(Shape::box({128.0f, 74.0f}, {120.0f, 12.0f})), kCrease);
    sticker.detail(Shape::capsule({80.0f, 110.0f}, {72.0f, 170.0f}, 5.0f), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::sweater() const {
    // Long sleeves down to ribbed cuffs, and stripes across.
    const Shape body = Shape::polygon({{100.0f, 50.0f}, {60.0f, 62.0f}, {34.0f, 104.0f}, {26.0f, 198.0f}, {58.0f, 204.0f},
                                       {76.0f, 122.0f}, {80.0f, 208.0f}, {176.0f, 208.0f}, {180.0f, 122.0f}, {198.0f, 204.0f},
                                       {230.0f, 198.0f}, {222.0f, 104.0f}, {196.0f, 62.0f}, {156.0f, 50.0f}, {128.0f, 70.0f}})
                           .inflated(8.0f);
    Shape stripes = Shape::box({128.0f, 100.0f}, {120.0f, 9.0f});
    // The first stripe is set above, so the loop starts at 1. The centres are y = 100, 134, 168
    // and 202, each stripe 18 px thick with 16 px between them.
    for (int i = 1; i < 4; ++i) stripes = stripes.unite(Shape::box({128.0f, 100.0f + 34.0f * static_cast<float>(i)}, {120.0f, 9.0f}));
    Sticker sticker;
    sticker.layer(body, base());
    // The stripes are plain bars 240 px wide; the clip trims them to the body and sleeves and
    // keeps them out of the gaps under the arms.
    sticker.detail(stripes.intersect(body), kCrease);
    sticker.detail(Shape::arc({128.0f, 46.0f}, 30.0f, 0.35f, kPi - 0.35f, 5.0f), kCrease);
    return finish(sticker);
}

Canvas ShopIconPainter::tuxedo() const {
    // A navy jacket open over a white shirt front, with a red bow tie and two buttons.
    const Shape jacket = Shape::polygon({{100.0f, 50.0f}, {60.0f, 62.0f}, {34.0f, 104.0f}, {26.0f, 198.0f}, {58.0f, 204.0f},
                                         {76.0f, 122.0f}, {80.0f, 208.0f}, {176.0f, 208.0f}, {180.0f, 122.0f}, {198.0f, 204.0f},
                                         {230.0f, 198.0f}, {222.0f, 104.0f}, {196.0f, 62.0f}, {156.0f, 50.0f}, {128.0f, 70.0f}})
                             .inflated(8.0f);
    // Lies over the closed jacket as a detail, so the lapels are simply what the triangle leaves
    // uncovered. The jacket has the same outline points as the sweater but its own copy of them.
    const Shape front = Shape::polygon({{104.0f, 56.0f}, {152.0f, 56.0f}, {128.0f, 176.0f}});
    const Color navy = Color::hex(0x26325A);
    Sticker sticker;
    sticker.layer(jacket, lit(navy));
    sticker.detail(front, Color::hex(0xF7F7F2));
    // The two triangles meet in the single point (128, 74). Inflating by 3 widens that point into
    // a small knot that joins them.
    sticker.detail(Shape::polygon({{108.0f, 62.0f}, {128.0f, 74.0f}, {108.0f, 86.0f}})
                       .unite(Shape::polygon({{148.0f, 62.0f}, {128.0f, 74.0f}, {148.0f, 86.0f}}))
                       .inflated(3.0f),
                   kRed);
    // The shirt front narrows downward, which limits where buttons fit: at y = 130 it is about 9
    // px to either side, enough for a radius of 5.
    sticker.detail(Shape::circle({128.0f, 106.0f}, 5.0f).unite(Shape::circle({128.0f, 130.0f}, 5.0f)), navy.darker(0.3f));
    return finish(sticker);
}

Canvas ShopIconPainter::trousers() const {
    const Shape pants = Shape::polygon({{62.0f, 40.0f}, {194.0f, 40.0f}, {212.0f, 222.0f}, {146.0f, 222.0f}, {128.0f, 100.0f},
                                        {110.0f, 222.0f}, {44.0f, 222.0f}})
                            .inflated(8.0f);
    Sticker sticker;
    sticker.layer(pants, base());
    sticker.detail(pants.intersect(Shape::box({128.0f, 52.0f}, {120.0f, 12.0f})), kCrease);
    // The clip also breaks the bar at the gap between the legs, so each leg gets its own cuff.
    sticker.detail(pants.intersect(Shape::box({128.0f, 216.0f}, {120.0f, 10.0f})), kCrease);
    sticker.detail(Shape::capsule({84.0f, 96.0f}, {72.0f, 190.0f}, 5.0f), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::tutu() const {
    // A waistband over a wide, flared skirt with a frilly hem.
    const Shape band = Shape::box({128.0f, 82.0f}, {54.0f, 16.0f}, 10.0f);
    Shape skirt = Shape::polygon({{80.0f, 92.0f}, {176.0f, 92.0f}, {226.0f, 160.0f}, {30.0f, 160.0f}}).inflated(8.0f);
    // The frill is eight circles 26.8 px apart, from x = 34 to 221.6, and 18 px in radius, so
    // neighbours overlap with no holes. Odd ones sit 8 px lower, which makes the hem wavy.
    for (int i = 0; i < 8; ++i) skirt = skirt.unite(Shape::circle({34.0f + 26.8f * static_cast<float>(i), 170.0f + (i % 2) * 8.0f}, 18.0f));
    Sticker sticker;
    sticker.layer(skirt, base());
    sticker.layer(band, base());
    // The outer pleats lean away from the middle one, following the flare of the skirt.
    Shape pleats = Shape::capsule({104.0f, 104.0f}, {78.0f, 166.0f}, 3.5f);
    pleats = pleats.unite(Shape::capsule({128.0f, 104.0f}, {128.0f, 170.0f}, 3.5f));
    pleats = pleats.unite(Shape::capsule({152.0f, 104.0f}, {178.0f, 166.0f}, 3.5f));
    sticker.detail(pleats, kCrease);
    sticker.detail(Shape::capsule({92.0f, 80.0f}, {130.0f, 80.0f}, 4.0f), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::boot() const {
    // A tall rain boot: a shaft up to the calf, a rounded toe and a thick sole.
    const Shape upper = Shape::polygon({{72.0f, 36.0f}, {136.0f, 36.0f}, {140.0f, 130.0f}, {208.0f, 148.0f}, {216.0f, 180.0f},
                                        {64.0f, 180.0f}})
                            .inflated(12.0f);
    // Its ends match the inflated upper, x = 52 to 228, and its top at y = 182 overlaps the
    // upper's lower edge at y = 192, so the two stay joined.
    const Shape sole = Shape::box({140.0f, 196.0f}, {88.0f, 14.0f}, 10.0f);
    Sticker sticker;
    sticker.layer(upper, base());
    // A flat dark colour in place of base(), so the sole stands apart from the near-white upper.
    sticker.layer(sole, Paint(Color::hex(0x3A4260)));
    sticker.detail(upper.intersect(Shape::box({104.0f, 46.0f}, {60.0f, 10.0f})), kCrease);
    sticker.detail(Shape::capsule({88.0f, 60.0f}, {88.0f, 150.0f}, 6.0f), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::shoe() const {
    const Shape upper = Shape::polygon({{60.0f, 84.0f}, {122.0f, 84.0f}, {140.0f, 128.0f}, {214.0f, 146.0f}, {222.0f, 176.0f},
                                        {48.0f, 176.0f}})
                            .inflated(12.0f);
    // Starts at y = 176 while the inflated upper ends at y = 188. The sole is layered last and
    // covers that overlap.
    const Shape sole = Shape::box({134.0f, 188.0f}, {96.0f, 12.0f}, 10.0f);
    Sticker sticker;
    sticker.layer(upper, base());
    sticker.layer(sole, Paint(Color::hex(0xF3F5F9)));
    sticker.detail(Shape::capsule({118.0f, 118.0f}, {136.0f, 112.0f}, 4.0f).unite(Shape::capsule({130.0f, 134.0f}, {150.0f, 128.0f}, 4.0f)),
                   kCrease);
    return finish(sticker);
}

Canvas ShopIconPainter::blockTable() const {
    // A painted block with a thin stone top.
    const Shape block = Shape::box({128.0f, 150.0f}, {76.0f, 66.0f}, 16.0f);
    // Half as wide again as needed would look heavy: the slab passes the block by 14 px on each
    // side and covers its top edge.
    const Shape top = Shape::box({128.0f, 84.0f}, {90.0f, 12.0f}, 8.0f);
    Sticker sticker;
    sticker.layer(block, base());
    sticker.layer(top, Paint(Color::hex(0xF7F5F0)));
    sticker.detail(Shape::capsule({76.0f, 110.0f}, {76.0f, 190.0f}, 5.0f), kShine);
    // A thin line along the slab's lower edge at y = 96, as wide as the block, which separates the
    // two pale parts.
    sticker.detail(Shape::box({128.0f, 98.0f}, {76.0f, 3.0f}), kCrease);
    return finish(sticker);
}

Canvas ShopIconPainter::wallpaper() const {
    Shape dots = Shape::circle({88.0f, 90.0f}, 9.0f);
    // Odd rows shift by 24 px, half the 48 px column step, which staggers the dots. Row 1 has them
    // at x = 112 and 160, row 0 at 88 and 136. The first pass repeats the dot that seeds the
    // union.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col)
            dots = dots.unite(Shape::circle({88.0f + 48.0f * col + (row % 2) * 24.0f, 90.0f + 40.0f * row}, 9.0f));
    return roll(base(), dots, kCrease);
}

Canvas ShopIconPainter::plainWall() const {
    // Paint, not paper: a roller's sheen across the plain sheet.
    return roll(base(), Shape::capsule({70.0f, 80.0f}, {150.0f, 80.0f}, 5.0f), kShine);
}

Canvas ShopIconPainter::stripedWall() const {
    Shape stripes = Shape::box({72.0f, 136.0f}, {9.0f, 90.0f});
    // Stripes at x = 72, 100, 128 and 156. They run from y = 46 to 226, past both ends of the
    // sheet, and roll() trims them.
    for (int i = 1; i < 4; ++i) stripes = stripes.unite(Shape::box({72.0f + 28.0f * static_cast<float>(i), 136.0f}, {9.0f, 90.0f}));
    return roll(base(), stripes, kCrease);
}

Canvas ShopIconPainter::starryWall() const {
    // The night sky paper carries its own colours: deep blue with gold stars.
    Shape stars = Shape::star({86.0f, 92.0f}, 14.0f, 6.0f, 5, -kPi / 2.0f)
                      .unite(Shape::star({136.0f, 128.0f}, 16.0f, 7.0f, 5, -kPi / 2.0f))
                      .unite(Shape::star({84.0f, 170.0f}, 12.0f, 5.0f, 5, -kPi / 2.0f))
                      .unite(Shape::circle({130.0f, 80.0f}, 4.0f))
                      .unite(Shape::circle({120.0f, 196.0f}, 4.0f));
    // This paper uses lit() with its own blue, unlike the other three, which pass base() to take a
    // tint.
    return roll(lit(Color::hex(0x4A57B8)), stars, Color::hex(0xFFD95C));
}

// Common drawing for the wall papers. The pattern is given in canvas pixels and may overshoot,
// because it is clipped to the sheet, which covers x = 50 to 174 and y = 52 to 220.
Canvas ShopIconPainter::roll(const Paint& paper, const Shape& pattern, Color patternColour) const {
    // A roll half unrolled, its sheet showing the paper's pattern.
    const Shape sheet = Shape::box({112.0f, 136.0f}, {62.0f, 84.0f}, 8.0f);
    // The corner radius of 24 is almost the half width of 26, so the box becomes nearly a capsule.
    // It overlaps the sheet's right edge by 12 px and is layered after it, so the sheet seems to
    // come from behind the roll.
    const Shape rolled = Shape::box({188.0f, 96.0f}, {26.0f, 48.0f}, 24.0f);
    Sticker sticker;
    sticker.layer(sheet, paper);
    sticker.layer(rolled, paper);
    sticker.detail(pattern.intersect(sheet), patternColour);
    sticker.detail(Shape::circle({188.0f, 72.0f}, 10.0f), kCrease);
    return finish(sticker);
}

Canvas ShopIconPainter::rug() const {
    const Shape mat = Shape::ellipse({128.0f, 140.0f}, {104.0f, 64.0f});
    Sticker sticker;
    sticker.layer(mat, base());
    // outline() takes half the line's width, so this ring is about 12 px wide and the inner one
    // about 10.
    sticker.detail(Shape::ellipse({128.0f, 140.0f}, {78.0f, 44.0f}).outline(6.0f), kCrease);
    sticker.detail(Shape::ellipse({128.0f, 140.0f}, {40.0f, 20.0f}).outline(5.0f), kCrease);
    return finish(sticker);
}

Canvas ShopIconPainter::tiles() const {
    // A square of four tiles with grout between them.
    const Shape square = Shape::box({128.0f, 132.0f}, {92.0f, 92.0f}, 14.0f);
    Sticker sticker;
    sticker.layer(square, base());
    // Two bars crossing at the square's centre, each 10 px thick. The clip keeps their ends within
    // the square's edge.
    sticker.detail(Shape::box({128.0f, 132.0f}, {92.0f, 5.0f}).unite(Shape::box({128.0f, 132.0f}, {5.0f, 92.0f})).intersect(square),
                   kCrease);
    sticker.detail(Shape::capsule({60.0f, 62.0f}, {96.0f, 62.0f}, 5.0f).unite(Shape::capsule({160.0f, 144.0f}, {196.0f, 144.0f}, 5.0f)),
                   kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::boards() const {
    // Floorboards: four planks with staggered joints.
    const Shape square = Shape::box({128.0f, 132.0f}, {92.0f, 92.0f}, 14.0f);
    // The square runs from y = 40 to 224, so seams at 86, 132 and 178 cut it into four planks of
    // 46 px.
    Shape seams = Shape::box({128.0f, 86.0f}, {92.0f, 3.0f})
                      .unite(Shape::box({128.0f, 132.0f}, {92.0f, 3.0f}))
                      .unite(Shape::box({128.0f, 178.0f}, {92.0f, 3.0f}));
    const float joints[4] = {92.0f, 168.0f, 118.0f, 70.0f}; // px across, one per plank
    // Each joint is as tall as its plank: for i = 0 it is centred on y = 63 and spans 40 to 86,
    // ending exactly at the seam. If the plank height changes, the 63, 46 and 23 here must change
    // with the seams above.
    for (int i = 0; i < 4; ++i)
        seams = seams.unite(Shape::box({joints[i], 63.0f + 46.0f * static_cast<float>(i)}, {3.0f, 23.0f}));
    Sticker sticker;
    sticker.layer(square, base());
    sticker.detail(seams.intersect(square), kCrease);
    sticker.detail(Shape::capsule({150.0f, 104.0f}, {190.0f, 104.0f}, 4.0f), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::table() const {
    const Shape top = Shape::box({128.0f, 96.0f}, {100.0f, 16.0f}, 10.0f);
    const Shape legs = Shape::box({64.0f, 160.0f}, {12.0f, 56.0f}, 6.0f).unite(Shape::box({192.0f, 160.0f}, {12.0f, 56.0f}, 6.0f));
    Sticker sticker;
    // The legs start at y = 104 and the top ends at y = 112, so adding the top second hides where
    // they meet.
    sticker.layer(legs, base());
    sticker.layer(top, base());
    sticker.detail(Shape::capsule({56.0f, 90.0f}, {120.0f, 90.0f}, 4.0f), kShine);
    // A small object standing on the table: it spans y = 62 to 82 and overlaps the table top,
    // which begins at y = 80, by 2 px so that it does not float.
    sticker.detail(Shape::box({128.0f, 72.0f}, {22.0f, 10.0f}, 6.0f), kCrease);
    return finish(sticker);
}

Canvas ShopIconPainter::plant() const {
    const Shape pot = Shape::polygon({{84.0f, 150.0f}, {172.0f, 150.0f}, {160.0f, 214.0f}, {96.0f, 214.0f}}).inflated(8.0f);
    const Shape leaves = Shape::ellipse({100.0f, 96.0f}, {26.0f, 52.0f})
                             .rotated(-0.5f, {100.0f, 96.0f})
                             .unite(Shape::ellipse({156.0f, 96.0f}, {26.0f, 52.0f}).rotated(0.5f, {156.0f, 96.0f}))
                             .unite(Shape::ellipse({128.0f, 76.0f}, {24.0f, 56.0f}));
    Sticker sticker;
    sticker.layer(leaves, base());
    sticker.layer(pot, Paint(Color::hex(0xF3F5F9)));
    // Runs on to y = 144, past the middle leaf's end at y = 132 and over the pot's upper edge at y
    // = 142, so it ties that leaf to the pot.
    sticker.detail(Shape::capsule({128.0f, 40.0f}, {128.0f, 140.0f}, 4.0f), kCrease);
    sticker.detail(pot.intersect(Shape::box({128.0f, 160.0f}, {120.0f, 8.0f})), kCrease);
    return finish(sticker);
}

Canvas ShopIconPainter::scarf() const {
    // The hole is centred 12 px higher than the wrap, which makes the ring uneven: 8 px thick at
    // the back of the neck and 32 px in front.
    const Shape wrap = Shape::ellipse({128.0f, 96.0f}, {86.0f, 40.0f}).subtract(Shape::ellipse({128.0f, 84.0f}, {54.0f, 20.0f}));
    const Shape tail = Shape::box({160.0f, 160.0f}, {24.0f, 62.0f}, 10.0f).rotated(0.2f, {160.0f, 160.0f});
    Sticker sticker;
    sticker.layer(tail, base());
    sticker.layer(wrap, base());
    // Turns about the tail's centre, not its own, so it keeps its place near the tail's lower end.
    // A change of the tail's angle or pivot has to be repeated here.
    sticker.detail(Shape::box({160.0f, 212.0f}, {22.0f, 6.0f}).rotated(0.2f, {160.0f, 160.0f}), kCrease);
    sticker.detail(Shape::capsule({70.0f, 96.0f}, {110.0f, 118.0f}, 5.0f), kCrease);
    return finish(sticker);
}

Canvas ShopIconPainter::necklace() const {
    // The angles keep the arc below its centre, so the chain hangs in a U, from about y = 110 at
    // its ends to y = 158. The medal begins at y = 140 and covers the lowest stretch.
    const Shape chain = Shape::arc({128.0f, 70.0f}, 88.0f, 0.15f * kPi, 0.85f * kPi, 9.0f);
    const Shape medal = Shape::circle({128.0f, 178.0f}, 38.0f);
    Sticker sticker;
    sticker.layer(chain, base());
    sticker.layer(medal, base());
    sticker.detail(Shape::star({128.0f, 180.0f}, 22.0f, 10.0f, 5, -kPi / 2.0f), kCrease);
    return finish(sticker);
}

Canvas ShopIconPainter::clock() const {
    const Shape face = Shape::circle({128.0f, 128.0f}, 92.0f);
    Sticker sticker;
    sticker.layer(face, base());
    // The line is centred on the face's edge, so half of the 16 px rim lies outside it and the
    // clock reaches a radius of 100.
    sticker.detail(Shape::circle({128.0f, 128.0f}, 92.0f).outline(8.0f), kCrease);
    sticker.detail(Shape::capsule({128.0f, 128.0f}, {128.0f, 64.0f}, 7.0f), palette::navy);
    // The hour hand: about 47 px long against 64 for the other, and slightly thicker. The hub is
    // added last to cover the joint.
    sticker.detail(Shape::capsule({128.0f, 128.0f}, {170.0f, 150.0f}, 8.0f), palette::navy);
    sticker.detail(Shape::circle({128.0f, 128.0f}, 11.0f), palette::navy);
    return finish(sticker);
}

Canvas ShopIconPainter::garland() const {
    // The circle's centre is above the canvas, so only a shallow sag shows, lowest at y = -60 +
    // 170 = 110.
    Shape flags = Shape::arc({128.0f, -60.0f}, 170.0f, 0.28f * kPi, 0.72f * kPi, 5.0f);
    for (int i = 0; i < 5; ++i) {
        const float x = 52.0f + 38.0f * static_cast<float>(i);
        // Steps the flags down to follow the cord: their tops are at y = 80, 92, 98, 92 and 80,
        // roughly 12 to 14 px above the cord's centre line, so every flag overlaps it. Changing
        // the cord's arc means choosing these offsets anew.
        const float y = 88.0f + (i == 0 || i == 4 ? -8.0f : (i == 2 ? 10.0f : 4.0f));
        flags = flags.unite(Shape::polygon({{x - 17.0f, y}, {x + 17.0f, y}, {x, y + 56.0f}}).inflated(4.0f));
    }
    Sticker sticker;
    sticker.layer(flags, base());
    sticker.detail(Shape::circle({128.0f, 120.0f}, 7.0f).unite(Shape::circle({52.0f, 104.0f}, 7.0f)), kCrease);
    return finish(sticker);
}

Canvas ShopIconPainter::fishBowl() const {
    // The normal points up, so this keeps what is below y = 72 and opens the bowl. The cut is
    // about 53 px to either side of the centre, and the rim's half width of 56 covers it.
    const Shape bowl = Shape::circle({128.0f, 140.0f}, 86.0f).intersect(Shape::halfPlane({0.0f, 72.0f}, {0.0f, -1.0f}));
    Sticker sticker;
    sticker.layer(bowl.unite(Shape::box({128.0f, 74.0f}, {56.0f, 10.0f}, 8.0f)), base());
    // The tail starts at x = 150, inside the body's right end at x = 154, so the two join. The eye
    // is near the other end, so the fish faces left.
    const Shape fish = Shape::ellipse({120.0f, 150.0f}, {34.0f, 22.0f})
                           .unite(Shape::polygon({{150.0f, 150.0f}, {178.0f, 130.0f}, {178.0f, 170.0f}}));
    sticker.detail(fish, palette::orange);
    sticker.detail(Shape::circle({108.0f, 146.0f}, 5.0f), palette::navy);
    sticker.detail(Shape::capsule({72.0f, 120.0f}, {80.0f, 96.0f}, 6.0f), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::lights() const {
    Shape wire = Shape::arc({128.0f, -80.0f}, 200.0f, 0.3f * kPi, 0.7f * kPi, 5.0f);
    Shape bulbs = Shape::circle({128.0f, 150.0f}, 24.0f);
    for (int i = 0; i < 5; ++i) {
        const float a = (0.34f + 0.08f * static_cast<float>(i)) * kPi;
        // A point on the wire's own circle, moved 30 px down so the bulb hangs below it. For i = 2
        // the angle is 0.5 pi, which gives (128, 150), the place of the slightly larger bulb made
        // above. The centre and radius must match those of the wire.
        const Vec2 at{128.0f + 200.0f * std::cos(a), -80.0f + 200.0f * std::sin(a) + 30.0f};
        bulbs = bulbs.unite(Shape::circle(at, 22.0f));
    }
    Sticker sticker;
    sticker.layer(wire.unite(bulbs), base());
    sticker.detail(bulbs.intersect(Shape::halfPlane({0.0f, 150.0f}, {0.0f, -1.0f})), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::balloons() const {
    const Shape a = Shape::ellipse({92.0f, 92.0f}, {44.0f, 54.0f});
    const Shape b = Shape::ellipse({164.0f, 82.0f}, {44.0f, 54.0f});
    // Both strings end at (128, 226), and each starts at the bottom of its balloon: 92 + 54 = 146
    // and 82 + 54 = 136. Move them along with the balloons.
    const Shape strings = Shape::capsule({92.0f, 146.0f}, {128.0f, 226.0f}, 4.0f).unite(Shape::capsule({164.0f, 136.0f}, {128.0f, 226.0f}, 4.0f));
    Sticker sticker;
    sticker.layer(strings, base());
    sticker.layer(a, base());
    // The balloons overlap between x = 120 and 136; as separate layers they keep their own edges,
    // with this one in front.
    sticker.layer(b, base());
    sticker.detail(Shape::capsule({74.0f, 70.0f}, {70.0f, 94.0f}, 6.0f).unite(Shape::capsule({146.0f, 60.0f}, {142.0f, 84.0f}, 6.0f)), kShine);
    return finish(sticker);
}

Canvas ShopIconPainter::rocket() const {
    const Shape body = Shape::ellipse({128.0f, 122.0f}, {42.0f, 86.0f});
    const Shape fins = Shape::polygon({{86.0f, 150.0f}, {58.0f, 208.0f}, {100.0f, 196.0f}})
                           .unite(Shape::polygon({{170.0f, 150.0f}, {198.0f, 208.0f}, {156.0f, 196.0f}}))
                           .inflated(5.0f);
    Sticker sticker;
    // The fins reach in under the body, which is added after them and hides their inner corners.
    sticker.layer(fins, base());
    sticker.layer(body, base());
    sticker.detail(Shape::circle({128.0f, 108.0f}, 18.0f), Color::hex(0x3A4A6E));
    // The flame starts near y = 201, above the body's end at y = 208, so no gap opens between
    // them.
    sticker.detail(Shape::polygon({{112.0f, 204.0f}, {144.0f, 204.0f}, {128.0f, 236.0f}}).inflated(3.0f), palette::orange);
    return finish(sticker);
}

} // namespace roomie
