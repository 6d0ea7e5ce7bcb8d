#include "game/shop/ClothElement.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/core/SaveManager.h"

namespace roomie {

void ClothElement::Reflect(Reflector<ClothElement>& r) {
    ROOMIE_FIELDS(r, id);
    r.method("UpdateState", &ClothElement::UpdateState);
}

void ClothElement::Start() { UpdateState(); }

void ClothElement::UpdateState() { object().SetActive(SaveManager::IsProductApplied(id)); }

}  // namespace roomie
