#include "game/minigames/stick/StickHint.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "game/minigames/stick/StickController.h"

namespace roomie {

void StickHint::Reflect(Reflector<StickHint>& r) { ROOMIE_FIELDS(r, stick); }

void StickHint::Update() {
    // Gone with the stick too: nothing left to hold for.
    if (!stick || stick->isScaling) object().SetActive(false);
}

}  // namespace roomie
