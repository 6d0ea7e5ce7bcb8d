/*
 * Reflects the joint base's fields, then the hinge's limit switch and angles.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void HingeJoint::Reflect(Reflector<HingeJoint>& r) {
    r.base<Joint>();
    ROOMIE_FIELDS(r, useLimits, minLimit, maxLimit);
}

}  // namespace roomie
