#include "engine/platform/MsaaSetting.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/internal/GlesBackend.h"

namespace roomie {
namespace {
constexpr int kTimedFrame = 1;  // the first frame without uploads
#ifdef __EMSCRIPTEN__
// WebGL does not wait in glFinish, so a browser's frame cannot be timed this way, and a phone's
// browser is often slow enough without multisampling: off unless the player stores another value.
constexpr int kStartSamples = 0;
constexpr bool kCanMeasure = false;
#else
constexpr int kStartSamples = MsaaSetting::kDefault;
constexpr bool kCanMeasure = true;
#endif
}  // namespace

MsaaSetting::MsaaSetting(GlesBackend& backend, bool measure) : backend_(backend), measure_(measure && kCanMeasure) {
    const int stored = Prefs::GetInt(kKey, -1);
    backend_.SetSamples(Valid(stored) ? stored : kStartSamples);
}

int MsaaSetting::ChooseFor(float seconds) {
    if (seconds <= kFrameBudget * 0.5f) return 4;
    return seconds <= kFrameBudget ? 2 : 0;
}

void MsaaSetting::AfterFrame() {
    const int stored = Prefs::GetInt(kKey, -1);
    if (Valid(stored)) {
        if (stored != backend_.samples()) backend_.SetSamples(stored);
        return;
    }
    if (!measure_) return;
    if (++frames_ == kTimedFrame) {
        backend_.TimeNextFrame();
    } else if (frames_ == kTimedFrame + 1 && backend_.timedFrameSeconds() > 0) {
        const float seconds = backend_.timedFrameSeconds();
        const int pick = backend_.samples() == 4 ? ChooseFor(seconds) : backend_.samples();
        Log::Info("render: a frame took " + std::to_string(static_cast<int>(seconds * 1000)) + " ms; multisampling " +
                  (pick ? std::to_string(pick) + "x" : std::string("off")));
        Prefs::SetInt(kKey, pick);
        backend_.SetSamples(pick);
    }
}

}  // namespace roomie
