/*
 * Lays the label out on demand and keeps the result, compared by text and style. Colour, outline
 * and sorting order are not compared, since they do not move glyphs.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/EnabledList.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void TextMesh::Reflect(Reflector<TextMesh>& r) {
    ROOMIE_FIELDS(r, text, characterSize, color, alignment, bold, outlineWidth, outlineColor, sortingOrder);
}

TextStyle TextMesh::style() const {
    TextStyle s;
    s.fontSize = characterSize;
    s.bold = bold;
    s.alignment = alignment;
    s.wrap = false;
    return s;
}

const TextBlock& TextMesh::block() const {
    const TextStyle s = style();
    if (!blockMade_ || text != blockText_ || s != blockStyle_) {
        // With a box of zero size the anchor falls on the origin: a centred line of width 2 starts
        // at x = -1.
        block_ = TextLayout::Layout(text, s, {0, 0});
        blockText_ = text;
        blockStyle_ = s;
        blockMade_ = true;
    }
    return block_;
}

void TextMesh::OnEnable() { EnabledList<TextMesh>::Add(this); }
void TextMesh::OnDisable() { EnabledList<TextMesh>::Remove(this); }

}  // namespace roomie
