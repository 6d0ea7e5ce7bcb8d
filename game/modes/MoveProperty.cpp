/*
 * Lists the fields of a dance that reflection can reach by name.
 */
#include "game/modes/MoveProperty.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void MoveProperty::Reflect(Reflector<MoveProperty>& r) { ROOMIE_FIELDS(r, animationName, musicClip, duration, volume); }

}  // namespace roomie
