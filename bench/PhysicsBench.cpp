// The room's physics at its busiest: 200 props (boxes and balls) dropped in a heap onto the floor,
// stepped until they settle; and 1,000 ray casts into the settled heap, as pointer and drag picks do.
// The settling run also counts the engine's heap allocations per step (Bullet's own go through
// malloc and are not counted: the bare heap makes the same ones).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/EngineSystems.h"

namespace {

using namespace roomie;

constexpr int kBodies = 200;
constexpr int kPerRow = 10;           // props per row of the heap
constexpr float kSpacing = 0.8f;      // metres between props as they start
constexpr float kStep = 0.02f;        // seconds per physics step, one per frame here
constexpr int kSettleSteps = 150;     // 3 s: the heap is down and mostly asleep
constexpr int kFallSteps = 25;        // 0.5 s: the lowest layer meets the floor
constexpr int kImpactSteps = 15;      // the steps of the pile-up that follow
constexpr int kRays = 1000;

std::unique_ptr<World> makeHeap() {
    auto world = std::make_unique<World>();
    AddEngineSystems(*world, EngineSystemsConfig().WithPhysics());
    SceneObject* floor = SceneObject::Create("floor");
    floor->transform().position({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
    for (int i = 0; i < kBodies; ++i) {
        const int layer = i / (kPerRow * kPerRow);
        const int row = (i / kPerRow) % kPerRow;
        const int col = i % kPerRow;
        SceneObject* o = SceneObject::Create("prop");
        // Odd layers sit half a spacing over, so the heap tumbles instead of stacking.
        const float shift = layer % 2 ? kSpacing / 2 : 0;
        o->transform().position({(col - kPerRow / 2) * kSpacing + shift, 1 + layer * kSpacing,
                                 (row - kPerRow / 2) * kSpacing + shift});
        if (i % 2)
            o->AddComponent<SphereCollider>()->radius = 0.25f;
        else
            o->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
        o->AddComponent<RigidBody>();
    }
    return world;
}

// Average cost of a step over the whole fall and settling, in wall time per step. The first step,
// which builds the Bullet bodies (the bare heap does that before it steps), is not timed there either.
void BM_HeapOf200Settling(benchmark::State& state) {
    long long allocations = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = makeHeap();
        world->Frame(kStep);  // the first step builds every body: counted in time, not in allocations
        const long long before = bench::Allocations();
        state.ResumeTiming();
        for (int i = 1; i < kSettleSteps; ++i) world->Frame(kStep);
        state.PauseTiming();
        allocations += bench::Allocations() - before;
        steps += kSettleSteps - 1;
        world.reset();
        state.ResumeTiming();
    }
    state.counters["allocations_per_step"] = static_cast<double>(allocations) / std::max(steps, 1LL);
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(kSettleSteps - 1), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeapOf200Settling)->Unit(benchmark::kMillisecond);

// One step while the props tumble onto one another: the worst frames.
void BM_HeapOf200Impact(benchmark::State& state) {
    std::unique_ptr<World> world;
    for (auto _ : state) {
        state.PauseTiming();
        world.reset();
        world = makeHeap();
        for (int i = 0; i < kFallSteps; ++i) world->Frame(kStep);
        state.ResumeTiming();
        for (int i = 0; i < kImpactSteps; ++i) world->Frame(kStep);
    }
    state.counters["per_step"] = benchmark::Counter(
        static_cast<double>(kImpactSteps), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeapOf200Impact)->Unit(benchmark::kMillisecond);

void BM_ThousandRaysIntoTheHeap(benchmark::State& state) {
    auto world = makeHeap();
    for (int i = 0; i < kSettleSteps; ++i) world->Frame(kStep);
    int hits = 0;
    for (auto _ : state) {
        for (int r = 0; r < kRays; ++r) {
            // A fan of rays from a camera's height down into the heap, as taps on the screen would be.
            const float x = (r % 40 - 20) * 0.2f;
            const float z = (r / 40 - 12) * 0.3f;
            const Ray ray{{0, 6, -8}, glm::normalize(Vector3(x, -6, z + 8))};
            if (Physics::Raycast(ray, 100)) ++hits;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["per_ray"] = benchmark::Counter(
        static_cast<double>(kRays), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ThousandRaysIntoTheHeap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
