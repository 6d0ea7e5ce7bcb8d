#pragma once
// A target of the boxing duel on a marker object: on the character (a hit that takes `damage` off
// its health) or beside it (a miss that cracks the screen).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class GoalPoint : public Behaviour {
    ROOMIE_REFLECT(GoalPoint)

    bool isCharacter = false;
    std::vector<std::string> animationClipNames;  // character triggers, one drawn per punch that does not win
    int damage = 0;
    bool oneHand = false;
    std::shared_ptr<AudioClip> audioClip;
};

}  // namespace roomie
