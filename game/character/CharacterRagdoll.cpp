/*
 * Switches the rig between animator and physics from a single flag. BUTTON_ChangeState flips
 * currentState and SetState applies it to the animator, the object's pose and the listed parts, so
 * SetState can also be called alone to apply the flag again. Start has to record the pose before
 * that.
 */
#include "game/character/CharacterRagdoll.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflect.h"
#include "game/character/CharacterAnimation.h"

namespace roomie {

void CharacterRagdoll::Reflect(Reflector<CharacterRagdoll>& r) {
    ROOMIE_FIELDS(r, ragdollElements, startPos, startRotation, currentState);
    r.method("BUTTON_ChangeState", &CharacterRagdoll::BUTTON_ChangeState);
    r.method("SetState", &CharacterRagdoll::SetState);
}

void CharacterRagdoll::Start() {
    startPos = transform().position();
    startRotation = transform().eulerAngles();
}

void CharacterRagdoll::BUTTON_ChangeState() {
    currentState = !currentState;
    SetState();
}

void CharacterRagdoll::SetState() {
    if (Animator* animator = CharacterAnimation::Instance()->animator.get()) animator->enabled(!currentState);
    // The start pose is restored in both directions, so a fall also begins from there.
    transform().position(startPos);
    transform().eulerAngles(startRotation);
    for (const auto& element : ragdollElements) {
        SceneObject* part = element.get();
        if (!part) continue;
        // A kinematic body ignores forces, hence the flag is inverted.
        if (auto* body = part->GetComponent<RigidBody>()) body->isKinematic(!currentState);
        if (auto* collider = part->GetComponent<Collider>()) collider->enabled(currentState);
    }
}

}  // namespace roomie
