#pragma once
// The visible blast of a bomb: a glowing sphere that swells and fades out, then hides again.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class BombFlash : public Behaviour {
    ROOMIE_REFLECT(BombFlash)

    Ref<SceneObject> flash;   // a sphere with a transparent material, inactive at rest
    float size = 4;           // world units across at the end of the blast
    float seconds = 0.45f;    // length of the blast

    void Play();
};

}  // namespace roomie
