#pragma once

#include "Canvas.h"

namespace roomie {

// Floor tiles, 256x256 and seamless both ways. The two wood tiles lay their planks at right
// angles so a checkerboard of them reads as parquet.
class FloorPainter {
public:
    static constexpr int kSize = 256; // px

    Canvas woodA() const;
    Canvas woodB() const;
    Canvas tileMint() const;
    Canvas tileCream() const;

private:
    Canvas wood(bool vertical, float tone, unsigned seed) const;
};

} // namespace roomie
