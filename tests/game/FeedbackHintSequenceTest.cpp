#include "game/feedback/HintSequence.h"

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"

namespace roomie {
namespace {

class HintSequenceTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::Install(&store_); }
    void TearDown() override { Prefs::Install(nullptr); }
    PrefsStore store_;
    HintSequence hints_{{"swipe", "drag", "button", "menu"}};
};

TEST_F(HintSequenceTest, AFreshStoreStartsAtTheFirstAndReadingWritesNothing) {
    EXPECT_EQ(hints_.Current(), "swipe");
    EXPECT_TRUE(store_.keys().empty());
}

// Each hint leaves once done and never comes back, whatever order the player does things in.
TEST_F(HintSequenceTest, EachHintIsShownUntilDoneAndNeverAgain) {
    struct Step {
        const char* done;
        const char* next;
    };
    const Step steps[] = {
        {"swipe", "drag"},
        {"button", "drag"},   // a later gesture done early is skipped when its turn comes
        {"swipe", "drag"},    // doing one again changes nothing
        {"drag", "menu"},
        {"menu", ""},
    };
    for (const Step& s : steps) {
        HintSequence::MarkDone(s.done);
        EXPECT_EQ(hints_.Current(), s.next) << "after " << s.done;
    }
    // A later run reads the same from the store.
    EXPECT_EQ(HintSequence({"swipe", "drag", "button", "menu"}).Current(), "");
    EXPECT_EQ(store_.getInt("hint_swipe", -1), 1);
    EXPECT_EQ(store_.getInt("hint_menu", -1), 1);
}

TEST_F(HintSequenceTest, AStoredValueOtherThanOneIsNotDone) {
    store_.setInt("hint_swipe", 2);
    EXPECT_EQ(hints_.Current(), "swipe");
}

}  // namespace
}  // namespace roomie
