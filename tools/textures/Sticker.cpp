/*
 * Collects shapes with their paints and draws them in one go: shadow, navy silhouette, layers in
 * the order added, then details.
 */
#include "Sticker.h"

#include "Palette.h"

namespace roomie {

Sticker::Sticker() : Sticker(Style{}) {}

Sticker::Sticker(Style style) : style_(style) {}

void Sticker::layer(const Shape& shape, const Paint& paint) { layers_.push_back({shape, paint}); }

void Sticker::detail(const Shape& shape, const Paint& paint) { details_.push_back({shape, paint}); }

// Needs at least one layer, which paint() checks first. Details are left out of the union, so they
// never widen the outline or the shadow.
Shape Sticker::silhouette() const {
    Shape all = layers_.front().shape;
    for (std::size_t i = 1; i < layers_.size(); ++i) {
        all = all.unite(layers_[i].shape);
    }
    return all.inflated(style_.outline);
}

void Sticker::paint(Canvas& canvas) const {
    if (layers_.empty()) {
        return;
    }
    const Shape outer = silhouette();
    canvas.shadow(outer, palette::navy.withAlpha(style_.shadowAlpha), style_.shadowBlur, style_.shadowOffset);
    canvas.fill(outer, palette::navy);
    for (const Part& part : layers_) {
        canvas.fill(part.shape, part.paint);
    }
    for (const Part& part : details_) {
        canvas.fill(part.shape, part.paint);
    }
}

} // namespace roomie
