#pragma once
// A full-screen advert the player chooses to watch; watched to its end it earns its reward.
#include "engine/ads/FullScreenAd.h"

namespace roomie {

class RewardedAd : public FullScreenAd {
public:
    explicit RewardedAd(std::string unitId) : FullScreenAd(AdKind::Rewarded, std::move(unitId)) {}

    // Runs on the network's thread when the advert has been watched long enough.
    std::function<void()> OnUserEarnedReward;

protected:
    AdEvents events() const override {
        AdEvents e = FullScreenAd::events();
        e.rewardEarned = OnUserEarnedReward;
        return e;
    }
};

}  // namespace roomie
