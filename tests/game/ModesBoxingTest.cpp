// Boxing: taps versus drags on the punch targets, the busy windows of a punch and a knockdown, the
// knockdown at exactly no hit points and below, and closing the mode in the middle of a punch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/ParticleEmitter.h"
#include "game/modes/PunchTrigger.h"
#include "tests/game/ModesTestScene.h"

namespace roomie::testing {
namespace {

// The first two tests check fixed rules without a scene: how far a finger may travel in a tap, and
// which fall belongs to a reaction. The others open the boxing mode in the shared scene and punch,
// either through touches with Press or by handing a target straight to Punch. A punch takes its
// damage at once, while the glove, the sound and the busy time play out over the following frames.
// Damage is random, so tests either check a range or seed the generator to know it beforehand.
constexpr const char* kHead = "Character/Body/Torso/Head/Punch Target";
constexpr const char* kTorso = "Character/Body/Torso/Punch Target";
constexpr std::uint64_t kSeed = 1234;

TEST(PunchTriggerTap, LessThanTenPixelsOfTravelIsATap) {
    struct Case {
        Vector2 up;
        bool tap;
    };
    // The straight distance counts, not each axis alone: (6, 8) is exactly 10 long and already a
    // drag, and (-7, 7.2) is about 10.04 long although neither part reaches ten.
    for (const Case c : {Case{{0, 0}, true}, Case{{9.9f, 0}, true}, Case{{0, -9.99f}, true}, Case{{10, 0}, false},
                         Case{{6, 8}, false}, Case{{-7, 7.2f}, false}, Case{{40, 0}, false}})
        EXPECT_EQ(PunchTrigger::IsTap(Vector2(500, 600), Vector2(500, 600) + c.up), c.tap) << c.up.x << "," << c.up.y;
}

TEST(ModeBoxingFall, TheKnockdownReactionFollowsTheChosenName) {
    struct Case {
        const char* reaction;
        const char* fall;
    };
    // A name that mentions both parts gets the head's fall. Case matters, so "head hit" matches
    // nothing, and a name without a match gives an empty string, not a null pointer.
    for (const Case c : {Case{"Head Hit Left", "Shoulder Hit And Fall"}, Case{"Body Hit", "Kick To The Groin"},
                         Case{"Body or Head", "Shoulder Hit And Fall"}, Case{"head hit", ""}, Case{"Uppercut", ""}})
        EXPECT_EQ(std::string(ModeBoxing::FallStateFor(c.reaction)), c.fall) << c.reaction;
}

class ModesBoxingTest : public ModesScene {
protected:
    void SetUp() override {
        ModesScene::SetUp();
        Frames(2);
        Boxing()->SetModeActive(true);
        Frames(1);
        // Called for its side effect: sounds from opening the mode must not count in the tests.
        Sounds();
    }
    // The pointer goes down on the object and comes up `travel` pixels to the right, a frame later.
    void Press(const std::string& target, float travel = 0) {
        const Vector2 at = ScreenPointOf(target);
        Touch(TouchPhase::Began, at);
        Frames();
        Touch(TouchPhase::Ended, at + Vector2(travel, 0));
        Frames();
    }
    // The damage the next punch will draw when the shared random generator starts from `seed`.
    static int NextDamage(std::uint64_t seed) {
        Random::InitState(seed);
        const int damage = Random::Range(ModeBoxing::kMinDamage, ModeBoxing::kMaxDamage);
        // Seeding again after the trial draw rewinds the generator, so the real punch draws the
        // same number. This holds only if nothing else draws from it before the punch.
        Random::InitState(seed);
        return damage;
    }
};

TEST_F(ModesBoxingTest, OpeningInstallsTheBoxingSetAndShowsTheTargets) {
    EXPECT_EQ(CharacterAnimator()->controller->assetPath(), "anim/controllers/Boxing");
    EXPECT_TRUE(Find(kHead)->activeSelf());
    EXPECT_FALSE(Boxing()->isBusy);
}

TEST_F(ModesBoxingTest, ATapPunchesAndADragOfTenPixelsDoesNot) {
    Press(kHead, 10);
    EXPECT_EQ(Boxing()->hp, 100);
    EXPECT_FALSE(Boxing()->isBusy);
    Press(kHead, 9.9f);
    EXPECT_LT(Boxing()->hp, 100);
    // Together with the check above, one punch costs between 1 and 7 hit points.
    EXPECT_GE(Boxing()->hp, 100 - 7);
    EXPECT_TRUE(Boxing()->isBusy);
}

TEST_F(ModesBoxingTest, APunchFliesAGloveOutAndBackWithAPitchedPunchSound) {
    // Makes the random choices of the punch the same in every run.
    Random::InitState(kSeed);
    // Home is kept in local coordinates, the ones in which the gloves are compared again at the
    // end.
    const Vector3 leftHome = Find("Gloves/Left")->transform().localPosition();
    const Vector3 rightHome = Find("Gloves/Right")->transform().localPosition();
    const Vector3 target = Find(kTorso)->transform().position();
    Boxing()->Punch(Get<PunchTrigger>(kTorso));
    float nearest = 1e9f;
    for (int i = 0; i < 7; ++i) {
        Frames();
        // Either glove may throw the punch, so both are watched, and the closest approach over the
        // seven frames is kept.
        for (const char* g : {"Gloves/Left", "Gloves/Right"})
            nearest = std::min(nearest, glm::distance(Find(g)->transform().position(), target));
    }
    EXPECT_LT(nearest, 0.05f) << "one glove reached the torso";
    const std::string reaction = State();
    EXPECT_NE(reaction.find("Body Hit"), std::string::npos) << reaction;
    bool punched = false;
    for (const Json& s : Sounds())
        if (s.value("clip", "").rfind("punch", 0) == 0) {
            // The pitch checks sit inside the loop and would pass if no punch sound had played;
            // this flag rules that out.
            punched = true;
            const float pitch = s.value("pitch", 0.0f);
            EXPECT_GE(pitch, 0.8f);
            EXPECT_LT(pitch, 1.2f);
        }
    EXPECT_TRUE(punched);
    auto* stars = Get<ParticleEmitter>("Gloves/Stars");
    EXPECT_GT(stars->particleCount(), 0) << "stars burst where the glove landed";
    EXPECT_NEAR(glm::distance(stars->transform().position(), target), 0, 1e-4f);
    Seconds(0.15);
    EXPECT_NEAR(glm::distance(Find("Gloves/Left")->transform().localPosition(), leftHome), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(Find("Gloves/Right")->transform().localPosition(), rightHome), 0, 1e-4f);
    EXPECT_FALSE(Boxing()->isBusy);
}

TEST_F(ModesBoxingTest, TapsWhileBusyCostNothing) {
    auto* head = Get<PunchTrigger>(kHead);
    Boxing()->Punch(head);
    const int afterFirst = Boxing()->hp;
    // The punch lasts 0.1 s: the second tap comes at 0.08 s and is ignored, the third at 0.12 s
    // and counts.
    Seconds(0.08);
    Boxing()->Punch(head);
    EXPECT_EQ(Boxing()->hp, afterFirst) << "within the punch's 0.1 s";
    Seconds(0.04);
    Boxing()->Punch(head);
    EXPECT_LT(Boxing()->hp, afterFirst) << "after it";
}

TEST_F(ModesBoxingTest, TheKnockdownComesAtExactlyNoHitPointsAndBelow) {
    struct Case {
        int above;  // hit points more than the coming damage
        bool knockdown;
    };
    // With a damage of 4, the cases start at 5, 4 and 3 hit points and end the punch at 1, 0 and
    // -1. The last two are knockdowns, and a knockdown refills the points to 100 at once.
    for (const Case c : {Case{1, false}, Case{0, true}, Case{-1, true}}) {
        // Longer than the 2.1 s for which a knockdown in the case before keeps the mode busy;
        // otherwise this punch would be ignored.
        Seconds(2.5);  // whatever ran before is over
        // Adding 5 keeps the sum positive before the cast to unsigned and gives each case its own
        // seed.
        const int damage = NextDamage(kSeed + static_cast<std::uint64_t>(c.above + 5));
        Boxing()->hp = damage + c.above;
        Sounds();
        Boxing()->Punch(Get<PunchTrigger>(kHead));
        EXPECT_EQ(Boxing()->hp, c.knockdown ? 100 : 1) << "above " << c.above;
        EXPECT_EQ(State() == "Shoulder Hit And Fall", c.knockdown) << "above " << c.above << ": " << State();
        // Just past the 0.1 s of a plain punch: the mode is free again unless the two seconds of a
        // knockdown have begun.
        Seconds(0.12);
        EXPECT_EQ(Played("fall"), c.knockdown ? 1 : 0) << "above " << c.above;
        EXPECT_EQ(Boxing()->isBusy, c.knockdown) << "above " << c.above;
    }
}

TEST_F(ModesBoxingTest, AKnockdownKeepsTheModeBusyForTwoSecondsAfterTheGloveReturns) {
    // One point is the least a punch takes, so this one knocks down whatever damage is drawn.
    Boxing()->hp = 1;
    auto* torso = Get<PunchTrigger>(kTorso);
    Boxing()->Punch(torso);
    EXPECT_EQ(State(), "Kick To The Groin");
    // The glove needs 0.1 s and the fall 2 s more, so the mode is busy until 2.1 s. The checks
    // fall on either side of that, at 2.05 s and 2.15 s.
    Seconds(2.05);
    Boxing()->Punch(torso);
    EXPECT_EQ(Boxing()->hp, 100) << "still down at 2.05 s";
    Seconds(0.1);
    EXPECT_FALSE(Boxing()->isBusy);
    Boxing()->Punch(torso);
    EXPECT_LT(Boxing()->hp, 100);
}

TEST_F(ModesBoxingTest, ClosingMidPunchStopsItAndKeepsTheHitPoints) {
    const Vector3 leftHome = Find("Gloves/Left")->transform().localPosition();
    const Vector3 rightHome = Find("Gloves/Right")->transform().localPosition();
    Boxing()->Punch(Get<PunchTrigger>(kHead));
    const int hp = Boxing()->hp;
    // Two frames in, the glove is still on its way, so closing cuts the sequence off before its
    // sound.
    Frames(2);
    Boxing()->SetModeActive(false);
    EXPECT_EQ(CharacterAnimator()->controller->assetPath(), "anim/controllers/Main");
    EXPECT_TRUE(Boxing()->isBusy) << "the sequence stopped where it was";
    Sounds();
    // Longer than a whole punch, so a sequence that had survived the closing would be heard by
    // now.
    Seconds(0.3);
    for (const Json& s : Sounds()) EXPECT_NE(s.value("clip", "").rfind("punch", 0), 0u) << "no punch after closing";
    Boxing()->SetModeActive(true);
    // Nothing was left running to clear the busy mark, so opening has to do it; otherwise the mode
    // would ignore punches from then on.
    EXPECT_FALSE(Boxing()->isBusy);
    EXPECT_EQ(Boxing()->hp, hp);
    EXPECT_EQ(Find("Gloves/Left")->transform().localPosition(), leftHome) << "the gloves start at home";
    EXPECT_EQ(Find("Gloves/Right")->transform().localPosition(), rightHome);
}

}  // namespace
}  // namespace roomie::testing
