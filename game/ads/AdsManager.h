#pragma once
// The persistent advert service: initialises the advert network once per run, keeps one
// interstitial, one rewarded advert and one banner loaded, reloads an advert after it closes, shows
// at most one interstitial per 20 s of game time, asks for one at every third game over and relays
// a rewarded advert's reward to whoever asked for it. The network raises its events on a thread of
// its own; every handler here hands its work to the main thread before touching anything.
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/reflect/Reflector.h"
#include "game/core/ActionEvent.h"
#include "game/core/Singleton.h"

namespace roomie {

class AdsManager : public Singleton<AdsManager> {
    ROOMIE_REFLECT(AdsManager)

    using VideoLoadedAction = std::function<void()>;
    using RewardEarnedAction = std::function<void()>;

    static constexpr float AdsMinDelayInSec = 20.0f;   // seconds of game time between interstitials
    static constexpr const char* kUnitsFile = "config/ads";
    static constexpr const char* kRewardedLoaded = "Rewarded ad loaded!";
    static constexpr const char* kRewardEarned = "Reward earned";

    bool testIds = false;
    bool removeAds = false;
    // Read from the settings file when the service is made.
    std::string rewardedId;
    std::string interstitialId;
    std::string bannerId;
    std::string rewardedTestId;
    std::string interstitialTestId;
    std::string bannerTestId;
    std::unique_ptr<InterstitialAd> interstitialAd;
    std::unique_ptr<RewardedAd> rewardedAd;
    std::unique_ptr<BannerView> bannerView;
    float bannerSizePixels = 0;        // screen pixels, taken when the banner has loaded
    static inline ActionEvent OnVideoLoaded;
    static inline ActionEvent OnRewardEarned;
    // A rewarded advert closed, reward or not; the banner has loaded. Raised on the main thread for
    // whoever listens (the room's controller), so the advert service knows nothing of the room.
    static inline ActionEvent OnRewardedClosed;
    static inline ActionEvent OnBannerLoaded;
    float adsDelayTimer = 0;           // seconds of game time since the last interstitial
    static inline bool bannerLoaded = false;   // once true, true for the rest of the run
    int gameOverCount = -1;
    int rewardCoins = 0;               // owed for the rewarded advert showing now; paid once

    bool IsRewardedAdLoaded() const;
    bool isBannerLoaded() const { return bannerLoaded; }
    // An interstitial or rewarded advert covers the screen, from its showing until it closes.
    bool fullScreenShowing() const { return fullScreenShowing_; }
    void ShowInterstitialAd();
    void GameOverPlus();
    void ShowRewardedAd(std::function<void()> callback);
    // The same, paying `coins` into the wallet when the reward is earned, whatever has become of
    // the caller by then (a scene change, a reload, a quit in the next frame); `callback` then only
    // shows it, if its owner is still there.
    void ShowRewardedAd(int coins, std::function<void()> callback);
    void ShowBanner();
    void HideBanner();
    void CreateInterstitial();
    void CreateRewarded();
    void RequestBanner();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    bool fullScreenShowing_ = false;

    void readUnitIds();
    void setUp();
    // The reward of the advert that was shown: credited once, then the callback.
    void payReward();
    // A handler for the network's thread that runs `work` on the main thread while the service lives.
    std::function<void()> onMainThread(std::function<void(AdsManager&)> work);
};

}  // namespace roomie
