// The decorations that hear the wallet: coins fly in when it grows and out when it shrinks, and
// the target-punch tally counts only what was earned, keeping its best.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Wallet.h"
#include "game/feedback/CoinFlight.h"
#include "game/feedback/SessionCoins.h"
#include "ServiceWorldTest.h"

namespace roomie {
namespace {

constexpr float kFeedbackFrame = 1.0f / 60;

// Puts a coin flight and a tally on one canvas, both listening to the wallet. The tests change the
// wallet and then read the counters and labels of these two, never calling them directly.
class WalletListenersTest : public testing::ServiceWorldTest {
protected:
    void SetUp() override {
        ServiceWorldTest::SetUp();
        // Earned before either listener exists, so these 100 coins pay for the spending tests
        // without adding to `flights` or `won`.
        Wallet::Earn(100, "test start");
        SceneObject* layer = SceneObject::Create("Layer");
        Canvas* canvas = layer->AddComponent<Canvas>();
        SceneObject* pill = SceneObject::Create("Counter", layer);
        counter = pill->AddComponent<RectTransform>();
        flight = SceneObject::Create("Flight", layer)->AddComponent<CoinFlight>();
        flight->canvas = Ref<Canvas>(canvas);
        flight->counter = Ref<RectTransform>(counter);
        // Gives the flight six coin images to move; each needs a RectTransform as well as its
        // Image.
        for (int k = 0; k < 6; ++k) {
            SceneObject* coin = SceneObject::Create("Coin", layer);
            coin->AddComponent<RectTransform>();
            flight->coins.push_back(Ref<Image>(coin->AddComponent<Image>()));
        }
        tally = SceneObject::Create("Tally", layer)->AddComponent<SessionCoins>();
        tally->label = Ref<Text>(Label(layer, "Won"));
        // One frame runs before any test touches the wallet, so the components have started by
        // then.
        world->Frame(kFeedbackFrame);
    }
    // Runs whole frames until at least `seconds` have passed: 0.02 s takes two frames of 1/60 s.
    // The small slack keeps a rounding error in the sum from adding one more.
    void Step(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += kFeedbackFrame) world->Frame(kFeedbackFrame);
    }
    RectTransform* counter = nullptr;
    CoinFlight* flight = nullptr;
    SessionCoins* tally = nullptr;
};

TEST_F(WalletListenersTest, EarnedCoinsFlyInAndTheCounterPopsAsTheyLand) {
    ASSERT_TRUE(Wallet::Earn(200, "advert"));
    EXPECT_EQ(flight->flights, 1);
    EXPECT_GE(flight->flying, 3);
    // The extra 0.3 s must be long enough for the last coin to land and short enough to catch the
    // counter still enlarged. Half a second later its scale must be back to 1.
    Step(CoinFlight::kFlySeconds + 0.3f);
    EXPECT_EQ(flight->flying, 0);
    EXPECT_GT(counter->transform().localScale().x, 1.0f) << "popping as the last coin lands";
    Step(0.5f);
    EXPECT_NEAR(counter->transform().localScale().x, 1.0f, 1e-3);
}

TEST_F(WalletListenersTest, SpentCoinsFlyOutAndARefusedChangeFliesNothing) {
    ASSERT_TRUE(Wallet::TrySpend(60, "hat"));
    EXPECT_EQ(flight->flights, 1);
    EXPECT_FALSE(Wallet::TrySpend(100000, "too dear"));
    EXPECT_FALSE(Wallet::Earn(-5, "bad"));
    // `flights` counts wallet changes, not coins, so the one accepted spend leaves it at 1 and the
    // two refused calls add nothing.
    EXPECT_EQ(flight->flights, 1);
}

TEST_F(WalletListenersTest, TheTallyCountsWhatWasEarnedAndKeepsItsBest) {
    Wallet::Earn(50, "hit");
    Wallet::TrySpend(30, "spent elsewhere");
    Wallet::Earn(50, "hit");
    // Spending is left out of the sum: 50 + 50 gives 100, where a net count would give 70.
    EXPECT_EQ(tally->won, 100);
    EXPECT_EQ(tally->label->text, "Won 100");
    EXPECT_EQ(store.getInt(SessionCoins::kBestKey, -1), 100);
    // Raises the best behind the tally's back. The next 50 bring `won` to 150, which beats the
    // earlier 100 but not 500, so the tally must compare with the stored value and not with one it
    // remembers.
    store.setInt(SessionCoins::kBestKey, 500);
    Wallet::Earn(50, "hit");
    EXPECT_EQ(store.getInt(SessionCoins::kBestKey, -1), 500) << "a lower tally leaves the best alone";
}

}  // namespace
}  // namespace roomie
