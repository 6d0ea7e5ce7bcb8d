/*
 * Turns the pointer's state into hook calls on colliders. Each Update casts at most one ray,
 * compares its hit with the hover kept from the previous call, then handles press, drag and
 * release against the collider stored at press time. Hover hooks therefore run before press hooks.
 */
#include "engine/physics/PointerEvents.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace roomie {

Collider* PointerEvents::colliderUnderPointer(PhysicsWorld& physics, Vector2 position) const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    const Ray ray = cam->ScreenPointToRay(position);
    const auto hit = physics.Raycast(ray, cam->farClipPlane - cam->nearClipPlane, QueryTriggers::Collide);
    return hit ? hit->collider : nullptr;
}

void PointerEvents::send(Collider* collider, Hook hook) {
    if (!collider || !collider->isActiveAndEnabled()) return;
    SceneObject& o = collider->object();
    // The targets are gathered before the first hook runs, because a hook may change the object's
    // behaviours; each one is checked again just before its call.
    std::vector<Ref<Behaviour>> targets;
    targets.reserve(o.behaviourCount());
    for (int i = 0; i < o.behaviourCount(); ++i) targets.emplace_back(o.behaviour(i));
    for (const Ref<Behaviour>& r : targets)
        if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) hook(*b);
}

void PointerEvents::Update(PhysicsWorld& physics) {
    const InputSystem* input = World::Current().GetSystem<InputSystem>();
    if (!input) return;
    const Vector2 position = input->pointerPosition();
    const bool down = input->pointerDown();
    const bool held = input->pointerHeld();
    // Until the pointer first moves off (0, 0) or presses, no ray is cast, so nothing there gets a
    // false enter.
    if (down || held || input->pointerUp() || position != lastPosition_) seen_ = true;
    lastPosition_ = position;

    const Ref<Collider> hit(seen_ && !input->pointerCaptured() ? colliderUnderPointer(physics, position) : nullptr);
    if (hit.get() != hover_.get()) {
        const Ref<Collider> left = hover_;
        hover_ = hit;
        send(left.get(), &BehaviourHooks::PointerExit);
        send(hit.get(), &BehaviourHooks::PointerEnter);
    }
    if (down) {
        // A press over nothing still starts, with press_ null, so sliding onto a collider later
        // sends it no drag or up.
        press_ = hit;
        pressing_ = true;
        send(hit.get(), &BehaviourHooks::PointerDown);
    } else if (held && pressing_) {
        send(press_.get(), &BehaviourHooks::PointerDrag);
    }
    // Not an else branch: with down true and held already false, down and up both go out in this
    // call.
    if (!held && pressing_) {
        const Ref<Collider> pressed = press_;
        press_ = nullptr;
        pressing_ = false;
        send(pressed.get(), &BehaviourHooks::PointerUp);
        if (pressed && pressed == hit) send(pressed.get(), &BehaviourHooks::PointerUpAsButton);
    }
}

}  // namespace roomie
