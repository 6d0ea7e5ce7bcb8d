#pragma once

#include "Canvas.h"
#include "Paint.h"
#include "Shape.h"

#include <optional>
#include <vector>

namespace roomie {

// The icon look: filled layers inside one navy outline, over a soft drop shadow.
// Details are drawn last, inside the outline, without an outline of their own.
class Sticker {
public:
    struct Style {
        float outline = 9.0f;      // px around the union of layers
        float shadowBlur = 6.0f;   // px
        Vec2 shadowOffset{0.0f, 7.0f}; // px
        float shadowAlpha = 0.32f;
    };

    Sticker();
    explicit Sticker(Style style);

    void layer(const Shape& shape, const Paint& paint);
    void detail(const Shape& shape, const Paint& paint);
    void paint(Canvas& canvas) const;

private:
    struct Part {
        Shape shape;
        Paint paint;
    };
    Shape silhouette() const;

    Style style_;
    std::vector<Part> layers_;
    std::vector<Part> details_;
};

} // namespace roomie
