/*
 * Simulates an advert network with a list of timed jobs and a table of units, both guarded by one
 * mutex. Calls such as Load only change a unit's state and queue a job; the outcome arrives later
 * through the job's handler. At the end of a frame the main thread opens a round, the worker
 * applies and raises the jobs that are due, and the main thread waits for it to finish. At the
 * start of a frame the showing advert's countdown runs and the overlay is redrawn from a snapshot
 * of the state.
 */
#include "engine/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Compat.h"
#include "engine/core/World.h"
#include "engine/ads/AdNetwork.h"

namespace roomie {
namespace {

const char* kindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::Banner: return "banner";
    }
    return "";
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(World& world, AdNetworkSettings settings)
    : world_(world), settings_(std::move(settings)) {
    // Started in the constructor body, when the members the worker uses already exist. Without
    // threads worker_ stays unjoinable, which is how OnFrameEnd knows to raise the jobs itself.
    if (compat::kThreads) worker_ = std::thread([this] { workerLoop(); });
    AdNetwork::Install(this);
}

Json SimulatedAdNetwork::ConsoleCommand(const Json& request, std::string& error) {
    const std::string action = request.value("action", "");
    if (action == "finish") FinishShowing();
    else if (action == "close") CloseShowing();
    else if (action == "fail" && !FailNextLoad(request.value("unit", "")))
        error = "'unit' is interstitial, rewarded, banner or a unit identifier in use";
    return State();
}

SimulatedAdNetwork::~SimulatedAdNetwork() { stop(); }

// What the network has delivered already still reaches the game before it goes: a reward earned in
// the game's last frame is paid.
void SimulatedAdNetwork::OnQuit() {
    OnFrameEnd();
    stop();
}

void SimulatedAdNetwork::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The destructor calls this again after OnQuit has; the second call ends here.
        if (stopping_) return;
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // The lock is released before the join, because the worker must take mutex_ again to see
    // stopping_ and leave its loop.
    if (worker_.joinable()) worker_.join();
    // Uninstalls only itself: another network installed in the meantime stays in place.
    if (AdNetwork::backend() == this) AdNetwork::Install(nullptr);
}

double SimulatedAdNetwork::now() const { return world_.time().unscaledTime; }

// ---- the units, main thread ---------------------------------------------------------------------

void SimulatedAdNetwork::queue(double delay, Event event, int unit, std::function<void()> init) {
    Job job{now() + delay, nextOrder_++, event, unit, std::move(init)};
    // Keeps the earliest job in front, which OnFrameEnd and raiseDue rely on. With jobs due at 1.0
    // and 2.0 in the list, a new one due at 1.0 has the higher order and goes between them.
    auto at = std::upper_bound(jobs_.begin(), jobs_.end(), job, [](const Job& a, const Job& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
    jobs_.insert(at, std::move(job));
}

void SimulatedAdNetwork::Initialize(std::function<void()> onComplete) {
    std::lock_guard<std::mutex> lock(mutex_);
    // No unit belongs to this job, so it carries -1; take handles it before looking up a unit.
    queue(settings_.initSeconds, Event::InitComplete, -1, std::move(onComplete));
}

int SimulatedAdNetwork::CreateUnit(AdKind kind, const std::string& unitId) {
    std::lock_guard<std::mutex> lock(mutex_);
    const int id = nextUnit_++;
    Unit u{kind, unitId};
    // erase returns how many entries it removed, so the first unit made of that kind uses up the
    // request and a second one loads normally.
    u.failNext = failFirstLoad_.erase(kind) > 0;
    units_[id] = std::move(u);
    return id;
}

void SimulatedAdNetwork::DestroyUnit(int unit) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Jobs still queued for the unit stay in the list, and take drops them when it finds no unit.
    // Identifiers only count up, so such a job cannot reach a newer unit.
    units_.erase(unit);
    if (showing_ == unit) showing_ = -1;
}

void SimulatedAdNetwork::SetEvents(int unit, AdEvents events) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = units_.find(unit); it != units_.end()) it->second.events = std::move(events);
}

void SimulatedAdNetwork::Load(int unit) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = units_.find(unit);
    if (it == units_.end() || it->second.loading || it->second.showing) return;
    Unit& u = it->second;
    u.loading = true;
    // Loading again gives up the advert already held: IsLoaded is false until the new load
    // succeeds.
    u.loaded = false;
    // The outcome is settled now, not when the job falls due. A FailNextLoad made during this load
    // therefore hits the one after it. failNext works once, while a unit listed in failingUnits
    // fails each time.
    const bool fails = u.failNext || settings_.failingUnits.count(u.id) > 0;
    u.failNext = false;
    queue(settings_.loadSeconds, fails ? Event::FailedToLoad : Event::Loaded, unit);
}

