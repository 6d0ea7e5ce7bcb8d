#include "game/extras/LampSwitch.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace roomie {

namespace {
const Color kNoGlow{0, 0, 0, 1};
}  // namespace

void LampSwitch::Reflect(Reflector<LampSwitch>& r) {
    ROOMIE_FIELDS(r, lamp, shade, onGlow, isOn, roomLights, offDimming);
    r.method("Toggle", &LampSwitch::Toggle);
}

void LampSwitch::Toggle() {
    isOn = !isOn;
    Apply();
}

void LampSwitch::Apply() {
    lamp->enabled(isOn);
    shade->material()->emission = isOn ? onGlow : kNoGlow;
    if (roomIntensities_.empty())
        for (const Ref<Light>& l : roomLights) roomIntensities_.push_back(l.get() ? l->intensity : 0);
    for (std::size_t i = 0; i < roomLights.size(); ++i)
        if (Light* l = roomLights[i].get()) l->intensity = roomIntensities_[i] * (isOn ? 1 : offDimming);
}

}  // namespace roomie
