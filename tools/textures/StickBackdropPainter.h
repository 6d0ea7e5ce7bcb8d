#pragma once

#include "Canvas.h"

namespace roomie {

// The stick game's skies, 512x1024 portrait, stretched over the whole view: a gradient with a sun
// or moon, clouds or stars, and two far ridges in hazy tints that sit above the black stands' tops
// (rows 500..760 of the picture).
class StickBackdropPainter {
public:
    Canvas sunset() const;
    Canvas night() const;
    Canvas day() const;
    Canvas dawn() const;
};

} // namespace roomie
