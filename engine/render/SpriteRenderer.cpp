/*
 * Exposes the sprite's fields and a computed world size, and keeps the component in the enabled
 * list exactly between OnEnable and OnDisable.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/EnabledList.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void SpriteRenderer::Reflect(Reflector<SpriteRenderer>& r) {
    ROOMIE_FIELDS(r, sprite, color, sortingOrder, flipX, flipY);
    r.property("size", &SpriteRenderer::size);
}

Vector2 SpriteRenderer::size() const {
    // Avoids dividing by zero; 200 x 100 pixels at 100 per unit give 2 x 1.
    if (!sprite || sprite->pixelsPerUnit <= 0) return {0, 0};
    return sprite->size() / sprite->pixelsPerUnit;
}

void SpriteRenderer::OnEnable() { EnabledList<SpriteRenderer>::Add(this); }
void SpriteRenderer::OnDisable() { EnabledList<SpriteRenderer>::Remove(this); }

}  // namespace roomie
