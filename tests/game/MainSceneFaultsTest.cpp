// The shipped room under the faults that used to end the game, driven through the console as a
// player's session would be: a broken data folder, emptied references, quick taps, big balances.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/console/Console.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/room/Button3D.h"
#include "game/room/GrabController.h"
#include "game/room/MainController.h"

namespace roomie {
namespace {

namespace fs = std::filesystem;

// Each test boots a headless engine on a throwaway data folder, sends it JSON commands through a
// Console and judges the result from the answers, the log or the game objects themselves. SetUp
// only makes the folder, so a test can spoil it before it calls Start, which builds the engine,
// then the console, and leaves the log empty. Send insists on an ok answer, so a command that is
// meant to fail goes straight to Execute. Errors drains the log, so each check sees only what was
// logged since the previous drain.
class MainSceneFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep the folders of runs that overlap apart.
        data = fs::temp_directory_path() / ("roomie-faults-" + std::to_string(getpid()) + "-" + info->name());
        fs::create_directories(data);
    }
    void Start() {
        EngineConfig config;
        config.headless = true;
        config.seed = 1;
        config.dataDir = data.string();
        config.registerTypes = &RegisterAllTypes;
        engine = std::make_unique<Engine>(config);
        std::string error;
        ASSERT_TRUE(engine->LoadFirstScene(error)) << error;
        console = std::make_unique<Console>(*engine);
        Log::SetEcho(false);
        Send(R"({"cmd": "step", "frames": 2})");
        // Throws away what loading and the first two frames logged, so that Errors later reports
        // only what the test provoked.
        Log::Drain();
    }
    void TearDown() override {
        // The console was built on a reference to the engine and must go first; the folder goes
        // last, once the engine that was pointed at it is gone.
        console.reset();
        engine.reset();
        Log::SetEcho(true);
        fs::remove_all(data);
    }
    // Adds a non-fatal check, so a refused command fails the test but lets it run on. An answer
    // without "ok" counts as refused. The parsed answer is returned for callers that need its
    // "value".
    Json Send(const std::string& line) {
        const Json answer = Json::parse(console->Execute(line));
        EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
        return answer;
    }
    // Draining takes the other levels out of the log too, so a second call cannot find the same
    // lines again: keep the text if it is needed for two checks.
    static std::string Errors() {
        std::string all;
        for (const LogLine& l : Log::Drain())
            if (l.level == LogLevel::Error) all += l.text + "\n";
        return all;
    }
    Vector3 HandAt() {
        return World::FindObjectOfType<GrabController>()->leftHand->transform().position();
    }

    fs::path data;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Console> console;
};

TEST_F(MainSceneFaultsTest, ATextureExportIntoABrokenDataFolderIsLoggedAndTheFrameCommits) {
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the engine starts. With a plain file of that name in place, a folder cannot be created
    // there.
    std::ofstream(data / "RenderOutput") << "a file where the export wants its folder";
    Start();
    Prefs::SetInt("probe", 7);  // written in the frame whose Start hook fails
    Send(R"({"cmd": "set", "target": "Poster Export", "field": "activeSelf", "value": true})");
    Send(R"({"cmd": "step", "frames": 1})");
    EXPECT_NE(Errors().find("RenderOutput"), std::string::npos) << "the export says what went wrong";
    // Reads the value back through a second store opened on the folder, because Prefs could answer
    // from the running session. The fallback 0 would mean that the frame was not committed.
    PrefsStore reread;
    reread.open(data.string());
    EXPECT_EQ(reread.getInt("probe", 0), 7) << "the frame's preferences were committed all the same";
    Send(R"({"cmd": "step", "frames": 3})");
}

TEST_F(MainSceneFaultsTest, AnEmptiedModeIsNamedAndTheRoomRunsOn) {
    Start();
    Send(R"({"cmd": "set", "target": "@MainController", "field": "modes.0", "value": null})");
    // Through the console the fault is the answer; through a tap it is the log's.
    const Json answer = Json::parse(console->Execute(
        R"({"cmd": "call", "target": "@MainController", "method": "BUTTON_ChangeMode", "args": [1]})"));
    // Execute is called directly above because Send would fail the test on this refusal. The
    // defaults in value() turn a missing key into a failed comparison instead of an exception.
    EXPECT_EQ(answer.value("kind", ""), "state");
    EXPECT_NE(answer.value("error", "").find("'MainController' (MainController).modes.0 is empty"), std::string::npos)
        << answer.dump();
    Send(R"({"cmd": "tapObject", "target": "Mode Buttons/Boxing Button"})");
    // The tap only sends the hand off; the button's action, and with it the error, comes some
    // frames later.
    Send(R"({"cmd": "step", "frames": 20})");
    EXPECT_NE(Errors().find("'MainController' (MainController).modes.0 is empty"), std::string::npos);
    Send(R"({"cmd": "step", "frames": 5})");
}

