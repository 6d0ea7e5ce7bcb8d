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
    static bool Sniff(std::span<const std::uint8_t> bytes);
};

}  // namespace roomie
