/*
 * Reflects the joint base's fields and adds none of its own.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void FixedJoint::Reflect(Reflector<FixedJoint>& r) { r.base<Joint>(); }

}  // namespace roomie
