#pragma once
// The composition root: builds the world from an EngineConfig (screen, safe area, seed) with the
// engine's systems (UI, physics, sound, microphone), opens the stored preferences in the data
// folder and commits them every frame and on quit, installs the scene loader, registers every
// type, and drives frames either from a loop (Run) or one at a time (Step, for the console and
// replays). A window backend plugs in through SetPlatform; without one the engine is headless.
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/EngineConfig.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"

namespace roomie {

class InputSystem;
class Recorder;

class Engine {
public:
    static constexpr int kDefaultFrameRate = 60;      // frames per second while the game sets none
    static constexpr float kMaxFrameSeconds = 0.1f;   // a stall longer than this counts as one slow frame

    explicit Engine(EngineConfig config);
    ~Engine();   // Shutdown(), then the world goes, then the store is committed and closed
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Loads config().scene at once; false with the loader's error (file, object path, field).
    bool LoadFirstScene(std::string& error);

    // Hands the engine a window. Call before the first frame; the screen follows its drawable size
    // unless the config fixed one. Null goes back to headless.
    void SetPlatform(std::unique_ptr<Platform> platform);
    Platform* platform() const { return platform_.get(); }

    // One frame of `seconds` unscaled time: window events, the world's frame, the presented image.
    void Step(float seconds);
    // Frames at the target frame rate until World::Quit, the window closes, or SIGINT/SIGTERM.
    void Run();
    // One turn of a player's loop: window events, then a frame unless the app is paused (the first
    // paused turn commits the store) or closed (asks the world to quit). A frame lasts
    // `measuredSeconds` when the platform paces frames, else `fixedSeconds`.
    PlatformState LoopFrame(float fixedSeconds, float measuredSeconds);
    // Tells every system the run is over (commits the store, closes a recording). Idempotent.
    void Shutdown();

    // Writes every input event from now on to `file` (see Recording.h); false when it cannot open.
    bool StartRecording(const std::string& file, std::string& error);

    World& world() { return *world_; }
    InputSystem& input();
    PrefsStore& prefs() { return *store_; }
    const EngineConfig& config() const { return config_; }
    float frameTime() const { return config_.frameTime; }

    // Why a device the config asked for could not be had (a --mic file that cannot be read);
    // empty when all is well. The app treats it as a bad flag.
    const std::string& setupError() const { return setupError_; }

    // The outcome of the latest scene load the world attempted: empty after a success.
    const std::string& lastSceneError() const { return lastSceneError_; }
    long long sceneLoadAttempts() const { return sceneLoadAttempts_; }

private:
    void addSystems();
    void applyScreen(Vector2 size);
    PlatformState pump();
    void runFrame(float seconds);

    EngineConfig config_;
    std::unique_ptr<PrefsStore> store_;   // declared before the world: it must outlive it
    std::unique_ptr<World> world_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Recorder> recorder_;
    std::string setupError_;
    std::string lastSceneError_;
    long long sceneLoadAttempts_ = 0;
    bool paused_ = false;
    bool shutDown_ = false;
};

}  // namespace roomie
