#pragma once

#include "Canvas.h"

namespace roomie {

// Wallpapers. All repeat horizontally (walls scroll); the patterned ones repeat vertically too.
class WallPainter {
public:
    Canvas peach() const;   // 256x256
    Canvas stripes() const; // 256x256
    Canvas dots() const;    // 256x256
    Canvas sky() const;     // 512x256, clouds on a vertical gradient
};

} // namespace roomie
