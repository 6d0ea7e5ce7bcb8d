/*
 * Lists the joint's swing axis and limits for reflection, after the base joint's fields.
 */
#include "engine/physics/ConeTwistJoint.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void ConeTwistJoint::Reflect(Reflector<ConeTwistJoint>& r) {
    r.base<Joint>();
    ROOMIE_FIELDS(r, swingAxis, twistLimit, swing1Limit, swing2Limit);
}

}  // namespace roomie
