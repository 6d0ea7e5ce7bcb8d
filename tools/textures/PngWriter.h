#pragma once

#include "Canvas.h"

#include <filesystem>

namespace roomie {

// Saves a canvas as an RGBA PNG, creating folders on the way; throws when the file cannot be written.
class PngWriter {
public:
    static void write(const Canvas& canvas, const std::filesystem::path& path);
};

} // namespace roomie
