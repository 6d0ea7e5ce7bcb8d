// What 2,000 live particles cost a frame. Each run first times frames of the same world with no
// emitters (the floor), then with four emitters holding 500 particles each: headless (simulation
// only, as the console and tests run) and with the frame built for drawing (billboards, sorting,
// batches; the GPU is not involved). Counters: floor_ms and added_ms per frame, their ratio, live
// particles and draw calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

namespace roomie {
namespace {

constexpr int kEmitters = 4;
constexpr int kPerEmitter = 500;        // live particles each, steady: 500 a second living 1 s
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kFloorFrames = 3000;      // frames timed for the floor

using Clock = std::chrono::steady_clock;

std::unique_ptr<World> makeWorld(bool emitters) {
    auto world = std::make_unique<World>();
    world->screen().width = 1080;
    world->screen().height = 2340;
    world->AddSystem(std::make_unique<ParticleSystem>(1));
    world->AddSystem(std::make_unique<RenderSystem>());
    SceneObject* cam = SceneObject::Create("Camera");
    cam->transform().position({0, 1.5f, -5});
    cam->AddComponent<Camera>();
    for (int i = 0; emitters && i < kEmitters; ++i) {
        SceneObject* o = SceneObject::Create("Emitter");
        o->transform().position({i - 1.5f, 1, 0});
        auto* e = o->AddComponent<ParticleEmitter>();
        e->rate = kPerEmitter;
        e->lifetime = {1, 1};
        e->maxParticles = kPerEmitter + 10;
        e->coneAngle = 40;
        e->speed = {0.5f, 1.5f};
        e->gravity = 0.3f;
        e->drag = 0.5f;
        e->sizeOverLife = {0.5f, 1.5f};
        e->colorOverLife = {Color(1, 1, 1, 0), Color(1, 0.8f, 0.4f, 1), Color(1, 0.4f, 0.2f, 0)};
        e->blend = i % 2 ? ParticleBlend::Additive : ParticleBlend::Alpha;
    }
    for (int i = 0; i < 120; ++i) world->Frame(kFrameSeconds);  // fill up to the steady count
    return world;
}

double floorMs(bool build) {
    auto world = makeWorld(false);
    auto* render = world->GetSystem<RenderSystem>();
    const auto start = Clock::now();
    for (int i = 0; i < kFloorFrames; ++i) {
        world->Frame(kFrameSeconds);
        if (build) benchmark::DoNotOptimize(render->BuildFrame().drawCalls());
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kFloorFrames;
}

void run(benchmark::State& state, bool build) {
    const double floor = floorMs(build);
    auto world = makeWorld(true);
    auto* render = world->GetSystem<RenderSystem>();
    long long frames = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        world->Frame(kFrameSeconds);
        if (build) benchmark::DoNotOptimize(render->BuildFrame().drawCalls());
        ++frames;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / std::max(frames, 1LL);
    state.counters["floor_ms"] = floor;
    state.counters["added_ms"] = ms - floor;
    state.counters["ratio"] = ms / std::max(floor, 1e-9);
    state.counters["live"] = world->GetSystem<ParticleSystem>()->liveParticles();
    if (build) state.counters["draw_calls"] = render->stats().drawCalls;
}

void BM_ParticlesHeadlessFrame(benchmark::State& state) { run(state, false); }
BENCHMARK(BM_ParticlesHeadlessFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_ParticlesBuiltFrame(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_ParticlesBuiltFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

}  // namespace
}  // namespace roomie

BENCHMARK_MAIN();
