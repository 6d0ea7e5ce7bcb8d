/*
 * Open looks for a device that can rumble and hands it over opened, with its rumble effect
 * prepared, so Rumble only has to play it. SDL's haptic subsystem stays up as long as the returned
 * object lives.
 */
#include "engine/haptics/SdlHaptics.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace roomie {

std::unique_ptr<SdlHaptics> SdlHaptics::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info(std::string("haptics: none (") + SDL_GetError() + ")");
        return nullptr;
    }
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* h = SDL_HapticOpen(i);
        if (!h) continue;
        if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
            std::unique_ptr<SdlHaptics> out(new SdlHaptics());
            out->device_ = h;
            Log::Info(std::string("haptics: ") + (SDL_HapticName(i) ? SDL_HapticName(i) : "device"));
            return out;
        }
        // A device that opens but cannot rumble is closed before the next is tried.
        SDL_HapticClose(h);
    }
    // Balances the init above, since no object exists to do it later.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

SdlHaptics::~SdlHaptics() {
    if (!device_) return;
    // The device has to close before its subsystem shuts down.
    SDL_HapticClose(static_cast<SDL_Haptic*>(device_));
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Rumble(float strength, int milliseconds) {
    if (device_ && SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(device_), strength, static_cast<Uint32>(milliseconds)) != 0)
        Log::Warning(std::string("haptics: ") + SDL_GetError());
}

}  // namespace roomie
