/*
 * Lays out a label's text and emits its glyphs with outline and shadow. Populate keeps the last
 * layout between frames and hands it to the emitter with a look built afresh each time. The
 * preferred sizes measure the text separately and leave that kept layout alone.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/GlyphEmitter.h"
#include "engine/ui/RectTransform.h"

namespace roomie {

void Text::Reflect(Reflector<Text>& r) {
    r.base<Graphic>();
    ROOMIE_FIELDS(r, text, fontSize, alignment, wrap, bold, lineSpacing, outline, outlineWidth, outlineColor, shadow,
                  shadowOffset, shadowColor);
    r.method("SetText", &Text::SetText);
    r.property("preferredWidth", &Text::preferredWidth);
    r.property("preferredHeight", &Text::preferredHeight);
    r.property("screenFontSize", &Text::screenFontSize);
}

// Labels let the pointer through unless asked otherwise; buttons catch it with their image.
Text::Text() { raycastTarget = false; }

TextStyle Text::style() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.bold = bold;
    s.alignment = alignment;
    s.wrap = wrap;
    s.lineSpacing = lineSpacing;
    return s;
}

void Text::Populate(QuadBatcher& out, const UiFrame& frame) {
    const Color c = drawColor();
    // The alpha includes the control's tint, and a label at zero also draws no outline or shadow.
    if (c.a <= 0 || text.empty()) return;
    const TextStyle s = style();
    // Colour, outline, shadow and screen scale are not compared: they go into the look below, so
    // fading or scaling a label does not lay it out again.
    if (text != cachedText_ || frame.size != cachedBox_ || s != cachedStyle_) {
        cached_ = TextLayout::Layout(text, s, frame.size);
        cachedText_ = text;
        cachedStyle_ = s;
        cachedBox_ = frame.size;
    }
    GlyphLook look;
    look.color = c;
    look.pixelsPerUnit = frame.scale;
    if (outline) {
        look.outline = outlineWidth;
        // Fades with the label: an opaque outline on a label at alpha 0.5 is drawn at 0.5.
        look.outlineColor = outlineColor * Color(1, 1, 1, c.a);
    }
    if (shadow) {
        look.shadowOffset = shadowOffset;
        look.shadowColor = shadowColor * Color(1, 1, 1, c.a);
    }
    GlyphEmitter::Emit(cached_, s, look, [&frame](Vector2 p) { return Vector3(frame.Point(p), 0); }, out);
}

float Text::preferredWidth() const { return TextLayout::Measure(text, style()).x; }

float Text::preferredHeight() const {
    const float width = wrap ? RectTransform::FrameOf(object()).size.x : 0;
    return TextLayout::Measure(text, style(), width).y;
}

float Text::screenFontSize() const { return fontSize * RectTransform::FrameOf(object()).scale; }

}  // namespace roomie
