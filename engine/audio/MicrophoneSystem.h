#pragma once
// Records from a MicrophoneBackend into a clip, as a phone's microphone API does: one recording
// at a time into a mono clip of a fixed length, written as a ring when looping. Samples arrive at
// the start of each frame after the one that started the recording.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MicrophoneBackend.h"
#include "engine/core/EngineSystem.h"

namespace roomie {

class MicrophoneSystem : public EngineSystem {
public:
    static constexpr int kMaxLengthSeconds = 3600;

    // A null backend: no microphone (`--no-mic`).
    explicit MicrophoneSystem(std::unique_ptr<MicrophoneBackend> backend);
    ~MicrophoneSystem() override;

    // The system of the current world, or null when it has none.
    static MicrophoneSystem* Current();

    std::vector<std::string> devices() const;
    // An empty name is the first device. A new clip "Microphone" of lengthSec x frequency samples,
    // or null (with a warning) when the device is unknown or will not open, or a value is out of range.
    std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSec, int frequency);
    bool IsRecording(const std::string& device) const;
    // The sample index the next sample is written at; 0 when that device is not recording.
    int GetPosition(const std::string& device) const;
    void End(const std::string& device);

    void OnFrameStart() override;
    void OnQuit() override;

private:
    bool isThisDevice(const std::string& device) const;
    void write(const std::vector<float>& samples);

    std::unique_ptr<MicrophoneBackend> backend_;
    std::string device_;  // of the running recording
    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    bool recording_ = false;
    int position_ = 0;
    std::vector<float> incoming_;  // reused every frame
};

}  // namespace roomie
