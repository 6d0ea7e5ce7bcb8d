#include "engine/ui/Graphic.h"

#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void Graphic::Reflect(Reflector<Graphic>& r) { ROOMIE_FIELDS(r, color, raycastTarget); }

}  // namespace roomie
