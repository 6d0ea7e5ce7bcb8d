#pragma once
// Gives off particles from its object: at a rate and in bursts over a cycle that may loop. Each
// particle is born inside a sphere, flies out in a cone about the object's up, falls (or rises) and
// slows, and grows and changes colour over its life. Drawn as camera-facing quads from a texture
// atlas, blended or added, in the transparent pass. Particles live in world space, so
// those already out stay where they are when the emitter moves. The ParticleSystem runs them.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Particle.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ParticleDrawList.h"
#include "engine/render/Texture.h"

namespace roomie {

class RandomGenerator;

class ParticleEmitter : public Behaviour {
    ROOMIE_REFLECT(ParticleEmitter)

    // Emission
    bool playOnAwake = true;            // starts playing whenever it is enabled
    bool loop = true;                   // the cycle starts over at its end
    float duration = 1;                 // seconds of one cycle
    float rate = 10;                    // particles per second while playing
    std::vector<ParticleBurst> bursts;  // given off at their time into each cycle
    int maxParticles = 100;             // alive at once from this emitter
    // Birth
    float shapeRadius = 0;              // world units: born anywhere inside this sphere
    float coneAngle = 25;               // degrees off the object's up; 180 sends them every way
    Vector2 lifetime{1, 1};             // seconds, drawn between the two
    Vector2 speed{1, 1};                // metres per second
    Vector2 startSize{0.1f, 0.1f};      // world units across
    Vector2 startRotation{0, 0};        // degrees
    Vector2 rotationSpeed{0, 0};        // degrees per second
    // Over the life
    float gravity = 0;                  // multiples of 9.81 m/s² downwards; below 0 they rise
    float drag = 0;                     // per second: the speed is divided by (1 + drag × dt)
    Vector2 sizeOverLife{1, 1};         // size factor at birth and at death, straight in between
    std::vector<Color> colorOverLife{Color(1, 1, 1, 1)};  // keys spread evenly from birth to death
    std::vector<Color> tints;           // each particle takes one of these at birth (none: white)
    // Look
    std::shared_ptr<Texture> texture;   // none: plain white squares
    int atlasColumns = 1;               // cells of the texture, left to right
    int atlasRows = 1;                  // and top to bottom
    int firstFrame = 0;                 // each particle shows one cell drawn from these
    int frameCount = 1;
    ParticleBlend blend = ParticleBlend::Alpha;
    float cameraOffset = 0;             // world units the quads are drawn nearer the camera, so a
                                        // burst from inside an object shows in front of it

    // Starts the cycle from its beginning, on this emitter and every emitter below it.
    void Play();
    // No more births here and below; the living ones finish their lives.
    void Stop();
    // Removes every living particle here and below.
    void Clear();
    // Gives off this many at once (within the limits), playing or not.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // The two halves of a step: every particle ages and moves (the old ones die), then the cycle
    // gives births, taking from `budget`, how many more may live in the whole world.
    void Age(float seconds);
    void EmitCycle(float seconds, RandomGenerator& random, int& budget);
    // Adds this emitter's quads for a camera, farthest particle first.
    void Draw(const Matrix4& view, Vector3 cameraPosition, ParticleDrawList& out);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void spawn(int count, RandomGenerator& random, int& budget);
    Particle born(RandomGenerator& random) const;
    template <class Fn>
    void forTree(Fn fn);
    Color colorAt(float life) const;
    Rect frameUv(int frame) const;

    std::vector<Particle> particles_;
    std::vector<int> order_;        // drawing order, reused
    std::vector<float> keys_;       // view depth of each particle while drawing
    bool playing_ = false;
    float cycleTime_ = 0;           // seconds into the current cycle
};

}  // namespace roomie
