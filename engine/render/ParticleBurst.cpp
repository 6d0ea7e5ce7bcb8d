/*
 * Names a burst's fields for reflection, so they are reachable by name.
 */
#include "engine/render/ParticleBurst.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void ParticleBurst::Reflect(Reflector<ParticleBurst>& r) { ROOMIE_FIELDS(r, time, count); }

}  // namespace roomie
