/*
 * Turns UTF-8 into placed glyphs in three steps: Decode makes codepoints, breakLines cuts them
 * into index ranges with widths, and Layout aligns each range and emits its quads. Measure runs
 * the same path and keeps only the size, so measured and drawn text agree. Breaking and placing
 * both advance through advanceOf, which must stay shared or line widths would no longer match the
 * glyphs.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

namespace roomie {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Kerning belongs to the left glyph of a pair, so the last codepoint of the text has none.
float advanceOf(Font& font, const std::u32string& s, std::size_t i, float scale) {
    float a = font.glyph(s[i]).advance;
    if (i + 1 < s.size()) a += font.kerning(s[i], s[i + 1]);
    return a * scale;
}

}  // namespace

std::u32string TextLayout::Decode(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte's top bits give the number of bytes that follow; -1 marks a byte that
        // cannot start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end of the string is rejected before its missing bytes are
        // read. For plain ASCII the added 1 makes this test false.
        if (extra < 0 || i + extra >= utf8.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits; each following byte adds six. C3 A9 gives 3, then 3
        // * 64 + 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            if ((cc & 0xC0) != 0x80) bad = true;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(bad ? kReplacement : cp);
        // After a bad sequence only the lead byte is skipped, so valid text behind it survives: C3
        // 41 gives the replacement and then 'A'.
        i += bad ? 1 : extra + 1;
    }
    return out;
}

std::vector<TextLayout::Line> TextLayout::breakLines(const std::u32string& s, Font& font, float scale, float maxWidth) {
    std::vector<Line> lines;
    Line line;
    std::size_t lastSpace = std::string::npos;
    float widthAtSpace = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == U'\n') {
            line.end = i;
            lines.push_back(line);
            line = {i + 1, i + 1, 0};
            lastSpace = std::string::npos;
            continue;
        }
        const float a = advanceOf(font, s, i, scale);
        // A space never forces a break; it may hang over the edge and is trimmed below. `i >
        // line.begin` gives every line at least one codepoint, however narrow the box. With
        // advances of 10 and a width of 50, "ab cd ef" breaks at 'e' into "ab cd" and "ef".
        if (maxWidth > 0 && line.width + a > maxWidth && i > line.begin && s[i] != U' ') {
            if (lastSpace != std::string::npos && lastSpace > line.begin) {
                // Break at the last space: it ends this line and starts nothing.
                lines.push_back({line.begin, lastSpace, widthAtSpace});
                line.begin = lastSpace + 1;
                line.width = 0;
                // The codepoints between the space and i move to the new line, so their width is
                // summed again.
                for (std::size_t k = line.begin; k < i; ++k) line.width += advanceOf(font, s, k, scale);
            } else {
                line.end = i;
                lines.push_back(line);
                line = {i, i, 0};
            }
            lastSpace = std::string::npos;
        }
        if (s[i] == U' ') {
            lastSpace = i;
            widthAtSpace = line.width;
        }
        line.width += a;
    }
    // The last line is pushed even when empty, so text ending in '\n' counts one more line.
    line.end = s.size();
    lines.push_back(line);
    // Trailing spaces do not count towards alignment.
    for (Line& l : lines)
        while (l.end > l.begin && s[l.end - 1] == U' ') {
            --l.end;
            l.width -= advanceOf(font, s, l.end, scale);
        }
    return lines;
}

TextBlock TextLayout::Layout(const std::string& text, const TextStyle& style, Vector2 box) {
    TextBlock block;
    Font* font = Font::Get(style.bold);
    if (!font || text.empty()) return block;
    const std::u32string s = Decode(text);
    const float scale = style.fontSize / Font::kBakeSize;
    const float lineHeight = (font->ascent() - font->descent() + font->lineGap()) * scale * style.lineSpacing;
    const auto lines = breakLines(s, *font, scale, style.wrap ? box.x : 0);
    block.lineCount = static_cast<int>(lines.size());
    // The line gap lies between lines only, so the one after the last line is taken off.
    const float height = lineHeight * lines.size() - font->lineGap() * scale * style.lineSpacing;
    block.size.y = height;
    const int a = static_cast<int>(style.alignment);
    // Relies on the order of TextAnchor, three to a row: LowerCenter is 7, so col 1 and row 2.
    const int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    // y points up and `top` is the upper edge of the text. Middle, with a box of 100 and a text
    // height of 40, gives 70, leaving 30 above and below.
    const float top = row == 0 ? box.y : row == 1 ? (box.y + height) * 0.5f : height;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        block.size.x = std::max(block.size.x, l.width);
        float x = col == 0 ? 0 : col == 1 ? (box.x - l.width) * 0.5f : box.x - l.width;
        const float baseline = top - font->ascent() * scale - lineHeight * li;
        for (std::size_t i = l.begin; i < l.end; ++i) {
            const GlyphMetrics& g = font->glyph(s[i]);
            if (!g.empty)
                block.glyphs.push_back({s[i], {x + g.quadMin.x * scale, baseline + g.quadMin.y * scale},
                                        {x + g.quadMax.x * scale, baseline + g.quadMax.y * scale}});
            // Outside the test above: an empty glyph such as a space draws nothing but still moves
            // the pen.
            x += advanceOf(*font, s, i, scale);
        }
    }
    return block;
}

Vector2 TextLayout::Measure(const std::string& text, const TextStyle& style, float maxWidth) {
    TextStyle s = style;
    s.wrap = maxWidth > 0;
    // Alignment only shifts glyphs and does not alter the size, so any anchor would do.
    s.alignment = TextAnchor::UpperLeft;
    return Layout(text, s, {maxWidth, 0}).size;
}

}  // namespace roomie
