// Text layout with DejaVu Sans: UTF-8 (Cyrillic) to glyphs, wrapping and alignment.
#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace roomie::testing {
namespace {

TEST(RenderTextTest, DecodesUtf8AndReplacesBrokenBytes) {
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(TextLayout::Decode("Ну?"), (std::u32string{0x41D, 0x443, U'?'}));
    // 0xD0 announces a two-byte sequence, but the text ends there, so one replacement character
    // stands for it.
    EXPECT_EQ(TextLayout::Decode("a\xD0"), (std::u32string{U'a', 0xFFFD}));         // cut short
    // The literal is in two pieces because a hex escape takes every hex digit that follows, and
    // 'b' is one.
    EXPECT_EQ(TextLayout::Decode("\xFF" "b"), (std::u32string{0xFFFD, U'b'}));       // not UTF-8
    // The payload bits of the four bytes, 000 011111 011000 000000, join to 0x1F600.
    EXPECT_EQ(TextLayout::Decode("\xF0\x9F\x98\x80"), (std::u32string{0x1F600}));    // four bytes
}

TEST(RenderTextTest, CyrillicHasGlyphsInBothFaces) {
    for (bool bold : {false, true}) {
        Font* font = Font::Get(bold);
        ASSERT_NE(font, nullptr);
        for (char32_t cp : TextLayout::Decode("Ну что, тебе понравилась игра?))")) {
            // A space draws nothing, so the check for a non-empty glyph can't apply to it.
            if (cp == U' ') continue;
            EXPECT_FALSE(font->glyph(cp).empty) << static_cast<int>(cp);
            EXPECT_GT(font->glyph(cp).advance, 0);
        }
        // This letter isn't in the sample sentence, so it is checked on its own.
        EXPECT_TRUE(font->region(U'Ж').has_value());
    }
}

TEST(RenderTextTest, WrapsBetweenWordsAndAligns) {
    TextStyle style;
    style.fontSize = 40;
    const std::string text = "Ну что, тебе понравилась игра?))";
    // The width of everything before the last word. A box one unit wider holds that much but not "
    // игра?))", which has to move to the second line.
    const float head = TextLayout::Measure("Ну что, тебе понравилась", style).x;
    const TextBlock wrapped = TextLayout::Layout(text, style, {head + 1, 400});
    EXPECT_EQ(wrapped.lineCount, 2);
    // The space at the break must not count towards the width, or the size would exceed `head`.
    EXPECT_NEAR(wrapped.size.x, head, 0.01f);  // the first line ends at the last word that fits
    style.wrap = false;
    EXPECT_EQ(TextLayout::Layout(text, style, {head + 1, 400}).lineCount, 1);
    // Wrapping is still off here, so the newlines alone make the lines: "a", "b", an empty one and
    // "c".
    EXPECT_EQ(TextLayout::Layout("a\nb\n\nc", style, {100, 100}).lineCount, 4);

    // A word longer than the box breaks inside itself rather than overflowing.
    style.wrap = true;
    const TextBlock longWord = TextLayout::Layout("Превосходительство", style, {120, 400});
    EXPECT_GT(longWord.lineCount, 1);
    EXPECT_LE(longWord.size.x, 120.01f);
}

TEST(RenderTextTest, AnchorsPlaceTheBlock) {
    TextStyle style;
    style.fontSize = 50;
    const Vector2 box{600, 300};
    // Lays out the same word with the given anchor and returns the box around its glyphs. It
    // writes to the captured `style`, so each call replaces the alignment of the one before.
    auto bounds = [&](TextAnchor a) {
        style.alignment = a;
        const TextBlock b = TextLayout::Layout("Игра", style, box);
        // The limits start inside out, so the first glyph replaces both; with no glyphs they would
        // stay that way and the checks below would fail.
        Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const PlacedGlyph& g : b.glyphs) {
            lo = glm::min(lo, g.min);
            hi = glm::max(hi, g.max);
        }
        return std::pair{lo, hi};
    };
    const auto [ulLo, ulHi] = bounds(TextAnchor::UpperLeft);
    const auto [mcLo, mcHi] = bounds(TextAnchor::MiddleCenter);
    const auto [lrLo, lrHi] = bounds(TextAnchor::LowerRight);
    const float pad = Font::kPadding * 50 / Font::kBakeSize + 5;  // field padding plus bearings
    EXPECT_NEAR(ulLo.x, 0, pad);
    // y grows upwards: upper text ends near box.y and lower text starts near 0. The limits are
    // those of the glyphs, not of the line, so the vertical checks leave more slack.
    EXPECT_NEAR(ulHi.y, box.y, pad + 10);
    EXPECT_NEAR((mcLo.x + mcHi.x) * 0.5f, box.x * 0.5f, 3);
    EXPECT_NEAR((mcLo.y + mcHi.y) * 0.5f, box.y * 0.5f, 10);
    EXPECT_NEAR(lrHi.x, box.x, pad);
    EXPECT_NEAR(lrLo.y, 0, pad + 10);
}

}  // namespace
}  // namespace roomie::testing
