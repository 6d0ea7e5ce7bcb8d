/*
 * Checks how settings, the coin balance and product flags travel between SaveManager and the
 * preferences store: the keys, the encoding and what missing or odd values read as. The fixture
 * installs its own store behind the Prefs facade, so a test can write through SaveManager and
 * inspect the raw value, or plant a raw value and read it through SaveManager. A table of getter
 * and setter pointers puts the boolean settings through the same checks. The last test does
 * without the fixture and swaps stores behind the facade itself.
 */
#include "game/core/SaveManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/prefs/Prefs.h"

namespace roomie {
namespace {

// Each test gets an empty memory store of its own.
class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Install(&store_); }
    // Prefs was given the address of a member, so it has to let go before the fixture is
    // destroyed.
    void TearDown() override { Prefs::Install(nullptr); }
    PrefsStore store_;
};

// One boolean setting; fresh is the value it must read while its key is absent.
struct BoolProperty {
    const char* key;
    bool (*get)();
    void (*set)(bool);
    bool fresh;
};

// Getter and setter share one overloaded name; the type of each pointer member picks the right
// overload.
const BoolProperty kBoolProperties[] = {
    {"SoundsOn", SaveManager::soundsOn, SaveManager::soundsOn, true},
    {"isNewGame", SaveManager::isNewGame, SaveManager::isNewGame, true},
    {"GameRated", SaveManager::gameRated, SaveManager::gameRated, false},
    {"TTopened", SaveManager::tikTikOpened, SaveManager::tikTikOpened, false},
};

TEST_F(SaveManagerTest, FreshInstallReadsDefaults) {
    for (const BoolProperty& p : kBoolProperties) EXPECT_EQ(p.get(), p.fresh) << p.key;
    EXPECT_EQ(SaveManager::coinsCount(), 0);
    EXPECT_EQ(SaveManager::soundsVolume(), 0.5f);
    EXPECT_EQ(SaveManager::musicVolume(), 0.5f);
    EXPECT_TRUE(store_.keys().empty()) << "reading must not write";
}

TEST_F(SaveManagerTest, BooleansAreStoredAsOneOrZeroUnderTheirKeys) {
    for (const BoolProperty& p : kBoolProperties) {
        p.set(!p.fresh);
        // The fallback of -1 tells a missing key from a stored 0.
        EXPECT_EQ(store_.getInt(p.key, -1), p.fresh ? 0 : 1) << p.key;
        EXPECT_EQ(p.get(), !p.fresh) << p.key;
        p.set(p.fresh);
        EXPECT_EQ(store_.getInt(p.key, -1), p.fresh ? 1 : 0) << p.key;
        EXPECT_EQ(p.get(), p.fresh) << p.key;
    }
}

TEST_F(SaveManagerTest, BooleanReadsTrueOnlyForExactlyOne) {
    for (const BoolProperty& p : kBoolProperties) {
        // A setting that defaults to true must read false here too: the default stands in for a
        // missing key, not for a bad value.
        store_.setInt(p.key, 2);
        EXPECT_FALSE(p.get()) << p.key;
        store_.setFloat(p.key, 1.0f);   // a float is not the integer 1
        EXPECT_FALSE(p.get()) << p.key;
    }
    store_.setInt("isProductBought_hat", 2);
    EXPECT_FALSE(SaveManager::IsProductBought("hat"));
}

TEST_F(SaveManagerTest, NumbersAreStoredUnderTheirKeys) {
    SaveManager::coinsCount(100);
    SaveManager::soundsVolume(0.25f);
    SaveManager::musicVolume(1.0f);
    EXPECT_EQ(store_.getInt("coinsCount"), 100);
    EXPECT_EQ(store_.getFloat("soundsVolume", -1.0f), 0.25f);
    EXPECT_EQ(store_.getFloat("musicVolume", -1.0f), 1.0f);
}

// A damaged or hand-edited balance: never negative, and a float one keeps its whole coins.
TEST_F(SaveManagerTest, StoredCoinsReadAsAWholeBalanceFromZero) {
    // Fractions are cut off, so 250.7 reads 250. 2147483648.0f is one past INT_MAX and is held
    // there, as is 1e30, while infinity and NaN read 0. Text is not parsed, even when it spells a
    // number.
    const struct {
        PrefValue stored;
        int reads;
    } cases[] = {
        {std::int32_t{-5}, 0},  {std::int32_t{250}, 250}, {250.0f, 250},  {250.7f, 250},
        {-3.0f, 0},             {1e30f, INT_MAX},   // a float balance stops where an integer one does
        {std::int32_t{INT_MAX}, INT_MAX}, {2147483648.0f, INT_MAX}, {16777216.0f, 16777216},
        {std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::quiet_NaN(), 0}, {std::string("250"), 0},
    };
    for (const auto& c : cases) {
        store_.setValue("coinsCount", c.stored);
        // On a failure the index tells which type of value was stored.
        EXPECT_EQ(SaveManager::coinsCount(), c.reads) << c.stored.index();
    }
}

TEST_F(SaveManagerTest, ZeroVolumeReadsZeroNotTheDefault) {
    SaveManager::soundsVolume(0.0f);
    SaveManager::musicVolume(0.0f);
    EXPECT_EQ(SaveManager::soundsVolume(), 0.0f);
    EXPECT_EQ(SaveManager::musicVolume(), 0.0f);
}

TEST_F(SaveManagerTest, ProductFlagsAreKeptPerId) {
    EXPECT_FALSE(SaveManager::IsProductBought("outfit.scary"));
    SaveManager::BuyProduct("outfit.scary");
    EXPECT_TRUE(SaveManager::IsProductBought("outfit.scary"));
    EXPECT_FALSE(SaveManager::IsProductBought("outfit.ua"));
    EXPECT_FALSE(SaveManager::IsProductApplied("outfit.scary"));
    EXPECT_EQ(store_.getInt("isProductBought_outfit.scary", -1), 1);

    SaveManager::SetProductApplied("outfit.ua", true);
    EXPECT_TRUE(SaveManager::IsProductApplied("outfit.ua"));
    EXPECT_FALSE(SaveManager::IsProductBought("outfit.ua"));
    SaveManager::SetProductApplied("outfit.ua", false);
    // Taking a product off writes 0 and keeps the key; a deleted key would give the fallback of
    // -1.
    EXPECT_EQ(store_.getInt("isProductApplied_outfit.ua", -1), 0);
    EXPECT_FALSE(SaveManager::IsProductApplied("outfit.ua"));
}

TEST_F(SaveManagerTest, DeleteAllMakesTheNextStartANewGame) {
    SaveManager::isNewGame(false);
    SaveManager::coinsCount(100);
    Prefs::DeleteAll();
    EXPECT_TRUE(SaveManager::isNewGame());
    EXPECT_EQ(SaveManager::coinsCount(), 0);
}

TEST(PrefsFacadeTest, FallsBackToAMemoryStoreWhenNoneIsInstalled) {
    Prefs::Install(nullptr);
    Prefs::SetInt("facadeProbe", 3);
    EXPECT_EQ(Prefs::Store().getInt("facadeProbe"), 3);
    EXPECT_FALSE(Prefs::Store().isOpen());
    PrefsStore other;
    Prefs::Install(&other);
    EXPECT_FALSE(Prefs::HasKey("facadeProbe"));
    Prefs::Install(nullptr);
    // Uninstalling the other store brings the fallback back, where the probe from the start of the
    // test may remain, so it is removed.
    Prefs::DeleteKey("facadeProbe");
    EXPECT_FALSE(Prefs::HasKey("facadeProbe"));
}

}  // namespace
}  // namespace roomie
