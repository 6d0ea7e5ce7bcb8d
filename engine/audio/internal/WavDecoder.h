#pragma once
// Reads RIFF/WAVE files holding integer PCM, 8-bit (unsigned) or 16-bit (signed little-endian),
// mono or stereo, plain or in the extensible header. Every size in the file is checked against the
// bytes actually there, so a truncated or lying file is an error, never a read past the end.
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/DecodedAudio.h"

namespace roomie {

class WavDecoder {
public:
    static bool Decode(std::span<const std::uint8_t> bytes, DecodedAudio& out, std::string& error);
    // True when the bytes start like a RIFF file, as every WAV file does.
    static bool Sniff(std::span<const std::uint8_t> bytes);
};

}  // namespace roomie
