#pragma once
// A target of the target-punch game on a marker object: on the character (a hit) or beside it (a
// miss), with the reactions to choose from, one glove or both, and the sound of the punch.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Point : public Behaviour {
    ROOMIE_REFLECT(Point)

    bool isCharacter = false;
    std::vector<std::string> animationClipNames;  // character triggers, one drawn per punch
    bool oneHand = false;
    std::shared_ptr<AudioClip> audioClip;
    int damage = 0;  // read by the duel only
};

}  // namespace roomie
