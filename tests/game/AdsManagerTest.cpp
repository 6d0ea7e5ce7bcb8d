// The advert service over the simulated network: pacing, game overs, the latest reward callback,
// the banner, switched-off adverts, and the main controller's coins and banner lift.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystems.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/EngineSystems.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/room/MainController.h"
#include "game/ui/WindowAds.h"
#include "game/windows/WindowInfo.h"

namespace roomie {
namespace {

// Runs the advert service and the coin-paying controller frame by frame against a simulated
// network that needs 0.1 s to start and 0.5 s to load a unit. The base fixture builds the store,
// the world and the network; a test then creates the service, steps time until the units are
// loaded, and finishes, closes or fails adverts on the network. Outcomes are read from the
// network's state, the service's fields and the saved coins. The derived fixture adds the sound
// manager and the windows the controller writes to. The service's static state outlives a world,
// so SetUp must reset it.
constexpr float kAdsManagerFrame = 1.0f / 60.0f;   // seconds
constexpr float kLoad = 0.5f;            // the network's load delay in these tests

class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        Prefs::Install(&store);
        world = std::make_unique<World>();
        AddEngineSystems(*world, EngineSystemsConfig().WithUi().WithAudio(AudioBackendKind::Silent).WithRender());
        world->screen().width = 1080;
        world->screen().height = 2340;
        AdNetworkSettings s;
        s.initSeconds = 0.1f;
        s.loadSeconds = kLoad;
        // The world takes ownership, so this raw pointer is valid only until TearDown resets the
        // world.
        network = world->AddSystem(std::make_unique<SimulatedAdNetwork>(*world, s));
        // The run-wide state of the service starts over with each test's run.
        AdsManager::bannerLoaded = false;
        // The callback lists are static, and a callback kept from an earlier test could refer to
        // that test's destroyed local counters.
        AdsManager::OnRewardEarned.Clear();
        AdsManager::OnVideoLoaded.Clear();
        // Drops what the set-up logged, so a test that drains the log sees only lines from its own
        // run.
        Log::Drain();
    }
    void TearDown() override {
        // The world goes first, so that anything touching preferences while it is destroyed still
        // finds the store installed.
        world.reset();
        Prefs::Install(nullptr);
    }
    AdsManager* MakeAds(bool removeAds = false, bool testIds = false) {
        SceneObject* o = SceneObject::Create("AdsManager");
        o->SetActive(false);   // scene data is in place before the service wakes
        auto* ads = o->AddComponent<AdsManager>();
        ads->removeAds = removeAds;
        ads->testIds = testIds;
        o->SetActive(true);
        return ads;
    }
    // Counts unscaled time, so the loop also ends while a test holds the time scale at 0. Time
    // advances in whole frames: 0.1 s is six frames of 1/60 s, and the 1e-6 taken off keeps a
    // rounding error in the sum from adding a seventh.
    void StepSeconds(float seconds) {
        const double end = world->time().unscaledTime + seconds - 1e-6;
        while (world->time().unscaledTime < end) world->Frame(kAdsManagerFrame);
    }
    // Initialised, every unit loaded, and more than 20 s of game time on the pacing timer.
    AdsManager* ReadyAds() {
        AdsManager* ads = MakeAds();
        // 0.8 s in all: 0.1 s of start-up and 0.5 s of loading, with 0.2 s to spare.
        StepSeconds(0.2f + kLoad + 0.1f);
        // Set by hand, because the 0.8 s just played is far below the 20 s an interstitial needs.
        ads->adsDelayTimer = 21;
        return ads;
    }
    // The count is a running total for the whole test, so callers compare it with an earlier
    // reading or with the sum of shows so far.
    int Shown(const char* kind) const { return network->State()[kind]["shown"].get<int>(); }
    // Closes the showing advert and waits for the reload.
    void CloseAndReload() {
        network->CloseShowing();
        StepSeconds(kLoad + 0.1f);
    }

    // Declared before the world so that it is destroyed after it; Prefs points at this store from
    // SetUp to TearDown.
    PrefsStore store;
    std::unique_ptr<World> world;
    SimulatedAdNetwork* network = nullptr;
};

