#pragma once
// Everything the engine needs to know before the first frame: where saves live, the screen, the
// seed, the frame time of command-driven frames, and the parts the app plugs in.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace roomie {

struct EngineConfig {
    static constexpr int kHeadlessWidth = 1080;         // pixels, a tall phone
    static constexpr int kHeadlessHeight = 2340;        // pixels
    static constexpr float kDefaultFrameTime = 0.0166667f;  // seconds per command-driven frame
    static constexpr float kMinFrameTime = 1e-4f;           // seconds; shorter frames would stop time

    std::string scene = "MainScene";
    std::string dataDir;                 // empty: preferences live in memory only (tests)
    bool headless = false;
    std::optional<Vector2> screen;       // pixels; unset: the window's size, or the headless default
    std::optional<Rect> safeArea;        // pixels; unset: the whole screen
    std::uint64_t seed = 1;
    float frameTime = kDefaultFrameTime; // seconds
    // Devices that arrive with later work; parsed and kept so their parts can read them.
    std::string micFile;                 // a WAV file fed as the microphone
    bool noMic = false;
    std::string ads = "simulated";       // "simulated" or "off"

    // Registers every reflected type (the app's RegisterAllTypes); the engine cannot see the game.
    std::function<void()> registerTypes;
    // Builds a scene's objects; unset: SceneLoader::Load from the asset folders.
    SceneLoaderFn sceneLoader;
};

}  // namespace roomie
