#pragma once
// The advert network as the game sees it: initialise it, then create units (InterstitialAd,
// RewardedAd, BannerView). The engine installs its backend at start-up unless adverts are off; with
// none installed, Initialize never completes and every unit stays unloaded.
#include <functional>

#include "engine/ads/AdBackend.h"

namespace roomie {

class AdNetwork {
public:
    // `onComplete` runs on the network's thread once the network is ready.
    static void Initialize(std::function<void()> onComplete);
    // Main thread. Null: no network at all.
    static void Install(AdBackend* backend);
    static AdBackend* backend();
};

}  // namespace roomie
