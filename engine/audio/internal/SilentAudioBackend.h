#pragma once
// The silent mixer for headless runs and machines without a sound device. Every clock and state
// lives in the AudioSystem, which runs the same with any backend, so there is nothing left to do
// here but say no voice makes sound.
#include "engine/audio/AudioBackend.h"

namespace roomie {

class SilentAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    VoiceId Start(const std::shared_ptr<AudioClip>&, const VoiceState&) override { return 0; }
    void Sync(VoiceId, const VoiceState&) override {}
    void Stop(VoiceId) override {}
};

}  // namespace roomie
