/*
 * Lists the hit spot's data fields for reflection and adds no behaviour.
 */
#include "game/modes/BoxingPoint.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void BoxingPoint::Reflect(Reflector<BoxingPoint>& r) {
    ROOMIE_FIELDS(r, isCharacter, animationClipNames, damage, oneHand, audioClip);
}

}  // namespace roomie
