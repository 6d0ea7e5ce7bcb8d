#pragma once
// The game's offline advert network. It keeps each unit's state (loading, loaded, showing, shown
// count), shows full-screen adverts and the banner through an AdOverlay, and raises every event on
// a worker thread of its own once its delay (AdNetworkSettings) has passed.
//
// The worker runs in step with the frames: at the end of each frame the main thread lets it raise
// every event due by the frame's unscaled time and waits until it has, so runs with the same input
// raise the same events in the same frames (console runs and replays stay reproducible) while the
// handlers still run on another thread, as a real network's do. Handlers hand their work to the
// main thread (MainThreadQueue), which runs it at the start of the next frame. Where there are no
// threads (the browser page) the main thread raises the same events at the same point itself.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/ads/AdBackend.h"
#include "engine/ads/AdNetworkSettings.h"
#include "engine/ads/AdOverlay.h"
#include "engine/reflect/TypeInfo.h"

namespace roomie {

class World;

class SimulatedAdNetwork : public EngineSystem, public AdBackend {
public:
    SimulatedAdNetwork(World& world, AdNetworkSettings settings);
    ~SimulatedAdNetwork() override;   // stops the worker; events still due are dropped

    // AdBackend, main thread.
    void Initialize(std::function<void()> onComplete) override;
    int CreateUnit(AdKind kind, const std::string& unitId) override;
    void DestroyUnit(int unit) override;
    void SetEvents(int unit, AdEvents events) override;
    void Load(int unit) override;
    bool IsLoaded(int unit) const override;
    void Show(int unit) override;
    void Hide(int unit) override;
    float HeightInPixels(int unit) const override;

    // The showing advert played to its end: the rewarded one pays, then it closes.
    void FinishShowing();
    // The showing advert closed now; a reward not yet earned is lost.
    void CloseShowing();
    // The next load of the units of that kind ("interstitial", "rewarded", "banner") or of that
    // unit identifier fails. False when the name is neither.
    bool FailNextLoad(const std::string& kindOrUnitId);
    // {initialized, interstitial, rewarded, banner}: each {loaded, showing, shown}, the banner with
    // visible and height too. The newest unit of each kind speaks for it.
    Json State() const;
    // The console's `ads`: an optional action {"action": finish | close | fail, "unit"}, then the
    // state. `error` says what was wrong with the action.
    Json ConsoleCommand(const Json& request, std::string& error);

    const AdNetworkSettings& settings() const { return settings_; }

    void OnFrameStart() override;   // the showing advert's countdown; the overlay
    void OnFrameEnd() override;     // lets the worker raise what is due and waits for it
    void OnQuit() override;

private:
    enum class Event { InitComplete, Loaded, FailedToLoad, Closed, RewardEarned };
    struct Unit {
        AdKind kind;
        std::string id;
        AdEvents events;
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        bool hidden = false;       // banners show once loaded unless hidden
        bool failNext = false;
        int shown = 0;
    };
    struct Job {
        double due;                // unscaled seconds
        std::uint64_t order;       // ties keep the order they were queued in
        Event event;
        int unit;
        std::function<void()> init;
    };

    void queue(double delay, Event event, int unit, std::function<void()> init = nullptr);  // lock held
    void workerLoop();
    // Raises every job due by dueBy_, calling each handler with the lock released.
    void raiseDue(std::unique_lock<std::mutex>& lock);
    // Under the lock: applies the event to its unit and returns the handler to call (outside it).
    std::function<void()> take(const Job& job);
    void closeShowing(bool finished);
    void stop();
    float bannerHeightPixels() const;
    float bannerWidthPixels() const;
    const Unit* newest(AdKind kind) const;   // lock held
    AdOverlayState overlayState() const;
    double now() const;

    World& world_;
    AdNetworkSettings settings_;
    AdOverlay overlay_;
    int showing_ = -1;             // main thread: the full-screen unit on screen
    float secondsLeft_ = 0;
    bool rewardPaid_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::map<int, Unit> units_;
    std::vector<Job> jobs_;        // sorted by (due, order)
    std::uint64_t nextOrder_ = 0;
    int nextUnit_ = 0;
    std::set<AdKind> failFirstLoad_;   // asked to fail before the kind had a unit
    bool initialized_ = false;
    double dueBy_ = 0;             // the worker raises jobs due by this time
    std::uint64_t requested_ = 0;  // rounds asked by the main thread
    std::uint64_t finished_ = 0;   // rounds the worker has done
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace roomie
