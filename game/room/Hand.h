#pragma once
// One of the player's 3D hands. It remembers where it rests and can reach to a point, come back,
// or punch (reach, hold, come back). The punch mini-games drive its punches.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/flow/Task.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Hand : public Behaviour {
    ROOMIE_REFLECT(Hand)

    static constexpr float kReachSeconds = 0.1f;       // to the target
    static constexpr float kPunchHoldUntil = 0.3f;     // seconds from the start of a punch
    static constexpr float kReturnSeconds = 0.15f;     // back to rest

    void Punch(Vector3 position);
    Task IPunch(Vector3 position);
    void GrabTo(Vector3 position);
    void GrabOut();
    Vector3 StartPos() const { return startPos; }

protected:
    void Start() override;

private:
    Vector3 startPos{0, 0, 0};
};

}  // namespace roomie
