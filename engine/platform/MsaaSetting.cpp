#include "engine/platform/MsaaSetting.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/internal/GlesBackend.h"

namespace roomie {
namespace {
#ifdef __EMSCRIPTEN__
// A phone's browser is often slow enough without multisampling, and its renderer string says
// nothing stable: off unless the player stores another value, and nothing is picked or stored.
constexpr int kStartSamples = 0;
constexpr bool kCanPick = false;
#else
constexpr int kStartSamples = MsaaSetting::kDefault;
constexpr bool kCanPick = true;
#endif
}  // namespace

MsaaSetting::MsaaSetting(GlesBackend& backend, bool pick) : backend_(backend) {
    int samples = Prefs::GetInt(kKey, -1);
    if (!Valid(samples) && pick && kCanPick) {
        samples = PickFor(backend_.rastersOnCpu());
        Log::Info("render: multisampling " + (samples ? std::to_string(samples) + "x" : std::string("off")) + " for this renderer");
        Prefs::SetInt(kKey, samples);
    }
    backend_.SetSamples(Valid(samples) ? samples : kStartSamples);
}

void MsaaSetting::AfterFrame() {
    const int stored = Prefs::GetInt(kKey, -1);
    if (Valid(stored) && stored != backend_.samples()) backend_.SetSamples(stored);
}

}  // namespace roomie
