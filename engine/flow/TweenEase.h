#pragma once
// Easing curves by their standard names. OutQuad is the game's one default.
#include "engine/reflect/EnumNames.h"

namespace roomie {

enum class Ease { OutQuad, Linear, InQuad, InOutQuad, OutBack, InBack, OutElastic };

class TweenEase {
public:
    static constexpr Ease kDefault = Ease::OutQuad;
    // Eased progress of linear progress t in [0, 1]: 0 at 0, 1 at 1; the back and elastic curves
    // leave [0, 1] on the way.
    static float Evaluate(Ease ease, float t);
};

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::Ease, OutQuad, Linear, InQuad, InOutQuad, OutBack, InBack, OutElastic)
