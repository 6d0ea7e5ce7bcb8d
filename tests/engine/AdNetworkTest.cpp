// The simulated advert network: events on its own thread after their delays, handed to the main
// thread through the queue; loads, failures, showing, rewards and the banner.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/ads/AdCloseControl.h"
#include "engine/ads/AdNetwork.h"
#include "engine/ads/BannerView.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "WorldFixture.h"

namespace roomie {
namespace {

using testing::kFrame;

// What the handlers saw, written only on the main thread (through the queue).
struct Seen {
    // Names in the order the main thread ran the posted work, so tests can compare whole
    // sequences.
    std::vector<std::string> events;
    std::vector<std::string> messages;
    int offMainThread = 0;   // handler calls that came on the network's thread
    int onMainThread = 0;
};

// Puts a simulated network into a test world, with delays short enough to step through: 0.1 s to
// initialise, 0.5 s to load, and 1 s and 2 s for the two full-screen kinds. Loads of "broken-unit"
// fail. The screen width matters too, as the banner's expected height is worked out from it.
class AdNetworkTest : public testing::WorldTest {
protected:
    EngineSystemsConfig Systems() const override { return EngineSystemsConfig().WithUi().WithRender(); }
    void SetUp() override {
        WorldTest::SetUp();
        world->screen().width = 1080;
        world->screen().height = 2340;
        AdNetworkSettings s;
        s.initSeconds = 0.1f;
        s.loadSeconds = 0.5f;
        s.interstitialSeconds = 1.0f;
        s.rewardedSeconds = 2.0f;
        s.failingUnits = {"broken-unit"};
        // The world owns the network; the fixture keeps a plain pointer for driving it and reading
        // its state.
        network = world->AddSystem(std::make_unique<SimulatedAdNetwork>(*world, s));
    }
    // A handler as a game writes it: note the thread, then hand the work to the main thread.
    std::function<void()> handler(const std::string& name) {
        // The thread is counted at the moment of the call, while the name is added later by the
        // posted work. Only the main thread therefore touches the list, and it needs no lock.
        return [this, name] {
            if (MainThreadQueue::IsMainThread()) ++seen.onMainThread;
            else ++offThread;
            MainThreadQueue::Post([this, name] { seen.events.push_back(name); });
        };
    }
    // Works for any advert type with these three handlers. The prefix tells adverts apart when two
    // of them write into the same list.
    template <class Ad>
    void Wire(Ad& ad, const std::string& prefix) {
        ad.OnAdLoaded = handler(prefix + "loaded");
        ad.OnAdClosed = handler(prefix + "closed");
        // The message is captured by value, because the posted work runs after this handler has
        // returned.
        ad.OnAdFailedToLoad = [this, prefix](const std::string& m) {
            MainThreadQueue::Post([this, prefix, m] {
                seen.events.push_back(prefix + "failed");
                seen.messages.push_back(m);
            });
        };
    }
    SimulatedAdNetwork* network = nullptr;
    Seen seen;
    // Atomic because the network's thread raises it while the main thread reads it.
    std::atomic<int> offThread{0};
};

TEST_F(AdNetworkTest, EventsComeOnTheNetworksThreadAfterTheirDelayAndReachTheGameOnTheMainThread) {
    std::atomic<bool> initOffMain{false};
    bool initialised = false;
    AdNetwork::Initialize([&] {
        initOffMain = !MainThreadQueue::IsMainThread();
        // Both lambdas refer to locals of the test, so the steps that run them must come before
        // the test returns.
        MainThreadQueue::Post([&] { initialised = true; });
    });
    Step(5);   // 0.083 s: not yet
    EXPECT_FALSE(initialised);
    Step(3);   // raised at the end of the frame that reaches 0.1 s, run at the start of the next
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(initOffMain);

    InterstitialAd ad("unit-a");
    Wire(ad, "");
    ad.LoadAd(AdRequest{});
    // One frame short of the load delay, so nothing may have arrived yet. The three frames after
    // it pass the delay and leave a frame start for the queue to run.
    StepSeconds(0.5f - kFrame);
    EXPECT_TRUE(seen.events.empty());
    EXPECT_FALSE(ad.IsLoaded());
    Step(3);
    EXPECT_EQ(seen.events, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad.IsLoaded());
    // Only callbacks made by handler() are counted, so the one for Initialize is not included and
    // the single load gives exactly 1.
    EXPECT_EQ(offThread.load(), 1);
    EXPECT_EQ(seen.onMainThread, 0);
}

TEST_F(AdNetworkTest, WorkPostedFromAnotherThreadWaitsForTheNextFrameStart) {
    bool ran = false;
    // Joining first makes sure the work is already in the queue. That it has not run by then shows
    // that posting alone does not run it.
    std::thread([&] { MainThreadQueue::Post([&] { ran = MainThreadQueue::IsMainThread(); }); }).join();
    EXPECT_FALSE(ran);
    Step();
    EXPECT_TRUE(ran);
}

TEST_F(AdNetworkTest, FailuresComeWithTheNetworksMessagePerUnitAndOnRequest) {
    InterstitialAd broken("broken-unit");
    RewardedAd rewarded("unit-r");
    Wire(broken, "i.");
    Wire(rewarded, "r.");
    // The request names a kind of advert, not a unit, and an unknown kind is answered with false.
    EXPECT_TRUE(network->FailNextLoad("rewarded"));
    EXPECT_FALSE(network->FailNextLoad("no-such-kind"));
    broken.LoadAd(AdRequest{});
    rewarded.LoadAd(AdRequest{});
    StepSeconds(0.6f);
    // Both loads have the same delay, and their failures arrive in the order the loads were asked
    // for.
    EXPECT_EQ(seen.events, (std::vector<std::string>{"i.failed", "r.failed"}));
    EXPECT_EQ(seen.messages[0], network->settings().failMessage);
    EXPECT_FALSE(broken.IsLoaded());
    // Asked once: the next load of the rewarded unit succeeds again.
    rewarded.LoadAd(AdRequest{});
    StepSeconds(0.6f);
    EXPECT_TRUE(rewarded.IsLoaded());
}

TEST_F(AdNetworkTest, OnlyALoadedAdvertShowsAndOnlyOneAtATime) {
    InterstitialAd a("unit-a");
    RewardedAd b("unit-b");
    // Nothing has been loaded yet, so this call must leave the screen free.
    a.Show();
    EXPECT_FALSE(network->State()["interstitial"]["showing"].get<bool>());
    a.LoadAd(AdRequest{});
    b.LoadAd(AdRequest{});
    StepSeconds(0.6f);
    a.Show();
    // The advert was used up by the first Show, so the second must not raise the shown count above
    // 1.
    a.Show();
    b.Show();   // the interstitial is on screen
    const Json s = network->State();
    EXPECT_TRUE(s["interstitial"]["showing"].get<bool>());
    EXPECT_EQ(s["interstitial"]["shown"].get<int>(), 1);
    EXPECT_FALSE(s["rewarded"]["showing"].get<bool>());
    // A refused Show does not use up the load: this advert stays ready, while the one on screen no
    // longer counts as loaded.
    EXPECT_TRUE(b.IsLoaded());
    EXPECT_FALSE(a.IsLoaded());
}

TEST_F(AdNetworkTest, ARewardedAdvertPaysWhenItsCountdownEndsAndNotWhenClosedEarly) {
    RewardedAd ad("unit-r");
    Wire(ad, "");
    ad.OnUserEarnedReward = handler("reward");
    ad.LoadAd(AdRequest{});
    StepSeconds(0.6f);
    ad.Show();
    // Half of the 2 s countdown, so closing now must give "closed" without "reward".
    StepSeconds(1.0f);
    network->CloseShowing();
    Step(2);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"loaded", "closed"}));

    seen.events.clear();
    // The earlier showing used up the load, so the same advert has to be loaded again before each
    // further Show.
    ad.LoadAd(AdRequest{});
    StepSeconds(0.6f);
    ad.Show();
    StepSeconds(2.1f);   // watched to the end: the reward comes while the advert is still up
    EXPECT_EQ(seen.events, (std::vector<std::string>{"loaded", "reward"}));
    EXPECT_TRUE(network->State()["rewarded"]["showing"].get<bool>());
    network->CloseShowing();
    Step(2);
    EXPECT_EQ(seen.events.back(), "closed");

    // Finishing on request pays once, then closes.
    seen.events.clear();
    ad.LoadAd(AdRequest{});
    StepSeconds(0.6f);
    ad.Show();
    network->FinishShowing();
    // The second call finds the advert already finished and must add neither another reward nor
    // another close.
    network->FinishShowing();
    Step(2);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"loaded", "reward", "closed"}));
}

