#include "game/extras/WallMoving.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace roomie {

void WallMoving::Reflect(Reflector<WallMoving>& r) { ROOMIE_FIELDS(r, mesh, offset, startGravityY); }

void WallMoving::FixedUpdate() {
    offset += Time::deltaTime() / kSecondsPerTexture;
    mesh->material()->mainTextureOffset = Vector2(offset, 0);
}

void WallMoving::OnEnable() {
    // Captured once: later enablings must not take the zero gravity we set for the original.
    if (startGravityY == 0) startGravityY = Physics::gravity().y;
    Physics::gravity(Vector3(0, 0, 0));
}

void WallMoving::OnDisable() { Physics::gravity(Vector3(0, startGravityY, 0)); }

}  // namespace roomie
