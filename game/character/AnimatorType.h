#pragma once
// The character's animation sets; each value indexes CharacterAnimation's controllers.
#include "engine/reflect/EnumNames.h"

namespace roomie {

enum class AnimatorType { Main = 0, Boxing = 1, Dance = 2, Ragdoll = 3 };

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::AnimatorType, Main, Boxing, Dance, Ragdoll)
