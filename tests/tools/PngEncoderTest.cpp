/*
 * Paints images from small pixel functions, encodes them, and decodes the result with stb_image,
 * so the encoder is checked against a separate reader. One loop takes each case through the same
 * round trip, and where only one PNG colour type is expected it checks the header too. A second
 * test covers input that the encoder must refuse.
 */
#include <stb_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PngEncoder.h"

namespace roomie {
namespace {

using Pixel = std::function<std::uint32_t(int x, int y)>;  // 0xRRGGBBAA

std::vector<std::uint8_t> paint(int w, int h, const Pixel& pixel) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = pixel(x, y);
            // Shifts take the bytes out as R, G, B, A whatever the machine's byte order:
            // 0x336699ff becomes 33 66 99 ff.
            rgba.insert(rgba.end(), {std::uint8_t(c >> 24), std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)});
        }
    return rgba;
}

struct EncodeCase {
    std::string name;
    int width, height;
    Pixel pixel;
    int colourType;  // expected in the header; -1 where more than one form may come out shortest
};

// Every form the encoder picks gives a reader back the very pixels, including palettes packed
// into 1, 2 and 4 bits on widths that leave a byte part-filled.
TEST(PngEncoderTest, EveryFormDecodesToThePaintedPixels) {
    const std::vector<EncodeCase> cases = {
        {"one pixel", 1, 1, [](int, int) { return 0x336699ffu; }, -1},
        {"two colours, 1 bit", 61, 37, [](int x, int y) { return (x + y) % 2 ? 0xff0000ffu : 0x0000ff80u; }, 3},
        {"three colours, 2 bits", 63, 37, [](int x, int y) { return 0x10203000u + std::uint32_t((x * y) % 3) * 0x40; }, 3},
        {"sixteen colours, 4 bits", 65, 37, [](int x, int y) { return 0x01020300u * std::uint32_t((x + 5 * y) % 16) | 0xff; }, -1},
        {"translucent palette", 40, 30,
         [](int x, int y) { return std::uint32_t((x * 7 + y) % 200) << 24 | std::uint32_t(x % 4) * 60; }, -1},
        {"grey", 64, 64, [](int x, int y) { return 0x01010100u * std::uint32_t((x * 3 + y * 5) % 256) | 0xff; }, 0},
        {"grey with alpha", 64, 64,
         [](int x, int y) { return 0x01010100u * std::uint32_t(x * 4) | std::uint32_t(y * 4); }, 4},
        {"colour", 64, 64, [](int x, int y) { return std::uint32_t(x * 4) << 24 | std::uint32_t(y * 4) << 16 | 0x80ff; }, 2},
        {"colour with alpha", 64, 64,
         [](int x, int y) { return std::uint32_t(x * 4) << 24 | std::uint32_t(y * 4) << 8 | std::uint32_t(x ^ y); }, 6},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> rgba = paint(c.width, c.height, c.pixel);
        const std::vector<std::uint8_t> png = PngEncoder::encode(rgba, c.width, c.height);
        ASSERT_GT(png.size(), 26u);
        if (c.colourType >= 0) {
            // The colour type is byte 25: 8 signature bytes, 8 for chunk length and name, 4 each
            // for width and height, then the bit depth at 24.
            EXPECT_EQ(png[25], c.colourType);
        }
        int w = 0, h = 0, n = 0;
        // Asking for 4 channels makes stb_image expand palette and grey images to RGBA, so they
        // compare directly with the input. The pointer frees the pixels even when an ASSERT leaves
        // the test early.
        std::unique_ptr<stbi_uc, void (*)(void*)> back(stbi_load_from_memory(png.data(), int(png.size()), &w, &h, &n, 4),
                                                       stbi_image_free);
        ASSERT_TRUE(back) << stbi_failure_reason();
        ASSERT_EQ(w, c.width);
        ASSERT_EQ(h, c.height);
        EXPECT_EQ(std::vector<std::uint8_t>(back.get(), back.get() + rgba.size()), rgba);
    }
}

TEST(PngEncoderTest, RefusesPixelsThatDoNotFitTheSize) {
    // A 2 by 2 image needs 16 bytes, so 15 is one short.
    EXPECT_THROW(PngEncoder::encode(std::vector<std::uint8_t>(15), 2, 2), std::invalid_argument);
    // Here the byte count does match the size, so the zero dimensions themselves have to be
    // refused.
    EXPECT_THROW(PngEncoder::encode({}, 0, 0), std::invalid_argument);
}

}  // namespace
}  // namespace roomie
