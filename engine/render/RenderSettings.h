#pragma once
// Scene-wide look: the ambient light (a sky colour from above, a ground colour from below) and the
// soft blob shadows under shadow casters. The first enabled one in the scene applies.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class RenderSettings : public Behaviour {
    ROOMIE_REFLECT(RenderSettings)

    Color ambientLight{0.55f, 0.55f, 0.6f, 1};   // light from above
    Color ambientGround{0.35f, 0.32f, 0.3f, 1};  // light from below
    float shadowStrength = 0.45f;                // darkness of a blob shadow's centre, 0..1
    float shadowHeight = 0;                      // world y of the floor the blobs lie on
    float shadowSize = 1.5f;                     // blob diameter per unit of the caster's width

    // Defaults when a scene has none.
    static const RenderSettings& Active();

protected:
    // Joins and leaves the list of enabled ones (EnabledList), so looking it up walks no tree.
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace roomie
