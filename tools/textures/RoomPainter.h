#pragma once

#include "Canvas.h"

namespace roomie {

// Things in the room: the rug on the floor, the view out of the window and the poster.
class RoomPainter {
public:
    Canvas rug() const;        // 512x512, rounded corners are transparent
    Canvas windowView() const; // 512x512
    Canvas poster() const;     // 256x512
};

} // namespace roomie
