/*
 * Starts the label's rise and pop together and schedules the object's removal for the moment the
 * rise ends.
 */
#include "game/minigames/punch/RisingLabel.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

namespace {
constexpr float kPopShare = 0.4f;   // of the time: popping from half size to full
constexpr float kPopFrom = 0.5f;
}  // namespace

void RisingLabel::Reflect(Reflector<RisingLabel>& r) { ROOMIE_FIELDS(r, label, rise, seconds); }

void RisingLabel::Start() {
    if (Transform* t = label.get()) {
        // Read before the label is halved, because it is the size the pop returns to. At the
        // default 1 s the pop takes 0.4 s.
        const Vector3 size = t->localScale();
        t->localScale(size * kPopFrom);
        Tween::MoveLocalY(*t, t->localPosition().y + rise, seconds);
        Tween::Scale(*t, size, seconds * kPopShare).SetEase(Ease::OutBack);
    }
    World::Destroy(&object(), seconds);
}

}  // namespace roomie
