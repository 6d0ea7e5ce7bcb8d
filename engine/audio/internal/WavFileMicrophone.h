#pragma once
// A microphone that "hears" a WAV file (`--mic FILE.wav`): each recording starts at the file's
// beginning and receives frame time x frequency samples per frame, so it runs in real time in the
// window and frame by frame when frames are stepped by hand. After the file's end it hears
// silence. Stereo files are mixed to mono; another sample rate is resampled linearly.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"

namespace roomie {

class WavFileMicrophone : public MicrophoneBackend {
public:
    // Reads the file whole; null with the reason when it is not a WAV file we read.
    static std::unique_ptr<WavFileMicrophone> FromFile(const std::string& path, std::string& error);
    WavFileMicrophone(std::string deviceName, std::vector<float> mono, int fileFrequency);

    std::vector<std::string> Devices() const override { return {deviceName_}; }
    bool Open(const std::string& device, int frequency, std::string& error) override;
    void Read(double unscaledSeconds, std::vector<float>& out) override;
    void Close() override { open_ = false; }

private:
    float sampleAt(long long index) const;

    std::string deviceName_;
    std::vector<float> mono_;
    int fileFrequency_;
    int frequency_ = 0;
    double elapsed_ = 0;   // seconds since Open
    long long given_ = 0;  // samples handed out since Open
    bool open_ = false;
};

}  // namespace roomie
