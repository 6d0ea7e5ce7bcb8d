#pragma once
// A movable prop that blasts every rigid body near it when it hits something hard enough.
#include "game/props/Movable.h"

namespace roomie {

class Bomb : public Movable {
    ROOMIE_REFLECT(Bomb)

    static constexpr float kUpwardsModifier = 3.0f;  // units the blast centre is lowered for lift

protected:
    void CollisionAction() override;

private:
    float radius = 3;   // world units
    float power = 500;  // newtons at the centre
};

}  // namespace roomie
