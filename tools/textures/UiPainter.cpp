/*
 * Draws interface pieces and a broken-glass overlay, each on a fresh canvas. The backgrounds are
 * stacked from back to front: a soft shadow, a darker lip where there is one, the face, then a
 * gloss. The reticle is handed to Sticker, which adds the outline and shadow. The crack first
 * grows random rays out of an impact point, then links neighbouring rays with ring segments and
 * adds splinters, all drawing from one seeded generator whose call order shapes the result.
 */
#include "UiPainter.h"

#include "Palette.h"
#include "Rng.h"
#include "Sticker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace roomie {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;
const Color kFaceTop = Color::hex(0xFFFFFF);
const Color kFaceBottom = Color::hex(0xEEF1F6);
const Color kLip = Color::hex(0xC3CAD8);
const Color kShadow = palette::navy.withAlpha(0.3f);

// A jagged crack: mostly straight outward, each segment bent a little off the main heading.
std::vector<Vec2> crackPath(Rng& rng, Vec2 from, float heading, float length) {
    constexpr float kMaxDrift = 0.22f; // rad the heading may wander
    std::vector<Vec2> points{from};
    float travelled = 0.0f;
    float drift = 0.0f;
    // Steps are 12 to 30 px, so the path can overshoot `length` by less than one step. A length of
    // zero or less returns just the start point.
    while (travelled < length) {
        const float step = rng.range(12.0f, 30.0f);
        // Drift builds up from segment to segment but is clamped to 0.22 rad. The jitter added
        // below is not carried over, so a segment strays at most 0.22 + 0.16 = 0.38 rad from the
        // heading.
        drift = std::clamp(drift + rng.range(-0.07f, 0.07f), -kMaxDrift, kMaxDrift);
        points.push_back(points.back() + polar(step, heading + drift + rng.range(-0.16f, 0.16f)));
        travelled += step;
    }
    return points;
}

// The point of a ray closest to a given distance from the impact.
Vec2 atRadius(const std::vector<Vec2>& ray, Vec2 impact, float radius) {
    // The ray must not be empty. The result is one of its own points, not an interpolated one, so
    // a ring ends exactly on a bend of the ray.
    Vec2 best = ray.back();
    float bestError = 1.0e9f;
    for (const Vec2& p : ray) {
        const float error = std::abs(length(p - impact) - radius);
        if (error < bestError) {
            bestError = error;
            best = p;
        }
    }
    return best;
}

void drawCrack(Canvas& canvas, const std::vector<Vec2>& path, float halfWidth) {
    // A wider dark copy, shifted down and right, goes underneath so the white line stays visible
    // on bright backgrounds.
    canvas.fill(Shape::polyline(path, halfWidth + 1.2f).moved({1.0f, 1.5f}), palette::navy.withAlpha(0.35f));
    canvas.fill(Shape::polyline(path, halfWidth), Color::hex(0xFFFFFF, 0.92f));
}

} // namespace

Canvas UiPainter::panel() const {
    constexpr float kInset = 24.0f;  // px left for the shadow
    constexpr float kRadius = 40.0f; // px
    Canvas canvas(256, 256);
    const Vec2 c{128.0f, 128.0f};
    // Box takes half sizes: 128 - 24 = 104, so the face covers 24 to 232 on both axes.
    const Shape face = Shape::box(c, {128.0f - kInset, 128.0f - kInset}, kRadius);
    canvas.shadow(face, palette::navy.withAlpha(0.28f), 12.0f, {0.0f, 7.0f});
    canvas.fill(face, kFaceTop);
    return canvas;
}

Canvas UiPainter::button() const {
    constexpr float kLipDepth = 10.0f; // px of darker edge under the face
    constexpr float kRadius = 44.0f;   // px
    Canvas canvas(256, 128);
    const Vec2 c{128.0f, 58.0f};
    const Shape face = Shape::box(c, {114.0f, 46.0f}, kRadius);
    // The lip is the face moved down 10 px and drawn first, so just its lower edge shows. It ends
    // at row 58 + 46 + 10 = 114, leaving 14 rows for the shadow.
    const Shape lip = face.moved({0.0f, kLipDepth});
    canvas.shadow(lip, kShadow, 6.0f, {0.0f, 4.0f});
    canvas.fill(lip, kLip);
    canvas.fill(face, Paint::linear(c - Vec2{0.0f, 46.0f}, c + Vec2{0.0f, 46.0f}, kFaceTop, kFaceBottom));
    canvas.fill(Shape::box(c - Vec2{0.0f, 28.0f}, {88.0f, 9.0f}, 9.0f), Color::hex(0xFFFFFF, 0.7f));
    return canvas;
}

Canvas UiPainter::round() const {
    constexpr float kLipDepth = 10.0f; // px
    constexpr float kRadius = 108.0f;  // px
    Canvas canvas(256, 256);
    // The centre sits 6 px above the middle to make room for the lip and shadow below.
    const Vec2 c{128.0f, 122.0f};
    const Shape face = Shape::circle(c, kRadius);
    const Shape lip = face.moved({0.0f, kLipDepth});
    canvas.shadow(lip, kShadow, 6.0f, {0.0f, 4.0f});
    canvas.fill(lip, kLip);
    canvas.fill(face, Paint::linear(c - Vec2{0.0f, kRadius}, c + Vec2{0.0f, kRadius}, kFaceTop, kFaceBottom));
    canvas.fill(Shape::ellipse(c - Vec2{0.0f, 62.0f}, {62.0f, 24.0f}), Color::hex(0xFFFFFF, 0.7f));
    return canvas;
}

