#pragma once
// DejaVu Sans (regular and bold, Cyrillic included) read with stb_truetype. Glyphs are baked once
// as signed distance fields into the shared atlas, so one bitmap serves every size, and outlines
// and shadows are a change of threshold in the shader.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextureAtlas.h"

struct stbtt_fontinfo;

namespace roomie {

class MappedFile;

struct GlyphMetrics {
    float advance = 0;          // pixels at the bake size
    Vector2 quadMin{0, 0};      // the distance field's box around the pen position, y up
    Vector2 quadMax{0, 0};
    bool empty = true;          // a space: nothing to draw
};

class Font {
public:
    static constexpr float kBakeSize = 48;      // pixels from descent to ascent of the baked fields
    static constexpr int kPadding = 6;          // pixels of distance field round each glyph
    static constexpr int kOnEdge = 128;         // field value on the outline, 0..255
    // Field units (0..1) per baked pixel of distance.
    static constexpr float kFieldPerPixel = (static_cast<float>(kOnEdge) / kPadding) / 255.0f;

    // The regular or bold face from ROOMIE_GAME_FONT_DIR (cut down at build time); null (with one error in the log) when missing.
    static Font* Get(bool bold);
    // Reads the face from the mapped file, which it keeps (stb_truetype reads the tables in place).
    explicit Font(std::unique_ptr<MappedFile> file);
    ~Font();

    float ascent() const { return ascent_; }    // pixels at the bake size, above the baseline
    float descent() const { return descent_; }  // negative
    float lineGap() const { return lineGap_; }
    const GlyphMetrics& glyph(char32_t codepoint);
    float kerning(char32_t a, char32_t b) const;
    // The glyph's field in the atlas, baked on first use.
    std::optional<AtlasRegion> region(char32_t codepoint);

private:
    std::unique_ptr<MappedFile> file_;
    std::unique_ptr<stbtt_fontinfo> info_;
    float scale_ = 1, ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::unordered_map<char32_t, GlyphMetrics> metrics_;
    std::unordered_map<char32_t, std::optional<AtlasRegion>> regions_;
};

}  // namespace roomie
