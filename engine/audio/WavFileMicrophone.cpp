/*
 * Plays a WAV file as if it were a microphone. FromFile decodes the file and mixes it to mono,
 * Open sets the wanted rate and starts from the beginning, and each Read adds the elapsed time to
 * a clock and hands out the samples that have come due. Once the file has run out, silence follows
 * for as long as it is read.
 */
#include "engine/audio/internal/WavFileMicrophone.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/internal/WavDecoder.h"

namespace roomie {
namespace {

constexpr double kClockSlack = 1e-9;  // seconds: a frame boundary that lands on a sample counts it

}  // namespace

std::unique_ptr<WavFileMicrophone> WavFileMicrophone::FromFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open '" + path + "'";
        return nullptr;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    DecodedAudio decoded;
    std::string why;
    if (!WavDecoder::Decode(bytes, decoded, why)) {
        error = "'" + path + "' is not a usable WAV file: " + why;
        return nullptr;
    }
    // One value per frame, the mean of its channels, so two full-scale channels still stay within
    // -1 to 1.
    std::vector<float> mono(decoded.samples.size() / static_cast<std::size_t>(decoded.channels));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (int c = 0; c < decoded.channels; ++c) sum += decoded.samples[i * decoded.channels + c];
        mono[i] = sum / static_cast<float>(decoded.channels);
    }
    return std::make_unique<WavFileMicrophone>(std::filesystem::path(path).filename().string(), std::move(mono),
                                               decoded.frequency);
}

WavFileMicrophone::WavFileMicrophone(std::string deviceName, std::vector<float> mono, int fileFrequency)
    : deviceName_(std::move(deviceName)), mono_(std::move(mono)), fileFrequency_(fileFrequency) {}

bool WavFileMicrophone::Open(const std::string& device, int frequency, std::string& error) {
    if (device != deviceName_) {
        error = "no microphone named '" + device + "'";
        return false;
    }
    frequency_ = frequency;
    // Clock and sample count restart together; Read compares them, so resetting just one would
    // cause a burst or a long gap.
    elapsed_ = 0;
    given_ = 0;
    open_ = true;
    return true;
}

float WavFileMicrophone::sampleAt(long long index) const {
    // Equal rates need no interpolation, so the file's samples pass through unchanged.
    if (fileFrequency_ == frequency_)
        return index < static_cast<long long>(mono_.size()) ? mono_[static_cast<std::size_t>(index)] : 0.0f;
    // The position in the file's own samples: with an 8000 Hz file read at 16000 Hz, index 3 falls
    // at 1.5, halfway between samples 1 and 2.
    const double at = static_cast<double>(index) * fileFrequency_ / frequency_;
    const auto i0 = static_cast<std::size_t>(at);
    if (i0 >= mono_.size()) return 0.0f;
    const float a = mono_[i0];
    // The last sample blends towards silence, as nothing follows it.
    const float b = i0 + 1 < mono_.size() ? mono_[i0 + 1] : 0.0f;
    return a + (b - a) * static_cast<float>(at - static_cast<double>(i0));
}

void WavFileMicrophone::Read(double unscaledSeconds, std::vector<float>& out) {
    if (!open_) return;
    elapsed_ += unscaledSeconds;
    // Counted from the start, not per frame, so frame lengths that are not whole samples never drift.
    const auto due = static_cast<long long>(std::floor(elapsed_ * frequency_ + kClockSlack));
    // At 16000 Hz and 60 frames a second the totals due are 266, 533 and 800, so the reads give
    // 266, 267 and 267 samples.
    for (; given_ < due; ++given_) out.push_back(sampleAt(given_));
}

}  // namespace roomie
