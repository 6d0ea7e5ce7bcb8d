#include "game/shop/ClothElement.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/core/SaveManager.h"
#include "game/shop/ClothesController.h"

namespace roomie {

void ClothElement::Reflect(Reflector<ClothElement>& r) {
    ROOMIE_FIELDS(r, id);
    r.method("UpdateState", &ClothElement::UpdateState);
}

void ClothElement::Start() {
    // Where the catalogue lives it owns the item's visibility, previews included: an element
    // first switched on by a shop preview must not hide it again.
    if (ClothesController::Instance.get()) return;
    UpdateState();
}

void ClothElement::UpdateState() { object().SetActive(SaveManager::IsProductApplied(id)); }

}  // namespace roomie
