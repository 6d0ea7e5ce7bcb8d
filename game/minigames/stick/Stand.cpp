/*
 * Slides one platform left in one of three ways, which StandSpawner picks by the stand's place in
 * the row. The targets use the half view width read in Start, so Start must have run before a
 * slide.
 */
#include "game/minigames/stick/Stand.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/flow/Tween.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Services.h"
#include "game/minigames/stick/Rotator.h"
#include "game/minigames/stick/StickCamera.h"

namespace roomie {

void Stand::Reflect(Reflector<Stand>& r) {
    ROOMIE_FIELDS(r, screenWidth);
    r.method("MoveToDestroy", &Stand::MoveToDestroy);
    r.method("MoveToStart", &Stand::MoveToStart);
    r.method("MoveDistance", &Stand::MoveDistance);
}

void Stand::Start() { screenWidth = StickCamera::halfWidth(); }

float Stand::halfWidth() const {
    return ComponentOf<BoxCollider2D>(&object(), *this)->size.x * transform().localScale().x * 0.5f;
}

void Stand::MoveToDestroy() {
    Tween::MoveX(transform(), -2 * screenWidth, kSlideSeconds).OnComplete([this] { World::Destroy(&object()); });
}

void Stand::MoveToStart() {
    const SceneObject* pivot = World::Find(Rotator::kObjectName);
    // Subtracting the stand's own half width lines up the right edges whatever the width: a pivot
    // at -1 and a half width of 0.7 put the centre at -1.7.
    const float target = pivot ? pivot->transform().position().x - halfWidth() : halfWidth() - screenWidth * 0.5f;
    Tween::MoveX(transform(), target, kSlideSeconds);
}

void Stand::MoveDistance() {
    // With W = 4, a stand at 5 comes to rest at 1 and is kept, as the check compares its centre
    // with -4 after the slide.
    Tween::MoveX(transform(), transform().position().x - screenWidth, kSlideSeconds).OnComplete([this] { CheckDestroy(); });
}

void Stand::CheckDestroy() {
    if (transform().position().x < -screenWidth) World::Destroy(&object());
}

}  // namespace roomie
