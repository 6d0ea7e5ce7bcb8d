// An animator controller file, read as the asset loader reads it; clips it names load from the
// game's asset folders. Every index a loaded controller hands out must be in range.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/data/AssetFile.h"
#include "tests/fuzz/FuzzScratch.h"

using namespace roomie;

namespace {

// The sign is tested before the cast, because a negative int cast to size_t becomes a huge value.
// With n at 0 no index passes.
bool InRange(int i, std::size_t n) { return i >= 0 && static_cast<std::size_t>(i) < n; }

// Checks one list against the controller's own tables. The target state is required, while -1 in
// trigger or boolParameter means the transition has none, so only other values must index a
// parameter.
bool TransitionsSound(const std::vector<AnimatorController::Transition>& list, const AnimatorController& c) {
    for (const auto& t : list) {
        if (!InRange(t.to, c.states().size())) return false;
        if (t.trigger != -1 && !InRange(t.trigger, c.parameters().size())) return false;
        if (t.boolParameter != -1 && !InRange(t.boolParameter, c.parameters().size())) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetEcho(false);
    // Registered once per process, before the first input, because reading a controller can load
    // the clips it names.
    AnimationClip::RegisterLoader();
    AnimatorController::RegisterLoader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::WriteScratch("Controller.json", data, size);
    Json j;
    std::string error;
    if (!AssetFile::ReadJson(file, j, error)) return 0;
    const auto c = AnimatorController::FromJson(j, error);
    if (!c) {
        // A refusal has to say why: a null result with an empty error counts as a failure.
        if (error.empty()) std::abort();
        return 0;
    }
    // Without states the default must be 0. That case is split off because InRange(0, 0) is false.
    if (c->states().empty() ? c->defaultState() != 0 : !InRange(c->defaultState(), c->states().size())) std::abort();
    if (!TransitionsSound(c->anyStateTransitions(), *c)) std::abort();
    for (std::size_t s = 0; s < c->states().size(); ++s)
        if (!TransitionsSound(c->transitionsFrom(static_cast<int>(s)), *c)) std::abort();
    // The results are dropped: these calls run only to show that lookups and clip access survive
    // whatever was loaded.
    for (const auto& p : c->parameters()) c->FindParameter(p.name);
    c->clips();
    return 0;
}
