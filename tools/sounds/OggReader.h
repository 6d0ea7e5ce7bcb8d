#pragma once

#include "WavReader.h"

#include <filesystem>

namespace roomie {

// Decodes Ogg Vorbis files with stb_vorbis, the decoder the game itself uses, so the checks see
// exactly the samples a player hears.
class OggReader {
public:
    // Throws std::runtime_error when the file is not a readable Vorbis stream.
    static WavReader::Result read(const std::filesystem::path& path);
};

} // namespace roomie
