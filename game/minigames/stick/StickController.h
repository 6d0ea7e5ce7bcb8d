#pragma once
// The stick: a child of the rotator whose origin is the stick's base. It grows upward while the
// finger is down (its visible length rises by 0.4 x its collider height per second, without limit)
// and is laid flat by the rotator when the finger lifts.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Rotator;

class StickController : public Behaviour {
    ROOMIE_REFLECT(StickController)

    static constexpr float kGrowthPerSecond = 0.4f;  // local y scale per second

    Ref<Rotator> rotator;
    bool isScaling = false;

    void ToScale();
    void StopScale();
    // Zero length: local scale (1, 0, 1).
    void Reset();

protected:
    void Start() override;
    void Update() override;

private:
    void Scale();

    float length = 0;  // the collider's unscaled height, world units
};

}  // namespace roomie
