#include "EyePainter.h"

#include "Palette.h"

#include <cmath>
#include <numbers>

namespace roomie {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Eyes are designed on the quad: 200 x 100 units, x right, y UP, both eyes side by side.
constexpr float kQuadWidth = 200.0f;  // units
constexpr float kQuadHeight = 100.0f; // units
constexpr float kEyeLeftX = 52.0f;    // units
constexpr float kEyeRightX = 148.0f;  // units
constexpr float kEyeY = 50.0f;        // units, centred on the quad
constexpr float kWhiteRx = 37.0f;     // units
constexpr float kWhiteRy = 42.0f;     // units
constexpr float kRimWidth = 2.6f;     // units
constexpr float kIrisRadius = 27.0f;  // units
constexpr float kPupilRadius = 14.0f; // units

const Color kIris = Color::hex(0x3B2C4F);
const Color kIrisLow = Color::hex(0x6A4E8A);
const Color kPupil = Color::hex(0x17121F);
const Color kWhite = Color::hex(0xFFFFFF);
const Color kWhiteShade = Color::hex(0xDCE2F0);

// Where a row's window starts in the atlas, in v (0 at the image bottom).
float imageRowOfQuad(float offsetV, float quadY) {
    const float v = offsetV + EyePainter::kScaleV * quadY / kQuadHeight;
    return static_cast<float>(EyePainter::kHeight) * (1.0f - v);
}

// Maps a shape drawn in quad units into atlas pixels for the row that starts at offsetV, in a column.
class RowMapping {
public:
    RowMapping(float offsetV, int column)
        : scale_{static_cast<float>(EyePainter::kSize) / kQuadWidth,
                 -(imageRowOfQuad(offsetV, 0.0f) - imageRowOfQuad(offsetV, kQuadHeight)) / kQuadHeight},
          origin_{static_cast<float>(column * EyePainter::kSize), imageRowOfQuad(offsetV, 0.0f)} {}

    Shape place(const Shape& quadShape) const { return quadShape.scaled(scale_, {}).moved(origin_); }
    Vec2 toQuad(Vec2 pixel) const { return (pixel - origin_) / scale_; }

private:
    Vec2 scale_;
    Vec2 origin_;
};

} // namespace

Canvas EyePainter::atlas() const {
    Canvas canvas(kSize * kColumns, kHeight);
    canvas.setWrap(true, true);
    canvas.setMatte(palette::skin);
    const Look looks[kColumns] = {Look::Neutral, Look::Happy, Look::Sad,   Look::Angry,
                                  Look::Surprised, Look::Laugh, Look::Dizzy, Look::Neutral};
    for (int column = 0; column < kColumns; ++column) {
        paintOpen(canvas, column, looks[column]);
        paintClosed(canvas, column);
    }
    return canvas;
}

namespace {

using Look = EyePainter::Look;

// Happy and laughing eyes are shut lines: an upturned arc, or chevrons pointing in.
Shape lineEyes(Look look) {
    Shape out = Shape::circle({-100, -100}, 0.1f);
    for (const float eyeX : {kEyeLeftX, kEyeRightX}) {
        const float inward = eyeX < kQuadWidth / 2 ? 1.0f : -1.0f;
        if (look == Look::Happy) {
            out = out.unite(Shape::arc({eyeX, kEyeY - 14.0f}, 30.0f, kPi * 0.12f, kPi * 0.88f, 5.5f));
        } else {
            const Vec2 tip{eyeX + inward * 20.0f, kEyeY};
            out = out.unite(Shape::polyline({{eyeX - inward * 22.0f, kEyeY + 22.0f}, tip,
                                             {eyeX - inward * 22.0f, kEyeY - 22.0f}}, 5.5f));
        }
    }
    return out;
}

// Dizzy eyes: a spiral in each.
Shape spiralEyes() {
    Shape out = Shape::circle({-100, -100}, 0.1f);
    for (const float eyeX : {kEyeLeftX, kEyeRightX}) {
        std::vector<Vec2> points;
        const float turn = eyeX < kQuadWidth / 2 ? 1.0f : -1.0f;
        for (int i = 0; i <= 80; ++i) {
            const float t = static_cast<float>(i) / 80.0f;
            const float a = turn * t * kPi * 5.0f;
            points.push_back(Vec2{eyeX, kEyeY} + polar(4.0f + 30.0f * t, a));
        }
        out = out.unite(Shape::polyline(points, 3.6f));
    }
    return out;
}

}  // namespace

