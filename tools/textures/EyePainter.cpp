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
    return static_cast<float>(EyePainter::kSize) * (1.0f - v);
}

// Maps a shape drawn in quad units into atlas pixels for the row that starts at offsetV.
class RowMapping {
public:
    explicit RowMapping(float offsetV)
        : scale_{static_cast<float>(EyePainter::kSize) / kQuadWidth,
                 -(imageRowOfQuad(offsetV, 0.0f) - imageRowOfQuad(offsetV, kQuadHeight)) / kQuadHeight},
          origin_{0.0f, imageRowOfQuad(offsetV, 0.0f)} {}

    Shape place(const Shape& quadShape) const { return quadShape.scaled(scale_, {}).moved(origin_); }
    Vec2 toQuad(Vec2 pixel) const { return (pixel - origin_) / scale_; }

private:
    Vec2 scale_;
    Vec2 origin_;
};

} // namespace

Canvas EyePainter::atlas() const {
    Canvas canvas(kSize, kSize);
    // Repeat wrap: the open row runs off the top of v and continues at the bottom.
    canvas.setWrap(true, true);
    canvas.setMatte(palette::skin);
    paintOpen(canvas);
    paintClosed(canvas);
    return canvas;
}

void EyePainter::paintOpen(Canvas& canvas) const {
    const RowMapping row(kOpenOffsetV);
    for (const float eyeX : {kEyeLeftX, kEyeRightX}) {
        const Vec2 center{eyeX, kEyeY};
        const Shape white = Shape::ellipse(center, {kWhiteRx, kWhiteRy});
        const Vec2 irisCenter = center + Vec2{eyeX < kQuadWidth / 2 ? 3.0f : -3.0f, -7.0f};
        const Shape iris = Shape::circle(irisCenter, kIrisRadius).intersect(white);
        const Shape pupil = Shape::circle(irisCenter + Vec2{0.0f, -1.0f}, kPupilRadius);
        const Vec2 bigGlint = irisCenter + Vec2{-10.0f, 11.0f};
        const Vec2 smallGlint = irisCenter + Vec2{10.0f, -10.0f};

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
        canvas.fill(row.place(Shape::circle(bigGlint, 9.0f)), kWhite);
        canvas.fill(row.place(Shape::circle(smallGlint, 4.5f)), kWhite.withAlpha(0.9f));
    }
}

void EyePainter::paintClosed(Canvas& canvas) const {
    const RowMapping row(kClosedOffsetV);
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

Canvas EyePainter::preview(const Canvas& atlas, float offsetV) const {
    constexpr int kWidth = 256;  // px
    constexpr int kHeight = 128; // px, the quad is 2:1
    Canvas out(kWidth, kHeight);
    out.clear(palette::skin);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kWidth;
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
