// Heap allocations of idle MainScene frames: nobody touches the screen, the room just lives. An idle
// frame should allocate nothing, so the count is the figure to watch. It reports; it never fails.
//
//   IdleAllocations                 headless
//   IdleAllocations --window        with a window as well (needs a display; xvfb-run under CI)
//   IdleAllocations --trace 20      prints the call stacks of the first 20 counted allocations
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "app/GameTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/Engine.h"
#include "engine/platform/SdlWindow.h"

namespace {

constexpr int kWarmUpFrames = 180;   // start-up, first tweens and sounds settle
constexpr int kCountedFrames = 600;  // ten seconds at 60 frames per second
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kTraceDepth = 24;      // frames of each printed call stack

// Open only around the counted frames, so start-up, warm-up and shutdown leave no mark. These are
// atomic because operator new can be called from any thread.
std::atomic<bool> gCounting{false};
std::atomic<long long> gAllocations{0};
std::atomic<long long> gBytes{0};
// Set once from --trace and shared by both runs, so the headless run may use up the traces before
// the window run begins.
int gTraceLeft = 0;
// Stops an allocation made while a trace is printed from starting another trace. It is per thread,
// so one thread's trace does not silence another's.
thread_local bool gInTrace = false;

void note(std::size_t size) {
    if (!gCounting.load(std::memory_order_relaxed)) return;
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    gBytes.fetch_add(static_cast<long long>(size), std::memory_order_relaxed);
    // Comes after the counters, so an allocation that gets no trace is still counted.
    if (gTraceLeft <= 0 || gInTrace) return;
    gInTrace = true;
    --gTraceLeft;
    void* frames[kTraceDepth];
    const int n = backtrace(frames, kTraceDepth);
    std::fprintf(stderr, "---- allocation of %zu bytes\n", size);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    gInTrace = false;
}

void* allocate(std::size_t size) {
    note(size);
    // malloc(0) may return null, which operator new must not do on success, so an empty request
    // takes one byte. It is still counted as 0 bytes.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

// Replaces the global operators for the whole program. Direct malloc calls and the
// std::align_val_t forms do not pass through here and are not counted.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// Cannot share allocate: its bad_alloc would end the program inside a noexcept function, where the
// caller expects null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    note(size);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    note(size);
    return std::malloc(size ? size : 1);
}
// Every form must end in free, because the operators above take their memory from malloc.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace roomie;

struct Result {
    long long allocations;
    long long bytes;
};

// Writes out only on success. Both runs use the same process-specific folder, which is removed at
// the end, so the window run does not inherit the headless run's saves.
bool run(bool window, Result& out) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("roomie-idle-" + std::to_string(getpid()));
    EngineConfig config;
    config.headless = !window;
    config.noMic = true;
    config.seed = 1;
    config.dataDir = data.string();
    config.registerTypes = &RegisterAllTypes;
    bool ok = true;
    {
        // The inner scope destroys the engine before its data folder is deleted.
        Engine engine(config);
        std::string error;
        if (window) {
            WindowOptions options;
            options.vsync = false;
            options.takeInput = false;
            auto w = SdlWindow::Open(engine.world(), options, error);
            if (!w) {
                std::fprintf(stderr, "no window: %s\n", error.c_str());
                ok = false;
            } else {
                engine.SetPlatform(std::move(w));
            }
        }
        if (ok && !engine.LoadFirstScene(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            ok = false;
        }
        if (ok) {
            for (int i = 0; i < kWarmUpFrames; ++i) engine.Step(kFrame);
            Log::Drain();
            // Clears what an earlier run counted. Counting starts after the drain, so the drain's
            // own allocations stay out.
            gAllocations = 0;
            gBytes = 0;
            gCounting = true;
            for (int i = 0; i < kCountedFrames; ++i) engine.Step(kFrame);
            gCounting = false;
            out = {gAllocations.load(), gBytes.load()};
        }
        engine.Shutdown();
    }
    std::filesystem::remove_all(data);
    return ok;
}

// Averages are over the counted frames: 1200 allocations in 600 frames print as 2.00 a frame.
void report(const char* what, const Result& r) {
    std::printf("%-9s %d idle frames: %lld allocations (%.2f a frame), %lld bytes (%.1f a frame)\n", what,
                kCountedFrames, r.allocations, static_cast<double>(r.allocations) / kCountedFrames, r.bytes,
                static_cast<double>(r.bytes) / kCountedFrames);
}

}  // namespace

int main(int argc, char** argv) {
    bool window = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--window") window = true;
        else if (a == "--trace" && i + 1 < argc) gTraceLeft = std::atoi(argv[++i]);
    }
    Log::SetEcho(false);
    Result headless{};
    if (!run(false, headless)) return 1;
    report("headless", headless);
    if (window) {
        Result windowed{};
        if (!run(true, windowed)) return 1;
        report("window", windowed);
    }
    return 0;
}
