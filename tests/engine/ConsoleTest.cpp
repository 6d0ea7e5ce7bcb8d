// The console protocol against a small scene: answers, error kinds, targets, fields, frames.
#include <random>
#include <set>
#include <sstream>

#include "engine/console/Console.h"
#include "engine/core/Log.h"
#include "tests/engine/ConsoleFixture.h"

namespace roomie::testing {
namespace {

// Half of the 1080 by 2340 screen.
constexpr float kCentreX = 540, kCentreY = 1170;  // pixels: the middle of the headless screen

TEST_F(ConsoleTest, EachKindOfMistakeAnswersItsKindAndTheConsoleGoesOn) {
    // Each pair is a line to send and the kind its answer must carry. The order of checks shows in
    // them: a line that is not a JSON object is "parse", a missing or unknown command is
    // "command", and the remaining kinds say which part of a known command was wrong. A number too
    // large for its field, such as 99999999999 for an int, is an "argument" mistake and is not cut
    // to fit.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not json at all", "parse"},
        {"", "parse"},
        {"[1, 2]", "parse"},
        {R"({"cmd": "step", "frames": 1e400})", "parse"},
        {"{}", "command"},
        {R"({"cmd": 5})", "command"},
        {R"({"cmd": "fly"})", "command"},
        {R"({"cmd": "get", "target": "@NoSuchType", "field": "x"})", "target"},
        {R"({"cmd": "get", "target": "@ConsoleProbe#2", "field": "count"})", "target"},
        {R"({"cmd": "get", "target": "@ConsoleProbe#x", "field": "count"})", "target"},
        {R"({"cmd": "get", "target": "Room/Sofa", "field": "name"})", "target"},
        {R"({"cmd": "get", "target": "Room:Camera", "field": "enabled"})", "target"},
        {R"({"cmd": "get", "target": "", "field": "name"})", "target"},
        {R"({"cmd": "get", "target": "Room/Chair", "field": "enabled"})", "field"},
        {R"({"cmd": "get", "target": "@ConsoleProbe", "field": "numbers.7"})", "field"},
        {R"({"cmd": "get", "target": "@ConsoleProbe", "field": "numbers..1"})", "field"},
        {R"({"cmd": "get", "target": "@ConsoleProbe#1", "field": "buddy.count"})", "field"},
        {R"({"cmd": "set", "target": "Room", "field": "activeInHierarchy", "value": false})", "field"},
        {R"({"cmd": "set", "target": "@ConsoleProbe", "field": "count", "value": "many"})", "argument"},
        {R"({"cmd": "set", "target": "@ConsoleProbe", "field": "count", "value": 99999999999})", "argument"},
        {R"({"cmd": "get", "target": "Room/Chair[99999999999]", "field": "name"})", "target"},
        {R"({"cmd": "set", "target": "@ConsoleProbe", "field": "buddy", "value": "Room/Sofa"})", "argument"},
        {R"({"cmd": "set", "target": "@ConsoleProbe", "field": "count"})", "argument"},
        {R"({"cmd": "call", "target": "@ConsoleProbe", "method": "Fly"})", "method"},
        {R"({"cmd": "call", "target": "@ConsoleProbe", "method": "Add", "args": [1]})", "argument"},
        {R"({"cmd": "call", "target": "@ConsoleProbe", "method": "Add", "args": ["a", "b"]})", "argument"},
        {R"({"cmd": "call", "target": "@ConsoleProbe", "method": "Add", "args": 3})", "argument"},
        {R"({"cmd": "step", "frames": -1})", "argument"},
        {R"({"cmd": "step", "frames": 1.5})", "argument"},
        {R"({"cmd": "step", "frames": 1e300})", "argument"},
        {R"({"cmd": "step", "seconds": "soon"})", "argument"},
        {R"({"cmd": "step", "seconds": 1, "frames": 1})", "argument"},
        {R"({"cmd": "tap", "x": 10})", "argument"},
        {R"({"cmd": "tap", "x": 1e308, "y": 0})", "argument"},
        {R"({"cmd": "swipe", "from": [0], "to": [1, 1]})", "argument"},
        {R"({"cmd": "touch", "id": 0, "phase": "sideways", "x": 1, "y": 1})", "argument"},
        {R"({"cmd": "touch", "id": -3, "phase": "began", "x": 1, "y": 1})", "argument"},
        {R"({"cmd": "touch", "id": "t1", "phase": "began", "x": 1, "y": 1})", "argument"},
        {R"({"cmd": "touch", "finger": -1, "phase": "began", "x": 1, "y": 1})", "argument"},
        {R"({"cmd": "scene", "id": )" + std::string(20000, '[') + std::string(20000, ']') + "}", "parse"},
        {R"({"cmd": "set", "target": "@ConsoleProbe", "field": "count", "value": ")" + std::string(10000, 'a') + "\"}",
         "argument"},
        {R"({"cmd": "pointer", "action": "wiggle", "x": 1, "y": 1})", "argument"},
        {R"({"cmd": "key", "key": "space", "action": "tap"})", "argument"},
        {R"({"cmd": "find"})", "argument"},
        {R"({"cmd": "find", "type": "NoSuchType"})", "argument"},
        {R"({"cmd": "prefs", "set": {"k": {"int": 1.5}}})", "argument"},
        {R"({"cmd": "prefs", "set": {"k": 3}})", "argument"},
        {R"({"cmd": "prefs", "set": {"k": {"int": 99999999999}}})", "argument"},
        {R"({"cmd": "prefs", "set": {"k": {"int": 18446744073709551615}}})", "argument"},
        {R"({"cmd": "set", "target": "@ConsoleProbe", "field": "count", "value": 18446744073709551615})", "argument"},
        {R"({"cmd": "call", "target": "@ConsoleProbe", "method": "Add", "args": [18446744073709551615, 1]})", "argument"},
        {R"({"cmd": "set", "target": "Room", "field": "position", "value": [1e39, 0, 0]})", "argument"},
        {R"({"cmd": "load", "scene": "Nowhere"})", "argument"},
        {R"({"cmd": "screenPoint", "target": "Room/Behind"})", "state"},
    };
    for (const auto& [line, kind] : cases) {
        const Json a = Send(line);
        // Some cases carry 10000 characters or more, and an answer that repeated them whole would
        // fail here.
        EXPECT_LT(a.dump().size(), 400u) << "a wrong value is quoted only in part: " << line.substr(0, 80);
        // The default is true, so an answer without "ok" fails too.
        EXPECT_EQ(a.value("ok", true), false) << line;
        EXPECT_EQ(a.value("kind", ""), kind) << line << " -> " << a.dump();
        EXPECT_TRUE(a.contains("error") && a["error"].is_string() && !a["error"].get<std::string>().empty()) << line;
    }
    // After all the mistakes the scene is still the first one, so the load of "Nowhere" changed
    // nothing, and the count is still 0, so no refused set was partly applied.
    EXPECT_EQ(Send(R"({"cmd": "scene"})")["name"], "TestScene");
    EXPECT_EQ(Send(R"({"cmd": "get", "target": "@ConsoleProbe", "field": "count"})")["value"], 0);
}

TEST_F(ConsoleTest, AnIdIsRepeatedInTheAnswerWhateverTheOutcome) {
    EXPECT_EQ(Send(R"({"cmd": "scene", "id": "a1"})")["id"], "a1");
    // A touch can name its finger by "id" or by "finger". With "finger" given, "id" is free to
    // label the command, so a text is accepted here although the same text alone is an argument
    // mistake.
    const Json touched = Send(R"({"cmd": "touch", "finger": 2, "id": "t1", "phase": "began", "x": 1, "y": 1})");
    EXPECT_EQ(touched["ok"], true);
    EXPECT_EQ(touched["id"], "t1");
    EXPECT_EQ(Send(R"({"cmd": "fly", "id": 7})")["id"], 7);
    // The label can be any JSON value, an object included, and it comes back on failures as well.
    EXPECT_EQ(Send(R"({"cmd": "get", "target": "@Nope", "id": {"n": 1}})")["id"], Json({{"n", 1}}));
}

TEST_F(ConsoleTest, TargetsReachBehavioursByTypeIndexPathAndPathType) {
    auto get = [&](const std::string& target, const std::string& field) {
        return Send(Json{{"cmd", "get"}, {"target", target}, {"field", field}});
    };
    EXPECT_EQ(get("@ConsoleProbe", "label")["value"], "probe");
    EXPECT_EQ(get("@ConsoleProbe#1", "label")["value"], "other");
    // Indexes count from 0. The room has two children called Chair, so the path needs an index to
    // name the second one.
    EXPECT_EQ(get("@ConsoleProbe#1", "path")["value"], "Room/Chair[1]");
    EXPECT_EQ(get("Room/Chair[1]:ConsoleProbe", "label")["value"], "other");
    EXPECT_EQ(get("Room/Chair[1]", "name")["value"], "Chair");
    // A behaviour target also answers for the fields of the object it sits on.
    EXPECT_EQ(get("@Camera", "activeInHierarchy")["value"], true);   // the object's fields too
    // Transforms are numbered in scene order: the camera's is 0 and the room's is 1.
    EXPECT_EQ(get("@Transform#1", "name")["value"], "Room");
    EXPECT_EQ(get("Room:Transform", "position")["value"], Json({0, 0, 0}));
    EXPECT_EQ(get("Room/Hidden", "activeSelf")["value"], false);
    // An object is given as its path and type, not as its contents, so reading a list of children
    // does not unfold the whole tree.
    EXPECT_EQ(get("Room", "children")["value"][1], Json({{"path", "Room/Chair[1]"}, {"type", "SceneObject"}}));

    // Engine services that are not objects.
    EXPECT_EQ(get("@Physics", "gravity")["value"], Json({0, -9.81, 0}));
    // The service exists, so the unknown name is a "field" mistake and not a "target" one.
    EXPECT_EQ(get("@Physics", "mass")["kind"], "field");
}

TEST_F(ConsoleTest, FieldPathsWalkListsReferencesAndTypeSegments) {
    auto get = [&](const std::string& field) {
        return Send(Json{{"cmd", "get"}, {"target", "@ConsoleProbe"}, {"field", field}});
    };
    EXPECT_EQ(get("numbers.1")["value"], 2);
    // The reference reads as the object it points to, and a dot after it goes on into that
    // object's fields.
    EXPECT_EQ(get("buddy")["value"], Json({{"path", "Room/Chair[1]"}, {"type", "SceneObject"}}));
    EXPECT_EQ(get("buddy.name")["value"], "Chair");
    // The colon steps from the object to one of its behaviours. Without it "label" would be looked
    // up on the object, which is why "buddy.count" is refused among the mistakes.
    EXPECT_EQ(get("buddy:ConsoleProbe.label")["value"], "other");
    // An object without children gives an empty list, not null and not an error.
    EXPECT_EQ(get("buddy.children")["value"], Json::array());

    const Json set = Send(R"({"cmd": "set", "target": "@ConsoleProbe", "field": "numbers.1", "value": 9})");
    EXPECT_EQ(set["ok"], true) << set.dump();
    // Setting one item leaves its neighbours as they were.
    EXPECT_EQ(get("numbers")["value"], Json({1, 9, 3}));
    Send(R"({"cmd": "set", "target": "@ConsoleProbe", "field": "buddy:ConsoleProbe.speed", "value": 0.25})");
    // Exact comparison works because 0.25 has an exact float value; 0.1 would come back slightly
    // different as a double.
    EXPECT_EQ(Send(R"({"cmd": "get", "target": "@ConsoleProbe#1", "field": "speed"})")["value"], 0.25);
    Send(R"({"cmd": "set", "target": "@ConsoleProbe", "field": "buddy", "value": null})");
    // Null empties the reference, and a path that goes through it is then a "field" mistake
    // instead of a fault in the engine.
    EXPECT_EQ(get("buddy.name")["kind"], "field");
    // Without an index the path means the first chair, the object that holds probe 0, so the new
    // position can be read back through the probe.
    Send(R"({"cmd": "set", "target": "Room/Chair", "field": "position", "value": [1, 2, 3]})");
    EXPECT_EQ(get("position")["value"], Json({1, 2, 3}));
    Send(R"({"cmd": "set", "target": "@ConsoleProbe", "field": "enabled", "value": false})");
    EXPECT_EQ(get("enabled")["value"], false);
}

TEST_F(ConsoleTest, CallInvokesOnTheBehaviourOrTheFirstOfTheObjectsThatHasTheMethod) {
    EXPECT_EQ(Send(R"({"cmd": "call", "target": "@ConsoleProbe", "method": "Add", "args": [2, 3]})")["value"], 5);
    // The target is an object, so the method is looked for among its behaviours.
    const Json bump = Send(R"({"cmd": "call", "target": "Room/Chair[1]", "method": "Bump"})");
    EXPECT_EQ(bump["ok"], true);
    // A method that returns nothing leaves "value" out, where it could have answered null.
    EXPECT_FALSE(bump.contains("value"));
    // The count rose on the second chair, the one that was addressed.
    EXPECT_EQ(Send(R"({"cmd": "get", "target": "@ConsoleProbe#1", "field": "count"})")["value"], 1);
}

TEST_F(ConsoleTest, OnlyFrameCommandsAdvanceFramesAndInputLandsInTheNextFrame) {
    // Loading the first scene in the fixture runs no frame, so three steps end at frame 3.
    Json a = Send(R"({"cmd": "step", "frames": 3})");
    EXPECT_EQ(a["frame"], 3);
    EXPECT_EQ(a["scene"], "TestScene");
    EXPECT_NEAR(a["unscaledTime"].get<double>(), 3 * EngineConfig::kDefaultFrameTime, 1e-5);
    // Half a second at the default frame time is 30 frames, and 3 + 30 = 33.
    EXPECT_EQ(Send(R"({"cmd": "step", "seconds": 0.5})")["frame"], 33);
    Send(R"({"cmd": "touch", "id": 0, "phase": "began", "x": 100, "y": 100})");
    Send(R"({"cmd": "key", "key": "space", "action": "down"})");
    EXPECT_EQ(Send(R"({"cmd": "scene"})")["loading"], false);
    // The press is queued but no frame has run since, so the probe has not seen it. The scene
    // query in between must not run one either.
    EXPECT_EQ(Send(R"({"cmd": "get", "target": "@ConsoleProbe", "field": "downs"})")["value"], 0);
    // A step without a number is one frame, and the queued press lands in it.
    EXPECT_EQ(Send(R"({"cmd": "step"})")["frame"], 34);
    EXPECT_EQ(Send(R"({"cmd": "get", "target": "@ConsoleProbe", "field": "downs"})")["value"], 1);
    Send(R"({"cmd": "touch", "id": 0, "phase": "ended", "x": 100, "y": 100})");
    EXPECT_EQ(Send(R"({"cmd": "tap", "x": 5, "y": 5})")["frame"], 36);   // the queued end, then the tap
    EXPECT_EQ(Send(R"({"cmd": "get", "target": "@ConsoleProbe", "field": "downs"})")["value"], 2);
    // began, one move per frame of 0.1 s, ended
    EXPECT_EQ(Send(R"({"cmd": "swipe", "from": [0, 0], "to": [60, 0], "seconds": 0.1})")["frame"], 36 + 1 + 6 + 1);
    // Frames 34, 35 and 36 each had a touch, and the swipe adds its 8. The 33 frames before them
    // had none.
    EXPECT_EQ(Send(R"({"cmd": "get", "target": "@ConsoleProbe", "field": "touchFrames"})")["value"], 3 + 8);
}

TEST_F(ConsoleTest, ScreenPointProjectsThroughTheMainCameraUnlessTheUiKnowsTheObject) {
    const Json p = Send(R"({"cmd": "screenPoint", "target": "Room/Chair"})");
    // The chair sits at the origin, straight ahead of a camera at z -10, so it projects to the
    // middle of the screen.
    EXPECT_NEAR(p["x"].get<double>(), kCentreX, 0.01);
    EXPECT_NEAR(p["y"].get<double>(), kCentreY, 0.01);
    EXPECT_EQ(p["onScreen"], true);
    const Json t = Send(R"({"cmd": "tapObject", "target": "@ConsoleProbe#1"})");
    // A tap takes two frames, one for the press and one for the release.
    EXPECT_EQ(t["frame"], 2);
    EXPECT_NEAR(t["x"].get<double>(), kCentreX, 0.01);
    // The second chair was tapped but the first is asked. Both count the press, since the probe
    // reads the global input and does not test what was hit.
    EXPECT_EQ(Send(R"({"cmd": "get", "target": "@ConsoleProbe", "field": "downs"})")["value"], 1);

    // 100 units to the side at a distance of 10 is far outside the view. The point can still be
    // computed and is marked as off the screen, but a tap there is refused.
    Send(R"({"cmd": "set", "target": "Room/Chair", "field": "position", "value": [100, 0, 0]})");
    EXPECT_EQ(Send(R"({"cmd": "screenPoint", "target": "Room/Chair"})")["onScreen"], false);
    EXPECT_EQ(Send(R"({"cmd": "tapObject", "target": "Room/Chair"})")["kind"], "state");
    Send(R"({"cmd": "set", "target": "@Camera", "field": "enabled", "value": false})");
    // With its one camera disabled the scene has nothing to project through, which is a "state"
    // error and no longer a point off the screen.
    EXPECT_EQ(Send(R"({"cmd": "screenPoint", "target": "Room/Chair"})")["kind"], "state");
}

TEST_F(ConsoleTest, FindAndTreeGiveExactPathsOfEveryObjectInactiveOnesToo) {
    const Json chairs = Send(R"({"cmd": "find", "name": "Chair"})")["objects"];
    ASSERT_EQ(chairs.size(), 2u);
    // Both chairs get an index because they share a name, so each path can be sent back as a
    // target and leads to the same object.
    EXPECT_EQ(chairs[0]["path"], "Room/Chair[0]");
    EXPECT_EQ(chairs[1]["path"], "Room/Chair[1]");
    // Transform is left out of the list, although every object has one and it can be used as a
    // target.
    EXPECT_EQ(chairs[1]["types"], Json({"ConsoleProbe"}));
    const Json hidden = Send(R"({"cmd": "find", "name": "Hidden"})")["objects"][0];
    EXPECT_EQ(hidden["activeSelf"], false);
    EXPECT_EQ(hidden["activeInHierarchy"], false);
    EXPECT_EQ(Send(R"({"cmd": "find", "type": "ConsoleProbe"})")["objects"].size(), 2u);
    // Name and type must both match: Hidden exists but has no probe.
    EXPECT_EQ(Send(R"({"cmd": "find", "type": "ConsoleProbe", "name": "Hidden"})")["objects"].size(), 0u);
    EXPECT_EQ(Send(R"({"cmd": "find", "type": "Camera"})")["objects"][0]["path"], "Main Camera");

    const Json roots = Send(R"({"cmd": "tree"})")["objects"];
    // The two roots are the camera and the room; the staging object they were built under does not
    // show up.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]["types"], Json({"Camera"}));
    EXPECT_EQ(roots[1]["name"], "Room");
    // Two chairs, Hidden and Behind, in the order they were created, so index 2 below is Hidden.
    EXPECT_EQ(roots[1]["children"].size(), 4u);
    EXPECT_EQ(roots[1]["children"][2]["activeSelf"], false);
}

TEST_F(ConsoleTest, LoadStepsUntilTheSceneIsActiveAndAFailedLoadKeepsTheOldOne) {
    const Json a = Send(R"({"cmd": "load", "scene": "Second"})");
    EXPECT_EQ(a["ok"], true) << a.dump();
    EXPECT_EQ(a["scene"], "Second");
    // The answer waits for one frame beyond the switch, so Start has already run on the new
    // objects, which the check of "started" relies on.
    EXPECT_EQ(a["frame"], 2) << "the frame that switched, then the new scene's first";
    EXPECT_EQ(Send(R"({"cmd": "get", "target": "SecondRoom", "field": "name"})")["value"], "SecondRoom");
    EXPECT_EQ(Send(R"({"cmd": "get", "target": "SecondRoom/Chair:ConsoleProbe", "field": "started"})")["value"], true);
    // Nothing of the old scene stays reachable.
    EXPECT_EQ(Send(R"({"cmd": "get", "target": "Room", "field": "name"})")["kind"], "target");
    const Json bad = Send(R"({"cmd": "load", "scene": "Nowhere"})");
    EXPECT_NE(bad["error"].get<std::string>().find("Nowhere"), std::string::npos);
    // A failed load leaves the current scene active, with no gap where none is.
    EXPECT_EQ(Send(R"({"cmd": "scene"})")["name"], "Second");
}

TEST_F(ConsoleTest, PrefsLogAndHashDescribeTheState) {
    Json v = Send(R"({"cmd": "prefs", "set": {"i": {"int": -4}, "f": {"float": 0.1}, "s": {"string": "é"}}})")["values"];
    // The answer lists the whole store with the type beside each value, so an int and a float of
    // equal value can be told apart.
    EXPECT_EQ(v, Json({{"i", {{"int", -4}}}, {"f", {{"float", 0.1}}}, {"s", {{"string", "é"}}}}));
    EXPECT_EQ(engine->prefs().getInt("i"), -4);
    // The clearing happens before the setting, whatever their order in the command, so just the
    // new key is left.
    EXPECT_EQ(Send(R"({"cmd": "prefs", "clear": true, "set": {"k": {"int": 1}}})")["values"], Json({{"k", {{"int", 1}}}}));
    EXPECT_EQ(Send(R"({"cmd": "prefs", "set": {"k": {"int": 2}, "bad": {"int": "x"}}})")["kind"], "argument");
    // All values are checked before the first is written: "k" was valid in itself but keeps its 1
    // because "bad" was not.
    EXPECT_EQ(engine->prefs().getInt("k"), 1);   // nothing of a rejected change is applied

    // Removes what engine start and the commands above logged, so that one line is expected below.
    Log::Drain();
    Log::Warning("a test warning");
    const Json lines = Send(R"({"cmd": "log"})")["lines"];
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], Json({{"level", "warning"}, {"text", "a test warning"}}));
    // Reading the log empties it, so a line is given once.
    EXPECT_EQ(Send(R"({"cmd": "log"})")["lines"], Json::array());

    const std::string h = Send(R"({"cmd": "hash"})")["hash"];
    EXPECT_EQ(h.size(), 16u);
    // Asking for the hash must not change the state, or two runs that ask at different times could
    // never be compared.
    EXPECT_EQ(Send(R"({"cmd": "hash"})")["hash"], h);
    Send(R"({"cmd": "set", "target": "Room/Hidden", "field": "activeSelf", "value": true})");
    const std::string afterActive = Send(R"({"cmd": "hash"})")["hash"];
    // Whether an object is active counts towards the hash.
    EXPECT_NE(afterActive, h);
    Send(R"({"cmd": "set", "target": "Room/Chair", "field": "localScale", "value": [1, 1, 1.0001]})");
    // 1.0001 rounds to 1.000, so differences this small do not make two runs look unlike.
    EXPECT_EQ(Send(R"({"cmd": "hash"})")["hash"], afterActive);   // below the 3-decimal rounding
    Send(R"({"cmd": "prefs", "set": {"k": {"int": 5}}})");
    // Preferences count as well: "k" went from 1 to 5 and nothing else changed.
    EXPECT_NE(Send(R"({"cmd": "hash"})")["hash"], afterActive);
}

TEST_F(ConsoleTest, AbsentPartsAnswerStateWithASentence) {
    EngineConfig config = ConsoleTestConfig();
    config.ads = "off";
    // Replaces the engine and console that the fixture's set-up has already made.
    Start(config);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"cmd": "ads", "action": "finish"})", "the advert network is off"},
        {R"({"cmd": "screenshot", "path": "shot.png"})", "headless: nothing is rendered"},
    };
    for (const auto& [line, sentence] : cases) {
        const Json a = Send(line);
        EXPECT_EQ(a.value("kind", ""), "state") << line;
        EXPECT_NE(a.value("error", "").find(sentence), std::string::npos) << line << " -> " << a.dump();
    }
}

TEST_F(ConsoleTest, ANulInACommandStaysVisibleInTheWholeError) {
    // The escape is decoded while the command is parsed, so the target really holds a zero byte.
    // It has to be shown as \0, with the text after it kept.
    const Json a = Send(R"({"cmd": "get", "target": "Ro\u0000om/Nothing", "field": "name"})");
    EXPECT_EQ(a["kind"], "target");
    const std::string error = a["error"];
    EXPECT_NE(error.find("Ro\\0om"), std::string::npos) << error;   // not cut at the NUL
}

TEST_F(ConsoleTest, QuitFinishesTheConsole) {
    EXPECT_FALSE(console->finished());
    EXPECT_EQ(Send(R"({"cmd": "quit"})")["ok"], true);
    // The command sets a flag that the loop around the console can ask for; the answer to it still
    // comes back as usual.
    EXPECT_TRUE(console->finished());
}

// Mangled and random commands: every answer is one JSON object with "ok", and errors carry a kind.
TEST_F(ConsoleTest, FuzzedLinesNeverBreakTheConsole) {
    // "quit" is not among them, as it would finish the console midway.
    const std::vector<std::string> commands = {"step", "touch", "tap", "swipe", "pointer", "key", "tapObject",
                                               "screenPoint", "call", "get", "set", "find", "tree", "scene",
                                               "prefs", "log", "hash", "sounds", "ads", "screenshot", "load"};
    const std::vector<std::string> keys = {"frames", "seconds", "x", "y", "id", "phase", "from", "to", "action",
                                           "key", "target", "field", "value", "method", "args", "type", "name",
                                           "set", "clear", "scene", "path"};
    // Limits of the integer types, numbers beyond float range, half-formed targets and values of
    // the wrong shape, mixed with valid ones so that some commands get past the first checks.
    const std::vector<Json> values = {0, 1, -1, 2.5, 1e9, -1e300, 1e300, 18446744073709551615ull, -9223372036854775807LL,
                                      "", "Room/Chair", "@ConsoleProbe", "@ConsoleProbe#1", "numbers.1", "buddy.name",
                                      "began", "down", "Add", "TestScene", Json(), true, Json::array(),
                                      Json::object(), Json({1, 2}), Json({1e300, 0}), Json({{"k", {{"int", 1}}}}),
                                      Json({"a", 1}), "..", ":", "@", "#", "a[99999999999]"};
    const std::set<std::string> kinds = {"parse", "command", "argument", "target", "field", "method", "state"};
    // A fixed seed with a generator whose sequence the standard defines, so a failing line comes
    // up again on the next run.
    std::mt19937 rng(1234);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    for (int i = 0; i < 3000; ++i) {
        Json cmd = {{"cmd", commands[pick(commands.size())]}};
        // Adds up to four fields. A key drawn twice is overwritten, and "cmd" is not in the list,
        // so the command name survives unless the text is mangled.
        for (std::size_t k = pick(5); k > 0; --k) cmd[keys[pick(keys.size())]] = values[pick(values.size())];
        std::string line = cmd.dump();
        if (i % 3 == 0) {   // and mangle the text a little
            for (std::size_t m = pick(4) + 1; m > 0 && !line.empty(); --m) {
                const std::size_t at = pick(line.size());
                // Any byte can land here, including zero bytes, quotes and ones that are not valid
                // UTF-8.
                line[at] = static_cast<char>(rng() % 256);
            }
            // Reached when i divides by both 3 and 2, so every sixth line is also cut, at times to
            // nothing.
            if (i % 2 == 0) line = line.substr(0, pick(line.size() + 1));
        }
        // Parsing without exceptions gives a discarded value for a broken answer, so the assertion
        // below can print the line that caused it.
        const Json a = Json::parse(console->Execute(line), nullptr, false);
        ASSERT_TRUE(a.is_object()) << line;
        ASSERT_TRUE(a.contains("ok") && a["ok"].is_boolean()) << line;
        if (!a["ok"].get<bool>()) {
            ASSERT_TRUE(kinds.count(a.value("kind", ""))) << line << " -> " << a.dump();
        }
    }
    // The console still works after 3000 such lines.
    EXPECT_EQ(Send(R"({"cmd": "scene"})")["ok"], true);
}

}  // namespace
}  // namespace roomie::testing

namespace roomie {
namespace {

TEST(ConsoleReadLine, ALineBeyondTheLimitIsDroppedAsItComesAndTheNextOneReads) {
    // One line over the limit, one with a Windows ending, and a last one without a line break.
    std::istringstream in(std::string(5000, 'x') + "\n{\"cmd\": \"scene\"}\r\nlast");
    std::string line;
    bool tooLong = false;
    ASSERT_TRUE(Console::ReadLine(in, line, 1000, tooLong));
    EXPECT_TRUE(tooLong);
    // The first 1000 characters are kept and the other 4000 are read and dropped, so the next call
    // begins at the next line and not in the middle of this one.
    EXPECT_EQ(line.size(), 1000u);
    ASSERT_TRUE(Console::ReadLine(in, line, 1000, tooLong));
    // The flag is written on each call and does not carry over from the long line.
    EXPECT_FALSE(tooLong);
    // The carriage return stays on the line; it is white space to the JSON parser.
    EXPECT_EQ(line, "{\"cmd\": \"scene\"}\r");
    ASSERT_TRUE(Console::ReadLine(in, line, 1000, tooLong));
    // Text that ends without a line break still counts as a line. The call after it finds nothing
    // and returns false.
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(Console::ReadLine(in, line, 1000, tooLong));
}

}  // namespace
}  // namespace roomie