TEST_F(MainSceneFaultsTest, ATapWithoutAHandIsNamedAndLeavesTheControllerFree) {
    Start();
    Send(R"({"cmd": "set", "target": "Player Hands:GrabController", "field": "leftHand", "value": null})");
    Send(R"({"cmd": "tapObject", "target": "Room/Main Buttons/Lamp Button"})");
    Send(R"({"cmd": "step", "frames": 20})");
    EXPECT_NE(Errors().find("'Player Hands' (GrabController).leftHand is empty"), std::string::npos);
    // A controller still busy after the failed reach would show that the error had cut the tap off
    // before its clean-up.
    EXPECT_FALSE(World::FindObjectOfType<GrabController>()->IsBusy());
}

TEST_F(MainSceneFaultsTest, TheLampButtonStartsAsTheLampAndTogglesBetweenItsOwnLooks) {
    Start();
    // The first material as JSON, asked for afresh at each call, so that two looks can be compared
    // as plain values.
    const auto look = [&] {
        return Send(R"({"cmd": "get", "target": "Room/Main Buttons/Lamp Button/Cap:MeshRenderer", "field": "materials"})")["value"][0];
    };
    const auto lampOn = [&] { return Send(R"({"cmd": "get", "target": "Room/Lamp:LampSwitch", "field": "isOn"})")["value"]; };
    const auto pushed = [&] {
        return Send(R"({"cmd": "get", "target": "Room/Main Buttons/Lamp Button:Button3D", "field": "isPushed"})")["value"];
    };
    EXPECT_EQ(lampOn(), true);
    EXPECT_EQ(pushed(), true);
    // The look while the lamp is on is the reference. The room starts lit, so the three taps below
    // must give off, on, off.
    const Json lit = look();
    for (bool expectOn : {false, true, false}) {
        Send(R"({"cmd": "tapObject", "target": "Room/Main Buttons/Lamp Button"})");
        Send(R"({"cmd": "step", "frames": 30})");
        EXPECT_EQ(lampOn(), expectOn);
        EXPECT_EQ(pushed(), expectOn);
        // Works both ways: the look must equal the lit one when the lamp is on and must differ
        // from it when the lamp is off.
        EXPECT_EQ(look() == lit, expectOn) << look().dump();
        EXPECT_EQ(look().dump().find("Button Pushed"), std::string::npos) << "never the mode buttons' green";
        EXPECT_EQ(look().dump().find("Button Released"), std::string::npos) << "never the mode buttons' blue";
    }
}

TEST_F(MainSceneFaultsTest, ASecondButtonTappedWhileTheHandReturnsIsReachedSmoothly) {
    Start();
    Send(R"({"cmd": "tapObject", "target": "Room/Main Buttons/Lamp Button"})");
    Send(R"({"cmd": "step", "frames": 12})");  // the action ran; the hand is on its way back
    Send(R"({"cmd": "tapObject", "target": "Room/Main Buttons/Spin Button"})");
    float largest = 0;
    Vector3 last = HandAt();
    for (int frame = 0; frame < 40; ++frame) {
        // One frame per command, so that the hand is measured after every frame and no jump is
        // averaged away.
        Send(R"({"cmd": "step", "frames": 1})");
        const Vector3 now = HandAt();
        largest = std::max(largest, glm::length(now - last));
        last = now;
    }
    // A reach covers the distance in 0.1 s, six frames or so; a jump would cover it in one.
    const float reach = glm::length(World::FindObjectOfType<GrabController>()->leftHand->StartPos() -
                                    World::Find("Spin Button")->transform().position());
    // An even reach over six frames moves about 0.17 of the distance per frame, and a jump moves
    // 1.0. The limit of 0.45 leaves room for easing and still catches the jump.
    EXPECT_LT(largest, reach * 0.45f) << "the hand moved " << largest << " in one frame";
}

TEST_F(MainSceneFaultsTest, TheCoinsLabelFitsItsPillForEveryBalance) {
    Start();
    auto* main = World::FindObjectOfType<MainController>();
    Text& label = *main->coinsText;
    auto* pill = label.object().parent()->GetComponent<RectTransform>();
    auto* rect = label.GetComponent<RectTransform>();
    for (int coins : {0, 7, 100, 9999, 123456, 999999, 9999999}) {
        SCOPED_TRACE(coins);
        SaveManager::coinsCount(coins);
        main->UpdateCoinsCount();
        // For a label stretched across the pill, offsetMin.x is the left inset and offsetMax.x is
        // minus the right one. Insets of 60 and 20 give 60 - (-20) = 80, so a pill 200 wide leaves
        // 120 for the text.
        const float room = pill->sizeDelta().x - (rect->offsetMin.x - rect->offsetMax.x);
        // The three checks hold each other in place: the text must fit, but neither by widening
        // the pill past its maximum nor by shrinking the font below 30. Half a unit allows for
        // rounding.
        EXPECT_LE(label.preferredWidth(), room + 0.5f);
        EXPECT_LE(pill->sizeDelta().x, MainController::kCoinsPillMaxWidth + 0.5f);
        EXPECT_GE(label.fontSize, 30.0f) << "still readable";
    }
}

}  // namespace
}  // namespace roomie
