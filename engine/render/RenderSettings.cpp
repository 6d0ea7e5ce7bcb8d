#include "engine/render/RenderSettings.h"

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void RenderSettings::Reflect(Reflector<RenderSettings>& r) {
    ROOMIE_FIELDS(r, ambientLight, ambientGround, shadowStrength, shadowHeight, shadowSize);
}

const RenderSettings& RenderSettings::Active() {
    static const RenderSettings defaults;
    if (World* w = World::CurrentOrNull(); w)
        if (RenderSettings* s = World::FindObjectOfType<RenderSettings>()) return *s;
    return defaults;
}

}  // namespace roomie
