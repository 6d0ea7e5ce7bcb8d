/*
 * Holds the scale multiplier chosen by the on-screen controls and can put the listed objects back
 * to normal size. _SetScaleFactor_ only stores the multiplier; no object is resized until other
 * code uses it. ResetScale writes the scale directly and leaves scaleMult as it is.
 */
#include "game/props/CharacterScale.h"

#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "game/props/Scalable.h"

namespace roomie {

namespace {
constexpr float kShrinkMult = 0.99f;  // per drag frame
constexpr float kGrowMult = 1.01f;    // per drag frame
constexpr int kShrink = -1;
constexpr int kGrow = 1;
}  // namespace

void CharacterScale::Reflect(Reflector<CharacterScale>& r) {
    ROOMIE_FIELDS(r, scaleMult, scaleObjects);
    r.method("_SetScaleFactor_", &CharacterScale::_SetScaleFactor_);
    r.method("ResetScale", &CharacterScale::ResetScale);
}

// The latest instance to wake replaces any earlier one.
void CharacterScale::Awake() { Instance = this; }

// Takes -1 to shrink and 1 to grow; any other value stores 0.
void CharacterScale::_SetScaleFactor_(int scaleFactor) {
    if (scaleFactor == kShrink)
        scaleMult = kShrinkMult;
    else if (scaleFactor == kGrow)
        scaleMult = kGrowMult;
    else
        scaleMult = 0;
}

// Sets an absolute scale, as opposite steps do not cancel exactly: 0.99 times 1.01 is 0.9999.
// Entries whose object is gone are skipped.
void CharacterScale::ResetScale() {
    for (const auto& s : scaleObjects)
        if (Scalable* scalable = s.get()) scalable->transform().localScale(Vector3(1, 1, 1));
}

}  // namespace roomie
