/*
 * Ties the store, the world, the window and the recorder together and turns clock time into world
 * frames. Run works out a nominal and a measured duration each turn, LoopFrame pumps window events
 * and picks one of the two, and runFrame records, advances and presents the frame. Step takes the
 * same path with a duration given by its caller. A signal or a closed window only asks the world
 * to quit, and Run leaves its loop when it next sees that request. Shutdown needs the world alive,
 * so the destructor calls it first.
 */
#include "engine/platform/Engine.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/EngineSystems.h"
#include "engine/platform/Recorder.h"
#include "engine/prefs/Prefs.h"

namespace roomie {
namespace {

constexpr auto kPausedPoll = std::chrono::milliseconds(50);  // how often a paused app looks for its return

// A signal handler may portably write this type. Run polls it once per turn, so a signal ends the
// loop between frames and not inside one.
volatile std::sig_atomic_t gStopSignal = 0;

void onStopSignal(int) { gStopSignal = 1; }

}  // namespace

Engine::Engine(EngineConfig config) : config_(std::move(config)), store_(std::make_unique<PrefsStore>()) {
    store_->setWarningHandler([](const std::string& text) { Log::Warning(text); });
    if (!config_.dataDir.empty()) store_->open(config_.dataDir);  // a failure warns and keeps memory only
    Prefs::Install(store_.get());
    if (config_.registerTypes) config_.registerTypes();

    world_ = std::make_unique<World>();
    world_->random().Seed(config_.seed);
    const Vector2 headless(EngineConfig::kHeadlessWidth, EngineConfig::kHeadlessHeight);
    // No platform exists yet, so without a configured screen or safe area this gives 1080 x 2340
    // with a safe area of {0, 0, 1080, 2340}.
    applyScreen(config_.screen.value_or(headless));
    addSystems();

    SceneLoaderFn loader = config_.sceneLoader ? config_.sceneLoader : SceneLoaderFn(&SceneLoader::Load);
    // The attempt is counted before loading, so failures count too, and a success clears an
    // earlier error. Capturing `this` relies on the engine being neither copied nor moved.
    world_->SetSceneLoader([this, loader](const std::string& name, SceneObject& staging, std::string& error) {
        ++sceneLoadAttempts_;
        const bool ok = loader(name, staging, error);
        lastSceneError_ = ok ? std::string() : error;
        return ok;
    });
}

Engine::~Engine() {
    Shutdown();
    world_.reset();        // objects' last hooks may still write preferences
    platform_.reset();
    // Prefs was given a raw pointer to the store, so it is cleared before the store is destroyed.
    Prefs::Install(nullptr);
    store_.reset();        // commits what the teardown wrote, then closes
}

void Engine::addSystems() {
    EngineSystemsConfig systems;
    systems.ui = true;
    systems.physics = true;
    systems.audio = config_.headless ? AudioBackendKind::Silent : AudioBackendKind::OpenAL;
    systems.microphone = MicrophoneKind::Device;
    // A microphone file wins over both flags: headless with a file uses the file, headless alone
    // has no microphone, and a windowed run with neither uses the device.
    if (!config_.micFile.empty()) systems.microphone = MicrophoneKind::WavFile;
    else if (config_.noMic || config_.headless) systems.microphone = MicrophoneKind::None;
    systems.micFile = config_.micFile;
    systems.render = true;
    systems.particleSeed = config_.seed;
    systems.simulatedAds = config_.ads == "simulated";
    systems.prefs = store_.get();
    systems.haptics = true;  // headless runs pretend a device, so the console sees what would shake
    // Only the microphone step can make this return false, hence the fixed prefix. The remaining
    // systems are added all the same.
    if (!AddEngineSystems(*world_, systems, setupError_)) setupError_ = "--mic: " + setupError_;
}

// The dereference relies on AddEngineSystems adding an InputSystem whatever the config says.
InputSystem& Engine::input() { return *world_->GetSystem<InputSystem>(); }

bool Engine::LoadFirstScene(std::string& error) {
    return world_->LoadSceneNow(config_.scene, error);
}

// The safe area comes from the config first, then from the platform, and last from the whole
// screen.
void Engine::applyScreen(Vector2 size) {
    ScreenState& s = world_->screen();
    s.width = static_cast<int>(size.x);
    s.height = static_cast<int>(size.y);
    const std::optional<Rect> platformSafe = platform_ ? platform_->safeArea() : std::nullopt;
    s.safeArea = config_.safeArea.value_or(platformSafe.value_or(Rect{0, 0, size.x, size.y}));
}

void Engine::SetPlatform(std::unique_ptr<Platform> platform) {
    platform_ = std::move(platform);
    if (platform_ && !config_.screen) applyScreen(platform_->drawableSize());
}

bool Engine::StartRecording(const std::string& file, std::string& error) {
    Recording header;
    header.seed = config_.seed;
    header.screen = {static_cast<float>(world_->screen().width), static_cast<float>(world_->screen().height)};
    header.safeArea = world_->screen().safeArea;
    header.scene = config_.scene;
    header.frameTime = config_.frameTime;
    auto recorder = std::make_unique<Recorder>();
    if (!recorder->Open(file, header, error)) return false;
    // Replaced only once the file is open, so a failed start leaves the current recorder in place.
    recorder_ = std::move(recorder);
    Recorder* r = recorder_.get();
    input().SetObserver([r](long long frame, const InputEvent& e) { r->Event(frame, e); });
    return true;
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    world_->NotifyQuit();
    // Work handed over in the last frame (an advert's reward) runs while its scene is still there,
    // before the store's last commit.
    MainThreadQueue::RunPending();
    if (recorder_) {
        // The observer holds a raw pointer to the recorder, so it is detached before the recording
        // is finished.
        input().SetObserver(nullptr);
        recorder_->Finish(world_->time().frameCount);
    }
}

PlatformState Engine::pump() {
    if (!platform_) return PlatformState::Running;
    const PlatformState state = platform_->PumpEvents(input());
    if (!config_.screen) {
        const Vector2 size = platform_->drawableSize();
        const std::optional<Rect> safe = platform_->safeArea();
        const Rect& now = world_->screen().safeArea;
        // With a configured safe area, applyScreen ignores the platform's, so comparing the two
        // would re-apply the screen on every pump.
        const bool safeMoved = safe && !config_.safeArea &&
                               (safe->x != now.x || safe->y != now.y || safe->width != now.width || safe->height != now.height);
        if (size.x != world_->screen().width || size.y != world_->screen().height || safeMoved) applyScreen(size);
    }
    return state;
}

void Engine::runFrame(float seconds) {
    // Written before the world runs, under the number of the coming frame: at frameCount 41 the
    // entry is for 42.
    if (recorder_) recorder_->Frame(world_->time().frameCount + 1, seconds);
    world_->Frame(seconds);
    if (platform_) platform_->Present();
}

// Unlike LoopFrame, this runs the frame whatever pump reports, so a paused window does not hold
// back a caller that steps by hand.
void Engine::Step(float seconds) {
    if (pump() == PlatformState::Closed) world_->Quit();
    runFrame(seconds);
}

PlatformState Engine::LoopFrame(float fixedSeconds, float measuredSeconds) {
    const PlatformState state = pump();
    switch (state) {
        case PlatformState::Closed:
            world_->Quit();
            break;
        case PlatformState::Paused:
            // No frames run while paused, so the commit at frame end does not happen either. The
            // flag limits this one to the first turn of each pause.
            if (!paused_) store_->commit();  // the system may end a paused app without warning
            paused_ = true;
            break;
        case PlatformState::Running:
            paused_ = false;
            // Paced by the display, the frame lasts as long as it took; paced by us, exactly one period.
            runFrame(platform_ && platform_->pacesFrames() ? measuredSeconds : fixedSeconds);
            break;
    }
    return state;
}

void Engine::Run() {
    using Clock = std::chrono::steady_clock;
    gStopSignal = 0;
    auto previousInt = std::signal(SIGINT, onStopSignal);
    auto previousTerm = std::signal(SIGTERM, onStopSignal);
    Clock::time_point last = Clock::now();
    Clock::time_point next = last;
    bool first = true;
    for (;;) {
        if (gStopSignal) world_->Quit();
        if (world_->quitRequested()) break;
        const int display = platform_ ? platform_->displayRate() : 0;
        // The game's rate wins, then the display's, then the default: a target of 30 on a 120 Hz
        // display gives 30, no target gives 120, and an unknown display gives 60.
        const int fps = world_->time().targetFrameRate > 0 ? world_->time().targetFrameRate
                        : display > 0                      ? display
                                                           : kDefaultFrameRate;
        const auto period = std::chrono::duration<double>(1.0 / fps);
        const Clock::time_point now = Clock::now();
        // The first frame has no previous one to measure from: it lasts one period.
        const float measured = first ? static_cast<float>(period.count())
                                     : std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameSeconds);
        first = false;
        // Updated on paused turns too, so the first frame after a pause measures from the last
        // poll, not from the start of the pause.
        last = now;
        if (LoopFrame(static_cast<float>(period.count()), measured) == PlatformState::Paused) {
            std::this_thread::sleep_for(kPausedPoll);
            continue;
        }
        if (platform_ && platform_->pacesFrames()) continue;
        // Stepping from the previous deadline, not from now, lets a short frame make up for a
        // slightly late one.
        next += std::chrono::duration_cast<Clock::duration>(period);
        // At 60 frames per second, 10 ms late keeps the schedule, while 100 ms late or a return
        // from a pause restarts it, avoiding a burst of frames without sleep.
        if (next < Clock::now() - period) next = Clock::now();  // far behind: catch up no further
        std::this_thread::sleep_until(next);
    }
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
}

}  // namespace roomie
