/*
 * Shows a blast by detaching a sphere from the bomb, growing it and fading it over the same time.
 * When the growth ends, the sphere is hidden and returned to the bomb, ready for the next Play.
 */
#include "game/props/BombFlash.h"

#include "engine/core/SceneObject.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"

namespace roomie {

namespace {
constexpr float kStartSize = 0.3f;  // world units across when the blast starts
}  // namespace

void BombFlash::Reflect(Reflector<BombFlash>& r) {
    ROOMIE_FIELDS(r, flash, size, seconds);
    r.method("Play", &BombFlash::Play);
}

void BombFlash::Play() {
    SceneObject* f = flash.get();
    if (!f) return;
    Transform& t = f->transform();
    // A blast that is still growing is stopped first, so two tweens never scale the sphere at
    // once.
    Tween::Kill(t);
    // The flash rides on the bomb but must not spin or stretch with it.
    t.SetParent(nullptr, true);
    t.position(transform().position());
    t.localRotation(Quaternion(1, 0, 0, 0));
    t.localScale(Vector3(kStartSize));
    f->SetActive(true);
    // Both objects are held as Refs and checked again, since either may be gone when the tween
    // ends.
    Tween::Scale(t, Vector3(size), seconds).OnComplete([flashRef = flash, owner = Ref<SceneObject>(&object())] {
        SceneObject* done = flashRef.get();
        if (!done) return;
        done->SetActive(false);
        if (SceneObject* home = owner.get()) done->SetParent(home, true);
    });
    if (auto* renderer = f->GetComponent<MeshRenderer>())
        if (Material* m = renderer->material()) {
            Tween::Kill(*renderer);
            // The previous fade lowered the alpha, so it must be restored before fading again.
            m->color.a = 1;
            Tween::Fade(renderer, m->color, 0, seconds);
        }
}

}  // namespace roomie
