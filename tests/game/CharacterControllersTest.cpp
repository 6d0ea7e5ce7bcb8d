// The character's shipped animation controllers and clips load cleanly and hold every state and
// trigger the game plays by name. Broken controller files (unknown state, unknown parameter, unknown
// key) are covered in tests/engine/AnimatorControllerTest.cpp, BrokenFilesFailWithAnErrorNamingTheFileAndTheItem;
// here one real controller with a single misspelt name must fail the same way.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameTypes.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/Assets.h"

namespace roomie {
namespace {

// Loads the character's controller files from the real assets and checks them against the names
// listed here, which must match the files exactly because states and triggers are looked up by
// string. The helpers turn a trigger name into the state it leads to from any state, and the tests
// compare that state's name with the expected one. The Main, Boxing and Dance sets must share the
// common states, while Ragdoll only has to load and start in Idle. The last test damages copies of
// the Main data in memory, leaving the file untouched.
const std::vector<std::string> kEmotionNames = {"Happy", "Laugh", "Surprised", "Angry", "Sad", "Dizzy"};
const std::vector<std::string> kRandomIdles = {"Idle2", "Idle3", "Wave", "Sway"};
const std::vector<std::string> kDances = {"Hip Hop Dancing", "Robot Dance", "Chicken Dance", "Twist Dance",
                                          "Disco Dance"};
const std::vector<std::string> kEverywhere = {"Idle", "Listening", "Front Flip", "Back Flip", "Spin In Place",
                                              "Spin In Place (Mirror)"};

// A failed load is reported here but still returns null, because a gtest ASSERT cannot be used in
// a function that returns a value. Callers must assert the result before using it.
std::shared_ptr<AnimatorController> load(const std::string& name) {
    std::string error;
    auto c = Assets::Load<AnimatorController>("anim/controllers/" + name, error);
    EXPECT_TRUE(c) << name << ": " << error;
    return c;
}

bool hasTrigger(const AnimatorController& c, const std::string& name) {
    // An unknown name gives a negative index, so the range is tested before the parameter is read.
    const int i = c.FindParameter(name);
    return i >= 0 && c.parameters()[i].trigger;
}

// The state a trigger leads to from any state, or -1.
int anyStateTarget(const AnimatorController& c, const std::string& trigger) {
    // Callers make sure the trigger exists first, since an unknown name would be compared by its
    // negative index. The first matching transition wins.
    const int p = c.FindParameter(trigger);
    for (const auto& t : c.anyStateTransitions())
        if (t.trigger == p) return t.to;
    return -1;
}

class CharacterControllersTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterAllTypes(); }
};

TEST_F(CharacterControllersTest, EveryModeSetHasTheSharedStatesEmotionsAndDances) {
    for (const char* name : {"Main", "Boxing", "Dance"}) {
        SCOPED_TRACE(name);
        auto c = load(name);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->states()[c->defaultState()].name, "Idle");
        for (const auto& s : kEverywhere) EXPECT_GE(c->FindState(s), 0) << s;
        // A bought dance move plays on whichever set is installed, and so do the random idles.
        for (const auto& s : kDances) EXPECT_GE(c->FindState(s), 0) << s;
        for (const auto& s : kRandomIdles) EXPECT_GE(c->FindState(s), 0) << s;
        for (const auto& e : kEmotionNames) {
            ASSERT_TRUE(hasTrigger(*c, "To" + e)) << e;
            // For "Happy" the trigger "ToHappy" must lead to the state "Happy".
            const int to = anyStateTarget(*c, "To" + e);
            // Stops the test here, since -1 would be used as an index on the next line.
            ASSERT_GE(to, 0) << e;
            EXPECT_EQ(c->states()[to].name, e);
        }
        for (const auto& s : c->states()) {
            // Must be an ASSERT, as the clip is dereferenced right after.
            ASSERT_TRUE(s.clip) << s.name << " has no clip";
            EXPECT_FALSE(s.clip->tracks().empty()) << s.name;
            // A state that does not loop must lead somewhere when it ends, or the character freezes.
            if (!s.loop) {
                const auto& out = c->transitionsFrom(c->FindState(s.name));
                // Only the first outgoing transition counts, and its exit time must not be
                // negative, so that the state ends by itself instead of waiting for a trigger.
                EXPECT_TRUE(!out.empty() && out[0].exitTime >= 0) << s.name << " never ends";
            }
        }
    }
}

TEST_F(CharacterControllersTest, DancesLoopInTheDanceSetAndReturnToIdleElsewhere) {
    auto dance = load("Dance");
    auto main = load("Main");
    ASSERT_TRUE(dance && main);
    for (const auto& d : kDances) {
        EXPECT_TRUE(dance->states()[dance->FindState(d)].loop) << d;
        // The same dance that loops in the Dance set must leave for Idle here, again judged by its
        // first transition.
        const auto& out = main->transitionsFrom(main->FindState(d));
        ASSERT_FALSE(out.empty()) << d;
        EXPECT_EQ(main->states()[out[0].to].name, "Idle") << d;
    }
}

TEST_F(CharacterControllersTest, BoxingHasHeadAndBodyReactionsAndTheTwoKnockdowns) {
    auto c = load("Boxing");
    ASSERT_TRUE(c);
    int head = 0, body = 0;
    for (const auto& p : c->parameters()) {
        // Passes over the emotion triggers, which start with "To". Each trigger left must lead to
        // a state of exactly its own name.
        if (!p.trigger || p.name.starts_with("To")) continue;
        const int to = anyStateTarget(*c, p.name);
        ASSERT_GE(to, 0) << p.name;
        EXPECT_EQ(c->states()[to].name, p.name);
        // Adds 1 when the name contains the word; a name with both words would count for head and
        // body alike.
        head += p.name.find("Head") != std::string::npos;
        body += p.name.find("Body") != std::string::npos;
    }
    EXPECT_GE(head, 2);
    EXPECT_GE(body, 2);
    EXPECT_GE(c->FindState("Shoulder Hit And Fall"), 0);
    EXPECT_GE(c->FindState("Kick To The Groin"), 0);
}

TEST_F(CharacterControllersTest, RagdollSetLoads) {
    auto c = load("Ragdoll");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->states()[c->defaultState()].name, "Idle");
}

TEST_F(CharacterControllersTest, TheMainSetWithOneMisspeltNameFailsNamingIt) {
    const auto file = Assets::Resolve("anim/controllers/Main", {".json"});
    ASSERT_FALSE(file.empty());
    nlohmann::json data = nlohmann::json::parse(std::ifstream(file));
    std::string error;

    // Each case spoils a fresh copy, so the data holds one mistake and the error can only be about
    // that one.
    nlohmann::json badTrigger = data;
    badTrigger["anyState"][0]["trigger"] = "ToHapy";
    EXPECT_FALSE(AnimatorController::FromJson(badTrigger, error));
    EXPECT_NE(error.find("unknown parameter \"ToHapy\""), std::string::npos) << error;

    nlohmann::json badState = data;
    badState["transitions"][0]["to"] = "Idel";
    EXPECT_FALSE(AnimatorController::FromJson(badState, error));
    // The error string is reused, but the text searched for differs from the first case, so a
    // leftover message cannot satisfy this check.
    EXPECT_NE(error.find("unknown state \"Idel\""), std::string::npos) << error;
}

}  // namespace
}  // namespace roomie
