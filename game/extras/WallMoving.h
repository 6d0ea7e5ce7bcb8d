#pragma once
// Scrolls a surface's texture sideways (one texture width every 50 s) and switches world gravity
// off while enabled, so props float in front of the moving sky.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class MeshRenderer;

class WallMoving : public Behaviour {
    ROOMIE_REFLECT(WallMoving)

    static constexpr float kSecondsPerTexture = 50;  // seconds for one full texture width

    Ref<MeshRenderer> mesh;
    float offset = 0;          // texture widths scrolled so far
    float startGravityY = 0;   // world gravity's y before the first enabling; 0 until then

protected:
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace roomie
