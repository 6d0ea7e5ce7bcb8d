#pragma once
// The one place that adds the engine's systems to a world, in frame order. A world starts with
// none; the engine's start-up adds them all, tests and benchmarks the ones they need.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/audio/AudioSystems.h"

namespace roomie {

class PrefsStore;
class World;

struct EngineSystemsConfig {
    bool ui = false;                              // UI controls and their pointer hooks
    bool physics = false;                         // 3D and 2D physics, pointer on colliders
    std::optional<AudioBackendKind> audio;        // none: no sound system at all
    std::optional<MicrophoneKind> microphone;     // none: no microphone system at all
    std::string micFile;                          // the WAV file of MicrophoneKind::WavFile
    bool render = false;                          // draws once a window gives it a backend
    std::optional<std::uint64_t> particleSeed;    // particle emitters, seeded; none: no particles
    bool simulatedAds = false;                    // the advert network of a development build
    std::optional<bool> haptics;                  // none: no vibration at all; else a headless device, there or not
    PrefsStore* prefs = nullptr;                  // committed at the end of every frame

    // For a world that needs a few parts: EngineSystemsConfig().WithUi().WithRender().
    EngineSystemsConfig& WithUi() { return ui = true, *this; }
    EngineSystemsConfig& WithPhysics() { return physics = true, *this; }
    EngineSystemsConfig& WithAudio(AudioBackendKind kind) { return audio = kind, *this; }
    EngineSystemsConfig& WithRender() { return render = true, *this; }
};

// Input, timed sequences, tweens and animation always; the rest as configured. False with the
// reason when a device the config names cannot be had (a --mic file that cannot be read): the
// other systems are in place all the same.
bool AddEngineSystems(World& world, const EngineSystemsConfig& config, std::string& error);
// The same for worlds that ask for no device that can fail.
void AddEngineSystems(World& world, const EngineSystemsConfig& config = {});

}  // namespace roomie
