/*
 * Registers the glove type for reflection, with no fields or methods.
 */
#include "game/modes/BoxingGlove.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void BoxingGlove::Reflect(Reflector<BoxingGlove>&) {}

}  // namespace roomie
