#pragma once

#include <cstdint>
#include <vector>

namespace roomie {

// Encodes straight-alpha RGBA pixels as the smallest lossless PNG it finds: the narrowest colour
// type that holds every pixel exactly (palette, grey, grey with alpha, RGB or RGBA), each row
// filtered, and zlib at its strongest, trying a few filter and deflate choices and keeping the
// shortest. Any PNG reader gets the same RGBA back.
class PngEncoder {
public:
    static std::vector<std::uint8_t> encode(const std::vector<std::uint8_t>& rgba, int width, int height);
};

} // namespace roomie
