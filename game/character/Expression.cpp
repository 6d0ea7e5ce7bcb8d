/*
 * Lists the fields of an expression for the reflection system.
 */
#include "game/character/Expression.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void Expression::Reflect(Reflector<Expression>& r) { ROOMIE_FIELDS(r, state, eyes, mouth); }

}  // namespace roomie
