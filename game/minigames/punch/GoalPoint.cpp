/*
 * Hands a duel target's settings to the reflector; it has no behaviour itself.
 */
#include "game/minigames/punch/GoalPoint.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void GoalPoint::Reflect(Reflector<GoalPoint>& r) {
    ROOMIE_FIELDS(r, isCharacter, animationClipNames, damage, oneHand, audioClip);
}

}  // namespace roomie
