// The wallet, the one owner of the coin balance, and the labels that follow it.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/SaveManager.h"
#include "game/core/Wallet.h"
#include "game/minigames/stick/BalanceLabel.h"
#include "game/room/MainController.h"
#include "game/shop/WindowShopClothes.h"
#include "game/ui/WindowCoinShop.h"
#include "tests/game/ServiceWorldTest.h"

namespace roomie {
namespace {

// Checks the coin balance from both ends: the wallet operations that change it, and the labels
// that show it. The balance is first set through SaveManager, then moved through Wallet, which
// raises its changed event to whoever is subscribed. The first test subscribes a listener of its
// own; the label tests show, hide and destroy real scene objects and look at their text or at the
// number of subscribers.
class WalletTest : public testing::ServiceWorldTest {};

// Earning past the top still succeeds: 2147483000 plus 1000 would exceed INT_MAX, so the balance
// stops there. INT_MIN is among the refused amounts because it has no positive counterpart in an
// int, so negating it would overflow.
TEST_F(WalletTest, EarningAndSpendingSaturateAtTheTopAndRefuseNegativeAmounts) {
    enum class Op { Earn, Spend, StartWith };
    const struct Case {
        const char* what;
        int before;
        Op op;
        int amount;
        bool ok;
        int after;
        // True for negative amounts only. Spending 60 from a balance of 59 also fails, but that is
        // an ordinary answer and logs no error.
        bool refusalLogged;
    } cases[] = {
        {"earn", 100, Op::Earn, 50, true, 150, false},
        {"earn nothing", 100, Op::Earn, 0, true, 100, false},
        {"spend exactly the balance", 60, Op::Spend, 60, true, 0, false},
        {"spend one coin short", 59, Op::Spend, 60, false, 59, false},
        {"spend nothing", 0, Op::Spend, 0, true, 0, false},
        {"earn past the top", 2147483000, Op::Earn, 1000, true, INT_MAX, false},
        {"earn at the top", INT_MAX, Op::Earn, 1, true, INT_MAX, false},
        {"earn the most at the top", INT_MAX, Op::Earn, INT_MAX, true, INT_MAX, false},
        {"spend from the top", INT_MAX, Op::Spend, INT_MAX, true, 0, false},
        {"earn a negative amount", 100, Op::Earn, -5, false, 100, true},
        {"spend a negative amount", 100, Op::Spend, -5, false, 100, true},
        {"spend the lowest amount", 100, Op::Spend, INT_MIN, false, 100, true},
        {"a new game over a stored balance", 5000, Op::StartWith, 100, true, 100, false},
        {"a negative new game", 5000, Op::StartWith, -1, false, 5000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the listener is added, so preparing the case is not counted as a change.
        SaveManager::coinsCount(c.before);
        // The listener reads the balance during the call, which shows that the new value is
        // already in place when the event is raised.
        std::vector<int> heard;   // the balance each raise of changed found
        const int id = Wallet::changed().Add([&] { heard.push_back(Wallet::balance()); });
        // Empties the log, so that the errors looked for below come from this one operation.
        Log::Drain();
        bool ok = false;
        switch (c.op) {
            case Op::Earn: ok = Wallet::Earn(c.amount, "a test"); break;
            case Op::Spend: ok = Wallet::TrySpend(c.amount, "a test"); break;
            case Op::StartWith: ok = Wallet::StartWith(c.amount, "a test"); break;
        }
        // The listener refers to a vector that ends with this pass of the loop, so it must be
        // removed before then.
        Wallet::changed().Remove(id);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(Wallet::balance(), c.after);
        EXPECT_EQ(store.getInt("coinsCount"), c.after) << "stored as the integer it is";
        // Earning 50 on 100 must give exactly one entry, 150. Earning at INT_MAX or spending 0
        // succeeds but moves nothing, so the list stays empty.
        EXPECT_EQ(heard, c.after != c.before ? std::vector<int>{c.after} : std::vector<int>{})
            << "changed is raised once exactly when the balance moves";
        bool logged = false;
        for (const LogLine& l : Log::Drain()) logged |= l.level == LogLevel::Error;
        EXPECT_EQ(logged, c.refusalLogged);
    }
}

// Each coin label a scene can show, with the ways it comes into view and goes.
class CoinLabelsTest : public testing::ServiceWorldTest {
protected:
    // Plain pointers that own nothing; once the object is destroyed, the label must not be read.
    struct Shown {
        const char* name;
        Text* label;
        SceneObject* object;
    };
    std::vector<Shown> MakeLabels() {
        auto* coinShop = MakeWindow<WindowCoinShop>("Coin Shop");
        coinShop->coinsCount = Label(&coinShop->object(), "Coins");
        auto* clothes = MakeWindow<WindowShopClothes>("Clothes Shop");
        clothes->coinsText = Label(&clothes->object(), "Coins");
        SceneObject* stick = SceneObject::Create("Balance");
        // Switched off before the component is added, so the label first comes into view when a
        // test shows it.
        stick->SetActive(false);
        stick->AddComponent<BalanceLabel>()->label = Label(stick, "Coins");
        return {{"coin shop", coinShop->coinsCount.get(), &coinShop->object()},
                {"clothes shop", clothes->coinsText.get(), &clothes->object()},
                {"stick game", stick->GetComponent<BalanceLabel>()->label.get(), stick}};
    }
};

// The wallet carries on from one label to the next: the first sees 100, 105 and 102, stays at 102
// while hidden, and reads 112 when shown again. The second therefore starts at 112, which is why
// the text is compared with the current balance and not with fixed numbers.
TEST_F(CoinLabelsTest, ALabelFollowsTheWalletWhileShownAndCatchesUpWhenShownAgain) {
    SaveManager::coinsCount(100);
    for (const Shown& s : MakeLabels()) {
        SCOPED_TRACE(s.name);
        s.object->SetActive(true);
        EXPECT_EQ(s.label->text, std::to_string(Wallet::balance())) << "shown with the balance";
        Wallet::Earn(5, "a test");
        EXPECT_EQ(s.label->text, std::to_string(Wallet::balance()));
        Wallet::TrySpend(3, "a test");
        EXPECT_EQ(s.label->text, std::to_string(Wallet::balance()));
        s.object->SetActive(false);
        const std::string hidden = s.label->text;
        Wallet::Earn(10, "a test");
        EXPECT_EQ(s.label->text, hidden) << "a hidden label listens to nothing";
        s.object->SetActive(true);
        EXPECT_EQ(s.label->text, std::to_string(Wallet::balance()));
    }
}

TEST_F(CoinLabelsTest, AGoneLabelLetsGoOfTheWallet) {
    // Counted before any label is made, so the test does not depend on subscribers that were there
    // already.
    const int before = Wallet::changed().count();
    std::vector<Shown> labels = MakeLabels();
    for (const Shown& s : labels) s.object->SetActive(true);
    SceneObject* room = SceneObject::Create("MainController");
    room->AddComponent<MainController>()->coinsText = Label(room, "Coins");
    // The room's controller keeps its subscription while switched off, unlike a hidden label, so
    // it is the fourth in the count below.
    room->SetActive(false);
    EXPECT_EQ(Wallet::changed().count(), before + 4);
    for (const Shown& s : labels) World::DestroyImmediate(s.object);
    // This object is already inactive when it is destroyed, so its subscription has to end through
    // destruction and not through being switched off.
    World::DestroyImmediate(room);
    EXPECT_EQ(Wallet::changed().count(), before);
    // Raises the event once more; a subscription left behind would now call into a destroyed
    // object.
    EXPECT_TRUE(Wallet::Earn(1, "a test")) << "no label that is gone is called";
}

}  // namespace
}  // namespace roomie
