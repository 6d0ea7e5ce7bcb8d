#pragma once
// The browser's vibration (navigator.vibrate); there only when the browser has it. Built for the
// browser only.
#include "engine/haptics/HapticBackend.h"

namespace roomie {

class WebHaptics : public HapticBackend {
public:
    WebHaptics();
    const char* name() const override { return "web"; }
    bool available() const override { return present_; }
    void Rumble(float strength, int milliseconds) override;

private:
    bool present_ = false;
};

}  // namespace roomie
