#pragma once
// The persistent screenshot service. It has nothing of its own: its object only marks the place the
// console's screenshot command (and a future share button) belongs to, and survives scene loads.
#include "engine/reflect/Reflector.h"
#include "game/core/Singleton.h"

namespace roomie {

class Screenshot : public Singleton<Screenshot> {
    ROOMIE_REFLECT(Screenshot)
};

}  // namespace roomie
