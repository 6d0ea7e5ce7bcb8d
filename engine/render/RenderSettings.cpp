/*
 * Active looks up the first enabled component on every call and falls back to one shared set of
 * defaults. The reference may point into a component, so fetch it anew rather than keep it across
 * frames.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/EnabledList.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void RenderSettings::Reflect(Reflector<RenderSettings>& r) {
    ROOMIE_FIELDS(r, ambientLight, ambientGround, shadowStrength, shadowHeight, shadowSize);
}

const RenderSettings& RenderSettings::Active() {
    static const RenderSettings defaults;
    const RenderSettings* first = EnabledList<RenderSettings>::First([](const RenderSettings&) { return true; });
    return first ? *first : defaults;
}

void RenderSettings::OnEnable() { EnabledList<RenderSettings>::Add(this); }
void RenderSettings::OnDisable() { EnabledList<RenderSettings>::Remove(this); }

}  // namespace roomie
