#pragma once

#include "Color.h"
#include "Paint.h"
#include "Shape.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace roomie {

// An RGBA image being painted: shapes are filled with antialiased coverage and composited
// source-over. Pixels are kept premultiplied in floats until export.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Shapes crossing a wrapping edge reappear on the far side, so the texture tiles.
    void setWrap(bool x, bool y);
    // Colour stored under fully transparent pixels; without one, edge colours bleed outward.
    void setMatte(Color rgb);

    void clear(Color color);
    void fill(const Shape& shape, const Paint& paint);
    void fillAll(const Paint& paint);
    // A soft blurred copy of shape, drawn under whatever is painted next.
    void shadow(const Shape& shape, Color color, float blurRadius, Vec2 offset);
    void blur(float radius);
    void draw(const Canvas& source, int dx, int dy, float opacity = 1.0f);
    // Composites one straight-alpha colour over a pixel; outside the canvas it is ignored.
    void plot(int x, int y, Color straight);
    // Rewrites every pixel through f(position, straight colour).
    void apply(const std::function<Color(Vec2, Color)>& f);

    Color pixel(int x, int y) const;          // straight alpha
    Color sample(float x, float y) const;     // bilinear, wraps when wrapping is on
    Canvas resized(int width, int height) const; // area-averaged
    std::vector<std::uint8_t> toRgba8() const;

private:
    Color& at(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    const Color& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    float coverage(const Shape& shape, Vec2 p) const;
    void fillOnce(const Shape& shape, const Paint& paint, Vec2 offset);
    void blend(int x, int y, Color straight, float cover);
    void boxBlurPass(int radius, bool horizontal);
    std::vector<Color> straightWithBleed() const;

    int width_;
    int height_;
    bool wrapX_ = false;
    bool wrapY_ = false;
    std::optional<Color> matte_;
    std::vector<Color> pixels_; // premultiplied
};

} // namespace roomie
