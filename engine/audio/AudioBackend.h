#pragma once
// What makes sound: the engine keeps every voice's clock and state (AudioSystem) and a backend
// only renders it. Backends are called on the main thread, once per voice per frame at most.
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace roomie {

// Everything a backend needs to render one voice this frame.
struct VoiceState {
    double frame = 0;         // where the engine's clock says the voice is, in clip frames
    bool paused = false;
    bool loop = false;
    bool seek = false;        // the position was set on purpose: jump there now
    float gain = 1;           // volume, mute, one-shot scale and distance, already combined
    float pitch = 1;          // 0..AudioSource::kMaxPitch
    Vector3 direction{0, 0, 1};  // unit vector in the listener's frame (x right, y up, z ahead)
};

class AudioBackend {
public:
    using VoiceId = std::uint32_t;  // 0: the voice makes no sound
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual VoiceId Start(const std::shared_ptr<AudioClip>& clip, const VoiceState& state) = 0;
    virtual void Sync(VoiceId id, const VoiceState& state) = 0;
    virtual void Stop(VoiceId id) = 0;
    // After the frame's voices are synced: housekeeping such as freeing unused buffers.
    virtual void EndFrame() {}
    // The app went to the background (or came back): sound holds still while no frames run.
    virtual void SetOutputPaused(bool) {}
};

}  // namespace roomie
