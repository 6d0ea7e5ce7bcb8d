#pragma once

#include "Canvas.h"

namespace roomie {

// The stick game's flat 2D sprites: black silhouettes on a gradient sky.
class StickPainter {
public:
    Canvas sky() const;     // 256x512 vertical gradient
    Canvas stand() const;   // 64x256 black block
    Canvas hero() const;    // 128x128 silhouette, transparent
    // The hero in parts for the walk: everything but the legs (its bottom at the hips), and one leg
    // (hip at the top centre, foot at the bottom).
    Canvas heroBody() const; // 128x128
    Canvas heroLeg() const;  // 32x32
    Canvas stick() const;   // 16x256 thin bar
    Canvas coin() const;    // 64x64
    Canvas perfect() const; // 32x32 red marker
};

} // namespace roomie
