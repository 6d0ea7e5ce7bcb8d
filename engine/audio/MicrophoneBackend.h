#pragma once
// Where recorded sound comes from: OpenAL capture or a WAV file. A world with no backend has no
// microphone at all. Main thread only.
#include <string>
#include <vector>

namespace roomie {

class MicrophoneBackend {
public:
    virtual ~MicrophoneBackend() = default;
    virtual std::vector<std::string> Devices() const = 0;
    // Starts capturing mono samples at `frequency` samples per second.
    virtual bool Open(const std::string& device, int frequency, std::string& error) = 0;
    // Appends the samples captured since the last call; `unscaledSeconds` is the frame's length,
    // which a file-fed backend uses as its clock.
    virtual void Read(double unscaledSeconds, std::vector<float>& out) = 0;
    virtual void Close() = 0;
};

}  // namespace roomie
