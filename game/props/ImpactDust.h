#pragma once
// A puff of dust where a prop hits something hard. Listens to the same contacts as Movable,
// with a threshold and a dead time of its own, so soft touches and rolling raise nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleEmitter.h"

namespace roomie {

class ImpactDust : public Behaviour {
    ROOMIE_REFLECT(ImpactDust)

    static constexpr float kDeadTime = 0.15f;  // seconds of physics time between two puffs

    Ref<ParticleEmitter> dust;  // moved to the contact and told to emit
    float minForce = 40;        // newtons: impulse over the physics step an impact must pass
    int count = 6;              // particles a puff

protected:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    float timer = 0;  // seconds since the last puff
};

}  // namespace roomie
