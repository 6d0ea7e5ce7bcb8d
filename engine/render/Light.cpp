#include "engine/render/Light.h"

#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void Light::Reflect(Reflector<Light>& r) { ROOMIE_FIELDS(r, type, color, intensity, range, spotAngle); }

}  // namespace roomie
