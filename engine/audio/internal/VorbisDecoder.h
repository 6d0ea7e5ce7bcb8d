#pragma once
// Ogg Vorbis through libvorbisfile, decoded whole to float samples in [-1, 1]. Only this file pair
// sees the library.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/DecodedAudio.h"

namespace roomie {

class VorbisDecoder {
public:
    static bool Decode(std::span<const std::uint8_t> bytes, DecodedAudio& out, std::string& error);
    // Reads the headers only: channels, frequency and the stated length in frames (0 when the file
    // states none). False with the reason when the headers are not a stream the game can play.
    static bool ReadHeader(std::span<const std::uint8_t> bytes, DecodedAudio& format, long long& frames, std::string& error);
    static bool Sniff(std::span<const std::uint8_t> bytes);
};

}  // namespace roomie
