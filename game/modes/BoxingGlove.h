#pragma once
// Marks one of the player's boxing gloves; the boxing mode moves it, the glove itself does nothing.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class BoxingGlove : public Behaviour {
    ROOMIE_REFLECT(BoxingGlove)
};

}  // namespace roomie
