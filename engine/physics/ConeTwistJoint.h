#pragma once
// A character joint, as between the parts of a ragdoll: a ball joint whose twist about `axis` and
// swing away from it are limited. Swing 1 turns about `swingAxis`, swing 2 about the axis
// perpendicular to both.
#include "engine/physics/Joint.h"

namespace roomie {

class ConeTwistJoint : public Joint {
    ROOMIE_REFLECT(ConeTwistJoint)

    Vector3 swingAxis{0, 1, 0};  // this object's local space
    float twistLimit = 20;       // degrees either way about `axis`
    float swing1Limit = 40;      // degrees either way about `swingAxis`
    float swing2Limit = 40;      // degrees either way about the third axis
};

}  // namespace roomie
