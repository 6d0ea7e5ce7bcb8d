/*
 * Keeps one emitter's particles in a flat vector and takes them through birth, ageing and drawing.
 * ParticleSystem calls Age and then EmitCycle in each step; births from the cycle and from Emit
 * both go through spawn, which holds them to the emitter's own limit and to the caller's budget.
 * Draw leaves the particles as they are and uses keys_ and order_ as scratch space, so it can run
 * for several cameras between steps. OnEnable and OnDisable join and leave the system's list.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/ParticleSystem.h"

namespace roomie {
namespace {

constexpr float kGravity = 9.81f;          // metres per second squared, of gravity 1
constexpr float kShortestCycle = 1e-3f;    // seconds: a shorter duration counts as this
constexpr float kTwoPi = 6.28318531f;

float between(RandomGenerator& random, Vector2 range) { return random.Range(range.x, range.y); }

}  // namespace

void ParticleEmitter::Reflect(Reflector<ParticleEmitter>& r) {
    ROOMIE_FIELDS(r, playOnAwake, loop, duration, rate, bursts, maxParticles, shapeRadius, coneAngle, lifetime, speed,
                  startSize, startRotation, rotationSpeed, gravity, drag, sizeOverLife, colorOverLife, tints, texture,
                  atlasColumns, atlasRows, firstFrame, frameCount, blend, cameraOffset);
    r.property("isPlaying", &ParticleEmitter::isPlaying);
    r.property("particleCount", &ParticleEmitter::particleCount);
    r.method("Play", &ParticleEmitter::Play);
    r.method("Stop", &ParticleEmitter::Stop);
    r.method("Clear", &ParticleEmitter::Clear);
    r.method("Emit", &ParticleEmitter::Emit);
}

template <class Fn>
void ParticleEmitter::forTree(Fn fn) {
    for (ParticleEmitter* e : object().GetComponentsInChildren<ParticleEmitter>()) fn(*e);
}

void ParticleEmitter::Play() {
    forTree([](ParticleEmitter& e) {
        e.playing_ = true;
        e.cycleTime_ = 0;
    });
}

void ParticleEmitter::Stop() {
    forTree([](ParticleEmitter& e) { e.playing_ = false; });
}

void ParticleEmitter::Clear() {
    forTree([](ParticleEmitter& e) { e.particles_.clear(); });
}

void ParticleEmitter::Emit(int count) {
    ParticleSystem* system = World::Current().GetSystem<ParticleSystem>();
    if (!system || count <= 0 || !isActiveAndEnabled()) return;
    int budget = system->room();
    const int before = budget;
    spawn(count, system->random(), budget);
    // The budget fell by the births that really happened, which may be fewer than `count`, so the
    // difference is what the system must add to its live total.
    system->born(before - budget);
}

// OnDisable drops playing_, so without playOnAwake an emitter that is enabled again gives off
// nothing by itself until Play is called.
void ParticleEmitter::OnEnable() {
    if (ParticleSystem* system = World::Current().GetSystem<ParticleSystem>()) system->Add(*this);
    if (playOnAwake) {
        playing_ = true;
        cycleTime_ = 0;
    }
}

void ParticleEmitter::OnDisable() {
    // Hidden with its object: what was in the air goes with it.
    particles_.clear();
    playing_ = false;
    if (ParticleSystem* system = World::Current().GetSystem<ParticleSystem>()) system->Remove(*this);
}

void ParticleEmitter::OnDestroy() {
    // Remove ignores an emitter that is no longer listed, so this may come on top of the removal
    // in OnDisable.
    if (ParticleSystem* system = World::Current().GetSystem<ParticleSystem>()) system->Remove(*this);
}

void ParticleEmitter::Age(float seconds) {
    const Vector3 fall(0, -gravity * kGravity * seconds, 0);
    // Dividing rather than subtracting means drag can slow a particle but never turn it round,
    // however long the step: drag 1 over 0.5 s leaves 1 / 1.5, about two thirds of the speed.
    const float slow = 1 / (1 + std::max(drag, 0.0f) * seconds);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. `i` stays put so that the moved particle is aged in its turn.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position, so the move below already uses this step's fall and
        // drag.
        p.velocity = (p.velocity + fall) * slow;
        p.position += p.velocity * seconds;
        p.rotation += p.rotationSpeed * seconds;
        ++i;
    }
}

void ParticleEmitter::EmitCycle(float seconds, RandomGenerator& random, int& budget) {
    // The length must stay above 0: a looping cycle of no length would use up none of `remaining`
    // and the loop below would not end.
    const float length = std::max(duration, kShortestCycle);
    float remaining = seconds;
    // One pass covers the part of the step that lies in one cycle. With a length of 1, a step of
    // 0.5 from 0.8 runs 0.8 to 1, wraps, then runs 0 to 0.3.
    while (playing_ && remaining > 0) {
        const float from = cycleTime_;
        const float to = std::min(from + remaining, length);
        // The span includes its start and leaves out its end, so a burst on the border between two
        // steps fires once. One timed at the cycle's length or later does not fire.
        for (const ParticleBurst& b : bursts)
            if (b.time >= from && b.time < to) spawn(b.count, random, budget);
        // Counted from the cycle's start, so frame lengths leave no rounding behind.
        const float r = std::max(rate, 0.0f);
        // At rate 10, going from 0.25 to 0.45 gives floor(4.5) - floor(2.5) = 2 births.
        spawn(static_cast<int>(std::floor(r * to)) - static_cast<int>(std::floor(r * from)), random, budget);
        remaining -= to - from;
        cycleTime_ = to;
        if (cycleTime_ < length) break;
        if (loop) {
            cycleTime_ = 0;
        } else {
            // A cycle that does not loop ends here, and whatever is left of the step gives no
            // births.
            playing_ = false;
        }
    }
}

void ParticleEmitter::spawn(int count, RandomGenerator& random, int& budget) {
    // Room is negative when maxParticles has been lowered below the number alive. The loop then
    // adds nothing, and the check on `n` keeps the budget from growing.
    const int room = std::min(maxParticles - particleCount(), budget);
    const int n = std::min(count, room);
    for (int i = 0; i < n; ++i) particles_.push_back(born(random));
    if (n > 0) budget -= n;
}

Particle ParticleEmitter::born(RandomGenerator& random) const {
    Particle p;
    // A direction in the cone about up: the cosine of the angle off up is spread evenly.
    const float cosMax = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * math::kDeg2Rad);
    const float c = random.Range(cosMax, 1.0f);
    const float s = std::sqrt(std::max(0.0f, 1 - c * c));
    const float phi = random.Range(0.0f, kTwoPi);
    const Quaternion turn = transform().rotation();
    const Vector3 direction = turn * Vector3(s * std::cos(phi), c, s * std::sin(phi));
    // A point inside the sphere, evenly over its volume.
    Vector3 offset(0, 0, 0);
    if (shapeRadius > 0) {
        const float pc = random.Range(-1.0f, 1.0f), ps = std::sqrt(std::max(0.0f, 1 - pc * pc));
        const float pphi = random.Range(0.0f, kTwoPi);
        // Volume grows with the cube of the radius, so the cube root keeps points from crowding
        // the centre: a draw of 0.125 lands at half the radius.
        offset = Vector3(ps * std::cos(pphi), pc, ps * std::sin(pphi)) * (shapeRadius * std::cbrt(random.Value()));
    }
    p.position = transform().position() + offset;
    p.velocity = direction * between(random, speed);
    // Draw divides age by lifetime, so it must not be 0.
    p.lifetime = std::max(between(random, lifetime), 1e-3f);
    p.size = between(random, startSize);
    p.rotation = between(random, startRotation);
    p.rotationSpeed = between(random, rotationSpeed);
    const int cells = std::max(atlasColumns, 1) * std::max(atlasRows, 1);
    const int frames = std::max(frameCount, 1);
    p.frame = std::clamp(firstFrame + random.Range(0, frames), 0, cells - 1);
    if (!tints.empty()) p.tint = tints[static_cast<std::size_t>(random.Range(0, static_cast<int>(tints.size())))];
    return p;
}

Color ParticleEmitter::colorAt(float life) const {
    if (colorOverLife.empty()) return {1, 1, 1, 1};
    // With three keys, a life of 0.75 gives x = 1.5: halfway between keys 1 and 2. A single key,
    // or a life of 1, ends at the last key, which has no next one to mix with.
    const float x = std::clamp(life, 0.0f, 1.0f) * static_cast<float>(colorOverLife.size() - 1);
    const auto i = static_cast<std::size_t>(x);
    if (i + 1 >= colorOverLife.size()) return colorOverLife.back();
    return glm::mix(colorOverLife[i], colorOverLife[i + 1], x - static_cast<float>(i));
}

Rect ParticleEmitter::frameUv(int frame) const {
    const int columns = std::max(atlasColumns, 1), rows = std::max(atlasRows, 1);
    const float w = 1.0f / static_cast<float>(columns), h = 1.0f / static_cast<float>(rows);
    // In an atlas of 4 columns and 2 rows, frame 5 is column 1, row 1: its corner is at u 0.25, v
    // 0.
    const int col = frame % columns, row = frame / columns;
    // Rows count from the top of the picture; texture v runs from its bottom.
    return {static_cast<float>(col) * w, 1 - static_cast<float>(row + 1) * h, w, h};
}

void ParticleEmitter::Draw(const Matrix4& view, Vector3 cameraPosition, ParticleDrawList& out) {
    if (particles_.empty()) return;
    // The rows of the view matrix's rotation are the camera's axes in world space; quads built on
    // them face the camera.
    const Vector3 right(view[0][0], view[1][0], view[2][0]);
    const Vector3 up(view[0][1], view[1][1], view[2][1]);
    const std::size_t n = particles_.size();
    keys_.resize(n);
    order_.resize(n);
    Vector3 centre(0, 0, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const Vector3 d = particles_[i].position - cameraPosition;
        // The squared distance sorts the same as the distance and saves a square root.
        keys_[i] = glm::dot(d, d);
        centre += particles_[i].position;
    }
    std::iota(order_.begin(), order_.end(), 0);
    // Added light does not care about order; blended particles go far to near.
    if (blend == ParticleBlend::Alpha)
        std::sort(order_.begin(), order_.end(), [this](int a, int b) { return keys_[a] > keys_[b]; });
    // The whole batch gets one depth, measured to the mean position of its particles, so
    // overlapping emitters are ordered as wholes and not particle by particle.
    out.Begin(texture.get(), blend, glm::length(centre / static_cast<float>(n) - cameraPosition));
    for (int i : order_) {
        const Particle& p = particles_[i];
        const float life = p.age / p.lifetime;
        const float half = 0.5f * p.size * glm::mix(sizeOverLife.x, sizeOverLife.y, life);
        const float a = p.rotation * math::kDeg2Rad;
        const Vector3 x = (right * std::cos(a) + up * std::sin(a)) * half;
        const Vector3 y = (up * std::cos(a) - right * std::sin(a)) * half;
        const Vector3 toCamera = cameraPosition - p.position;
        const float distance = glm::length(toCamera);
        // A particle nearer than the offset stays where it is, or it would be moved onto the
        // camera or behind it. With an offset of 0 the test also avoids dividing by a distance of
        // 0.
        const Vector3 c = distance > cameraOffset ? p.position + toCamera * (cameraOffset / distance) : p.position;
        const Vector3 corners[4] = {c - x - y, c + x - y, c + x + y, c - x + y};
        out.Add(corners, frameUv(p.frame), colorAt(life) * p.tint);
    }
}

}  // namespace roomie
