// The render demo scaled up to 300 lit objects and 60 UI elements, drawn in a real window (run it
// under xvfb-run: Mesa's llvmpipe renders on the CPU). Reports milliseconds per frame and draw
// calls per frame; the CPU-only frame building is measured on its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/EngineSystems.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/internal/GlesBackend.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace roomie {
namespace {

constexpr int kMeshObjects = 300;       // lit objects in the scaled scene
constexpr int kUiElements = 60;         // graphics on the canvas
constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kGridSpacing = 0.7f;    // world units between copied objects

// The demo scene loaded into a world with a window, then copied up to the target counts.
class DemoStage {
public:
    bool Open(bool window, int msaaSamples, std::string& error) {
        RegisterAllTypes();
        world_ = std::make_unique<World>();
        AddEngineSystems(*world_, EngineSystemsConfig().WithUi().WithRender());
        render_ = world_->GetSystem<RenderSystem>();
        if (window) {
            WindowOptions o;
            o.vsync = false;
            o.takeInput = false;
            o.msaaSamples = msaaSamples;
            window_ = SdlWindow::Open(*world_, o, error);
            if (!window_) return false;
            const Vector2 size = window_->drawableSize();
            world_->screen().width = static_cast<int>(size.x);
            world_->screen().height = static_cast<int>(size.y);
        } else {
            world_->screen().width = 540;
            world_->screen().height = 1170;
        }
        world_->SetSceneLoader(&SceneLoader::Load);
        if (!world_->LoadSceneNow("RenderDemo", error)) return false;
        scaleUp();
        Frame();
        return true;
    }
    void Frame() {
        if (window_) window_->PumpEvents(*world_->GetSystem<InputSystem>());
        world_->Frame(kFrameSeconds);
        if (window_) window_->Present();
    }
    RenderSystem& render() { return *render_; }
    int meshCount() const { return static_cast<int>(World::FindObjectsOfType<MeshRenderer>().size()); }
    int uiCount() const { return static_cast<int>(World::FindObjectsOfType<Graphic>().size()); }
    ~DemoStage() {
        world_.reset();   // the renderer goes before the window's context
        window_.reset();
    }

private:
    void scaleUp() {
        std::vector<SceneObject*> props;
        for (const char* name : {"Sphere", "Box", "Capsule", "Cylinder", "Torus", "Cone"})
            if (SceneObject* o = World::Find(name)) props.push_back(o);
        for (int i = 0; meshCount() < kMeshObjects && !props.empty(); ++i) {
            SceneObject* copy = World::Instantiate(props[i % props.size()]);
            const int col = i % 9, row = i / 9;
            copy->transform().position({(col - 4) * kGridSpacing, copy->transform().position().y, 1.5f + row * kGridSpacing});
        }
        SceneObject* button = World::Find("Button");
        for (int i = 0; uiCount() < kUiElements && button; ++i) {
            SceneObject* copy = World::Instantiate(button, button->transform().parent());
            copy->transform().localPosition({0, 60.0f + 40.0f * i, 0});
            copy->transform().localScale({0.4f, 0.4f, 1});
        }
    }

    std::unique_ptr<World> world_;
    std::unique_ptr<SdlWindow> window_;
    RenderSystem* render_ = nullptr;
};

// The Time column is wall-clock milliseconds per frame; these say what a frame held.
void report(benchmark::State& state, DemoStage& stage) {
    state.counters["draw_calls"] = stage.render().stats().drawCalls;
    state.counters["mesh_objects"] = stage.meshCount();
    state.counters["ui_elements"] = stage.uiCount();
}

void BM_RenderDemoFrameInWindow(benchmark::State& state) {
    DemoStage stage;
    std::string error;
    if (!stage.Open(true, static_cast<int>(state.range(0)), error)) {
        state.SkipWithError(("no window (run under xvfb-run): " + error).c_str());
        return;
    }
    for (auto _ : state) stage.Frame();
    report(state, stage);
    if (auto* gl = dynamic_cast<GlesBackend*>(stage.render().backend())) state.counters["gl_draw_calls"] = gl->lastDrawCalls();
}
// Argument: multisampling (4 as the game runs, 0 for comparison).
BENCHMARK(BM_RenderDemoFrameInWindow)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

// The same frames without a GPU: scene walk, culling, sorting, UI layout and batching.
void BM_RenderDemoBuildFrame(benchmark::State& state) {
    DemoStage stage;
    std::string error;
    if (!stage.Open(false, 0, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(stage.render().BuildFrame().drawCalls());
    report(state, stage);
}
BENCHMARK(BM_RenderDemoBuildFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace roomie

BENCHMARK_MAIN();