void EyePainter::paintOpen(Canvas& canvas, int column, Look look) const {
    const RowMapping row(kOpenOffsetV, column);
    if (look == Look::Happy || look == Look::Laugh) {
        canvas.fill(row.place(lineEyes(look)), palette::lash);
        return;
    }
    if (look == Look::Dizzy) {
        canvas.fill(row.place(spiralEyes()), palette::lash);
        return;
    }
    const bool surprised = look == Look::Surprised;
    const float irisRadius = surprised ? 15.0f : kIrisRadius;
    const float pupilRadius = surprised ? 7.0f : kPupilRadius;
    for (const float eyeX : {kEyeLeftX, kEyeRightX}) {
        const float inward = eyeX < kQuadWidth / 2 ? 1.0f : -1.0f;
        const Vec2 center{eyeX, kEyeY};
        Shape white = Shape::ellipse(center, surprised ? Vec2{kWhiteRx + 3.0f, kWhiteRy + 4.0f} : Vec2{kWhiteRx, kWhiteRy});
        // Sad lids fall towards the outer corners, angry ones towards the nose.
        Shape lid = Shape::circle({-100, -100}, 0.1f);
        if (look == Look::Sad || look == Look::Angry) {
            const float slope = look == Look::Sad ? 0.45f : -0.5f;  // lid height per unit towards the nose
            const Vec2 onLid{eyeX, kEyeY + (look == Look::Sad ? 12.0f : 8.0f)};
            // The half-plane holds the side its normal points away from: here, what lies above the lid.
            lid = Shape::halfPlane(onLid, -normalized(Vec2{-inward * slope, 1.0f}));
            white = white.subtract(lid);
        }
        const Vec2 irisCenter = center + Vec2{surprised ? 0.0f : inward * 3.0f, look == Look::Sad ? -12.0f : -7.0f};
        const Shape iris = Shape::circle(irisCenter, irisRadius).intersect(white);
        const Shape pupil = Shape::circle(irisCenter + Vec2{0.0f, -1.0f}, pupilRadius).intersect(white);
        const Vec2 bigGlint = irisCenter + Vec2{-irisRadius * 0.37f, irisRadius * 0.4f};
        const Vec2 smallGlint = irisCenter + Vec2{irisRadius * 0.37f, -irisRadius * 0.37f};

        canvas.fill(row.place(white.inflated(kRimWidth)), palette::lash);
        // The upper lid shades the top of the white a little, so the eye looks round.
        canvas.fill(row.place(white), Paint(Paint::Source([=](Vec2 p) {
                        const float y = row.toQuad(p).y;
                        const float t = std::clamp((y - (kEyeY + 6.0f)) / (kWhiteRy - 6.0f), 0.0f, 1.0f);
                        return Color::mix(kWhite, kWhiteShade, t * t);
                    })));
        canvas.fill(row.place(iris), Paint(Paint::Source([=](Vec2 p) {
                        const Vec2 q = row.toQuad(p) - irisCenter;
                        const float t = std::clamp((-q.y + kIrisRadius * 0.2f) / (kIrisRadius * 1.2f), 0.0f, 1.0f);
                        return Color::mix(kIris, kIrisLow, t);
                    })));
        canvas.fill(row.place(pupil), kPupil);
        canvas.fill(row.place(Shape::circle(bigGlint, surprised ? 5.0f : 9.0f).intersect(white)), kWhite);
        canvas.fill(row.place(Shape::circle(smallGlint, surprised ? 2.5f : 4.5f).intersect(white)), kWhite.withAlpha(0.9f));
        // The lid's edge: a lash line along the cut.
        if (look == Look::Sad || look == Look::Angry)
            canvas.fill(row.place(white.inflated(kRimWidth).intersect(lid.inflated(3.2f)).subtract(lid.inflated(-3.2f))),
                        palette::lash);
    }
}

void EyePainter::paintClosed(Canvas& canvas, int column) const {
    const RowMapping row(kClosedOffsetV, column);
    constexpr float kLineHalf = 3.4f; // units
    constexpr float kLidRadius = 44.0f; // units
    constexpr float kLidLow = 10.0f;    // units, the lash line's lowest point sits this far below the eye centre
    constexpr float kLidFrom = kPi * 1.24f; // rad, in quad space (y up)
    constexpr float kLidTo = kPi * 1.76f;   // rad
    for (const float eyeX : {kEyeLeftX, kEyeRightX}) {
        const float outward = eyeX < kQuadWidth / 2 ? -1.0f : 1.0f;
        // A smiling lid: the arc sags downward like a relaxed blink.
        const Vec2 arcCenter{eyeX, kEyeY + kLidRadius - kLidLow};
        const float radius = kLidRadius;
        const Shape line = Shape::arc(arcCenter, radius, kLidFrom, kLidTo, kLineHalf);
        const float endAngle = outward < 0 ? kLidFrom : kLidTo;
        const Vec2 corner = arcCenter + polar(radius, endAngle);
        Shape lashes = line;
        for (int i = 0; i < 2; ++i) {
            const float along = endAngle - outward * (0.14f + 0.16f * static_cast<float>(i));
            const Vec2 root = arcCenter + polar(radius, along);
            const Vec2 tip = root + normalized(root - arcCenter) * 9.0f + Vec2{outward * 4.0f, 0.0f};
            lashes = lashes.unite(Shape::capsule(root, tip, 2.2f));
        }
        lashes = lashes.unite(Shape::capsule(corner, corner + Vec2{outward * 10.0f, 4.0f}, 2.4f));
        canvas.fill(row.place(lashes), palette::lash);
    }
}

Canvas EyePainter::preview(const Canvas& atlas, float offsetV, int column) const {
    constexpr int kWidth = 256;  // px
    constexpr int kHeight = 128; // px, the quad is 2:1
    Canvas out(kWidth, kHeight);
    out.clear(palette::skin);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float u = (static_cast<float>(column) + (static_cast<float>(x) + 0.5f) / kWidth) / kColumns;
            const float quadV = 1.0f - (static_cast<float>(y) + 0.5f) / kHeight;
            const float v = offsetV + kScaleV * quadV;
            const Color texel = atlas.sample(u * static_cast<float>(atlas.width()),
                                             (1.0f - v) * static_cast<float>(atlas.height()));
            out.plot(x, y, texel);
        }
    }
    return out;
}

} // namespace roomie
