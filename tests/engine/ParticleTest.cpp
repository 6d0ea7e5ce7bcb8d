// Particles: bursts and rates over a cycle, lives that end, the caps per emitter and per world,
// motion and life curves, a seeded run that repeats exactly, and what the renderer is handed (one
// batch per emitter, far to near among the transparent meshes, back to front inside).
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "tests/engine/WorldFixture.h"

namespace roomie::testing {
namespace {

// Gives each test a world with a seeded particle system, a renderer and a camera at z -10. The
// systems belong to the world once added; the two pointers kept here are borrowed.
class ParticleTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world->screen().width = 1080;
        world->screen().height = 2340;
        particles = world->AddSystem(std::make_unique<ParticleSystem>(42));
        render = world->AddSystem(std::make_unique<RenderSystem>());
        SceneObject* cam = SceneObject::Create("Camera");
        cam->transform().position({0, 0, -10});
        cam->AddComponent<Camera>();
    }
    // An emitter that plays once: no rate, the given bursts, a fixed life.
    ParticleEmitter* Emitter(Vector3 at, float life = 1, int max = 100) {
        SceneObject* o = SceneObject::Create("Emitter");
        o->transform().position(at);
        auto* e = o->AddComponent<ParticleEmitter>();
        e->rate = 0;
        e->loop = false;
        // Equal ends of the range take chance out of the lifetime, so a test can say exactly when
        // particles die.
        e->lifetime = {life, life};
        e->maxParticles = max;
        return e;
    }
    ParticleSystem* particles = nullptr;
    RenderSystem* render = nullptr;
};

TEST_F(ParticleTest, BurstsAndRateFollowTheCycle) {
    // A life of 10 s outlasts the whole test, so the count equals the number of births.
    ParticleEmitter* e = Emitter({0, 0, 0}, 10);
    // Each burst is a time within the cycle and a number of particles.
    e->bursts = {{0, 5}, {0.5f, 3}};
    e->rate = 10;
    e->duration = 1;
    e->loop = false;
    e->Play();
    Step();
    EXPECT_EQ(e->particleCount(), 5) << "the burst at 0 on the first step; the rate owes less than one";
    StepSeconds(0.6f);
    EXPECT_EQ(e->particleCount(), 5 + 3 + 6);
    // The clock is now past 1.1 s but the cycle lasts 1 s, so the rate of 10 per second has given
    // 10 in all.
    StepSeconds(0.5f);
    EXPECT_EQ(e->particleCount(), 5 + 3 + 10) << "one cycle, then no more";
    EXPECT_FALSE(e->isPlaying());

    e->loop = true;
    e->Clear();
    e->Play();
    // Cycles begin at 0, 1 and 2 s, giving three bursts of 5; the half-second burst falls at 0.5
    // and 1.5 s, giving two of 3; the rate adds 20, for 41 in total. The extra 0.01 s makes sure
    // the third cycle has begun.
    StepSeconds(2.01f);
    EXPECT_EQ(e->particleCount(), 3 * 5 + 2 * 3 + 20) << "a looping cycle gives its bursts again";
}

TEST_F(ParticleTest, LivesEndAndMotionFollowsSpeedGravityAndDrag) {
    ParticleEmitter* e = Emitter({0, 1, 0}, 0.5f);
    e->bursts = {{0, 20}};
    e->coneAngle = 0;  // straight up
    e->speed = {2, 2};
    e->gravity = 1;
    e->Play();
    Step();
    ASSERT_EQ(e->particleCount(), 20);
    for (const Particle& p : e->particles()) EXPECT_NEAR(p.velocity.y, 2, 1e-5) << "born at full speed";
    StepSeconds(0.3f);
    for (const Particle& p : e->particles()) {
        EXPECT_NEAR(p.position.x, 0, 1e-4);
        // 1 + 0.6 - 0.44 is about 1.16. The tolerance of 0.05 leaves room for motion computed in
        // frame-sized steps.
        EXPECT_NEAR(p.position.y, 1 + 2 * 0.3f - 0.5f * 9.81f * 0.09f, 0.05f) << "up, slowed by gravity";
    }
    StepSeconds(0.3f);
    EXPECT_EQ(e->particleCount(), 0) << "all dead after half a second";

    ParticleEmitter* slow = Emitter({0, 0, 0}, 5);
    slow->bursts = {{0, 1}};
    slow->speed = {1, 1};
    // The life of 5 s keeps the particle alive for the check, and drag this strong must bring its
    // speed from 1 to nearly nothing instead of making it swing ever faster.
    slow->drag = 100;
    slow->Play();
    StepSeconds(0.5f);
    EXPECT_LT(glm::length(slow->particles()[0].velocity), 1e-3);
}

TEST_F(ParticleTest, EmittersAndTheWorldHoldAtMostTheirCaps) {
    ParticleEmitter* small = Emitter({0, 0, 0}, 10, 7);
    small->bursts = {{0, 50}};
    small->Play();
    // The burst of 50 and these 5 compete for the same 7 places, so neither way of emitting gets
    // past the cap.
    small->Emit(5);
    Step();
    EXPECT_EQ(small->particleCount(), 7);

    // The six ask for 6000 particles on top of the 7 already alive. The check needs
    // kMaxLiveParticles to be no more than that sum; raising the constant beyond it calls for more
    // emitters here.
    for (int i = 0; i < 6; ++i) {
        ParticleEmitter* big = Emitter({0, 0, 0}, 10, 1000);
        big->bursts = {{0, 1000}};
        big->Play();
    }
    Step();
    EXPECT_EQ(particles->liveParticles(), ParticleSystem::kMaxLiveParticles);
}

