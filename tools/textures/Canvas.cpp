/*
 * Paints distance-field shapes into a premultiplied float image and exports it as 8-bit RGBA. A
 * fill runs fillOnce for each wrapped copy, which asks coverage how much of a pixel lies inside
 * the shape and hands the paint's colour to blend. Shadows and blurs work on the same
 * premultiplied values, so transparent pixels add no colour of their own. Callers pass and receive
 * straight alpha; only the buffer is premultiplied. The wrap flags steer filling, blurring and
 * sampling, so set them before painting, while the matte is read only at export.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace roomie {

namespace {

constexpr int kSubsamples = 4;          // per axis, for edge pixels
constexpr float kSureDistance = 1.5f;   // px; farther than this a pixel is fully in or out
// Alpha at or below this counts as empty, because dividing by it to recover the straight colour
// would magnify rounding noise.
constexpr float kTransparent = 1.0f / 1024.0f;
constexpr int kBleedPasses = 24;
constexpr int kBlurPasses = 3;          // three box passes approximate a gaussian

// 8x8 ordered dither, values 0..63.
constexpr int kBayer[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26}, {12, 44, 4, 36, 14, 46, 6, 38},
    {60, 28, 52, 20, 62, 30, 54, 22}, {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21}};

// The % operator keeps the sign of i, so -1 with n = 512 gives -1 and needs n added to become 511.
int wrapIndex(int i, int n) {
    const int m = i % n;
    return m < 0 ? m + n : m;
}

// The dither from toRgba8 stays within half a level either way, so 0 and 1 still export as exactly
// 0 and 255, while a value of 100.25 levels becomes 101 in 16 of the 64 dither cells and 100 in
// the rest.
std::uint8_t quantize(float v, float dither) {
    const float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f + dither;
    return static_cast<std::uint8_t>(std::clamp(std::lround(scaled), 0L, 255L));
}

} // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), Color{0, 0, 0, 0}) {}

void Canvas::setWrap(bool x, bool y) {
    wrapX_ = x;
    wrapY_ = y;
}

void Canvas::setMatte(Color rgb) { matte_ = rgb; }

void Canvas::clear(Color color) {
    const Color pre{color.r * color.a, color.g * color.a, color.b * color.a, color.a};
    std::fill(pixels_.begin(), pixels_.end(), pre);
}

float Canvas::coverage(const Shape& shape, Vec2 p) const {
    const float center = shape.distance(p);
    if (center > kSureDistance) {
        return 0.0f;
    }
    if (center < -kSureDistance) {
        return 1.0f;
    }
    // Each subsample covers a 1/kSubsamples px square; its own coverage ramps across that width.
    constexpr float step = 1.0f / kSubsamples;
    float sum = 0.0f;
    for (int j = 0; j < kSubsamples; ++j) {
        for (int i = 0; i < kSubsamples; ++i) {
            const Vec2 q{p.x - 0.5f + (static_cast<float>(i) + 0.5f) * step,
                         p.y - 0.5f + (static_cast<float>(j) + 0.5f) * step};
            // An edge through the subsample's centre gives 0.5, and 0.125 px to either side of it
            // the result reaches 0 or 1.
            sum += std::clamp(0.5f - shape.distance(q) / step, 0.0f, 1.0f);
        }
    }
    return sum / static_cast<float>(kSubsamples * kSubsamples);
}

// c has straight alpha and is premultiplied here: alpha 0.5 at half cover gives a = 0.25, so the
// pixel keeps 0.75 of what it held.
void Canvas::blend(int x, int y, Color c, float cover) {
    const float a = c.a * cover;
    if (a <= 0.0f) {
        return;
    }
    Color& d = at(x, y);
    const float keep = 1.0f - a;
    d = {c.r * a + d.r * keep, c.g * a + d.g * keep, c.b * a + d.b * keep, a + d.a * keep};
}

void Canvas::fillOnce(const Shape& shape, const Paint& paint, Vec2 offset) {
    // Two extra pixels take in the soft edge just outside the bounds, and clipping to the canvas
    // keeps the indices passed to blend valid.
    const Rect area = shape.bounds().moved(offset).expanded(2.0f).intersected(
        {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)});
    if (area.empty()) {
        return;
    }
    const int x0 = static_cast<int>(std::floor(area.x0));
    const int y0 = static_cast<int>(std::floor(area.y0));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(area.x1)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(area.y1)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Subtracting the offset puts the pixel centre in the shape's own space, so a wrapped
            // copy carries its gradient along with it.
            const Vec2 p = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - offset;
            const float cover = coverage(shape, p);
            if (cover > 0.0f) {
                blend(x, y, paint.at(p), cover);
            }
        }
    }
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    const Rect canvasRect{0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)};
    // A shape that covers the canvas plus a canvas-sized margin is filled once; wrapped copies
    // would lay translucent paint over the same pixels up to nine times.
    if (shape.bounds().contains(canvasRect.expanded(static_cast<float>(std::max(width_, height_))))) {
        fillOnce(shape, paint, {});
        return;
    }
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            if ((i != 0 && !wrapX_) || (j != 0 && !wrapY_)) {
                continue;
            }
            fillOnce(shape, paint, {static_cast<float>(i) * w, static_cast<float>(j) * h});
        }
    }
}

void Canvas::fillAll(const Paint& paint) { fillOnce(Shape::everywhere(), paint, {}); }

// The scratch layer lets the blur leave existing pixels alone. It takes over the wrap flags, so
// both the shape and its blur can cross a tiling edge. Call this before filling the shape itself,
// since the result is composited over what is already there.
void Canvas::shadow(const Shape& shape, Color color, float blurRadius, Vec2 offset) {
    Canvas layer(width_, height_);
    layer.setWrap(wrapX_, wrapY_);
    layer.fill(shape.moved(offset), color);
    layer.blur(blurRadius);
    draw(layer, 0, 0);
}

// Keeps a running sum of 2 * radius + 1 pixels along each row or column, so the cost per pixel
// does not grow with the radius. Past a non-wrapping edge it reads transparent black, which makes
// the image fade there.
void Canvas::boxBlurPass(int radius, bool horizontal) {
    const int n = horizontal ? width_ : height_;
    const int lines = horizontal ? height_ : width_;
    const bool wrap = horizontal ? wrapX_ : wrapY_;
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    // Results wait here until the line is done, because the running sum still has to subtract
    // unblurred pixels behind it.
    std::vector<Color> line(static_cast<std::size_t>(n));
    for (int l = 0; l < lines; ++l) {
        auto get = [&](int i) -> Color {
            if (i < 0 || i >= n) {
                if (!wrap) {
                    return {0, 0, 0, 0};
                }
                i = wrapIndex(i, n);
            }
            return horizontal ? at(i, l) : at(l, i);
        };
        Color sum{0, 0, 0, 0};
        for (int k = -radius; k <= radius; ++k) {
            const Color c = get(k);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
        for (int i = 0; i < n; ++i) {
            line[static_cast<std::size_t>(i)] = {sum.r * norm, sum.g * norm, sum.b * norm, sum.a * norm};
            // Slides the window on: with radius 1 at i = 0 the sum holds pixels -1 to 1, then
            // gains 2 and drops -1.
            const Color in = get(i + radius + 1);
            const Color out = get(i - radius);
            sum = {sum.r + in.r - out.r, sum.g + in.g - out.g, sum.b + in.b - out.b, sum.a + in.a - out.a};
        }
        for (int i = 0; i < n; ++i) {
            (horizontal ? at(i, l) : at(l, i)) = line[static_cast<std::size_t>(i)];
        }
    }
}

void Canvas::blur(float radius) {
    // Box width for a gaussian of this radius split over the passes.
    const int box = std::max(1, static_cast<int>(std::lround(radius / std::sqrt(static_cast<float>(kBlurPasses)))));
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        boxBlurPass(box, true);
        boxBlurPass(box, false);
    }
}

void Canvas::draw(const Canvas& source, int dx, int dy, float opacity) {
    for (int y = 0; y < source.height_; ++y) {
        for (int x = 0; x < source.width_; ++x) {
            const int tx = x + dx;
            const int ty = y + dy;
            if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) {
                continue;
            }
            const Color s = source.at(x, y);
            Color& d = at(tx, ty);
            // The source is already premultiplied, so opacity has to scale its colour and alpha
            // alike.
            const float keep = 1.0f - s.a * opacity;
            d = {s.r * opacity + d.r * keep, s.g * opacity + d.g * keep, s.b * opacity + d.b * keep,
                 s.a * opacity + d.a * keep};
        }
    }
}

void Canvas::plot(int x, int y, Color straight) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        blend(x, y, straight, 1.0f);
    }
}

void Canvas::apply(const std::function<Color(Vec2, Color)>& f) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Color c = f({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}, pixel(x, y));
            at(x, y) = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
        }
    }
}

Color Canvas::pixel(int x, int y) const {
    const Color& p = at(x, y);
    if (p.a <= kTransparent) {
        return {0, 0, 0, 0};
    }
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

// Pixel centres lie at half units, so sample(0.5, 0.5) returns pixel (0, 0) and x = 1.0 mixes
// columns 0 and 1 equally. The mix runs on premultiplied values and is divided by alpha last,
// which keeps empty neighbours from darkening the colour.
Color Canvas::sample(float x, float y) const {
    const float fx = x - 0.5f;
    const float fy = y - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    auto texel = [&](int ix, int iy) {
        ix = wrapX_ ? wrapIndex(ix, width_) : std::clamp(ix, 0, width_ - 1);
        iy = wrapY_ ? wrapIndex(iy, height_) : std::clamp(iy, 0, height_ - 1);
        return at(ix, iy);
    };
    const Color a = Color::mix(texel(x0, y0), texel(x0 + 1, y0), tx);
    const Color b = Color::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), tx);
    const Color pre = Color::mix(a, b, ty);
    if (pre.a <= kTransparent) {
        return {0, 0, 0, 0};
    }
    return {pre.r / pre.a, pre.g / pre.a, pre.b / pre.a, pre.a};
}

// Averages whole source pixels: going from 512 to 176 the ratio is 2.91, so column 0 averages
// source columns 0 and 1, and column 1 takes 2 to 4. The result starts with wrapping off and no
// matte.
Canvas Canvas::resized(int width, int height) const {
    Canvas out(width, height);
    const float sx = static_cast<float>(width_) / static_cast<float>(width);
    const float sy = static_cast<float>(height_) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int ax = static_cast<int>(static_cast<float>(x) * sx);
            const int ay = static_cast<int>(static_cast<float>(y) * sy);
            // When enlarging, a block could come out empty; forcing one pixel keeps n above zero
            // and repeats source pixels instead.
            const int bx = std::max(ax + 1, static_cast<int>(static_cast<float>(x + 1) * sx));
            const int by = std::max(ay + 1, static_cast<int>(static_cast<float>(y + 1) * sy));
            Color sum{0, 0, 0, 0};
            for (int j = ay; j < std::min(by, height_); ++j) {
                for (int i = ax; i < std::min(bx, width_); ++i) {
                    const Color& c = at(i, j);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
            }
            const float n = static_cast<float>((std::min(by, height_) - ay) * (std::min(bx, width_) - ax));
            out.at(x, y) = {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
        }
    }
    return out;
}

// With a matte, every pixel is known after the first loop, so the growing passes and the mean
// change nothing.
std::vector<Color> Canvas::straightWithBleed() const {
    std::vector<Color> out(pixels_.size());
    std::vector<bool> known(pixels_.size(), false);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Color& p = pixels_[i];
        if (p.a > kTransparent) {
            out[i] = {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
            known[i] = true;
        } else if (matte_) {
            out[i] = {matte_->r, matte_->g, matte_->b, 0.0f};
            known[i] = true;
        }
    }
    // Grow the colours of painted pixels into transparent ones so filtering shows no dark fringe.
    for (int pass = 0; pass < kBleedPasses; ++pass) {
        // Growth is recorded in a copy so that pixels filled in this pass do not feed others in
        // it; otherwise colour would smear along the scan direction.
        std::vector<bool> next = known;
        bool changed = false;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const auto i = static_cast<std::size_t>(y * width_ + x);
                if (known[i]) {
                    continue;
                }
                Color sum{0, 0, 0, 0};
                int count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) {
                            continue;
                        }
                        const auto j = static_cast<std::size_t>(ny * width_ + nx);
                        if (known[j]) {
                            sum = {sum.r + out[j].r, sum.g + out[j].g, sum.b + out[j].b, 0.0f};
                            ++count;
                        }
                    }
                }
                if (count > 0) {
                    const float n = static_cast<float>(count);
                    out[i] = {sum.r / n, sum.g / n, sum.b / n, 0.0f};
                    next[i] = true;
                    changed = true;
                }
            }
        }
        known = std::move(next);
        if (!changed) {
            break;
        }
    }
    // Pixels beyond the reach of the passes get the alpha-weighted mean, premultiplied sums over
    // summed alpha. On a fully empty canvas it stays black.
    Color mean{0, 0, 0, 0};
    float weight = 0.0f;
    for (const Color& p : pixels_) {
        mean = {mean.r + p.r, mean.g + p.g, mean.b + p.b, 0.0f};
        weight += p.a;
    }
    if (weight > 0.0f) {
        mean = {mean.r / weight, mean.g / weight, mean.b / weight, 0.0f};
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!known[i]) {
            out[i] = mean;
        }
    }
    return out;
}

std::vector<std::uint8_t> Canvas::toRgba8() const {
    const std::vector<Color> straight = straightWithBleed();
    std::vector<std::uint8_t> bytes(straight.size() * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const auto i = static_cast<std::size_t>(y * width_ + x);
            const float dither = (static_cast<float>(kBayer[y % 8][x % 8]) + 0.5f) / 64.0f - 0.5f;
            const Color& c = straight[i];
            bytes[i * 4 + 0] = quantize(c.r, dither);
            bytes[i * 4 + 1] = quantize(c.g, dither);
            bytes[i * 4 + 2] = quantize(c.b, dither);
            bytes[i * 4 + 3] = quantize(c.a, dither);
        }
    }
    return bytes;
}

} // namespace roomie
