#pragma once
// One clip playing on a source: the source's own clip or a one-shot. The engine's clock for it
// lives here; a backend that makes sound follows it.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace roomie {

struct AudioVoice {
    std::shared_ptr<AudioClip> clip;
    double frame = 0;          // playback position in clip frames
    float volumeScale = 1;     // a one-shot's own scale on top of the source's volume
    bool oneShot = false;
    bool paused = false;
    bool started = false;      // the backend has been asked to play it
    bool seek = false;         // `frame` was set; the backend must jump there
    std::uint32_t backendId = 0;  // the backend's voice; 0 when it makes no sound
};

}  // namespace roomie
