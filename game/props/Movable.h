#pragma once
// A prop that makes a sound when it hits something hard enough, at most once per dead time.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Movable : public Behaviour {
    ROOMIE_REFLECT(Movable)

    static constexpr float kDeadTime = 0.1f;  // seconds of physics time between two impact checks

    std::vector<std::shared_ptr<AudioClip>> clips;  // impact sounds, one drawn per impact
    int minForce = 0;                               // newtons an impact must pass on x or y

protected:
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    virtual void CollisionAction();

private:
    float timer = 0;  // seconds since the last accepted collision check
};

}  // namespace roomie
