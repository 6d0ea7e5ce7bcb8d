#pragma once
// Places the glyphs of a UTF-8 string in a box: lines broken at '\n' and, when wrapping, between
// words (or inside a word longer than the box), aligned by one of nine anchors. Sizes are pixels
// of the target (canvas units for UI, world units times a scale for 3D labels).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/EnumNames.h"

namespace roomie {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                  LowerLeft, LowerCenter, LowerRight)

namespace roomie {

class Font;

struct TextStyle {
    float fontSize = 40;        // from descent to ascent
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1;      // times the font's line height

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    Vector2 min{0, 0}, max{0, 0};  // the glyph's field quad in the box, origin bottom-left, y up
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    Vector2 size{0, 0};            // width of the widest line, height of all lines
    int lineCount = 0;
};

class TextLayout {
public:
    static std::u32string Decode(const std::string& utf8);
    // Glyphs of `text` in a box of `box` size; nothing when the font is missing.
    static TextBlock Layout(const std::string& text, const TextStyle& style, Vector2 box);
    // Size of the text laid out with no box (wrapping at maxWidth when it is above zero).
    static Vector2 Measure(const std::string& text, const TextStyle& style, float maxWidth = 0);

private:
    struct Line {
        std::size_t begin = 0, end = 0;  // codepoints
        float width = 0;
    };
    static std::vector<Line> breakLines(const std::u32string& s, Font& font, float scale, float maxWidth);
};

}  // namespace roomie
