/*
 * Turns code points into metrics and atlas regions, each worked out on first request and then
 * served from a map. Get hands out one shared face per weight; the constructor parses it and sets
 * the scale that every later measure is multiplied by. When parsing fails info_ is null, and the
 * methods then answer with empty metrics, no kerning and no region.
 */
#include "engine/render/Font.h"

#include <stb/stb_truetype.h>

#include "engine/core/Log.h"
#include "engine/data/MappedFile.h"

namespace roomie {

Font* Font::Get(bool bold) {
    static std::unique_ptr<Font> faces[2];
    // Kept apart from the faces so that a file that failed to open is neither retried nor logged
    // again.
    static bool tried[2] = {false, false};
    const int i = bold ? 1 : 0;
    if (!tried[i]) {
        tried[i] = true;
        const std::string file = std::string(ROOMIE_GAME_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
        std::string error;
        auto mapped = MappedFile::Open(file, error);
        if (!mapped)
            Log::Error("font '" + file + "' cannot be read (" + error + "); text will not show");
        else
            faces[i] = std::make_unique<Font>(std::move(mapped));
    }
    return faces[i].get();
}

Font::Font(std::unique_ptr<MappedFile> file) : file_(std::move(file)), info_(std::make_unique<stbtt_fontinfo>()) {
    const unsigned char* data = file_->bytes().data();
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(info_.get(), data, offset)) {
        Log::Error("a font file is not TrueType; text will not show");
        info_.reset();
        return;
    }
    // Makes ascent minus descent equal kBakeSize; the font's own units are multiplied by it from
    // here on.
    scale_ = stbtt_ScaleForPixelHeight(info_.get(), kBakeSize);
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(info_.get(), &a, &d, &g);
    ascent_ = a * scale_;
    descent_ = d * scale_;
    lineGap_ = g * scale_;
}

Font::~Font() = default;

// The reference stays valid as the map grows, but region() may later rewrite the box it refers to.
const GlyphMetrics& Font::glyph(char32_t cp) {
    auto it = metrics_.find(cp);
    if (it != metrics_.end()) return it->second;
    GlyphMetrics m;
    if (info_) {
        int advance = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(info_.get(), static_cast<int>(cp), &advance, &lsb);
        m.advance = advance * scale_;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBox(info_.get(), static_cast<int>(cp), scale_, scale_, &x0, &y0, &x1, &y1);
        m.empty = x1 <= x0 || y1 <= y0;
        // Bitmap boxes run y down from the baseline; the engine's run y up.
        m.quadMin = {static_cast<float>(x0 - kPadding), static_cast<float>(-y1 - kPadding)};
        // With y0 = -35 and y1 = 0 the box runs from -6 to 41: the signs swap top and bottom, and
        // the padding of 6 widens both ends.
        m.quadMax = {static_cast<float>(x1 + kPadding), static_cast<float>(-y0 + kPadding)};
    }
    return metrics_.emplace(cp, m).first->second;
}

float Font::kerning(char32_t a, char32_t b) const {
    if (!info_) return 0;
    return stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(a), static_cast<int>(b)) * scale_;
}

std::optional<AtlasRegion> Font::region(char32_t cp) {
    auto it = regions_.find(cp);
    if (it != regions_.end()) return it->second;
    std::optional<AtlasRegion> out;
    // glyph() also makes sure the metrics entry exists, with its advance, before the box is
    // corrected below.
    if (info_ && !glyph(cp).empty) {
        int w = 0, h = 0, xoff = 0, yoff = 0;
        // The field falls by 128 / 6, about 21.3, per pixel, so it reaches 0 just at the padding's
        // outer edge.
        unsigned char* field = stbtt_GetCodepointSDF(info_.get(), scale_, static_cast<int>(cp), kPadding, kOnEdge,
                                                     static_cast<float>(kOnEdge) / kPadding, &w, &h, &xoff, &yoff);
        if (field) {
            // White with the field in alpha; rows flipped to run bottom-up.
            std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4, 255);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) rgba[(static_cast<std::size_t>(h - 1 - y) * w + x) * 4 + 3] = field[y * w + x];
            stbtt_FreeSDF(field, nullptr);
            out = TextureAtlas::Shared().Allocate(w, h, rgba.data());
            // The field's own box wins over the estimate, should they differ.
            GlyphMetrics& m = metrics_[cp];
            m.quadMin = {static_cast<float>(xoff), static_cast<float>(-(yoff + h))};
            // With yoff = -41 and h = 47 the box again runs from -6 to 41.
            m.quadMax = {static_cast<float>(xoff + w), static_cast<float>(-yoff)};
        }
    }
    // An empty result is stored too, so spaces and glyphs that got no room are not baked again.
    regions_[cp] = out;
    return out;
}

}  // namespace roomie
