/*
 * Passes its own enabling and disabling on to the objects in others, which follow through
 * SetActive; references that resolve to nothing are skipped.
 */
#include "game/shop/ClothPair.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void ClothPair::Reflect(Reflector<ClothPair>& r) { ROOMIE_FIELDS(r, others); }

void ClothPair::OnEnable() { setOthersActive(true); }
void ClothPair::OnDisable() { setOthersActive(false); }

void ClothPair::setOthersActive(bool active) {
    for (const auto& ref : others)
        if (SceneObject* o = ref.get()) o->SetActive(active);
}

}  // namespace roomie
