#pragma once

#include "Canvas.h"

namespace roomie {

// The dance room: a dark floor of lit squares and a dark wall sprinkled with mirror-ball light.
class DancePainter {
public:
    Canvas floor() const; // 512x512, seamless both ways
    Canvas wall() const;  // 512x512, seamless horizontally
};

} // namespace roomie
