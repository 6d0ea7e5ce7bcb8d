// End-of-frame commit of the stored preferences on a real file: what a frame that changed ten
// keys pays, and what an idle frame pays.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace {

// Both benchmarks fill and commit a store in a fresh temporary folder before timing starts, so the
// loops measure commits on a store that already holds data. One loop sets ten keys before each
// commit, the other commits with nothing set since the last one. The folder is declared before the
// store, so the store is destroyed first and its directory removed after.
constexpr int kChangedKeys = 10;
constexpr int kStoredKeys = 200;   // a played-in save: products, flags, settings

class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the final name over the X characters, so this must be a writable array,
        // not a pointer to a literal.
        char pattern[] = "/tmp/prefs-bench-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

void fillStore(roomie::PrefsStore& store) {
    for (int i = 0; i < kStoredKeys; ++i) store.setInt("isProductBought_item" + std::to_string(i), 1);
    store.commit();
}

void BM_CommitTenChangedKeys(benchmark::State& state) {
    TempFolder folder;
    roomie::PrefsStore store;
    if (!store.open(folder.path())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    fillStore(store);
    std::string keys[kChangedKeys];
    for (int k = 0; k < kChangedKeys; ++k) keys[k] = "changed" + std::to_string(k);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // Adding the frame number changes every value each time: the first key gets 1, then 2.
        for (int k = 0; k < kChangedKeys; ++k) store.setInt(keys[k], frame + k);
        store.commit();
    }
}
BENCHMARK(BM_CommitTenChangedKeys)->Unit(benchmark::kMicrosecond);

void BM_CommitIdleFrame(benchmark::State& state) {
    TempFolder folder;
    roomie::PrefsStore store;
    if (!store.open(folder.path())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    fillStore(store);
    for (auto _ : state) store.commit();
}
BENCHMARK(BM_CommitIdleFrame)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
