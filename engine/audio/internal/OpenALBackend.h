#pragma once
// Sound through OpenAL Soft: one OpenAL source per voice, one 16-bit buffer per clip (uploaded on
// first play, again after the clip's samples change). Distance gain and panning come worked out
// from the AudioSystem, so OpenAL's own distance model is off and every source sits on a unit
// sphere around the listener. The engine's clock leads: a voice that drifts from it by more than
// kResyncSeconds (a hitch, frames stepped by hand) is moved back in line.
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace roomie {

class OpenALBackend : public AudioBackend {
public:
    static constexpr double kResyncSeconds = 0.15;  // drift between OpenAL and the engine's clock

    OpenALBackend();
    ~OpenALBackend() override;

    // Opens the default output device; false with the reason when there is none (no sound card:
    // run silent; ALSOFT_DRIVERS=null gives OpenAL's own null device instead).
    bool Open(std::string& error);
    const char* name() const override { return "openal"; }
    // The device's name as OpenAL reports it.
    std::string deviceName() const;

    VoiceId Start(const std::shared_ptr<AudioClip>& clip, const VoiceState& state) override;
    void Sync(VoiceId id, const VoiceState& state) override;
    void Stop(VoiceId id) override;
    void EndFrame() override;
    void SetOutputPaused(bool paused) override;

    // What OpenAL itself holds for a voice, for tests and diagnostics.
    struct VoiceProbe {
        bool playing = false;
        bool paused = false;
        bool looping = false;
        float gain = 0;
        float pitch = 0;
        double frame = 0;   // OpenAL's playback position, clip frames
        Vector3 position{0, 0, 0};  // OpenAL's frame: -z ahead
    };
    std::optional<VoiceProbe> Probe(VoiceId id) const;
    std::size_t voiceCount() const;
    std::size_t bufferCount() const;

private:
    struct State;  // OpenAL's device, context, sources and buffers, kept out of this header
    std::unique_ptr<State> state_;
};

}  // namespace roomie
