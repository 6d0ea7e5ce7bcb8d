#pragma once
// What the simulated advert network puts on the screen: a full-screen advert (title, countdown,
// close control) over everything, and the banner strip at the bottom of the safe area. They are UI
// objects under one canvas kept across scene loads, so headless runs hold the same state the window
// draws.
#include <string>

#include "engine/core/Handle.h"

namespace roomie {

class SceneObject;
class Text;
class World;

struct AdOverlayState {
    bool fullScreen = false;       // an interstitial or rewarded advert is showing
    bool rewarded = false;
    bool rewardEarned = false;
    float secondsLeft = 0;         // of the showing advert's countdown
    bool banner = false;           // a loaded banner that is not hidden
    float bannerWidthPixels = 0;
    float bannerHeightPixels = 0;
};

class AdOverlay {
public:
    static constexpr int kSortingOrder = 1000;   // over every game canvas

    // Main thread, every frame: builds what is needed on first use and shows what the state says.
    void Show(World& world, const AdOverlayState& state);

private:
    void build(World& world);
    void showFullScreen(const AdOverlayState& state);
    void showBanner(World& world, const AdOverlayState& state);

    Ref<SceneObject> root_;
    Ref<SceneObject> advert_;
    Ref<Text> title_;
    Ref<Text> countdown_;
    Ref<SceneObject> banner_;
    Ref<Text> bannerText_;
    std::string shownCountdown_;
};

}  // namespace roomie
