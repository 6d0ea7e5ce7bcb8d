#pragma once
// One song of the music player.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Reflector.h"
#include "game/modes/SongType.h"

namespace roomie {

struct MusicElement {
    ROOMIE_REFLECT(MusicElement)

    std::string engName;
    std::shared_ptr<AudioClip> clip;
    SongType songType = SongType::Simple;
};

}  // namespace roomie
