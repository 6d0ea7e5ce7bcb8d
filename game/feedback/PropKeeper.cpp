/*
 * Remembers where the simulated props under one root start and tweens them back when they are lost
 * or when asked. Start fills kept_, FixedUpdate times how long a prop has been out of view, and
 * TidyUp skips that wait; both end in Glide. The gliding flag on a record keeps the two paths from
 * starting a second glide, and the move's completion clears it.
 */
#include "game/feedback/PropKeeper.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/flow/Tween.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflect.h"
#include "game/feedback/CameraView.h"
#include "game/props/DragRigidbody.h"
#include "game/room/Mode.h"

namespace roomie {

void PropKeeper::Reflect(Reflector<PropKeeper>& r) {
    ROOMIE_FIELDS(r, props, mainMode, tidyButton, dragger, outOfViewSeconds, viewMargin, glideSeconds, broughtBack,
                  gliding);
    r.method("TidyUp", &PropKeeper::TidyUp);
}

void PropKeeper::Start() {
    windows_.Collect();
    Transform* root = props.get();
    if (!root) return;
    for (RigidBody* b : root->object().GetComponentsInChildren<RigidBody>(true)) {
        // Glide ends by turning kinematic off, so a body that was kinematic from the start must
        // stay out of the list or it would begin to fall.
        if (b->isKinematic()) continue;
        Kept k;
        k.body = Ref<RigidBody>(b);
        k.home = b->transform().position();
        k.homeRotation = b->transform().rotation();
        // Tested without the margin. A prop whose home is out of sight would be counted as lost
        // again after each return, so FixedUpdate skips it.
        k.homeInView = CameraView::Contains(b->worldCenterOfMass(), 0);
        kept_.push_back(k);
    }
}

void PropKeeper::Update() {
    SceneObject* button = tidyButton.get();
    // The control belongs to the room's own screen: not over a shop, the menu or any other window.
    const bool show = mainMode.get() && mainMode->IsActive() && !windows_.AnyOpen();
    if (button && button->activeSelf() != show) button->SetActive(show);
}

void PropKeeper::FixedUpdate() {
    const RigidBody* held = dragger.get() ? dragger->selected() : nullptr;
    for (Kept& k : kept_) {
        RigidBody* b = k.body.get();
        if (!b || !k.homeInView || k.gliding || b == held || !b->object().activeInHierarchy()) continue;
        if (CameraView::Contains(b->worldCenterOfMass(), viewMargin)) {
            // Only an unbroken spell out of view counts; one step back inside starts the second
            // over.
            k.outTime = 0;
            continue;
        }
        k.outTime += Time::fixedDeltaTime();
        if (k.outTime < outOfViewSeconds) continue;
        ++broughtBack;
        Glide(k);
    }
}

void PropKeeper::TidyUp() {
    const RigidBody* held = dragger.get() ? dragger->selected() : nullptr;
    for (Kept& k : kept_)
        if (RigidBody* b = k.body.get(); b && !k.gliding && b != held) Glide(k);
}

void PropKeeper::Glide(Kept& k) {
    RigidBody* b = k.body.get();
    if (!b) return;
    k.gliding = true;
    k.outTime = 0;
    ++gliding;
    // Physics must not move the body while the tweens write its transform.
    b->isKinematic(true);
    Transform& t = b->transform();
    const Ref<PropKeeper> self(this);
    const Ref<RigidBody> body(b);
    Tween::Rotate(t, k.homeRotation, glideSeconds);
    // Kept records are never added after Start, so the index stays good for the completion.
    const size_t index = static_cast<size_t>(&k - kept_.data());
    Tween::Move(t, k.home, glideSeconds).SetEase(Ease::OutBack).OnComplete([self, body, index] {
        // The body is released before the keeper is looked up, so a prop is simulated again even
        // if the keeper went away during the glide.
        if (RigidBody* rb = body.get()) rb->isKinematic(false);
        PropKeeper* me = self.get();
        if (!me || index >= me->kept_.size()) return;
        me->kept_[index].gliding = false;
        me->gliding = std::max(0, me->gliding - 1);
    });
}

}  // namespace roomie