bool SimulatedAdNetwork::IsLoaded(int unit) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = units_.find(unit);
    return it != units_.end() && it->second.loaded;
}

void SimulatedAdNetwork::Show(int unit) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = units_.find(unit);
    if (it == units_.end()) return;
    Unit& u = it->second;
    if (u.kind == AdKind::Banner) {
        // Showing a banner needs no loaded advert: the flag is remembered, and the strip appears
        // once the load succeeds.
        u.hidden = false;
        return;
    }
    // One full-screen advert at a time, and only a loaded one.
    if (!u.loaded || showing_ >= 0) return;
    // A loaded advert is used up by showing it; the unit needs another Load before it can show
    // again.
    u.loaded = false;
    u.showing = true;
    ++u.shown;
    showing_ = unit;
    secondsLeft_ = u.kind == AdKind::Rewarded ? settings_.rewardedSeconds : settings_.interstitialSeconds;
    rewardPaid_ = false;
}

void SimulatedAdNetwork::Hide(int unit) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto it = units_.find(unit); it != units_.end() && it->second.kind == AdKind::Banner) it->second.hidden = true;
}

float SimulatedAdNetwork::bannerHeightPixels() const {
    // Scales density-independent pixels by the real screen width. If the settings gave a height of
    // 50 and a screen width of 360, a screen 1080 pixels wide would get 50 * 1080 / 360 = 150
    // pixels.
    return std::round(settings_.bannerHeightDp * world_.screen().width / settings_.screenWidthDp);
}

float SimulatedAdNetwork::bannerWidthPixels() const {
    return std::round(settings_.bannerWidthDp * world_.screen().width / settings_.screenWidthDp);
}

float SimulatedAdNetwork::HeightInPixels(int unit) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = units_.find(unit);
    return it != units_.end() && it->second.kind == AdKind::Banner ? bannerHeightPixels() : 0.0f;
}

// ---- the showing advert -------------------------------------------------------------------------

void SimulatedAdNetwork::closeShowing(bool finished) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (showing_ < 0) return;
    auto it = units_.find(showing_);
    showing_ = -1;
    if (it == units_.end()) return;
    Unit& u = it->second;
    // rewardPaid_ is shared with the countdown in OnFrameStart, so an advert whose countdown has
    // already paid does not pay again when it is finished.
    if (finished && u.kind == AdKind::Rewarded && !rewardPaid_) {
        rewardPaid_ = true;
        queue(0, Event::RewardEarned, it->first);
    }
    u.showing = false;
    // Queued after the reward with the same due time, so its higher order makes the game hear of
    // the reward before the close.
    queue(0, Event::Closed, it->first);
}

void SimulatedAdNetwork::FinishShowing() { closeShowing(true); }

void SimulatedAdNetwork::CloseShowing() { closeShowing(false); }

bool SimulatedAdNetwork::FailNextLoad(const std::string& kindOrUnitId) {
    std::lock_guard<std::mutex> lock(mutex_);
    bool any = false;
    // Marks every matching unit, since several may share a kind or an identifier.
    for (auto& [id, u] : units_)
        if (kindOrUnitId == kindName(u.kind) || kindOrUnitId == u.id) u.failNext = any = true;
    // A kind is known before the game has made its unit: the unit made later fails its first load.
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner})
        if (!any && kindOrUnitId == kindName(kind)) {
            failFirstLoad_.insert(kind);
            any = true;
        }
    return any;
}

void SimulatedAdNetwork::OnFrameStart() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (showing_ >= 0) {
            // The countdown may pass below zero, as the advert stays up until it is closed. An
            // interstitial also waits for the close; its countdown raises no event.
            secondsLeft_ -= world_.time().unscaledDeltaTime;
            auto it = units_.find(showing_);
            // A rewarded advert pays when its countdown ends; the player then closes it.
            if (secondsLeft_ <= 0 && it != units_.end() && it->second.kind == AdKind::Rewarded && !rewardPaid_) {
                rewardPaid_ = true;
                queue(0, Event::RewardEarned, showing_);
            }
        }
    }
    // Called with the lock released, because overlayState takes mutex_ itself and a std::mutex
    // cannot be locked twice by one thread.
    overlay_.Show(world_, overlayState());
}

