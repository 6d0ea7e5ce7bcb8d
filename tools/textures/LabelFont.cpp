/*
 * Loads a TrueType file into memory and blends its glyphs onto a canvas along a baseline.
 */
#include "LabelFont.h"

#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace roomie {

LabelFont::LabelFont(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return;
    }
    data_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    stbtt_fontinfo probe;
    // The probe only checks that the data can be parsed. Clearing the bytes on failure is what
    // makes loaded() return false.
    if (stbtt_InitFont(&probe, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0)) == 0) {
        data_.clear();
    }
}

void LabelFont::draw(Canvas& canvas, const std::string& text, Vec2 baselineStart, float pixelHeight, Color color) const {
    if (!loaded()) {
        return;
    }
    stbtt_fontinfo font;
    // The font info points into data_ and is rebuilt per call, so no such pointer is stored in the
    // object.
    stbtt_InitFont(&font, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
    const float scale = stbtt_ScaleForPixelHeight(&font, pixelHeight);
    float penX = baselineStart.x;
    for (const char ch : text) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&font, ch, &advance, &bearing);
        int w = 0;
        int h = 0;
        int xoff = 0;
        int yoff = 0;
        unsigned char* bitmap = stbtt_GetCodepointBitmap(&font, scale, scale, ch, &w, &h, &xoff, &yoff);
        // Only the drawing position is rounded; penX keeps its fraction, so rounding errors do not
        // add up along the text.
        const int left = static_cast<int>(std::lround(penX)) + xoff;
        // yoff counts from the baseline and is negative for rows above it.
        const int top = static_cast<int>(std::lround(baselineStart.y)) + yoff;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float cover = static_cast<float>(bitmap[y * w + x]) / 255.0f;
                canvas.plot(left + x, top + y, color.withAlpha(color.a * cover));
            }
        }
        stbtt_FreeBitmap(bitmap, nullptr);
        penX += static_cast<float>(advance) * scale;
    }
}

} // namespace roomie
