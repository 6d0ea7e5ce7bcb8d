/*
 * Loads sounds and keeps their samples in one interleaved buffer. The loader picks a decoder by
 * content: WAV data is decoded at once, while an Ogg Vorbis file that states its length has only
 * its header read and its path kept. Such a clip holds no samples until interleaved() runs
 * decode(), which GetData and SetData bring about before touching the buffer. The frame count is
 * fixed when the clip is made, and decoding fits the samples to it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/internal/VorbisDecoder.h"
#include "engine/audio/internal/WavDecoder.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"

namespace roomie {
namespace {

constexpr std::uintmax_t kMaxFileBytes = 512u << 20;  // bytes; no sound of the game comes near

// The size is checked before the buffer is allocated, so an oversized file costs no memory. An
// empty file succeeds with no bytes; a file that shrank after being measured fails the read.
bool readFile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (size > kMaxFileBytes) {
        error = "the file is " + std::to_string(size) + " bytes, too large for a sound";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    bytes.resize(static_cast<std::size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        error = "the file cannot be read";
        return false;
    }
    return true;
}

std::shared_ptr<Asset> loadClip(const std::filesystem::path& file, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!readFile(file, bytes, error)) return nullptr;
    DecodedAudio decoded;
    // The content decides, not the extension: a mislabelled file still reads or fails plainly.
    bool ok = false;
    if (WavDecoder::Sniff(bytes)) {
        ok = WavDecoder::Decode(bytes, decoded, error);
    } else if (VorbisDecoder::Sniff(bytes)) {
        long long frames = 0;
        if (!VorbisDecoder::ReadHeader(bytes, decoded, frames, error)) return nullptr;
        // A stated length is all a clip needs to exist undecoded, so the bytes read here are
        // dropped and the path is kept.
        if (frames > 0)
            return AudioClip::FromVorbisFile(file.stem().string(), file, decoded.channels, decoded.frequency,
                                             static_cast<int>(frames));
        ok = VorbisDecoder::Decode(bytes, decoded, error);  // no stated length: decoded now to learn it
    } else {
        error = bytes.size() < 12 ? "the file is too short for a sound" : "neither a WAV nor an Ogg Vorbis file";
    }
    if (!ok) return nullptr;
    if (decoded.samples.empty()) {
        error = "the file holds no samples";
        return nullptr;
    }
    return AudioClip::FromSamples(file.stem().string(), std::move(decoded.samples), decoded.channels,
                                  decoded.frequency);
}

bool validShape(int channels, int frequency) {
    return channels >= 1 && channels <= AudioClip::kMaxChannels && frequency >= AudioClip::kMinFrequency &&
           frequency <= AudioClip::kMaxFrequency;
}

}  // namespace

// `channels` must be at least 1, which the factories check first, as it divides here. An
// incomplete last frame is cut: 7 values in 2 channels make 3 frames and leave 6 values.
AudioClip::AudioClip(std::string name, std::vector<float> data, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(data)),
      channels_(channels),
      frequency_(frequency),
      frames_(static_cast<int>(data_.size() / static_cast<std::size_t>(channels))) {
    data_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_));
}

// The longest clip depends on the frequency: 600 seconds at 1000 Hz allow 600000 frames.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    if (!validShape(channels, frequency) || lengthSamples <= 0 ||
        static_cast<long long>(lengthSamples) > static_cast<long long>(kMaxSeconds) * frequency)
        return nullptr;
    std::vector<float> silence(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels), 0.0f);
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(silence), channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                  int frequency) {
    if (!validShape(channels, frequency) || interleaved.size() < static_cast<std::size_t>(channels)) return nullptr;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), std::move(interleaved), channels, frequency));
}

// Replaces the zero frame count that the constructor derives from empty data. The caller must then
// set encoded_ or file_, because decoded() takes a clip with neither as ready.
std::shared_ptr<AudioClip> AudioClip::undecoded(std::string name, int channels, int frequency, int frames) {
    if (!validShape(channels, frequency) || frames <= 0) return nullptr;
    std::shared_ptr<AudioClip> clip(new AudioClip(std::move(name), {}, channels, frequency));
    clip->frames_ = frames;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromVorbis(std::string name, std::vector<std::uint8_t> encoded, int channels,
                                                 int frequency, int frames) {
    auto clip = encoded.empty() ? nullptr : undecoded(std::move(name), channels, frequency, frames);
    if (clip) clip->encoded_ = std::move(encoded);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromVorbisFile(std::string name, std::filesystem::path file, int channels,
                                                     int frequency, int frames) {
    auto clip = file.empty() ? nullptr : undecoded(std::move(name), channels, frequency, frames);
    if (clip) clip->file_ = std::move(file);
    return clip;
}

// Const because it only fills in the mutable sample cache. A failure is logged once and not tried
// again, since the source is cleared either way. With 1000 stereo frames stated and 1600 values
// decoded, the buffer grows to 2000 values and the last 200 frames are silent.
void AudioClip::decode() const {
    DecodedAudio out;
    std::string error;
    if (!file_.empty() && !readFile(file_, encoded_, error))
        Log::Error("sound '" + name_ + "' cannot be read again, it plays silent: " + error);
    else if (!VorbisDecoder::Decode(encoded_, out, error))
        Log::Error("sound '" + name_ + "' cannot be decoded, it plays silent: " + error);
    data_ = std::move(out.samples);
    data_.resize(static_cast<std::size_t>(frames_) * static_cast<std::size_t>(channels_), 0.0f);
    // Swapping with an empty vector releases the memory, which clear() would keep reserved.
    std::vector<std::uint8_t>().swap(encoded_);
    file_.clear();
}

const std::vector<float>& AudioClip::interleaved() const {
    if (!decoded()) decode();
    return data_;
}

void AudioClip::RegisterLoader() { Assets::RegisterLoader<AudioClip>({".wav", ".ogg"}, loadClip); }

float AudioClip::length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }

// The offset wraps, and so does the copy, so a span longer than the clip repeats it. With 4 stereo
// frames, offset 5 becomes frame 1 and reading starts at value 2. The empty test must precede the
// modulo, which would otherwise divide by zero.
bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    interleaved();
    if (data_.empty() || offsetSamples < 0) return false;
    std::size_t at = static_cast<std::size_t>(offsetSamples % frames_) * static_cast<std::size_t>(channels_);
    for (float& v : data) {
        v = data_[at];
        if (++at == data_.size()) at = 0;
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    // Decoding has to come before the write, or a later first use would replace what was written.
    interleaved();
    if (data_.empty() || offsetSamples < 0) return false;
    std::size_t at = static_cast<std::size_t>(offsetSamples % frames_) * static_cast<std::size_t>(channels_);
    for (float v : data) {
        // Infinities and NaN become silence, not full volume; clamp alone would let NaN through.
        data_[at] = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
        if (++at == data_.size()) at = 0;
    }
    ++version_;
    return true;
}

nlohmann::json AudioClip::Describe() const {
    constexpr double kShown = 1e6;  // microsecond precision, so 2.5 reads 2.5 and not 2.4999999
    // Computed in double, since length() returns a float: one frame at 44100 Hz shows as 0.000023.
    return {{"clip", name_}, {"length", std::round(static_cast<double>(frames_) / frequency_ * kShown) / kShown}};
}

}  // namespace roomie
