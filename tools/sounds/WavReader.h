#pragma once

#include "Clip.h"

#include <filesystem>

namespace roomie {

// Reads 16-bit PCM WAV files (any channel count, mixed down to mono) for the level checker.
class WavReader {
public:
    struct Result {
        Clip clip;
        int sampleRate = 0;
        int channels = 0;
    };

    // Throws std::runtime_error when the file is not 16-bit PCM WAV.
    static Result read(const std::filesystem::path& path);
};

} // namespace roomie
