#include "game/room/Mode.h"

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void Mode::Reflect(Reflector<Mode>& r) {
    ROOMIE_FIELDS(r, modeObjects, isActive);
    r.method("SetModeActive", &Mode::SetModeActive);
}

void Mode::SetModeActive(bool toActive) {
    // The action runs before the objects change, and the objects are set even when the state does
    // not change, so a repeated call re-applies their visibility.
    if (toActive && !isActive)
        OpenModeAction();
    else if (!toActive && isActive)
        CloseModeAction();
    for (const auto& o : modeObjects)
        if (SceneObject* obj = o.get()) obj->SetActive(toActive);
    isActive = toActive;
}

}  // namespace roomie
