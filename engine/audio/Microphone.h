#pragma once
// The game's door to the microphone. Device names come from devices(); an empty name is the first
// device. Works through the world's MicrophoneSystem; a world without one has no microphone.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace roomie {

class Microphone {
public:
    Microphone() = delete;

    static std::vector<std::string> devices();
    // Records into a new mono clip of lengthSec seconds at `frequency` samples per second, as a
    // ring when `loop`; null when it cannot record.
    static std::shared_ptr<AudioClip> Start(const std::string& deviceName, bool loop, int lengthSec, int frequency);
    static bool IsRecording(const std::string& deviceName);
    // Sample index in the clip where the next sample goes.
    static int GetPosition(const std::string& deviceName);
    static void End(const std::string& deviceName);
};

}  // namespace roomie
