// One whole frame of a scene of 1,000 objects and 300 behaviours.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/EngineSystems.h"
#include "engine/reflect/Reflect.h"

namespace roomie {
namespace {

// A behaviour that does a little work every frame, like the game's timers.
class Ticker : public Behaviour {
    ROOMIE_REFLECT(Ticker)
    float timer = 0;

protected:
    void Update() override {
        timer += Time::deltaTime();
        if (timer > 1) timer = 0;
        transform().localPosition(transform().localPosition() + Vector3(0, 0.0001f, 0));
    }
};
void Ticker::Reflect(Reflector<Ticker>& r) { ROOMIE_FIELDS(r, timer); }

void BM_Frame(benchmark::State& state) {
    TypeRegistry::Register<Ticker>();
    auto world = std::make_unique<World>();
    AddEngineSystems(*world);
    constexpr int kObjects = 1000;     // in groups of ten under a parent
    constexpr int kBehaviours = 300;
    std::vector<SceneObject*> all;
    for (int g = 0; g < kObjects / 10; ++g) {
        SceneObject* parent = SceneObject::Create("group" + std::to_string(g));
        all.push_back(parent);
        for (int i = 0; i < 9; ++i) all.push_back(SceneObject::Create("o" + std::to_string(i), parent));
    }
    for (int b = 0; b < kBehaviours; ++b) all[b * 3]->AddComponent<Ticker>();
    world->Frame(1.0f / 60);
    for (auto _ : state) world->Frame(1.0f / 60);
    state.counters["objects"] = kObjects;
    state.counters["behaviours"] = kBehaviours;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace roomie

BENCHMARK_MAIN();
