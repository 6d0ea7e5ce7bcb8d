/*
 * Registers the type with no fields or methods to reflect.
 */
#include "game/extras/Screenshot.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void Screenshot::Reflect(Reflector<Screenshot>&) {}

}  // namespace roomie
