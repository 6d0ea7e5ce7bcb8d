#pragma once

#include "Canvas.h"

namespace roomie {

// The UI icons, 256x256 stickers with a navy outline. Controls are white so they read on any
// coloured button; objects carry their own colours.
class IconPainter {
public:
    static constexpr int kSize = 256; // px

    Canvas coin() const;
    Canvas settings() const;
    Canvas shop() const;
    Canvas clothes() const;
    Canvas decor() const;
    Canvas music() const;
    Canvas pause() const;
    Canvas play() const;
    Canvas next() const;
    Canvas mic() const;
    Canvas close() const;
    Canvas back() const;
    Canvas games() const;
    Canvas ad() const;
    Canvas star() const;
    Canvas gift() const;
    Canvas dance() const;
    Canvas boxing() const;
    Canvas ragdoll() const;
    Canvas home() const;
    Canvas plus() const;
    Canvas minus() const;
    Canvas reset() const;
    Canvas lock() const;
    Canvas check() const;
    // The player's pointing hand, fingertip at the top left, for the room's hints.
    Canvas hand() const;
};

} // namespace roomie
