#pragma once
// How the simulated advert network behaves: how long it takes to get ready and to load a unit, how
// long its adverts run, the banner's size, and which units fail to load. Read from
// "config/adnetwork.json"; a missing file or key keeps the default.
#include <set>
#include <string>

namespace roomie {

struct AdNetworkSettings {
    static constexpr const char* kFile = "config/adnetwork";

    float initSeconds = 0.2f;           // from Initialize to its completion
    float loadSeconds = 1.0f;           // from a load to its loaded or failed event
    float interstitialSeconds = 5.0f;   // an interstitial's countdown
    float rewardedSeconds = 10.0f;      // a rewarded advert's countdown to its reward
    float bannerHeightDp = 50;          // the standard banner, density-independent pixels
    float bannerWidthDp = 320;
    float screenWidthDp = 360;          // a typical phone's width, which sets the pixel density
    std::set<std::string> failingUnits; // unit identifiers whose every load fails
    std::string failMessage = "No fill: no advert to show.";

    // The file's values over the defaults; false with the reason when it exists but is not valid.
    static bool Read(AdNetworkSettings& out, std::string& error);
};

}  // namespace roomie
