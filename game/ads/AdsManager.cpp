/*
 * Loads, shows and reloads the game's adverts and pays out their rewards. Awake reads the unit
 * identifiers the adverts are built with, Start initialises the network, and its completion leads
 * to setUp, which creates the adverts and requests the first loads. After that the adverts' own
 * events keep the cycle going: a close starts the next load, and an earned reward ends in
 * payReward. The Show methods share the owed coins and the full-screen flag with those handlers,
 * so the handlers queue their work for the main thread.
 */
#include "game/ads/AdsManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/data/AssetFile.h"
#include "engine/data/Assets.h"
#include "engine/ads/AdNetwork.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Wallet.h"

namespace roomie {
namespace {

constexpr int kGameOversPerInterstitial = 3;

// A missing group, a missing kind or a value that is not a string gives an empty identifier
// instead of an exception.
std::string unitOf(const Json& units, const char* group, const char* kind) {
    const auto g = units.find(group);
    if (g == units.end() || !g->is_object()) return {};
    const auto k = g->find(kind);
    return k != g->end() && k->is_string() ? k->get<std::string>() : std::string();
}

}  // namespace

void AdsManager::Reflect(Reflector<AdsManager>& r) {
    ROOMIE_FIELDS(r, testIds, removeAds, rewardedId, interstitialId, bannerId, rewardedTestId, interstitialTestId,
                  bannerTestId, bannerSizePixels, adsDelayTimer, gameOverCount, rewardCoins);
    r.property("IsRewardedAdLoaded", &AdsManager::IsRewardedAdLoaded);
    r.property("bannerLoaded", &AdsManager::isBannerLoaded);
    r.method("ShowInterstitialAd", &AdsManager::ShowInterstitialAd);
    r.method("GameOverPlus", &AdsManager::GameOverPlus);
    r.method("ShowBanner", &AdsManager::ShowBanner);
    r.method("HideBanner", &AdsManager::HideBanner);
}

void AdsManager::Awake() {
    // Taken before the base Awake, which may destroy this object; the test after it then reads a
    // local handle and no member.
    const Ref<AdsManager> self(this);
    Singleton<AdsManager>::Awake();
    if (!self) return;   // a copy in a reloaded scene is gone already: the first service stays
    readUnitIds();
}

void AdsManager::readUnitIds() {
    const auto file = Assets::Resolve(kUnitsFile, {".json"});
    Json units;
    std::string error;
    if (file.empty() || !AssetFile::ReadJson(file, units, error)) {
        Log::Error(std::string("advert unit identifiers: cannot read ") + kUnitsFile + ".json " + error);
        return;
    }
    rewardedId = unitOf(units, "production", "rewarded");
    interstitialId = unitOf(units, "production", "interstitial");
    bannerId = unitOf(units, "production", "banner");
    rewardedTestId = unitOf(units, "test", "rewarded");
    interstitialTestId = unitOf(units, "test", "interstitial");
    bannerTestId = unitOf(units, "test", "banner");
}

void AdsManager::Start() {
    // Without the initialisation setUp does not run from here, so the advert pointers stay null
    // and the Show methods return without showing anything.
    if (removeAds) return;
    AdNetwork::Initialize(onMainThread([](AdsManager& self) { self.setUp(); }));
}

std::function<void()> AdsManager::onMainThread(std::function<void(AdsManager&)> work) {
    // Made here on the main thread; the handle is only read again on the main thread.
    const Ref<AdsManager> self(this);
    // Two steps: the outer function runs on the caller's thread and only posts, the inner one
    // looks the service up on the main thread and drops the work if it is gone.
    return [self, work = std::move(work)] {
        MainThreadQueue::Post([self, work] {
            if (AdsManager* s = self.get()) work(*s);
        });
    };
}

void AdsManager::setUp() {
    if (interstitialAd) return;   // the network completes once per run; a repeat changes nothing
    // The Create methods attach the handlers before LoadAd is called, so no event of a load can
    // come before its handler.
    CreateInterstitial();
    CreateRewarded();
    interstitialAd->LoadAd(AdRequest{});
    rewardedAd->LoadAd(AdRequest{});
    RequestBanner();
}

void AdsManager::CreateInterstitial() {
    interstitialAd = std::make_unique<InterstitialAd>(testIds ? interstitialTestId : interstitialId);
    const Ref<AdsManager> self(this);
    interstitialAd->OnAdFailedToLoad = [self](const std::string& message) {
        // Captures the message by value, since the reference need not outlive the event.
        MainThreadQueue::Post([self, message] {
            if (self.get()) Log::Warning(message);
        });
    };
    interstitialAd->OnAdClosed = onMainThread([](AdsManager& s) {
        s.fullScreenShowing_ = false;
        s.interstitialAd->LoadAd(AdRequest{});
    });
}

void AdsManager::CreateRewarded() {
    rewardedAd = std::make_unique<RewardedAd>(testIds ? rewardedTestId : rewardedId);
    const Ref<AdsManager> self(this);
    rewardedAd->OnAdFailedToLoad = [self](const std::string& message) {
        MainThreadQueue::Post([self, message] {
            if (self.get()) Log::Warning(message);
        });
    };
    rewardedAd->OnAdLoaded = onMainThread([](AdsManager&) {
        if (!OnVideoLoaded.empty()) OnVideoLoaded.Invoke();
        Log::Warning(kRewardedLoaded);
    });
    rewardedAd->OnAdClosed = onMainThread([](AdsManager& s) {
        s.fullScreenShowing_ = false;
        s.rewardedAd->LoadAd(AdRequest{});
        // Closed without the reward, the room still gets its music back.
        OnRewardedClosed.Invoke();
    });
    rewardedAd->OnUserEarnedReward = onMainThread([](AdsManager& s) {
        Log::Warning(kRewardEarned);
        s.payReward();
    });
}

void AdsManager::RequestBanner() {
    bannerView = std::make_unique<BannerView>(testIds ? bannerTestId : bannerId, AdSize::Banner, AdPosition::Bottom);
    bannerView->OnBannerAdLoaded = onMainThread([](AdsManager& s) {
        bannerLoaded = true;
        s.bannerSizePixels = s.bannerView->GetHeightInPixels();
        // Only a scene whose main controller listens makes room for the banner.
        OnBannerLoaded.Invoke();
    });
    bannerView->LoadAd(AdRequest{});
}

bool AdsManager::IsRewardedAdLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

void AdsManager::ShowInterstitialAd() {
    // The gap must be strictly longer than 20 s, and the timer starts at 0, so the first 20 s of a
    // run show none. A refused request is dropped, not kept for later.
    if (!interstitialAd || !interstitialAd->IsLoaded() || !(adsDelayTimer > AdsMinDelayInSec)) return;
    adsDelayTimer = 0;   // first: a second request in the same frame finds the gap closed
    interstitialAd->Show();
    fullScreenShowing_ = true;
}

void AdsManager::GameOverPlus() {
    ++gameOverCount;
    // The count starts at -1, so the first game over makes it 0 and already asks; the next
    // requests come at the fourth (3) and the seventh (6).
    if (gameOverCount % kGameOversPerInterstitial == 0) ShowInterstitialAd();
}

void AdsManager::ShowRewardedAd(std::function<void()> callback) { ShowRewardedAd(0, std::move(callback)); }

void AdsManager::ShowRewardedAd(int coins, std::function<void()> callback) {
    // Only the latest caller is paid.
    OnRewardEarned.Clear();
    // Stored before the loaded check, and payReward invokes whatever is stored, so the callback
    // must hold a function.
    OnRewardEarned.Add(std::move(callback));
    // Clears coins still owed from an advert closed without its reward, so that they cannot be
    // paid for this one.
    rewardCoins = 0;
    if (!rewardedAd || !rewardedAd->IsLoaded()) return;
    rewardCoins = coins;
    rewardedAd->Show();
    fullScreenShowing_ = true;
}

void AdsManager::payReward() {
    // The service outlives scenes, and the wallet keeps the balance in the stored preferences, so
    // the coins land even when the room that asked is gone.
    const int coins = std::exchange(rewardCoins, 0);
    if (coins > 0) Wallet::Earn(coins, "rewarded advert");
    if (!OnRewardEarned.empty()) OnRewardEarned.Invoke();
}

void AdsManager::ShowBanner() {
    // The flag is shared by all instances while the view belongs to this one, so both are tested.
    // A call before the banner has loaded is not remembered.
    if (bannerLoaded && bannerView) bannerView->Show();
}

void AdsManager::HideBanner() {
    if (bannerLoaded && bannerView) bannerView->Hide();
}

void AdsManager::FixedUpdate() { adsDelayTimer += Time::deltaTime(); }

}  // namespace roomie
