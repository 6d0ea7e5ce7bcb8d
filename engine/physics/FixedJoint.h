#pragma once
// Holds the two bodies in their starting relative pose, as if glued.
#include "engine/physics/Joint.h"

namespace roomie {

class FixedJoint : public Joint {
    ROOMIE_REFLECT(FixedJoint)
};

}  // namespace roomie
