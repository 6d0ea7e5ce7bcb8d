/*
 * Steps and draws the emitters listed with it and shares one world-wide particle limit among them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/ParticleDrawList.h"
#include "engine/render/ParticleEmitter.h"

namespace roomie {

ParticleSystem::ParticleSystem(std::uint64_t seed) : random_(seed) {}

void ParticleSystem::Add(ParticleEmitter& emitter) {
    // An emitter listed twice would age twice in a step.
    if (std::find(emitters_.begin(), emitters_.end(), &emitter) == emitters_.end()) emitters_.push_back(&emitter);
}

void ParticleSystem::Remove(ParticleEmitter& emitter) {
    const auto it = std::find(emitters_.begin(), emitters_.end(), &emitter);
    if (it == emitters_.end()) return;
    live_ -= (*it)->particleCount();
    emitters_.erase(it);
}

void ParticleSystem::OnBehaviourDestroyed(Behaviour& behaviour) {
    if (auto* emitter = dynamic_cast<ParticleEmitter*>(&behaviour)) Remove(*emitter);
}

void ParticleSystem::OnAfterLateUpdate() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float seconds) {
    // Stopped time leaves particles and cycles as they are.
    if (seconds <= 0) return;
    // Deaths first, so the births of this step can take the places they free.
    int alive = 0;
    for (ParticleEmitter* e : emitters_) {
        e->Age(seconds);
        alive += e->particleCount();
    }
    // With 4000 alive, 96 may be born; emitters enabled earlier take from that first. If 60 are
    // born, the budget ends at 36 and live_ becomes 4060.
    int budget = kMaxLiveParticles - alive;
    for (ParticleEmitter* e : emitters_) e->EmitCycle(seconds, random_, budget);
    // Set afresh from the counts in each step, while Emit adds to it in between.
    live_ = kMaxLiveParticles - budget;
}

void ParticleSystem::Draw(const Matrix4& view, Vector3 cameraPosition, ParticleDrawList& out) const {
    // The list is emptied first, so one list can be reused from camera to camera.
    out.Clear();
    for (ParticleEmitter* e : emitters_) e->Draw(view, cameraPosition, out);
    out.Finish();
}

}  // namespace roomie
