/*
 * Checks how controller files are read, from a complete one to a table of broken ones. The good
 * file leaves some settings out and overrides others, so both defaults and explicit values are
 * seen in the loaded object. States and parameters are looked up by index, and transitions refer
 * to their target by index as well. For the broken files, loading must fail with a message that
 * names the asset and the item at fault.
 */
#include <string>

#include "AnimFixture.h"

namespace roomie {
namespace {

class AnimatorControllerTest : public testing::AnimTest {
protected:
    void SetUp() override {
        // The base class goes first, because it creates the folder the clips are written to.
        AnimTest::SetUp();
        // This clip loops by ConstClip's default and the next does not, which the checks on the
        // states' loop flags rely on.
        ConstClip("clips/idle", 0);
        ConstClip("clips/hop", 1, 0.5f, false);
    }
};

TEST_F(AnimatorControllerTest, ReadsStatesParametersAndTransitionsWithTheirDefaults) {
    // Hop overrides its clip's loop flag, Idle leaves it out and Empty has no clip. One transition
    // omits its fade and the other sets it to 0.
    Write("controllers/ok.json", R"({
        "triggers": ["ToHappy"],
        "bools": {"Dancing": true},
        "states": [
            {"name": "Idle", "clip": "clips/idle"},
            {"name": "Hop", "clip": "clips/hop", "speed": 2, "loop": true},
            {"name": "Empty"}
        ],
        "defaultState": "Hop",
        "anyState": [{"to": "Idle", "trigger": "ToHappy"}],
        "transitions": [{"from": "Hop", "to": "Empty", "exitTime": 0.5, "bool": "Dancing", "value": false, "fade": 0}]
    })");
    auto c = Controller("controllers/ok");
    ASSERT_TRUE(c);
    ASSERT_EQ(c->states().size(), 3u);
    // An index into the states in file order: Hop is the second, so 1.
    EXPECT_EQ(c->defaultState(), 1);
    EXPECT_TRUE(c->states()[0].loop);  // from its clip
    EXPECT_TRUE(c->states()[1].loop);  // the state's own say wins over its clip's
    EXPECT_EQ(c->states()[1].speed, 2);
    EXPECT_FALSE(c->states()[2].clip);
    // A state without a clip still has a length to measure its time against.
    EXPECT_EQ(c->states()[2].length(), AnimatorController::kEmptyStateLength);
    EXPECT_TRUE(c->parameters()[c->FindParameter("ToHappy")].trigger);
    EXPECT_TRUE(c->parameters()[c->FindParameter("Dancing")].defaultValue);
    ASSERT_EQ(c->anyStateTransitions().size(), 1u);
    // An omitted fade takes the default, whereas the explicit 0 checked further down must be kept
    // and not be mistaken for a missing value.
    EXPECT_EQ(c->anyStateTransitions()[0].fade, AnimatorController::kDefaultFade);
    ASSERT_EQ(c->transitionsFrom(1).size(), 1u);
    const auto& t = c->transitionsFrom(1)[0];
    EXPECT_EQ(t.to, 2);
    EXPECT_EQ(t.exitTime, 0.5f);
    EXPECT_FALSE(t.boolValue);
    EXPECT_EQ(t.fade, 0);
    // Three states but two clips, since Empty adds none.
    EXPECT_EQ(c->clips().size(), 2u);
}

TEST_F(AnimatorControllerTest, BrokenFilesFailWithAnErrorNamingTheFileAndTheItem) {
    struct Row {
        const char* json;
        const char* error;
    };
    // Transitions are counted from 1 in the messages. The "from" state is added to the text only
    // when it is a known one: the first row shows it, while the second, whose "from" is itself
    // misspelt, gives just the number. A fault in a clip is reported under the state that uses it.
    const Row rows[] = {
        {R"({"states": [{"name": "Idle", "clip": "clips/idle"}],
             "transitions": [{"from": "Idle", "to": "Jump", "exitTime": 1}]})",
         "transition 1 (from \"Idle\"): unknown state \"Jump\""},
        {R"({"states": [{"name": "Idle", "clip": "clips/idle"}],
             "transitions": [{"from": "Idel", "to": "Idle", "exitTime": 1}]})",
         "transition 1: unknown state \"Idel\""},
        {R"({"triggers": ["ToHappy"], "states": [{"name": "Idle", "clip": "clips/idle"}],
             "anyState": [{"to": "Idle", "trigger": "ToHapy"}]})",
         "anyState transition 1: unknown parameter \"ToHapy\""},
        {R"({"bools": {"Dancing": false}, "states": [{"name": "Idle", "clip": "clips/idle"}],
             "anyState": [{"to": "Idle", "trigger": "Dancing"}]})",
         "parameter \"Dancing\" is a bool, not a trigger"},
        {R"({"states": [{"name": "Idle", "clip": "clips/nope"}]})",
         "state \"Idle\": clip: asset 'clips/nope' does not exist"},
        {R"({"states": [{"name": "Idle", "clip": "clips/idle"}], "defaultState": "Run"})",
         "\"defaultState\": unknown state \"Run\""},
        {R"({"states": [{"name": "Idle"}, {"name": "Idle"}]})", "state \"Idle\" is declared twice"},
        {R"({"triggers": ["Go", "Go"], "states": [{"name": "Idle"}]})", "parameter \"Go\" is declared twice"},
        {R"({"states": [{"name": "Idle"}], "transitions": [{"from": "Idle", "to": "Idle"}]})",
         "transition 1 (from \"Idle\"): needs a condition"},
        {R"({"states": [{"name": "Idle"}], "anyState": [{"to": "Idle", "exitTime": 1}]})",
         "anyState transition 1: unknown key \"exitTime\""},
        {R"({"states": [{"name": "Idle", "clip": "clips/idle", "sped": 2}]})", "state \"Idle\": unknown key \"sped\""},
        {R"({"states": []})", "\"states\" must list at least one state"},
        {R"({"states": [{"name": "Idle"}], "transitions": [{"from": "Idle", "to": "Idle", "exitTime": 1, "value": true}]})",
         "\"value\" is the true or false a \"bool\" must have"},
        {R"({"states": [{"name": "Idle"}])", "invalid JSON"},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.json);
        const std::string path = "controllers/broken" + std::to_string(n++);
        Write(path + ".json", r.json);
        std::string error;
        EXPECT_FALSE(Assets::Load<AnimatorController>(path, error));
        // The path is matched with its quotes, so broken1 cannot pass for broken10.
        EXPECT_NE(error.find("'" + path + "'"), std::string::npos) << error;
        // Only a part of the message is compared, which leaves the loader free to put more text
        // around it.
        EXPECT_NE(error.find(r.error), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace roomie
