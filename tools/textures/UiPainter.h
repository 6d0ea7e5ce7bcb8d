#pragma once

#include "Canvas.h"

namespace roomie {

// Window and button backgrounds (white, to be tinted), the health bar, the aim reticle and the
// cracked-glass overlay. Insets for 9-slicing are in README.md.
class UiPainter {
public:
    Canvas panel() const;     // 256x256
    Canvas button() const;    // 256x128
    Canvas round() const;     // 256x256
    Canvas healthBar() const; // 256x64
    Canvas aim() const;       // 256x256
    Canvas crack() const;     // 512x512
};

} // namespace roomie
