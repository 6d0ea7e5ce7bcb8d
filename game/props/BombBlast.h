#pragma once
// What a player sees of a bomb going off: a burst of flash, smoke puffs and sparks from the
// particle effect it carries. The particles live in the world, so they stay where the blast was
// while the bomb itself flies off.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleEmitter.h"

namespace roomie {

class BombBlast : public Behaviour {
    ROOMIE_REFLECT(BombBlast)

    Ref<ParticleEmitter> effect;  // the blast's emitters (this one and those below it), idle at rest

    void Play();
};

}  // namespace roomie
