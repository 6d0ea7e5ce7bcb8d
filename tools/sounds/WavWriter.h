#pragma once

#include "Clip.h"

#include <filesystem>

namespace roomie {

// Writes a clip as a canonical 44-byte-header WAV: 16-bit PCM, mono, 44100 Hz.
class WavWriter {
public:
    static void write(const std::filesystem::path& path, const Clip& clip);
    // Size of the file write() makes.
    static std::size_t bytes(const Clip& clip) { return 44 + clip.size() * 2; }
};

} // namespace roomie
