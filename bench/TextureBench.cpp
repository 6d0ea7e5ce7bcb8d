// What a mip chain costs when the renderer makes it from the full picture at upload, next to what
// decoding the pictures costs: the price of storing chains in the files instead is about a third
// more decoding (the levels below hold a third of the pixels) plus those bytes in the package.
// The pictures are the ones MainScene draws on surfaces with mipmaps.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/MipChain.h"
#include "engine/render/Texture.h"

namespace roomie {
namespace {

const char* const kSurfaces[] = {
    "eyes", "mouths", "particles", "floor_wood_a", "floor_wood_b", "wall_peach", "wall_stripes", "rug",
    "window_view", "poster", "dance_floor", "icon_reset", "icon_mic", "icon_dance", "icon_boxing", "icon_home",
};

std::vector<std::shared_ptr<Texture>> surfaces() {
    std::vector<std::shared_ptr<Texture>> out;
    for (const char* name : kSurfaces) {
        std::string error;
        auto t = Texture::FromFile(std::string(ROOMIE_GENERATED_ASSETS) + "/Textures/" + name + ".png", error);
        if (t) out.push_back(std::move(t));
    }
    return out;
}

void BM_DecodeSurfaces(benchmark::State& state) {
    const auto textures = surfaces();
    std::size_t pixels = 0;
    for (auto _ : state) {
        for (const auto& t : textures) {
            benchmark::DoNotOptimize(t->pixels().data());
            pixels += t->pixels().size() / 4;
            t->ReleasePixels();
        }
    }
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DecodeSurfaces)->Unit(benchmark::kMillisecond);

void BM_MipChainsOfSurfaces(benchmark::State& state) {
    const auto textures = surfaces();
    for (const auto& t : textures) t->pixels();
    std::vector<std::uint8_t> above, level;
    for (auto _ : state) {
        for (const auto& t : textures) {
            int w = t->width(), h = t->height();
            const std::uint8_t* from = t->pixels().data();
            while (MipChain::Halve(w, h, from, level)) {
                above.swap(level);
                from = above.data();
            }
            benchmark::DoNotOptimize(above.data());
        }
    }
}
BENCHMARK(BM_MipChainsOfSurfaces)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace roomie

BENCHMARK_MAIN();
