#pragma once

#include "Canvas.h"

namespace roomie {

// Shop stickers, one per kind of product, 256x256, painted near-white with a navy outline so the
// game tints each product's picture with its own colour (hats, glasses and the like each have their own).
class ShopIconPainter {
public:
    static constexpr int kSize = 256; // px

    Canvas outfit() const;
    Canvas bunny() const;
    Canvas cat() const;
    Canvas hat() const;
    Canvas cap() const;
    Canvas partyHat() const;
    Canvas crown() const;
    Canvas glasses() const;
    Canvas roundGlasses() const;
    Canvas sunglasses() const;
    Canvas pinkShades() const;
    Canvas bowTie() const;
    Canvas shirt() const;
    Canvas sweater() const;
    Canvas tuxedo() const;
    Canvas shorts() const;
    Canvas trousers() const;
    Canvas tutu() const;
    Canvas shoe() const;
    Canvas boot() const;
    Canvas wallpaper() const;
    Canvas plainWall() const;
    Canvas stripedWall() const;
    Canvas starryWall() const;
    Canvas rug() const;
    Canvas tiles() const;
    Canvas boards() const;
    Canvas table() const;
    Canvas blockTable() const;
    Canvas plant() const;
    Canvas scarf() const;
    Canvas necklace() const;
    Canvas clock() const;
    Canvas garland() const;
    Canvas fishBowl() const;
    Canvas lights() const;
    Canvas balloons() const;
    Canvas rocket() const;

private:
    Canvas spectacles(const Paint& frame, Color lens) const;
    Canvas roll(const Paint& paper, const Shape& pattern, Color patternColour) const;
};

} // namespace roomie
