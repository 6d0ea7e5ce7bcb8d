/*
 * Registers a light's fields for reflection and ties its place in the enabled list to the enable
 * and disable hooks.
 */
#include "engine/render/Light.h"

#include "engine/core/EnabledList.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void Light::Reflect(Reflector<Light>& r) { ROOMIE_FIELDS(r, type, color, intensity, range, spotAngle); }

void Light::OnEnable() { EnabledList<Light>::Add(this); }
void Light::OnDisable() { EnabledList<Light>::Remove(this); }

}  // namespace roomie
