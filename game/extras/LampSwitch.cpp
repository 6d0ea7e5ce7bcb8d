/*
 * Drives the light and the shade's emission from one flag: Start applies the stored isOn, and
 * Toggle flips it and applies it again, so both change together.
 */
#include "game/extras/LampSwitch.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace roomie {

namespace {
const Color kNoGlow{0, 0, 0, 1};
}  // namespace

void LampSwitch::Reflect(Reflector<LampSwitch>& r) {
    ROOMIE_FIELDS(r, lamp, shade, onGlow, isOn);
    r.method("Toggle", &LampSwitch::Toggle);
}

void LampSwitch::Toggle() {
    isOn = !isOn;
    Apply();
}

void LampSwitch::Apply() {
    lamp->enabled(isOn);
    shade->material()->emission = isOn ? onGlow : kNoGlow;
}

}  // namespace roomie
