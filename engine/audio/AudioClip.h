#pragma once
// Sound data: interleaved float samples in [-1, 1], one frame per sample time holding one value
// per channel. Clips come from the asset folders (WAV decoded at load; Ogg Vorbis checked at load and
// read again and decoded whole when its samples are first needed, so the many tracks a scene names
// take memory only once played) or are made in code (the microphone records into one). Main thread
// only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/data/Asset.h"

namespace roomie {

class AudioClip : public Asset {
public:
    static constexpr int kMaxChannels = 2;
    static constexpr int kMinFrequency = 1000;     // samples per second
    static constexpr int kMaxFrequency = 192000;   // samples per second
    static constexpr int kMaxSeconds = 600;        // longest clip a file or Create may make

    // A silent clip of `lengthSamples` frames; null when a value is out of range.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // Takes decoded interleaved samples (the loaders' way in).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved, int channels,
                                                  int frequency);
    // Makes "Sounds/tick1" resolve to Sounds/tick1.wav or .ogg. Safe to call more than once.
    static void RegisterLoader();

    const std::string& name() const { return name_; }
    float length() const;                  // seconds
    int samples() const { return frames_; }  // frames per channel
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  // frames per second

    // Copies data.size() values (interleaved) starting at frame `offsetSamples`, wrapping past the
    // end, as a looping recording is read. False for an empty clip or a negative offset.
    bool GetData(std::span<float> data, int offsetSamples) const;
    // Writes the same way; values are clamped to [-1, 1].
    bool SetData(std::span<const float> data, int offsetSamples);
    const std::vector<float>& interleaved() const;
    // False while an Ogg Vorbis clip waits for its first use.
    bool decoded() const { return encoded_.empty() && file_.empty(); }
    // Moves on with every SetData, so a player holding a copy of the samples knows to refresh it.
    std::uint32_t version() const { return version_; }

    // {"clip": name, "length": seconds}: how the console shows a clip.
    nlohmann::json Describe() const override;

    // A clip of `frames` frames that decodes `encoded` (an Ogg Vorbis file) on first use. The stated
    // length stands: a stream that decodes shorter ends in silence, a longer one is cut.
    static std::shared_ptr<AudioClip> FromVorbis(std::string name, std::vector<std::uint8_t> encoded, int channels,
                                                 int frequency, int frames);
    // The same, reading `file` again when first used; a file gone or changed by then plays what it
    // holds (silence where nothing decodes), at the stated length.
    static std::shared_ptr<AudioClip> FromVorbisFile(std::string name, std::filesystem::path file, int channels,
                                                     int frequency, int frames);

private:
    AudioClip(std::string name, std::vector<float> data, int channels, int frequency);
    // A clip of `frames` frames whose samples come later; null when a value is out of range.
    static std::shared_ptr<AudioClip> undecoded(std::string name, int channels, int frequency, int frames);
    void decode() const;

    std::string name_;
    mutable std::vector<float> data_;
    mutable std::vector<std::uint8_t> encoded_;  // the file, until decoded
    mutable std::filesystem::path file_;         // or where to read it, until decoded
    int channels_ = 1;
    int frequency_ = 44100;
    int frames_ = 0;
    std::uint32_t version_ = 0;
};

}  // namespace roomie
