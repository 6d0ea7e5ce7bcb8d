/*
 * Multiplies an object's local scale by the scene's shared factor, one step per call, testing only
 * x against the limits.
 */
#include "game/props/Scalable.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/props/CharacterScale.h"

namespace roomie {

void Scalable::Reflect(Reflector<Scalable>& r) {
    ROOMIE_FIELDS(r, minScale, maxScale);
    r.method("ScaleStep", &Scalable::ScaleStep);
}

void Scalable::ScaleStep() {
    CharacterScale* scale = CharacterScale::Instance.get();
    if (!scale) return;
    const float mult = scale->scaleMult;
    const Vector3 current = transform().localScale();
    const float candidate = current.x * mult;
    // Off needs no branch: factor 0 makes candidate 0, which fails against a minScale of 0.5.
    if (minScale < candidate && candidate < maxScale) transform().localScale(current * mult);
}

}  // namespace roomie
