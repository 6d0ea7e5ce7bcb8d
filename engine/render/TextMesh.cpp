#include "engine/render/TextMesh.h"

#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void TextMesh::Reflect(Reflector<TextMesh>& r) {
    ROOMIE_FIELDS(r, text, characterSize, color, alignment, bold, outlineWidth, outlineColor, sortingOrder);
}

}  // namespace roomie
