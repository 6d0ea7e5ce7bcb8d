#pragma once

#include "Clip.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace roomie {

// Encodes a clip as Ogg Vorbis (mono, 44100 Hz, variable bit rate) with libvorbisenc. The stream's
// serial number is fixed, so the same clip always gives the same bytes.
class OggWriter {
public:
    static constexpr float kQuality = 0.3f; // libvorbis scale -0.1..1; 0.3 is its "q3"

    static std::vector<std::uint8_t> encode(const Clip& clip);
    static void write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
};

} // namespace roomie
