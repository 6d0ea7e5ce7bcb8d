/*
 * Invalidates the UI layout whenever a graphic is enabled or disabled, since what is shown has
 * changed.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/UiLayout.h"

namespace roomie {

void Graphic::Reflect(Reflector<Graphic>& r) { ROOMIE_FIELDS(r, color, raycastTarget); }

void Graphic::OnEnable() { UiLayout::Invalidate(); }
void Graphic::OnDisable() { UiLayout::Invalidate(); }

}  // namespace roomie
