// A recording file as --replay reads it: read whole, or refused with one line naming the place.
// What reads has its frames in order and in range and finite frame lengths.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/Recording.h"
#include "tests/fuzz/FuzzScratch.h"

using namespace roomie;

namespace {

bool Sound(const Recording& r) {
    if (r.endFrame < 0 || !std::isfinite(r.frameTime) || r.frameTime <= 0) return false;
    long long last = 0;
    for (const auto& f : r.frameTimes) {
        if (f.frame < last || f.frame > r.endFrame || !std::isfinite(f.seconds) || f.seconds <= 0) return false;
        last = f.frame;
    }
    last = 0;
    for (const auto& e : r.events) {
        if (e.frame < last || e.frame > r.endFrame) return false;
        last = e.frame;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::WriteScratch("run.jsonl", data, size);
    Recording r;
    std::string error;
    if (!Recording::Read(file.string(), r, error)) {
        if (error.empty() || error.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (!Sound(r)) std::abort();
    return 0;
}
