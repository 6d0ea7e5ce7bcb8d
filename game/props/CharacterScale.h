#pragma once
// The scene's scale controller: holds the factor a drag applies to a scalable object each frame
// (grow, shrink or off) and puts the scalable objects back to their original size.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/core/Services.h"

namespace roomie {

class Scalable;

class CharacterScale : public Behaviour {
    ROOMIE_REFLECT(CharacterScale)

    static inline Ref<CharacterScale>& Instance = Service<CharacterScale>::slot;  // weak: none once the scene is gone

    float scaleMult = 0;                     // factor per drag frame: 0.99, 1.01 or 0 (off)
    std::vector<Ref<Scalable>> scaleObjects;  // reset by ResetScale

    // -1 shrinks, 1 grows, anything else switches scaling off.
    void _SetScaleFactor_(int scaleFactor);
    void ResetScale();

protected:
    void Awake() override;
};

}  // namespace roomie
