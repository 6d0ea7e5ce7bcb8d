#pragma once
// Turns about `axis` through `anchor`, like a door, optionally between two angles.
#include "engine/physics/Joint.h"

namespace roomie {

class HingeJoint : public Joint {
    ROOMIE_REFLECT(HingeJoint)

    bool useLimits = false;
    float minLimit = -90;  // degrees from the starting pose
    float maxLimit = 90;   // degrees from the starting pose
};

}  // namespace roomie
