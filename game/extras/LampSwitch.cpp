/*
 * Switches a lamp and dims the room around it. Start and Toggle both end in Apply, which sets
 * everything from `isOn`. The first Apply records the undimmed room values, and later ones scale
 * from that record, so repeated switching never compounds the dimming.
 */
#include "game/extras/LampSwitch.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace roomie {

namespace {
const Color kNoGlow{0, 0, 0, 1};
}  // namespace

void LampSwitch::Reflect(Reflector<LampSwitch>& r) {
    ROOMIE_FIELDS(r, lamp, shade, onGlow, isOn, roomLights, offDimming, look, ambientDimming);
    r.method("Toggle", &LampSwitch::Toggle);
}

void LampSwitch::Toggle() {
    isOn = !isOn;
    Apply();
}

void LampSwitch::CaptureOwnLight() {
    captured_ = true;
    // A missing light stores 0 to keep the indexes paired with `roomLights`, whose size and order
    // must not change afterwards.
    for (const Ref<Light>& l : roomLights) roomIntensities_.push_back(l.get() ? l->intensity : 0);
    if (RenderSettings* settings = look.get()) {
        ambientSky_ = settings->ambientLight;
        ambientGround_ = settings->ambientGround;
    }
}

void LampSwitch::Apply() {
    lamp->enabled(isOn);
    shade->material()->emission = isOn ? onGlow : kNoGlow;
    // The capture must come before the loop below, which overwrites the intensities. With
    // offDimming 0.55, an intensity of 2 becomes 1.1 when off and returns to 2 when on.
    if (!captured_) CaptureOwnLight();
    for (std::size_t i = 0; i < roomLights.size(); ++i)
        if (Light* l = roomLights[i].get()) l->intensity = roomIntensities_[i] * (isOn ? 1 : offDimming);
    if (RenderSettings* settings = look.get()) {
        const float share = isOn ? 1 : ambientDimming;
        const Color dim{share, share, share, 1};
        settings->ambientLight = ambientSky_ * dim;
        settings->ambientGround = ambientGround_ * dim;
    }
}

}  // namespace roomie
