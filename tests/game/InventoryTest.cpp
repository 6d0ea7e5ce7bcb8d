// The inventory: buying through the wallet, and the one-of-a-kind rule for everything applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/Inventory.h"
#include "game/core/SaveManager.h"
#include "game/core/Wallet.h"
#include "game/modes/Move.h"

namespace roomie {
namespace {

// Prefs holds a plain pointer to this fixture's store, so TearDown uninstalls it before the store
// is destroyed. Each test gets a new, empty store.
class InventoryTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Install(&store); }
    void TearDown() override { Prefs::Install(nullptr); }
    // Sets the applied flag directly instead of through Inventory::Apply, so the group rule does
    // not run and a test can start from any mix of flags.
    static void Own(const std::string& id, bool applied) {
        Inventory::Grant(id);
        SaveManager::SetProductApplied(id, applied);
    }
    PrefsStore store;
};

TEST_F(InventoryTest, BuyingSpendsAndOwnsInOneStepOrChangesNothing) {
    using P = Inventory::Purchase;
    // `left` is the balance afterwards, which must change in the Bought rows alone. The negative
    // price has to be refused outright: taking away -60 would raise 100 to 160.
    const struct Case {
        const char* what;
        bool ownedBefore;
        int balance;
        int price;
        P result;
        int left;
    } cases[] = {
        {"enough coins", false, 100, 60, P::Bought, 40},
        {"exactly the price", false, 60, 60, P::Bought, 0},
        {"one coin short", false, 59, 60, P::Refused, 59},
        {"free", false, 0, 0, P::Bought, 0},
        {"bought twice", true, 100, 60, P::AlreadyOwned, 100},
        {"a negative price", false, 100, -60, P::Refused, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ownership lives in the same store as the balance, so without this wipe the rows after
        // the first purchase would find the cap already owned.
        Prefs::DeleteAll();
        if (c.ownedBefore) Inventory::Grant("head.cap");
        SaveManager::coinsCount(c.balance);
        EXPECT_EQ(Inventory::Buy({"head.cap", c.price, "Head"}), c.result);
        EXPECT_EQ(Wallet::balance(), c.left);
        // Anything but a refusal ends with the item owned, whether it was bought now or earlier.
        EXPECT_EQ(Inventory::IsOwned("head.cap"), c.result != P::Refused);
        EXPECT_FALSE(Prefs::HasKey("isProductApplied_head.cap")) << "buying does not apply";
    }
}

TEST_F(InventoryTest, ApplyingOneOfAKindTakesOffTheRestOfItsGroupOwnedOrNot) {
    // Three pieces share the group "Head". The badge has a head id but an empty group, which shows
    // that the group decides and not the id's prefix.
    const std::vector<InventoryItem> catalogue = {
        {"head.cap", 10, "Head"}, {"head.crown", 900, "Head"}, {"head.party", 50, "Head"},
        {"head.badge", 5, ""},    {"shirt.tee", 10, "Shirt"},
    };
    Own("head.cap", true);
    Own("head.badge", true);
    Own("shirt.tee", true);
    SaveManager::SetProductApplied("head.party", true);   // not owned, yet flagged: it goes too
    // The crown was never granted, yet it ends up applied: Apply does not check ownership.
    Inventory::Apply(catalogue[1], catalogue);
    const struct {
        const char* id;
        bool applied;
    } after[] = {{"head.cap", false}, {"head.crown", true}, {"head.party", false}, {"head.badge", true},
                 {"shirt.tee", true}};
    for (const auto& a : after) EXPECT_EQ(Inventory::IsApplied(a.id), a.applied) << a.id;
    // The flag is written as 0 rather than deleted; a missing key would read as the default -1.
    EXPECT_EQ(store.getInt("isProductApplied_head.party", -1), 0);

    Inventory::Apply(catalogue[3], catalogue);   // a piece of no group changes nothing else
    EXPECT_TRUE(Inventory::IsApplied("head.crown"));
    Inventory::Apply(catalogue[0]);   // without the catalogue there is no one to take off
    EXPECT_TRUE(Inventory::IsApplied("head.crown") && Inventory::IsApplied("head.cap"));

    // Unapply refuses a piece that has a group and leaves its flag set, while the badge, which has
    // none, can be taken off.
    EXPECT_FALSE(Inventory::Unapply(catalogue[1])) << "one of a kind: replaced, never taken off";
    EXPECT_TRUE(Inventory::IsApplied("head.crown"));
    EXPECT_TRUE(Inventory::Unapply(catalogue[3]));
    EXPECT_FALSE(Inventory::IsApplied("head.badge"));
}

TEST_F(InventoryTest, AMoveIsBoughtOnceUnderTheSharedKeysAndIsOfNoGroup) {
    Move twist;
    twist.id = "move_twist";
    twist.price = 80;
    EXPECT_TRUE(twist.Item().group.empty());
    SaveManager::coinsCount(80);
    EXPECT_EQ(Inventory::Buy(twist.Item()), Inventory::Purchase::Bought);
    // Reads the raw key to show that a move is stored under the same "isProductBought_" prefix
    // followed by its id.
    EXPECT_EQ(store.getInt("isProductBought_move_twist"), 1);
    EXPECT_EQ(Wallet::balance(), 0);
    // Coins are refilled so that the second try could be paid for. The answer must then come from
    // ownership, and the untouched 80 shows that nothing was charged twice.
    SaveManager::coinsCount(80);
    EXPECT_EQ(Inventory::Buy(twist.Item()), Inventory::Purchase::AlreadyOwned);
    EXPECT_EQ(Wallet::balance(), 80);
}

}  // namespace
}  // namespace roomie
