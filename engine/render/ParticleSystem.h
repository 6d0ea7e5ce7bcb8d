#pragma once
// Runs every enabled ParticleEmitter once a frame, after LateUpdate and before drawing, on scaled
// time. Headless or not, the simulation is the same: births draw from a random generator of their
// own seeded with the world's seed, so a seeded run gives the same particles and the game's own
// random draws are left alone. The renderer asks it for each camera's quads; headless, nothing
// asks and nothing is drawn. The whole world holds at most kMaxLiveParticles at once.
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace roomie {

class ParticleEmitter;
class ParticleDrawList;

class ParticleSystem : public EngineSystem {
public:
    static constexpr int kMaxLiveParticles = 4096;  // particles alive in the world at once

    explicit ParticleSystem(std::uint64_t seed = 1);

    void Add(ParticleEmitter& emitter);
    void Remove(ParticleEmitter& emitter);

    void OnAfterLateUpdate() override;
    void OnBehaviourDestroyed(Behaviour& behaviour) override;
    void OnQuit() override { emitters_.clear(); }

    // Runs every emitter for this many seconds (the frame does this with its scaled time).
    void Simulate(float seconds);
    // The quads of every emitter for a camera, batches far to near.
    void Draw(const Matrix4& view, Vector3 cameraPosition, ParticleDrawList& out) const;

    int liveParticles() const { return live_; }
    int emitterCount() const { return static_cast<int>(emitters_.size()); }
    // For births outside the step (ParticleEmitter::Emit): how many more may live, and the count taken.
    int room() const { return kMaxLiveParticles - live_; }
    void born(int count) { live_ += count; }
    RandomGenerator& random() { return random_; }

private:
    std::vector<ParticleEmitter*> emitters_;  // in the order they were enabled
    RandomGenerator random_;
    int live_ = 0;
};

}  // namespace roomie
