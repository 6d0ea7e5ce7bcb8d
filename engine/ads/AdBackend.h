#pragma once
// The advert network behind the unit handles (InterstitialAd, RewardedAd, BannerView). The engine
// carries one backend, the simulated network; with adverts off there is none and every handle does
// nothing. Calls come from the main thread; the events are raised on the backend's own thread.
#include <functional>
#include <string>

namespace roomie {

enum class AdKind { Interstitial, Rewarded, Banner };

// A unit's event handlers. They run on the network's thread: hand the work to the main thread
// (MainThreadQueue) before touching game state.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> closed;
    std::function<void()> rewardEarned;   // rewarded units only
};

class AdBackend {
public:
    virtual ~AdBackend() = default;
    // Calls `onComplete` once, on the network's thread, when the network is ready.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // A new unit for `unitId`; the number names it in the calls below.
    virtual int CreateUnit(AdKind kind, const std::string& unitId) = 0;
    // Forgets the unit: events still on their way for it are dropped.
    virtual void DestroyUnit(int unit) = 0;
    // The handlers replace the unit's earlier ones, for the events raised from now on.
    virtual void SetEvents(int unit, AdEvents events) = 0;
    virtual void Load(int unit) = 0;
    virtual bool IsLoaded(int unit) const = 0;
    // Full-screen units: shows the loaded advert over the game. Banners: shows the strip.
    virtual void Show(int unit) = 0;
    virtual void Hide(int unit) = 0;
    // Banners: the strip's height in screen pixels.
    virtual float HeightInPixels(int unit) const = 0;
};

}  // namespace roomie
