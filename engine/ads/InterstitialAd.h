#pragma once
// A full-screen advert shown between stretches of play.
#include "engine/ads/FullScreenAd.h"

namespace roomie {

class InterstitialAd : public FullScreenAd {
public:
    explicit InterstitialAd(std::string unitId) : FullScreenAd(AdKind::Interstitial, std::move(unitId)) {}
};

}  // namespace roomie
