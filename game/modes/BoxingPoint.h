#pragma once
// A described hit spot: which reactions it plays, how much it hurts and with what sound. Data only;
// the room's boxing reads its punch targets instead.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class BoxingPoint : public Behaviour {
    ROOMIE_REFLECT(BoxingPoint)

    bool isCharacter = false;
    std::vector<std::string> animationClipNames;
    int damage = 0;
    bool oneHand = false;
    std::shared_ptr<AudioClip> audioClip;
};

}  // namespace roomie
