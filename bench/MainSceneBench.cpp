// The main room headless, as a phone of 540 x 1170 pixels sees it: one whole frame (behaviours,
// animation, physics, UI, the frame built for drawing), next to the same engine running an empty
// scene, the floor. The triangles the built frame holds and the heap allocations of a frame are
// reported with it. Two more: the CPU side of a drawn frame (the frame and its draw list built, as a
// windowed frame does before any GL call), and the frame with extra props set down on the floor,
// which should cost what the room alone does once they rest and sleep (`awake_bodies` tells).
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameTypes.h"
#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Engine.h"
#include "engine/render/RenderSystem.h"

namespace roomie {
namespace {

constexpr int kWarmFrames = 120;  // two seconds: the room's start-up tweens have run

EngineConfig phone(bool empty) {
    EngineConfig c;
    c.headless = true;
    c.screen = Vector2(540, 1170);
    c.registerTypes = RegisterAllTypes;
    if (empty) c.sceneLoader = [](const std::string&, SceneObject&, std::string&) { return true; };
    return c;
}

constexpr int kSettleFrames = 1200;  // twenty seconds: the props have come to rest and slept
constexpr float kPropSpacing = 0.45f;  // metres between props as they are set down
constexpr float kDropHeight = 0.5f;     // world: a prop's centre as it starts, a little above the floor
constexpr float kKeepClear = 0.45f;     // metres from the room's own props
// World: the room's floor runs over x -2.5..2.5 and z -2..2.6, the grid keeps half a metre from the
// side and back walls; the character stands at the middle, and a prop leaning on it would be
// pushed by its idle sway for good.
constexpr float kCharacterClear = 1.0f;

bool start(Engine& engine, benchmark::State& state) {
    std::string error;
    if (engine.LoadFirstScene(error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

// Copies of the room's simulated props in turn (blocks, balls, cushions), set down a little above
// the floor on a grid, clear of the character and of the props already there.
void dropProps(int count) {
    std::vector<RigidBody*> props;
    for (RigidBody* b : World::FindObjectsOfType<RigidBody>())
        if (!b->isKinematic()) props.push_back(b);
    if (props.empty()) return;
    auto clear = [&](Vector3 at) {
        if (glm::length(Vector2(at.x, at.z)) < kCharacterClear) return false;
        for (RigidBody* p : props)
            if (glm::length(Vector2(at.x, at.z) - Vector2(p->transform().position().x, p->transform().position().z)) < kKeepClear)
                return false;
        return true;
    };
    int placed = 0;
    for (float z = -1.75f; z < 2.0f && placed < count; z += kPropSpacing)
        for (float x = -2.0f; x < 2.1f && placed < count; x += kPropSpacing) {
            const Vector3 at(x, kDropHeight, z);
            if (!clear(at)) continue;
            World::Instantiate(&props[placed % props.size()]->object(), at, Quaternion(1, 0, 0, 0));
            ++placed;
        }
}

void runFrames(benchmark::State& state, bool empty, bool drawList, int props) {
    Engine engine(phone(empty));
    if (!start(engine, state)) return;
    dropProps(props);
    const int warm = props ? kSettleFrames : kWarmFrames;
    for (int i = 0; i < warm; ++i) engine.Step(engine.frameTime());
    RenderSystem* render = engine.world().GetSystem<RenderSystem>();
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.Step(engine.frameTime());
        if (drawList) render->BuildFrame();
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(bench::Allocations() - before) / std::max(frames, 1LL);
    int awake = 0;
    for (RigidBody* b : World::FindObjectsOfType<RigidBody>()) { awake += !b->isKinematic() && !b->IsSleeping(); if (!b->isKinematic() && !b->IsSleeping()) { auto p = b->transform().position(); fprintf(stderr, "%s p=%.2f %.2f %.2f v=%.3f w=%.3f\n", b->object().name().c_str(), p.x, p.y, p.z, glm::length(b->velocity()), glm::length(b->angularVelocity())); } }
    state.counters["awake_bodies"] = awake;
    render->BuildFrame();
    state.counters["triangles"] = render->stats().triangles;
    state.counters["draw_calls"] = render->stats().drawCalls;
}

void BM_MainSceneFrame(benchmark::State& state) { runFrames(state, false, false, 0); }
void BM_EmptySceneFrame(benchmark::State& state) { runFrames(state, true, false, 0); }
void BM_MainSceneDrawnFrame(benchmark::State& state) { runFrames(state, false, true, 0); }
void BM_MainSceneRestingProps(benchmark::State& state) { runFrames(state, false, false, static_cast<int>(state.range(0))); }
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainSceneDrawnFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainSceneRestingProps)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace roomie

BENCHMARK_MAIN();
