/*
 * Hands a target's settings to the reflector and does nothing else.
 */
#include "game/minigames/punch/Point.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void Point::Reflect(Reflector<Point>& r) { ROOMIE_FIELDS(r, isCharacter, animationClipNames, oneHand, audioClip, damage); }

}  // namespace roomie
