#pragma once
// Ogg Vorbis through stb_vorbis, decoded whole to float. Only this file pair sees stb.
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
