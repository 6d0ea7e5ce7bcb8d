#pragma once
// The ragdoll stays where the player can see it: when a hard fling or a blast carried it out of
// the camera's view for a moment, it stands up where it started and drops again, as the ragdoll
// mode starts it (on the mat, a little above it).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class CharacterRagdoll;
class DragRigidbody;

class RagdollKeeper : public Behaviour {
    ROOMIE_REFLECT(RagdollKeeper)

    Ref<CharacterRagdoll> ragdoll;
    Ref<DragRigidbody> dragger;      // a ragdoll in the player's hand is left alone
    float outOfViewSeconds = 1.0f;   // out of sight this long, the ragdoll comes back
    float viewMargin = 0.12f;        // share of the screen past its edges still counted as in view
    float lift = 0.15f;              // world units above where it stood, as the mode's start has it
    int broughtBack = 0;             // times it came back (read-only outside)

    // Where the ragdoll's parts are on average; the rig's own origin stays where the mode put it.
    Vector3 Centre() const;

protected:
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    bool held() const;

    float outTime_ = 0;
    bool redrop_ = false;  // stood up this frame: the animator posed the rig, the drop comes next
};

}  // namespace roomie
