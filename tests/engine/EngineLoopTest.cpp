// One turn of a player's loop (Engine::LoopFrame), which the desktop loop and the browser's
// animation frames both drive: how long a frame lasts, and what a paused or closed window does.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/prefs/Prefs.h"
#include "tests/engine/ConsoleFixture.h"

namespace roomie::testing {
namespace {

// A window whose state the test sets between turns.
class ScriptedWindow : public Platform {
public:
    // Holds references to the fixture's state and counter, so a test changes what the next
    // PumpEvents reports by assigning to the fixture, and the count carries on when Attach
    // installs another window.
    ScriptedWindow(PlatformState& state, bool paces, int& presented)
        : state_(state), paces_(paces), presented_(presented) {}
    PlatformState PumpEvents(InputSystem&) override { return state_; }
    void Present() override { ++presented_; }
    Vector2 drawableSize() const override { return {540, 1170}; }
    bool pacesFrames() const override { return paces_; }

private:
    PlatformState& state_;
    bool paces_;
    int& presented_;
};

// Runs the engine on a new temporary data folder for each test, with a scripted window attached by
// the test itself. State and counter live in the fixture because the windows only refer to them.
class EngineLoopTest : public ConsoleTest {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "roomie-loop-test-XXXXXX").string();
        // mkdtemp replaces the trailing X characters inside the string, so the folder name is read
        // from pattern only after this call. A failed call ends SetUp before an engine starts.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        EngineConfig config = ConsoleTestConfig();
        config.dataDir = folder;
        Start(std::move(config));
    }
    void TearDown() override {
        // The folder is removed last, once the engine that was given it as its data directory has
        // been destroyed.
        console.reset();
        engine.reset();
        std::filesystem::remove_all(folder);
    }
    void Attach(bool paces) { engine->SetPlatform(std::make_unique<ScriptedWindow>(state, paces, presented)); }
    long long frames() { return engine->world().time().frameCount; }

    std::string folder;
    PlatformState state = PlatformState::Running;
    int presented = 0;
};

TEST_F(EngineLoopTest, AFrameLastsTheMeasuredTimeOnlyWhenTheWindowPacesFrames) {
    struct Case {
        bool paces;
        float expected;
    };
    // Both cases pass the same two numbers to LoopFrame, 0.02 as the loop's own step and 0.031 as
    // the measured time. A pacing window must yield 0.031 and the other one 0.02, so the differing
    // values show which argument was used.
    for (const Case c : {Case{true, 0.031f}, Case{false, 0.02f}}) {
        SCOPED_TRACE(c.paces ? "paced by the display" : "paced by the loop");
        Attach(c.paces);
        // Both windows share one engine, so the counts are compared with a baseline taken again
        // for each case rather than with fixed numbers.
        const long long before = frames();
        const int shown = presented;
        EXPECT_EQ(engine->LoopFrame(0.02f, 0.031f), PlatformState::Running);
        EXPECT_EQ(frames(), before + 1);
        EXPECT_EQ(presented, shown + 1);
        EXPECT_FLOAT_EQ(engine->world().time().unscaledDeltaTime, c.expected);
    }
}

TEST_F(EngineLoopTest, APausedWindowRunsNoFrameAndCommitsOnceThenResumes) {
    Attach(true);
    engine->LoopFrame(0.02f, 0.02f);
    Prefs::SetInt("coinsCount", 7);   // written after the frame's commit: still pending
    const auto commits = engine->prefs().commitCount();
    const long long before = frames();

    state = PlatformState::Paused;
    EXPECT_EQ(engine->LoopFrame(0.02f, 0.02f), PlatformState::Paused);
    EXPECT_EQ(engine->prefs().commitCount(), commits + 1);
    EXPECT_FALSE(engine->prefs().hasPendingWrites());
    // Leaves a second write pending during the pause. Without it, the unchanged commit count after
    // the next paused turn could simply mean there was nothing to write.
    Prefs::SetInt("coinsCount", 8);
    engine->LoopFrame(0.02f, 0.02f);
    EXPECT_EQ(engine->prefs().commitCount(), commits + 1) << "only the first paused turn commits";
    // The baseline was read before the pause, so this covers both paused turns together.
    EXPECT_EQ(frames(), before);

    state = PlatformState::Running;
    engine->LoopFrame(0.02f, 0.02f);
    EXPECT_EQ(frames(), before + 1);
    EXPECT_FALSE(engine->prefs().hasPendingWrites()) << "the resumed frame commits what the pause wrote";
}

TEST_F(EngineLoopTest, AClosedWindowAsksTheWorldToQuitWithoutAFrame) {
    Attach(true);
    state = PlatformState::Closed;
    const long long before = frames();
    EXPECT_EQ(engine->LoopFrame(0.02f, 0.02f), PlatformState::Closed);
    // Closing shows up in two places: LoopFrame returns Closed, and the world carries the quit
    // request, while the frame count stays where it was.
    EXPECT_TRUE(engine->world().quitRequested());
    EXPECT_EQ(frames(), before);
}

}  // namespace
}  // namespace roomie::testing
