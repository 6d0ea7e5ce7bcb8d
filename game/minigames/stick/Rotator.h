#pragma once
// The stick's pivot at the current stand's right edge. It stands the stick upright for growing,
// lays it flat to the right (a bridge) or turns it on down into the gap.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class PlayerController;
class SceneObject;

class Rotator : public Behaviour {
    ROOMIE_REFLECT(Rotator)

    static constexpr const char* kObjectName = "Rotator";  // stands look the pivot up by it
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kFlatAngle = -90;   // degrees about z: the bridge
    static constexpr float kDownAngle = -180;  // degrees about z: hanging into the gap

    bool isRotating = false;
    Ref<PlayerController> player;
    Ref<SceneObject> stand;  // its unscaled collider width places the pivot

    // x = half the stand's collider width - W / 2: the first stand's right edge.
    void Reset();
    void Rotate();
    void Fall();

protected:
    void Start() override;

private:
    void OnRotateComplete();
    void OnFallComplete();
};

}  // namespace roomie
