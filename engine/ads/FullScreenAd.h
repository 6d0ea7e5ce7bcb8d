#pragma once
// What interstitial and rewarded units share: a unit of the network for one unit identifier that
// loads with a request, says whether it is loaded, and shows over the game. Set the handlers before
// the first LoadAd; they run on the network's thread.
#include <functional>
#include <string>

#include "engine/ads/AdBackend.h"
#include "engine/ads/AdRequest.h"

namespace roomie {

class FullScreenAd {
public:
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;
    virtual ~FullScreenAd();

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdClosed;

    const std::string& unitId() const { return unitId_; }
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();

protected:
    FullScreenAd(AdKind kind, std::string unitId);
    virtual AdEvents events() const;

private:
    std::string unitId_;
    AdBackend* backend_;   // the network the unit was made on; null when adverts are off
    int unit_ = -1;
};

}  // namespace roomie
