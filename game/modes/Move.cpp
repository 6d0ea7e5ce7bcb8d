/*
 * Lists the fields of a dance move that reflection can reach by name.
 */
#include "game/modes/Move.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void Move::Reflect(Reflector<Move>& r) {
    ROOMIE_FIELDS(r, name, id, animationTriggerName, price, isExclusive, danceMusic);
}

}  // namespace roomie
