#include "engine/platform/MsaaSetting.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/internal/GlesBackend.h"

namespace roomie {

MsaaSetting::MsaaSetting(GlesBackend& backend, bool pick) : backend_(backend) {
    int samples = Prefs::GetInt(kKey, -1);
    if (!Valid(samples) && pick) {
        samples = PickFor(backend_.rastersOnCpu());
        Log::Info("render: multisampling " + (samples ? std::to_string(samples) + "x" : std::string("off")) + " for this renderer");
        Prefs::SetInt(kKey, samples);
    }
    backend_.SetSamples(Valid(samples) ? samples : kDefault);
}

void MsaaSetting::AfterFrame() {
    const int stored = Prefs::GetInt(kKey, -1);
    if (Valid(stored) && stored != backend_.samples()) backend_.SetSamples(stored);
}

}  // namespace roomie
