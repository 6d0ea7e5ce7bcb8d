#pragma once
// The smaller levels of a picture that a surface samples when it shows the picture below its size:
// each level half the one above on both sides (never under 1 pixel), down to 1 x 1. Made on the CPU
// from the full picture, a level at a time, so the renderer uploads them without asking the driver
// to make them (a slow draw on a software renderer at the first frame).
#include <cstdint>
#include <vector>

namespace roomie {

class MipChain {
public:
    // Levels including the full picture: 1 + floor(log2(longest side)).
    static int LevelCount(int width, int height);
    // Averages each 2 x 2 block of `rgba` (width x height, RGBA8) into `out` and halves the sides;
    // false, leaving everything alone, when the picture is already 1 x 1.
    static bool Halve(int& width, int& height, const std::uint8_t* rgba, std::vector<std::uint8_t>& out);
};

}  // namespace roomie
