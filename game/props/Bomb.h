#pragma once
// A movable prop that blasts every rigid body near it when it hits something hard enough.
// A blast throws the bomb too, and its own landing would set it off again and again: after a
// blast it stays disarmed until it has lain still for rearmSeconds.
#include "game/props/Movable.h"

namespace roomie {

class Bomb : public Movable {
    ROOMIE_REFLECT(Bomb)

    static constexpr float kUpwardsModifier = 3.0f;  // units the blast centre is lowered for lift
    static constexpr float kStillSpeed = 0.15f;      // metres per second: slower counts as lying still

    bool armed() const { return armed_; }

protected:
    void FixedUpdate() override;
    void CollisionAction() override;

private:
    float radius = 3;          // world units
    float power = 500;         // newtons at the centre
    float rearmSeconds = 1;    // seconds of lying still after a blast before it can blast again

    bool armed_ = true;
    float stillTime_ = 0;      // seconds it has lain still since the last blast
};

}  // namespace roomie