TEST_F(AdNetworkTest, TheFullScreenAdvertIsAnOverlayWithACloseControl) {
    InterstitialAd ad("unit-a");
    Wire(ad, "");
    ad.LoadAd(AdRequest{});
    StepSeconds(0.6f);
    ad.Show();
    Step();
    SceneObject* advert = World::Find("Advert Overlay");
    ASSERT_NE(advert, nullptr);
    SceneObject* close = nullptr;
    // The name alone could belong to some other object, so the control's component is asked for as
    // well.
    for (SceneObject* o : world->AllObjects())
        if (o->name() == "Close" && o->GetComponent<AdCloseControl>()) close = o;
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->activeInHierarchy());
    // Closing through the control must take the same path as a close by the network: the overlay
    // goes inactive and the handler hears "closed".
    close->GetComponent<AdCloseControl>()->Close();
    Step(2);
    EXPECT_FALSE(close->activeInHierarchy());
    EXPECT_EQ(seen.events.back(), "closed");
}

TEST_F(AdNetworkTest, TheBannerIsTheStandardSizeAtTheBottomAndHides) {
    BannerView banner("unit-banner", AdSize::Banner, AdPosition::Bottom);
    banner.OnBannerAdLoaded = handler("banner");
    // At 1080 / 360 = 3 pixels per dp, 50 dp are 150 pixels. The height is known before anything
    // has loaded.
    EXPECT_FLOAT_EQ(banner.GetHeightInPixels(), 150);   // 50 dp on a 1080-pixel, 360 dp wide screen
    banner.LoadAd(AdRequest{});
    StepSeconds(0.6f);
    EXPECT_EQ(seen.events, std::vector<std::string>{"banner"});
    EXPECT_TRUE(network->State()["banner"]["visible"].get<bool>());
    // Hiding keeps the loaded banner, so Show brings it back without another LoadAd.
    banner.Hide();
    EXPECT_FALSE(network->State()["banner"]["visible"].get<bool>());
    banner.Show();
    EXPECT_TRUE(network->State()["banner"]["visible"].get<bool>());
}

TEST_F(AdNetworkTest, AnAdvertDestroyedBeforeItsEventHearsNothing) {
    {
        // The advert leaves its scope before the 0.5 s load delay has passed. Stepping 0.6 s then
        // goes beyond the moment its event was due, and the wired handlers must stay silent.
        InterstitialAd ad("unit-a");
        Wire(ad, "");
        ad.LoadAd(AdRequest{});
    }
    StepSeconds(0.6f);
    EXPECT_TRUE(seen.events.empty());
}

}  // namespace
}  // namespace roomie
