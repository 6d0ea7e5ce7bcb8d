#pragma once
// SDL's haptics: the first device that can rumble, or none (then not available). SDL types stay
// in the .cpp.
#include <memory>

#include "engine/haptics/HapticBackend.h"

namespace roomie {

class SdlHaptics : public HapticBackend {
public:
    // Null when SDL finds no device that can rumble.
    static std::unique_ptr<SdlHaptics> Open();
    ~SdlHaptics() override;
    const char* name() const override { return "sdl"; }
    bool available() const override { return device_ != nullptr; }
    void Rumble(float strength, int milliseconds) override;

private:
    SdlHaptics() = default;
    void* device_ = nullptr;  // SDL_Haptic*
};

}  // namespace roomie