TEST_F(AdsManagerTest, StartUpLoadsAllThreeUnitsWithTheConfiguredIdentifiers) {
    AdsManager* ads = MakeAds(false, false);
    EXPECT_FALSE(ads->rewardedId.empty());
    EXPECT_FALSE(ads->rewardedTestId.empty());
    EXPECT_NE(ads->rewardedId, ads->rewardedTestId);
    StepSeconds(0.8f);
    const Json s = network->State();
    EXPECT_TRUE(s["initialized"].get<bool>());
    EXPECT_EQ(s["interstitial"]["unitId"], ads->interstitialId);
    EXPECT_EQ(s["rewarded"]["unitId"], ads->rewardedId);
    EXPECT_EQ(s["banner"]["unitId"], ads->bannerId);
    EXPECT_TRUE(ads->IsRewardedAdLoaded());
    EXPECT_TRUE(AdsManager::bannerLoaded);
    EXPECT_FLOAT_EQ(ads->bannerSizePixels, 150);
    bool loadedWarning = false;
    for (const LogLine& l : Log::Drain())
        loadedWarning |= l.level == LogLevel::Warning && l.text == AdsManager::kRewardedLoaded;
    EXPECT_TRUE(loadedWarning);
}

TEST_F(AdsManagerTest, ASecondCopyGoesAndTheFirstServiceKeepsItsAdverts) {
    AdsManager* first = MakeAds();
    StepSeconds(0.8f);
    SceneObject* copy = SceneObject::Create("AdsManager");
    // The object is active, so the copy wakes as it is added, and no frame is stepped before the
    // check. A Ref tests false once its component is destroyed, where a raw pointer would dangle.
    const Ref<AdsManager> second(copy->AddComponent<AdsManager>());
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsManager::Instance(), first);
    EXPECT_TRUE(first->IsRewardedAdLoaded());
}

TEST_F(AdsManagerTest, TestIdsSelectTheTestUnits) {
    AdsManager* ads = MakeAds(false, true);
    StepSeconds(0.8f);
    const Json s = network->State();
    EXPECT_EQ(s["interstitial"]["unitId"], ads->interstitialTestId);
    EXPECT_EQ(s["rewarded"]["unitId"], ads->rewardedTestId);
    EXPECT_EQ(s["banner"]["unitId"], ads->bannerTestId);
}

TEST_F(AdsManagerTest, GameOversAskForAnInterstitialAtTheFirstFourthAndSeventhOnly) {
    AdsManager* ads = ReadyAds();
    std::string asked;
    for (int call = 1; call <= 9; ++call) {
        const int before = Shown("interstitial");
        ads->GameOverPlus();
        const bool showed = Shown("interstitial") > before;
        asked += showed ? 'x' : '.';
        if (showed) CloseAndReload();
        // A shown advert puts the timer back to 0 and the reload adds only about 0.6 s, so without
        // this refill the fourth and seventh calls would be refused for pacing.
        ads->adsDelayTimer = 21;
    }
    // The count goes up before it is tested and starts at -1: calls 1, 4 and 7 bring it to 0, 3
    // and 6, the multiples of three that ask. The ninth call leaves it at 8.
    EXPECT_EQ(asked, "x..x..x..");
    EXPECT_EQ(ads->gameOverCount, 8);
}

TEST_F(AdsManagerTest, AnAskingGameOverShowsNothingWithinTwentySecondsOrWithoutAnAdvertButCounts) {
    AdsManager* ads = ReadyAds();
    ads->adsDelayTimer = 20;   // not more than 20
    ads->GameOverPlus();
    EXPECT_EQ(Shown("interstitial"), 0);
    EXPECT_EQ(ads->gameOverCount, 0);
    ads->adsDelayTimer = 21;
    // Armed before the show, because the failure is meant for the reload that follows closing; the
    // advert already loaded still appears.
    ASSERT_TRUE(network->FailNextLoad("interstitial"));
    ads->ShowInterstitialAd();
    CloseAndReload();   // the reload fails: no interstitial now
    ads->gameOverCount = 2;
    ads->adsDelayTimer = 30;
    ads->GameOverPlus();
    // The one show is the direct request above. The game over reached count 3 with 30 s on the
    // timer, so only the missing advert held it back.
    EXPECT_EQ(Shown("interstitial"), 1);
    EXPECT_EQ(ads->gameOverCount, 3);
}

