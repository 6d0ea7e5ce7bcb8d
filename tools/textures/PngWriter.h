#pragma once

#include "Canvas.h"

#include <filesystem>

namespace roomie {

// Saves a canvas as a PNG as small as PngEncoder makes it, creating folders on the way; throws when
// the file cannot be written or would not decode to the canvas's pixels.
class PngWriter {
public:
    static void write(const Canvas& canvas, const std::filesystem::path& path);
};

} // namespace roomie
