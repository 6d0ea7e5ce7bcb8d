#pragma once
// The platform's microphones through OpenAL Soft capture, 16-bit mono. OpenAL's null driver has
// no capture device, so a machine without a sound card lists none.
#include <memory>

#include "engine/audio/MicrophoneBackend.h"

namespace roomie {

class OpenALCapture : public MicrophoneBackend {
public:
    static constexpr double kBufferSeconds = 1.0;  // OpenAL's ring; a frame never lasts this long

    OpenALCapture();
    ~OpenALCapture() override;

    std::vector<std::string> Devices() const override;
    bool Open(const std::string& device, int frequency, std::string& error) override;
    void Read(double unscaledSeconds, std::vector<float>& out) override;
    void Close() override;

private:
    struct State;  // the capture device, kept out of this header
    std::unique_ptr<State> state_;
};

}  // namespace roomie
