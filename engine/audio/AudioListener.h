#pragma once
// Where sound is heard from: one per scene, on the main camera. 3D sources are attenuated by
// their distance to it and panned by their direction in its frame.
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class AudioListener : public Behaviour {
    ROOMIE_REFLECT(AudioListener)

    // The first enabled listener, or null. A second enabled one logs a warning once and is ignored.
    static AudioListener* main();

    // A world point in this listener's frame: x right, y up, z ahead.
    Vector3 ToListenerSpace(Vector3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace roomie
