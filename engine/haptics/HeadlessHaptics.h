#pragma once
// The haptics of headless runs and tests: a device that may or may not be there and shakes nothing.
// The system above it keeps the requests, so a test sees what would have shaken.
#include "engine/haptics/HapticBackend.h"

namespace roomie {

class HeadlessHaptics : public HapticBackend {
public:
    explicit HeadlessHaptics(bool present) : present_(present) {}
    const char* name() const override { return "headless"; }
    bool available() const override { return present_; }
    void Rumble(float, int) override {}

private:
    bool present_;
};

}  // namespace roomie
