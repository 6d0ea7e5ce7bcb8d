#pragma once
// One dance of the dance mode: the state the character plays and the music it dances to.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

struct MoveProperty {
    ROOMIE_REFLECT(MoveProperty)

    std::string animationName;
    std::shared_ptr<AudioClip> musicClip;
    float duration = 0;  // seconds; for the record, the dance runs until replaced
    float volume = 1;    // of the dance music, 0..1
};

}  // namespace roomie
