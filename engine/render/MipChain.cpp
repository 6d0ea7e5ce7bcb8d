/*
 * Makes a picture's smaller levels one step at a time: Halve updates the sides in place, so its
 * output can be fed back in until it returns false.
 */
#include "engine/render/MipChain.h"

#include <algorithm>

namespace roomie {

int MipChain::LevelCount(int width, int height) {
    int levels = 1;
    // A 300 x 200 picture goes 300, 150, 75, 37, 18, 9, 4, 2, 1: nine levels.
    for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
    return levels;
}

bool MipChain::Halve(int& width, int& height, const std::uint8_t* rgba, std::vector<std::uint8_t>& out) {
    if (width <= 1 && height <= 1) return false;
    const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
    // `rgba` must not point into `out`, since resizing may move or cut the memory still to be
    // read.
    out.resize(static_cast<std::size_t>(w) * h * 4);
    const auto at = [&](int x, int y) { return rgba + (static_cast<std::size_t>(y) * width + x) * 4; };
    for (int y = 0; y < h; ++y) {
        // A side of 1 (or an odd last row) repeats its pixel rather than reading past the edge.
        const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            const std::uint8_t *a = at(x0, y0), *b = at(x1, y0), *c = at(x0, y1), *d = at(x1, y1);
            std::uint8_t* o = &out[(static_cast<std::size_t>(y) * w + x) * 4];
            // Adding 2 rounds to nearest: 1, 2, 2, 2 sum to 7 and give 2, not 1.
            for (int k = 0; k < 4; ++k) o[k] = static_cast<std::uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
        }
    }
    width = w;
    height = h;
    return true;
}

}  // namespace roomie