TEST_F(ParticleTest, SizeAndColourChangeOverTheLife) {
    ParticleEmitter* e = Emitter({0, 0, 0}, 1);
    e->bursts = {{0, 1}};
    e->speed = {0, 0};
    e->startSize = {1, 1};
    e->sizeOverLife = {1, 3};
    e->colorOverLife = {Color(1, 0, 0, 1), Color(0, 0, 1, 0)};
    e->tints = {Color(1, 1, 1, 0.5f)};
    e->Play();
    Step();
    // With the single step before it, this brings the particle to half of its 1 s life.
    StepSeconds(0.5f - kFrame);
    const CameraPass& pass = render->BuildFrame().cameras[0];
    ASSERT_EQ(pass.particles.quadCount(), 1);
    const auto& v = pass.particles.vertices();
    // Corners 0 and 2 lie opposite each other. Halfway between 1 and 3 the size is 2, so the
    // diagonal is 2 times the root of 2, about 2.83.
    EXPECT_NEAR(glm::length(v[2].position - v[0].position), 2 * std::sqrt(2.0f), 0.05f) << "twice as big halfway";
    EXPECT_NEAR(v[0].color[0], 128, 6);
    EXPECT_NEAR(v[0].color[2], 128, 6);
    // Alpha is 0.5 from the fade times 0.5 from the tint, and 0.25 of 255 is about 64.
    EXPECT_NEAR(v[0].color[3], 64, 4) << "half faded, times the tint's alpha";
}

TEST(Particles, TheSameSeedGivesTheSameParticles) {
    auto run = [](std::uint64_t seed) {
        // A world of its own for each run, so nothing but the seed can differ between them.
        World w;
        w.AddSystem(std::make_unique<ParticleSystem>(seed));
        SceneObject* o = SceneObject::Create("Emitter");
        auto* e = o->AddComponent<ParticleEmitter>();
        // Direction, birthplace, speed and life are all left to chance; with fixed values,
        // different seeds could give equal positions.
        e->coneAngle = 180;
        e->shapeRadius = 0.5f;
        e->speed = {1, 3};
        e->lifetime = {0.5f, 2};
        e->rate = 50;
        for (int i = 0; i < 90; ++i) w.Frame(kFrame);
        std::vector<Vector3> out;
        for (const Particle& p : e->particles()) out.push_back(p.position);
        return out;
    };
    const auto a = run(9), b = run(9), c = run(10);
    // Two empty lists would be equal as well, so this keeps the comparison meaningful.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleTest, EachEmitterIsOneBatchFarToNearAndBackToFrontInside) {
    // The near emitter is created first, 5 units from the camera against 15 for the far one, so
    // the order of creation alone would give the wrong batch order.
    ParticleEmitter* near = Emitter({0, 0, -5});
    ParticleEmitter* far = Emitter({0, 0, 5});
    for (ParticleEmitter* e : {near, far}) {
        e->bursts = {{0, 30}};
        e->coneAngle = 180;
        e->speed = {0.5f, 2};
        e->Play();
    }
    // The blend mode serves as a mark by which the far emitter's batch is recognised.
    far->blend = ParticleBlend::Additive;
    StepSeconds(0.3f);
    const CameraPass& pass = render->BuildFrame().cameras[0];
    ASSERT_EQ(pass.particles.batches().size(), 2u);
    EXPECT_EQ(pass.particles.batches()[0].blend, ParticleBlend::Additive) << "the far one first";
    EXPECT_EQ(pass.particles.batches()[1].quadCount, 30);
    const auto& v = pass.particles.vertices();
    const ParticleBatch& b = pass.particles.batches()[1];
    for (int q = b.firstQuad + 1; q < b.firstQuad + b.quadCount; ++q) {
        // A quad has four vertices in a row, so quad i starts at i * 4, and the midpoint of its
        // opposite corners is its centre. Distances to the camera must not grow from one quad to
        // the next, give or take rounding.
        auto centre = [&](int i) { return (v[i * 4].position + v[i * 4 + 2].position) * 0.5f; };
        EXPECT_GE(glm::length(centre(q - 1) - Vector3(0, 0, -10)) + 1e-4f, glm::length(centre(q) - Vector3(0, 0, -10)));
    }
    EXPECT_EQ(render->stats().drawCalls, 2) << "one draw call per emitter";
}

TEST_F(ParticleTest, HidingAnEmitterTakesItsParticlesAlong) {
    ParticleEmitter* e = Emitter({0, 0, 0}, 10);
    e->bursts = {{0, 10}};
    e->Play();
    Step();
    // With 10 s to live, the particles can only have gone because their emitter was hidden.
    e->object().SetActive(false);
    Step();
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_EQ(particles->liveParticles(), 0);
    EXPECT_EQ(particles->emitterCount(), 0);
}

}  // namespace
}  // namespace roomie::testing
