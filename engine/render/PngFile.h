#pragma once
// Writes RGBA pixels as a PNG file, all or nothing: the image goes to a temporary file beside the
// target, every write is checked (a full disk fails here, not silently), and only a complete file is
// renamed into place. An existing target that is not a regular file (a device, a folder) is refused.
#include <cstdint>
#include <string>

namespace roomie {

class PngFile {
public:
    // `rgba` holds `height` rows of `width` pixels, top row first. False with the reason.
    static bool Write(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& error);
};

}  // namespace roomie