AdOverlayState SimulatedAdNetwork::overlayState() const {
    std::lock_guard<std::mutex> lock(mutex_);
    AdOverlayState s;
    if (auto it = units_.find(showing_); showing_ >= 0 && it != units_.end()) {
        s.fullScreen = true;
        s.rewarded = it->second.kind == AdKind::Rewarded;
        s.rewardEarned = rewardPaid_;
        s.secondsLeft = secondsLeft_;
    }
    if (const Unit* b = newest(AdKind::Banner)) s.banner = b->loaded && !b->hidden;
    s.bannerWidthPixels = bannerWidthPixels();
    s.bannerHeightPixels = bannerHeightPixels();
    return s;
}

const SimulatedAdNetwork::Unit* SimulatedAdNetwork::newest(AdKind kind) const {
    // The map is ordered by identifier and identifiers rise, so walking backwards meets the newest
    // unit first. The pointer returned holds only while the lock keeps the unit from being erased.
    for (auto it = units_.rbegin(); it != units_.rend(); ++it)
        if (it->second.kind == kind) return &it->second;
    return nullptr;
}

Json SimulatedAdNetwork::State() const {
    std::lock_guard<std::mutex> lock(mutex_);
    Json state = {{"initialized", initialized_}};
    for (AdKind kind : {AdKind::Interstitial, AdKind::Rewarded, AdKind::Banner}) {
        // A kind without a unit still gets its entry, with false, 0 and an empty identifier.
        const Unit* u = newest(kind);
        Json unit = {{"loaded", u && u->loaded}, {"showing", u && u->showing}, {"shown", u ? u->shown : 0},
                     {"unitId", u ? u->id : std::string()}};
        if (kind == AdKind::Banner) {
            unit["visible"] = u && u->loaded && !u->hidden;
            unit["height"] = u ? bannerHeightPixels() : 0.0f;
        }
        state[kindName(kind)] = std::move(unit);
    }
    return state;
}

// ---- the worker ---------------------------------------------------------------------------------

void SimulatedAdNetwork::OnFrameEnd() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopping_ || jobs_.empty() || jobs_.front().due > now()) return;   // nothing due: no round
    // Fixes the time limit for the round here, so the worker compares against this value and need
    // not read the clock.
    dueBy_ = now();
    if (!worker_.joinable()) {   // no threads here: the main thread raises them itself
        raiseDue(lock);
        return;
    }
    const std::uint64_t round = ++requested_;
    wake_.notify_one();
    // The wait releases mutex_, which lets the worker run. The main thread stands still until the
    // round is done, so a handler must not wait for it.
    done_.wait(lock, [&] { return finished_ >= round || stopping_; });
}

// Changes the unit just before its handler runs, so a handler that asks IsLoaded sees the new
// state. The handler is returned as a copy, which stays valid even if the call destroys the unit.
std::function<void()> SimulatedAdNetwork::take(const Job& job) {
    if (job.event == Event::InitComplete) {
        initialized_ = true;
        return job.init;
    }
    auto it = units_.find(job.unit);
    if (it == units_.end()) return nullptr;   // destroyed meanwhile: nobody to tell
    Unit& u = it->second;
    switch (job.event) {
        case Event::Loaded:
            u.loading = false;
            u.loaded = true;
            return u.events.loaded;
        case Event::FailedToLoad: {
            u.loading = false;
            auto handler = u.events.failedToLoad;
            // Checked before wrapping: the lambda below would count as a handler even around an
            // empty function, and calling that throws.
            if (!handler) return nullptr;
            return [handler, message = settings_.failMessage] { handler(message); };
        }
        case Event::Closed: return u.events.closed;
        case Event::RewardEarned: return u.events.rewardEarned;
        case Event::InitComplete: break;
    }
    return nullptr;
}

void SimulatedAdNetwork::workerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || requested_ > finished_; });
        if (stopping_) break;
        const std::uint64_t round = requested_;
        raiseDue(lock);
        // Marked done only after raiseDue has returned, so OnFrameEnd cannot go on while a handler
        // is still running.
        finished_ = round;
        done_.notify_all();
    }
    // Releases a main thread that may still be waiting for a round when the loop stops.
    done_.notify_all();
}

void SimulatedAdNetwork::raiseDue(std::unique_lock<std::mutex>& lock) {
    // The front is looked at afresh each time, so a job that a handler queues with no delay runs
    // in this same round. One queued at 12.0 with a delay of 0.5 waits for the first round whose
    // dueBy_ reaches 12.5.
    while (!jobs_.empty() && jobs_.front().due <= dueBy_ && !stopping_) {
        Job job = std::move(jobs_.front());
        // Taken out of the list before the lock is released, since a handler may insert jobs and
        // move the others.
        jobs_.erase(jobs_.begin());
        std::function<void()> handler = take(job);
        if (!handler) continue;
        lock.unlock();   // a handler may call back into the network
        handler();
        lock.lock();
    }
}

}  // namespace roomie
