#pragma once
// Toys stay where the player can see them: a prop that a blast or a hard fling carried out of the
// camera's view for a moment glides back to where it started, and the "tidy up" control sends
// every prop home the same way. While it glides a prop is kinematic, then it lands at rest.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"
#include "game/windows/OpenWindows.h"

namespace roomie {

class DragRigidbody;
class Mode;
class RigidBody;

class PropKeeper : public Behaviour {
    ROOMIE_REFLECT(PropKeeper)

    Ref<Transform> props;            // every simulated body below it is kept
    Ref<Mode> mainMode;              // the tidy-up control shows only while it is active
    Ref<SceneObject> tidyButton;
    Ref<DragRigidbody> dragger;      // a prop in the player's hand is left alone
    float outOfViewSeconds = 1.0f;   // out of sight this long, a prop comes home
    float viewMargin = 0.12f;        // share of the screen past its edges still counted as in view:
                                     // a nudge over the edge is play, a throw off it is lost
    float glideSeconds = 0.5f;
    int broughtBack = 0;             // props that came home by themselves (read-only outside)
    int gliding = 0;                 // props on their way home now (read-only outside)

    // Every prop home, with the glide.
    void TidyUp();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    struct Kept {
        Ref<RigidBody> body;
        Vector3 home{0, 0, 0};
        Quaternion homeRotation{1, 0, 0, 0};
        float outTime = 0;   // seconds out of view so far
        bool homeInView = true;  // one that starts out of sight is only tidied, never called back
        bool gliding = false;
    };
    void Glide(Kept& k);

    std::vector<Kept> kept_;
    OpenWindows windows_;
};

}  // namespace roomie
