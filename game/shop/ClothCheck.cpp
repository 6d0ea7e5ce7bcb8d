/*
 * Brings the ClothElement objects in the scene into line with the saved state in a single pass at
 * start; with isEnable off it touches none.
 */
#include "game/shop/ClothCheck.h"

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "game/shop/ClothElement.h"

namespace roomie {

void ClothCheck::Reflect(Reflector<ClothCheck>& r) { ROOMIE_FIELDS(r, isEnable); }

void ClothCheck::Start() {
    if (!isEnable) return;
    for (ClothElement* element : World::FindObjectsOfType<ClothElement>(true)) element->UpdateState();
}

}  // namespace roomie