Canvas UiPainter::healthBar() const {
    Canvas canvas(256, 64);
    const Vec2 c{128.0f, 32.0f};
    canvas.fill(Shape::box(c, {124.0f, 28.0f}, 28.0f), palette::navy);
    // Half sizes shrink by 8 px on both axes, which leaves an even navy rim.
    const Shape track = Shape::box(c, {116.0f, 20.0f}, 20.0f);
    canvas.fill(track, Paint::linear(c - Vec2{0.0f, 20.0f}, c + Vec2{0.0f, 20.0f}, kFaceTop, Color::hex(0xD9DEE8)));
    canvas.fill(Shape::box(c - Vec2{0.0f, 9.0f}, {104.0f, 5.0f}, 5.0f), Color::hex(0xFFFFFF, 0.8f));
    return canvas;
}

Canvas UiPainter::aim() const {
    const Vec2 c{128.0f, 128.0f};
    Sticker::Style style;
    style.outline = 5.0f;
    style.shadowOffset = {0.0f, 3.0f};
    Sticker sticker(style);
    Shape marks = Shape::circle(c, 78.0f).outline(7.0f);
    for (int i = 0; i < 4; ++i) {
        const Vec2 dir = polar(1.0f, static_cast<float>(i) * kPi / 2);
        marks = marks.unite(Shape::capsule(c + dir * 96.0f, c + dir * 118.0f, 7.0f));
        marks = marks.unite(Shape::capsule(c + dir * 38.0f, c + dir * 58.0f, 5.0f));
    }
    sticker.layer(marks, palette::white);
    // A second layer rather than a detail, so the dot gets its own navy outline.
    sticker.layer(Shape::circle(c, 11.0f), palette::cancelRed);
    Canvas canvas(256, 256);
    sticker.paint(canvas);
    return canvas;
}

Canvas UiPainter::crack() const {
    constexpr int kSize = 512;   // px
    constexpr int kRays = 11;
    const Vec2 impact{236.0f, 220.0f};
    Canvas canvas(kSize, kSize);
    canvas.setMatte(palette::white);
    // Every random choice below comes from this one sequence, so adding, removing or reordering a
    // call changes all that follows.
    Rng rng(83);
    // A milky bruise where the glass was hit.
    canvas.fill(Shape::circle(impact, 70.0f), Paint::radial(impact, 70.0f, Color::hex(0xFFFFFF, 0.35f), Color::hex(0xFFFFFF, 0.0f)));
    std::vector<std::vector<Vec2>> rays;
    for (int i = 0; i < kRays; ++i) {
        // Rays are about 0.57 rad apart and move by at most 0.2 each, so neighbours never swap
        // places. The rings rely on that order.
        const float angle = static_cast<float>(i) * kTwoPi / kRays + rng.range(-0.2f, 0.2f);
        rays.push_back(crackPath(rng, impact, angle, rng.range(190.0f, 360.0f)));
    }
    // Rings join neighbouring rays, like a spider web.
    for (const float radius : {34.0f, 78.0f, 136.0f}) {
        for (int i = 0; i < kRays; ++i) {
            if (rng.uniform() < 0.3f) {
                continue;
            }
            const auto& a = rays[static_cast<std::size_t>(i)];
            // The modulo joins the last ray, 10, back to ray 0.
            const auto& b = rays[static_cast<std::size_t>((i + 1) % kRays)];
            const float r = radius * rng.range(0.85f, 1.15f);
            const Vec2 from = atRadius(a, impact, r);
            const Vec2 to = atRadius(b, impact, r * rng.range(0.9f, 1.1f));
            const Vec2 middle = lerp(from, to, 0.5f);
            // Pushes the middle between 4 px inward and 8 px outward, so the ring segment is not
            // straight.
            const Vec2 bend = middle + normalized(middle - impact) * rng.range(-4.0f, 8.0f);
            drawCrack(canvas, {from, bend, to}, 1.0f);
        }
    }
    for (const auto& ray : rays) {
        drawCrack(canvas, ray, 1.8f);
        // A few short splinters off each ray.
        for (std::size_t k = 2; k < ray.size(); k += 3) {
            // Takes the direction of the segment leading into this point and turns about 40
            // degrees to either side. Starting at k = 2 keeps splinters away from the impact.
            const float angle = std::atan2(ray[k].y - ray[k - 1].y, ray[k].x - ray[k - 1].x) + (rng.uniform() < 0.5f ? 0.7f : -0.7f);
            drawCrack(canvas, crackPath(rng, ray[k], angle, rng.range(20.0f, 60.0f)), 1.0f);
        }
    }
    // Little shards knocked loose at the centre.
    for (int i = 0; i < 7; ++i) {
        const float angle = rng.range(0.0f, kTwoPi);
        const Vec2 at = impact + polar(rng.range(6.0f, 26.0f), angle);
        const float s = rng.range(5.0f, 10.0f);
        canvas.fill(Shape::polygon({at + polar(s, angle), at + polar(s, angle + 2.2f), at + polar(s * 0.7f, angle + 4.0f)}),
                    Color::hex(0xFFFFFF, 0.75f));
    }
    canvas.fill(Shape::circle(impact, 6.0f), Color::hex(0xFFFFFF, 0.95f));
    return canvas;
}

} // namespace roomie
