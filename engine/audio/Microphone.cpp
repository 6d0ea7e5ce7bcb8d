/*
 * Forwards each static call to the MicrophoneSystem of the current world, looked up anew every
 * time so that no pointer outlives its world. Without a system, callers get an empty list, a null
 * clip, false or 0, and End does nothing.
 */
#include "engine/audio/Microphone.h"

#include "engine/audio/MicrophoneSystem.h"

namespace roomie {

std::vector<std::string> Microphone::devices() {
    MicrophoneSystem* m = MicrophoneSystem::Current();
    return m ? m->devices() : std::vector<std::string>{};
}

std::shared_ptr<AudioClip> Microphone::Start(const std::string& deviceName, bool loop, int lengthSec, int frequency) {
    MicrophoneSystem* m = MicrophoneSystem::Current();
    return m ? m->Start(deviceName, loop, lengthSec, frequency) : nullptr;
}

bool Microphone::IsRecording(const std::string& deviceName) {
    MicrophoneSystem* m = MicrophoneSystem::Current();
    return m && m->IsRecording(deviceName);
}

int Microphone::GetPosition(const std::string& deviceName) {
    MicrophoneSystem* m = MicrophoneSystem::Current();
    return m ? m->GetPosition(deviceName) : 0;
}

void Microphone::End(const std::string& deviceName) {
    if (MicrophoneSystem* m = MicrophoneSystem::Current()) m->End(deviceName);
}

}  // namespace roomie
