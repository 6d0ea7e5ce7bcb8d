#pragma once
// One platform. Its slides move only x, over half a second; a stand that slides out of the view is
// destroyed with any coin on it.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Stand : public Behaviour {
    ROOMIE_REFLECT(Stand)

    static constexpr float kSlideSeconds = 0.5f;

    // Out to the left (x = -2W), then gone.
    void MoveToDestroy();
    // Its right edge under the pivot named "Rotator"; without one, to where the first stand's
    // right edge would be.
    void MoveToStart();
    // One view width (W) to the left; gone if that leaves it left of -W.
    void MoveDistance();

protected:
    void Start() override;

private:
    void CheckDestroy();
    float halfWidth() const;  // on screen, world units

    float screenWidth = 0;  // W
};

}  // namespace roomie
