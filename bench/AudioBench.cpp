// What sound costs the main thread per frame: 32 sources playing (the generated music, looping,
// 3D, at different pitches) with the 128-bin spectrum of every one taken every frame, on the
// silent mixer and on OpenAL's null device (whose mixer thread is counted as process CPU time).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystems.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/platform/EngineSystems.h"

namespace {

using namespace roomie;

constexpr int kSources = 32;
constexpr int kBins = 128;
constexpr float kFrame = 1.0f / 60.0f;  // seconds
constexpr float kPitchSpread = 0.02f;   // pitch step between sources

struct Scene {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::vector<AudioSource*> sources;
    std::vector<float> spectrum = std::vector<float>(kBins);

    explicit Scene(AudioBackendKind kind) {
        AddEngineSystems(*world, EngineSystemsConfig().WithAudio(kind));
        SceneObject::Create("Camera")->AddComponent<AudioListener>();
        std::string error;
        auto clip = Assets::Load<AudioClip>("Sounds/music/Simple1", error);
        if (!clip) throw std::runtime_error(error);
        for (int i = 0; i < kSources; ++i) {
            SceneObject* o = SceneObject::Create("Source" + std::to_string(i));
            o->transform().position({static_cast<float>(i % 8) - 4, 0, static_cast<float>(i / 8)});
            auto* s = o->AddComponent<AudioSource>();
            s->clip = clip;
            s->loop = true;
            s->spatialBlend = 1;
            s->pitch = 1 + kPitchSpread * static_cast<float>(i % 5);
            s->Play();
            sources.push_back(s);
        }
        world->Frame(kFrame);
    }
    float Frame(bool withSpectrum) {
        world->Frame(kFrame);
        float sum = 0;
        if (withSpectrum)
            for (AudioSource* s : sources) {
                s->GetSpectrumData(spectrum, 0, FFTWindow::Rectangular);
                sum += spectrum[6];
            }
        return sum;
    }
};

void run(benchmark::State& state, AudioBackendKind kind, bool withSpectrum) {
    Scene scene(kind);
    for (auto _ : state) benchmark::DoNotOptimize(scene.Frame(withSpectrum));
    state.counters["sources"] = kSources;
}

void BM_SilentFrameWithSpectra(benchmark::State& state) { run(state, AudioBackendKind::Silent, true); }
void BM_SilentFrameNoSpectra(benchmark::State& state) { run(state, AudioBackendKind::Silent, false); }
void BM_OpenALNullFrameWithSpectra(benchmark::State& state) { run(state, AudioBackendKind::OpenAL, true); }

// One 128-bin spectrum on its own.
void BM_OneSpectrum(benchmark::State& state) {
    Scene scene(AudioBackendKind::Silent);
    for (auto _ : state) {
        scene.sources[0]->GetSpectrumData(scene.spectrum, 0, FFTWindow::Rectangular);
        benchmark::DoNotOptimize(scene.spectrum.data());
    }
}

}  // namespace

BENCHMARK(BM_SilentFrameWithSpectra)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SilentFrameNoSpectra)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenALNullFrameWithSpectra)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_OneSpectrum)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Never a real sound card: OpenAL's null device mixes exactly as much, silently.
    setenv("ALSOFT_DRIVERS", "null", 1);
    AudioClip::RegisterLoader();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
