#pragma once
// Keeps the room's props in the room. The walls, floor and ceiling stop them; this is the rest of
// it. The front of the room is open to the camera (a wall there would catch every tap), so a prop
// that crosses the front plane bounces back off it. A prop that still ends outside (through the
// floor, past a wall or the ceiling) is put back, silently and at rest, on the floor near where it
// left. Checked every physics step, before the step.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class RoomBounds : public Behaviour {
    ROOMIE_REFLECT(RoomBounds)

    std::vector<Ref<SceneObject>> props;  // every simulated body below these is kept in
    Vector3 boundsMin{-2.5f, 0.1f, -2};   // world: the inside of the room; y is the floor's top
    Vector3 boundsMax{2.5f, 4.6f, 2.6f};
    float bounce = 0.4f;                  // share of the speed kept off the front plane

    // Bodies put back since the scene started, for tests and the console.
    int returned() const { return returned_; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    struct Kept {
        Ref<RigidBody> body;
        Vector3 lastInside{0, 0, 0};
        Quaternion upright{1, 0, 0, 0};  // as it stood at the start
        float reach = 0;                 // world units from its origin out sideways, at most
        float below = 0;                 // world units from its origin down to its lowest point, upright
    };
    void keep(Kept& k);
    void putBack(Kept& k, Vector3 at);
    bool inside(Vector3 p) const;

    std::vector<Kept> kept_;
    int returned_ = 0;
};

}  // namespace roomie
