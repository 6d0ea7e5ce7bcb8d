/*
 * Brings a lost ragdoll back in two steps. FixedUpdate times how long its centre has been out of
 * view and then switches the ragdoll off; LateUpdate switches it on again and stills its bodies.
 * The redrop_ flag carries the work from one to the other, so the animator has its turn at the rig
 * in between.
 */
#include "game/feedback/RagdollKeeper.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflect.h"
#include "game/character/CharacterRagdoll.h"
#include "game/feedback/CameraView.h"
#include "game/props/DragRigidbody.h"

namespace roomie {

void RagdollKeeper::Reflect(Reflector<RagdollKeeper>& r) {
    ROOMIE_FIELDS(r, ragdoll, dragger, outOfViewSeconds, viewMargin, lift, broughtBack);
}

// Averages the centres of mass of the parts, using the plain position for a part with no body.
// With no live parts it gives the rig's own position, and with no ragdoll the zero vector, so it
// never divides by zero.
Vector3 RagdollKeeper::Centre() const {
    const CharacterRagdoll* r = ragdoll.get();
    Vector3 sum(0, 0, 0);
    int n = 0;
    if (r)
        for (const Ref<SceneObject>& part : r->ragdollElements)
            if (const SceneObject* p = part.get()) {
                const RigidBody* b = p->GetComponent<RigidBody>();
                sum += b ? b->worldCenterOfMass() : p->transform().position();
                ++n;
            }
    if (n == 0) return r ? r->transform().position() : sum;
    return sum / static_cast<float>(n);
}

// The dragger knows only a body, so its object is looked for among the ragdoll's parts; a held toy
// does not count.
bool RagdollKeeper::held() const {
    const RigidBody* body = dragger.get() ? dragger->selected() : nullptr;
    const CharacterRagdoll* r = ragdoll.get();
    if (!body || !r) return false;
    for (const Ref<SceneObject>& part : r->ragdollElements)
        if (part.get() == &body->object()) return true;
    return false;
}

void RagdollKeeper::FixedUpdate() {
    CharacterRagdoll* r = ragdoll.get();
    // Being held or back in view restarts the count. redrop_ is tested because several fixed steps
    // can run before the next LateUpdate.
    if (!r || !r->currentState || redrop_ || held() || CameraView::Contains(Centre(), viewMargin)) {
        outTime_ = 0;
        return;
    }
    outTime_ += Time::fixedDeltaTime();
    if (outTime_ < outOfViewSeconds) return;
    outTime_ = 0;
    ++broughtBack;
    // Off: the character stands where it started and the animator poses the rig this frame.
    r->currentState = false;
    r->SetState();
    redrop_ = true;
}

void RagdollKeeper::LateUpdate() {
    if (!redrop_) return;
    // Cleared ahead of the ragdoll check, so a ragdoll that has gone leaves no drop pending.
    redrop_ = false;
    CharacterRagdoll* r = ragdoll.get();
    if (!r) return;
    // On again from the fresh pose, still: no speed left over from the fling.
    r->currentState = true;
    r->SetState();
    for (const Ref<SceneObject>& part : r->ragdollElements)
        if (SceneObject* p = part.get())
            if (auto* b = p->GetComponent<RigidBody>()) {
                b->velocity(Vector3(0, 0, 0));
                b->angularVelocity(Vector3(0, 0, 0));
            }
    r->transform().position(r->transform().position() + Vector3(0, lift, 0));
}

}  // namespace roomie
