// The main room headless, as a phone of 540 x 1170 pixels sees it: one whole frame (behaviours,
// animation, physics, UI, the frame built for drawing), next to the same engine running an empty
// scene, the floor. The triangles the built frame holds and the heap allocations of a frame are
// reported with it.
#include <benchmark/benchmark.h>

#include <string>

#include "app/GameTypes.h"
#include "bench/support/AllocationCounter.h"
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

void runFrames(benchmark::State& state, bool empty) {
    Engine engine(phone(empty));
    std::string error;
    if (!engine.LoadFirstScene(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (int i = 0; i < kWarmFrames; ++i) engine.Step(engine.frameTime());
    const long long before = bench::Allocations();
    long long frames = 0;
    for (auto _ : state) {
        engine.Step(engine.frameTime());
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(bench::Allocations() - before) / std::max(frames, 1LL);
    RenderSystem* render = engine.world().GetSystem<RenderSystem>();
    render->BuildFrame();
    state.counters["triangles"] = render->stats().triangles;
    state.counters["draw_calls"] = render->stats().drawCalls;
}

void BM_MainSceneFrame(benchmark::State& state) { runFrames(state, false); }
void BM_EmptySceneFrame(benchmark::State& state) { runFrames(state, true); }
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace roomie

BENCHMARK_MAIN();
