#pragma once
// An object the player resizes by dragging it: every frame of the drag applies the factor of the
// scene's CharacterScale once, as long as the result stays strictly inside the limits.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Scalable : public Behaviour {
    ROOMIE_REFLECT(Scalable)

    float minScale = 0.5f;  // exclusive lower limit of the local scale's x
    float maxScale = 2.0f;  // exclusive upper limit of the same

    // One step of the drag: scales by the current factor unless that would leave the limits.
    void ScaleStep();

protected:
    void OnPointerDrag() override { ScaleStep(); }
};

}  // namespace roomie