TEST_F(AdsManagerTest, TwoInterstitialRequestsInOneFrameShowOneAndThePacingCountsGameTime) {
    AdsManager* ads = ReadyAds();
    ads->ShowInterstitialAd();
    ads->ShowInterstitialAd();
    EXPECT_EQ(Shown("interstitial"), 1);
    EXPECT_FLOAT_EQ(ads->adsDelayTimer, 0);
    CloseAndReload();
    // The timer grows by scaled physics steps: still with the time scale at 0.
    const float grown = ads->adsDelayTimer;
    // Closing and reloading steps about 0.6 s, so a timer that restarted at 0 must be past 0.5.
    EXPECT_GT(grown, 0.5f);
    world->time().timeScale = 0;
    StepSeconds(1);
    EXPECT_FLOAT_EQ(ads->adsDelayTimer, grown);
    world->time().timeScale = 1;
}

TEST_F(AdsManagerTest, OnlyTheLatestRewardCallbackRunsOncePerReward) {
    AdsManager* ads = ReadyAds();
    int first = 0, second = 0;
    ads->ShowRewardedAd([&] { ++first; });
    ads->ShowRewardedAd([&] { ++second; });   // replaces the first before any reward
    network->FinishShowing();
    StepSeconds(kLoad + 0.1f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ads->ShowRewardedAd([&] { ++first; });
    network->FinishShowing();
    StepSeconds(kLoad + 0.1f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Not loaded: nothing shows and nothing is paid.
    ASSERT_TRUE(network->FailNextLoad("rewarded"));
    ads->ShowRewardedAd([&] { ++first; });
    network->FinishShowing();
    StepSeconds(kLoad + 0.1f);
    ads->ShowRewardedAd([&] { ++first; });
    network->FinishShowing();
    StepSeconds(0.2f);
    EXPECT_EQ(first, 2);
    EXPECT_FALSE(ads->IsRewardedAdLoaded());
    // Three shows: the first request, the one after its reload, and the one before the failed
    // reload. The replacing request and the last one add none.
    EXPECT_EQ(Shown("rewarded"), 3);
}

TEST_F(AdsManagerTest, RemovedAdvertsNeverTouchTheNetwork) {
    AdsManager* ads = MakeAds(true);
    StepSeconds(1);
    const Json s = network->State();
    EXPECT_FALSE(s["initialized"].get<bool>());
    EXPECT_EQ(s["rewarded"]["unitId"], "");
    EXPECT_FALSE(ads->IsRewardedAdLoaded());
    ads->ShowBanner();
    ads->ShowInterstitialAd();
    EXPECT_FALSE(network->State()["banner"]["visible"].get<bool>());

    // The offer shows its greyed button; watching does nothing.
    SceneObject* w = SceneObject::Create("Ads Window");
    SceneObject::Create("Panel", w);
    SceneObject* on = SceneObject::Create("Watch", w);
    SceneObject* off = SceneObject::Create("Watch Disabled", w);
    auto* offer = w->AddComponent<WindowAds>();
    offer->buttonEnable = on;
    offer->buttonDisabled = off;
    offer->Open();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    auto* controller = SceneObject::Create("MainController")->AddComponent<MainController>();
    controller->object().SetActive(false);
    controller->WatchAds();
    // A callback left behind here would pay for this press when some later reward arrives.
    EXPECT_TRUE(AdsManager::OnRewardEarned.empty());
}

TEST_F(AdsManagerTest, BannerShowsAndHidesOnlyOnceLoaded) {
    AdsManager* ads = MakeAds();
    ads->HideBanner();   // nothing loaded yet: nothing to hide
    StepSeconds(0.8f);
    // The early hide is not remembered: the banner appears by itself once loaded, without a call
    // to ShowBanner.
    EXPECT_TRUE(network->State()["banner"]["visible"].get<bool>());
    ads->HideBanner();
    EXPECT_FALSE(network->State()["banner"]["visible"].get<bool>());
    ads->ShowBanner();
    EXPECT_TRUE(network->State()["banner"]["visible"].get<bool>());
}

class MainControllerAdsTest : public AdsManagerTest {
protected:
    void SetUp() override {
        // The base set-up must come first, since the objects below are created in its world.
        AdsManagerTest::SetUp();
        SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
        SceneObject* canvas = SceneObject::Create("Canvas");
        panel = SceneObject::Create("UI Panel", canvas)->AddComponent<RectTransform>();
        // A non-zero left offset lets the banner test show that the lift changes y and leaves x
        // alone.
        panel->offsetMin = {12, 0};
        coins = SceneObject::Create("Coins", canvas)->AddComponent<Text>();
        SceneObject* infoObject = SceneObject::Create("Info Window");
        SceneObject::Create("Panel", infoObject);
        info = infoObject->AddComponent<WindowInfo>();
        info->infoText = SceneObject::Create("Message", infoObject)->AddComponent<Text>();
        info->okText = SceneObject::Create("Caption", infoObject)->AddComponent<Text>();
        // Hidden at the start, so that finding it active later proves the controller opened it.
        infoObject->SetActive(false);
        controller = SceneObject::Create("MainController")->AddComponent<MainController>();
        controller->uiPanelRect = panel;
        controller->coinsText = coins;
        controller->adaptiveBannerUI = true;
        controller->object().SetActive(false);   // registered, but without the room its start-up needs
        SaveManager::coinsCount(100);
    }
    RectTransform* panel = nullptr;
    Text* coins = nullptr;
    WindowInfo* info = nullptr;
    MainController* controller = nullptr;
};

TEST_F(MainControllerAdsTest, TheBannerLiftsTheInterfaceByItsShareOfTheSafeArea) {
    AdsManager* ads = AdsManager::Instance();
    AdsManager::bannerLoaded = true;
    ads->bannerSizePixels = 150;
    // Shorter than the 2340-pixel screen on purpose: the banner's share is 150 / 1500 = 0.1 here,
    // but about 0.064 of the full height, so the expected lift tells the two apart.
    world->screen().safeArea = Rect{0, 0, 1080, 1500};
    controller->UpdateBannerSize();
    EXPECT_FLOAT_EQ(panel->offsetMin.y, 60);
    EXPECT_FLOAT_EQ(panel->offsetMin.x, 12);
    AdsManager::bannerLoaded = false;   // no banner: no lift
    controller->UpdateBannerSize();
    EXPECT_FLOAT_EQ(panel->offsetMin.y, 0);
    controller->adaptiveBannerUI = false;
    AdsManager::bannerLoaded = true;
    controller->UpdateBannerSize();
    EXPECT_FLOAT_EQ(panel->offsetMin.y, 0);
}

TEST_F(MainControllerAdsTest, TwoWatchedAdvertsPayTwiceWithTheMessage) {
    ReadyAds();
    for (int watched = 1; watched <= 2; ++watched) {
        controller->WatchAds();
        network->FinishShowing();
        StepSeconds(kLoad + 0.1f);
        // 300 after the first advert and 500 after the second. If the first callback were still
        // registered, the second reward would pay twice and give 700.
        EXPECT_EQ(SaveManager::coinsCount(), 100 + 200 * watched);
        EXPECT_EQ(coins->text, std::to_string(100 + 200 * watched));
        EXPECT_TRUE(info->object().activeSelf());
        EXPECT_EQ(info->infoText->text, "You have received 200 coins!");
        EXPECT_EQ(info->okText->text, "Ok");
    }
}

TEST_F(MainControllerAdsTest, TheMusicPausesForTheAdvertAndComesBackWhenItClosesWithoutReward) {
    auto* music = SceneObject::Create("Music")->AddComponent<AudioSource>();
    music->clip = AudioClip::Create("tone", 48000, 1, 48000);
    // The clip lasts one second, so without looping it could run out during the waits and look
    // paused.
    music->loop = true;
    music->Play();
    SoundManager::Instance()->music = music;
    ReadyAds();
    controller->WatchAds();
    world->Frame(kAdsManagerFrame);
    EXPECT_FALSE(music->isPlaying());
    ASSERT_TRUE(network->FailNextLoad("rewarded"));   // the reload after this advert fails
    network->CloseShowing();
    // Shorter than the 0.5 s load delay, so the music has to return on the close itself and not
    // when the reload ends.
    StepSeconds(0.1f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(SaveManager::coinsCount(), 100);
    // Nothing to show: the music is left alone.
    StepSeconds(kLoad + 0.1f);
    ASSERT_FALSE(AdsManager::Instance()->IsRewardedAdLoaded());
    controller->WatchAds();
    world->Frame(kAdsManagerFrame);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(MainControllerAdsTest, CoinsFromACodeShowTheirAmount) {
    // No advert is involved: the amount passed in is added to the starting 100 and also appears in
    // the message.
    controller->AddCoins(1000);
    EXPECT_EQ(SaveManager::coinsCount(), 1100);
    EXPECT_EQ(info->infoText->text, "You have received 1000 coins!");
}

}  // namespace
}  // namespace roomie
