#pragma once

#include "Canvas.h"

namespace roomie {

// The particle atlas: 4 x 2 cells of kCell pixels, white shapes on transparency that the
// particles tint. Cells, left to right from the top row: glow, smoke puff, spark, sparkle,
// dust, ring, star, coin.
class ParticlePainter {
public:
    static constexpr int kCell = 128;  // px per cell side
    static constexpr int kColumns = 4;
    static constexpr int kRows = 2;

    Canvas atlas() const;

private:
    void glow(Canvas& c, Vec2 centre) const;
    void smoke(Canvas& c, Vec2 centre) const;
    void spark(Canvas& c, Vec2 centre) const;
    void sparkle(Canvas& c, Vec2 centre) const;
    void dust(Canvas& c, Vec2 centre) const;
    void ring(Canvas& c, Vec2 centre) const;
    void star(Canvas& c, Vec2 centre) const;
    void coin(Canvas& c, Vec2 centre) const;
};

} // namespace roomie
