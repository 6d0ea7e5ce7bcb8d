// The mip levels the renderer uploads below a picture: sizes down to 1 x 1 and 2 x 2 averages.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/MipChain.h"

namespace roomie {
namespace {

using Pixels = std::vector<std::uint8_t>;

TEST(MipChainTest, LevelsRunDownToOnePixelOnTheLongestSide) {
    struct Case {
        int w, h, levels;
    };
    for (const Case c : {Case{1, 1, 1}, Case{2, 2, 2}, Case{256, 256, 9}, Case{2048, 256, 12}, Case{16, 256, 9}, Case{3, 5, 3}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        EXPECT_EQ(MipChain::LevelCount(c.w, c.h), c.levels);
        // Halving reaches 1 x 1 in as many steps, never a side of 0.
        int w = c.w, h = c.h, levels = 1;
        Pixels from(static_cast<std::size_t>(w) * h * 4, 7), to;
        while (MipChain::Halve(w, h, from.data(), to)) {
            ASSERT_GE(w, 1);
            ASSERT_GE(h, 1);
            ASSERT_EQ(to.size(), static_cast<std::size_t>(w) * h * 4);
            from.swap(to);
            ++levels;
        }
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(w * h, 1);
    }
}

TEST(MipChainTest, EachPixelAveragesItsBlockChannelByChannel) {
    // 2 x 2: one output pixel, every channel averaged and rounded (alpha straight, not weighted).
    const Pixels square = {0, 0, 0, 0, 255, 255, 255, 255, 10, 20, 30, 40, 11, 21, 31, 41};
    int w = 2, h = 2;
    Pixels out;
    ASSERT_TRUE(MipChain::Halve(w, h, square.data(), out));
    EXPECT_EQ(out, (Pixels{69, 74, 79, 84}));

    // A row of 4 x 1 keeps its height of 1: each pixel averages a pair.
    const Pixels row = {0, 0, 0, 0, 100, 100, 100, 100, 200, 200, 200, 200, 201, 201, 201, 201};
    w = 4;
    h = 1;
    ASSERT_TRUE(MipChain::Halve(w, h, row.data(), out));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(out, (Pixels{50, 50, 50, 50, 201, 201, 201, 201}));

    w = h = 1;
    EXPECT_FALSE(MipChain::Halve(w, h, row.data(), out));
}

}  // namespace
}  // namespace roomie
