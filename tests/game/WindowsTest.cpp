// The window base, the message box, the question dialog and the gameplay menu.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystems.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/EngineSystems.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/SoundManager.h"
#include "game/windows/WindowDialog.h"
#include "game/ui/WindowGameplay.h"
#include "game/windows/WindowInfo.h"
#include "game/windows/Windows.h"
#include "tests/game/ServiceWorldTest.h"

namespace roomie {
namespace {

constexpr float kWindowsFrame = 0.01f;  // seconds

// Closing a window and stepping time are both done by hand here, so a check placed before the
// first step sees the state that Open itself left behind.
class WindowsTest : public testing::ServiceWorldTest {
protected:
    // Relies on the panel being child 0, so anything a test adds to a window must be attached
    // after it.
    Transform& PanelOf(GUIWindow* w) { return w->object().child(0)->transform(); }
    // Pitches of the window sounds started so far.
    std::vector<float> ChwakPitches() const {
        // Goes through the children in order, so the result lists the sounds in the order their
        // sources were added.
        std::vector<float> pitches;
        for (int i = 0; i < sound->object().childCount(); ++i)
            if (auto* s = sound->object().child(i)->GetComponent<AudioSource>(); s && s->object().name() == "chwak")
                pitches.push_back(s->pitch);
        return pitches;
    }
    void Step(float seconds) {
        // The small margin keeps rounding in the float sum from adding a frame: 0.1 s gives ten
        // frames even if ten steps land just under 0.1.
        for (float t = 0; t < seconds - 1e-6f; t += kWindowsFrame) world->Frame(kWindowsFrame);
    }
};

TEST_F(WindowsTest, FirstOpeningFindsThePanelCapturesItsSizeAndPopsWithAnOvershoot) {
    auto* w = MakeWindow<GUIWindow>("Window");
    w->openSound = true;
    w->Open();
    EXPECT_TRUE(w->object().activeSelf());
    EXPECT_EQ(w->popup.get(), &PanelOf(w));
    EXPECT_EQ(w->startSize, Vector3(1, 1, 1));
    // No frame has run yet, so this is the scale the pop starts from, nine tenths of the captured
    // size.
    EXPECT_FLOAT_EQ(PanelOf(w).localScale().x, 0.9f);
    float largest = 0;
    // The overshoot is brief, so the scale is sampled after every frame; a check at the end alone
    // would miss it.
    for (float t = 0; t < 0.3f; t += kWindowsFrame) {
        world->Frame(kWindowsFrame);
        largest = std::max(largest, PanelOf(w).localScale().x);
    }
    // One frame beyond the loop lets the pop settle before the exact comparison.
    world->Frame(kWindowsFrame);
    EXPECT_GT(largest, 1.0f) << "out-back overshoots";
    EXPECT_FLOAT_EQ(PanelOf(w).localScale().x, 1.0f);
    w->Close();
    EXPECT_FALSE(w->object().activeSelf());
    // Opening plays at pitch 1.0 and closing at 0.8, with no other window sound in between.
    EXPECT_EQ(ChwakPitches(), (std::vector<float>{1.0f, 0.8f}));
}

TEST_F(WindowsTest, ASecondOpeningRestartsFromTheCapturedSizeNotFromAnInterruptedPop) {
    auto* w = MakeWindow<GUIWindow>("Window");
    // A size other than 1 tells a captured size apart from a default one.
    PanelOf(w).localScale(Vector3(2, 2, 2));
    w->Open();
    Step(0.1f);
    // The pop is still running at 0.1 s, so capturing the size again here would store a passing
    // scale instead of 2. The restart has to give 2 * 0.9 = 1.8.
    w->Open();
    EXPECT_EQ(w->startSize, Vector3(2, 2, 2));
    EXPECT_FLOAT_EQ(PanelOf(w).localScale().y, 1.8f);
    w->Close();
    EXPECT_TRUE(ChwakPitches().empty()) << "openSound is off";
}

TEST_F(WindowsTest, TheMenuShowsAtOnceAndHandsOverToTheWindowItOpens) {
    auto* menu = MakeWindow<WindowGameplay>("Menu");
    // The sound is switched on so that the empty list below shows the menu staying silent by
    // itself.
    menu->openSound = true;
    auto* other = MakeWindow<GUIWindow>("Other");
    menu->Open();
    EXPECT_TRUE(menu->object().activeSelf());
    // Still before any frame: a plain window would stand at 0.9 here, so full size means the menu
    // skips the pop.
    EXPECT_EQ(PanelOf(menu).localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(ChwakPitches().empty());
    menu->OpenFromMenu(other);
    EXPECT_TRUE(other->object().activeSelf());
    EXPECT_FALSE(menu->object().activeSelf());
    menu->Open();
    // The menu must stay open in this case, or no window would be left on screen.
    menu->OpenFromMenu(nullptr);  // a window missing from the scene
    EXPECT_TRUE(menu->object().activeSelf());
}

TEST_F(WindowsTest, GetWindowFindsAClosedWindowAndLogsAMissingOne) {
    EXPECT_EQ(Windows::GetWindow<WindowInfo>(), nullptr);
    // Exactly one line may have been logged up to here, so a failed lookup reports itself once.
    const auto lines = Log::Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    // Nothing opens this window before the lookup.
    auto* info = MakeWindow<WindowInfo>("Info");
    EXPECT_EQ(Windows::GetWindow<WindowInfo>(), info);
}

TEST_F(WindowsTest, InfoShowsItsMessageAndRunsItsActionAfterClosing) {
    auto* info = MakeWindow<WindowInfo>("Info");
    info->infoText = Label(&info->object(), "Message");
    info->okText = Label(&info->object(), "Caption");
    bool closedFirst = false;
    // The action reads the window's state while it runs, so the flag turns true only if the window
    // was hidden first.
    info->OpenInfo("You have received 200 coins!", [&] { closedFirst = !info->object().activeSelf(); });
    EXPECT_EQ(info->infoText->text, "You have received 200 coins!");
    EXPECT_EQ(info->okText->text, "Ok");
    info->btn_OK();
    EXPECT_TRUE(closedFirst);
    // The label still holds "Ok" from the first opening, so this also shows that the caption is
    // set on each call.
    info->OpenInfo("Again", {}, "Fine");
    EXPECT_EQ(info->okText->text, "Fine");
    info->btn_OK();  // no action: nothing more happens
    EXPECT_FALSE(info->object().activeSelf());
}

class DialogTest : public WindowsTest {
protected:
    // Fills the fields that the dialog writes its texts to and shows or hides, so the tests can
    // read the results back from the same fields.
    void SetUp() override {
        WindowsTest::SetUp();
        dialog = MakeWindow<WindowDialog>("Dialog");
        SceneObject* o = &dialog->object();
        dialog->yesBtn = SceneObject::Create("YES", o);
        dialog->noBtn = SceneObject::Create("NO", o);
        dialog->okBtn = SceneObject::Create("OK", o);
        dialog->dialogText = Label(o, "Text");
        dialog->yesText = Label(dialog->yesBtn.get(), "Caption");
        dialog->noText = Label(dialog->noBtn.get(), "Caption");
        dialog->okText = Label(dialog->okBtn.get(), "Caption");
    }
    bool Shown(const Ref<SceneObject>& o) const { return o->activeSelf(); }
    WindowDialog* dialog = nullptr;
};

TEST_F(DialogTest, AQuestionWithoutCaptionsOrNoActionLogsCloseAndCloses) {
    int yes = 0;
    dialog->OpenQuestion("Do you like the game?", [&] { ++yes; });
    EXPECT_EQ(dialog->yesText->text, "Yes!");
    EXPECT_EQ(dialog->noText->text, "No");
    EXPECT_EQ(dialog->dialogText->text, "Do you like the game?");
    EXPECT_TRUE(Shown(dialog->yesBtn) && Shown(dialog->noBtn));
    EXPECT_FALSE(Shown(dialog->okBtn));
    // Empties the log so that the count below covers only what _NO_ writes.
    Log::Drain();
    dialog->_NO_();
    const auto lines = Log::Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "Close");
    EXPECT_FALSE(dialog->object().activeSelf());
    EXPECT_EQ(yes, 0);
}

TEST_F(DialogTest, AQuestionThatStopsTimeStartsItAgainOnEveryAnswer) {
    // OK is among the answers although a question hides that button: each handler has to restart
    // time, whichever one ends the question.
    const std::vector<std::function<void(WindowDialog&)>> answers = {
        [](WindowDialog& d) { d._YES_(); }, [](WindowDialog& d) { d._NO_(); }, [](WindowDialog& d) { d._OK_(); }};
    for (const auto& answer : answers) {
        // The last argument stops time. The same dialog is reopened each round, so a scale left at
        // 0 would already have failed the round before.
        dialog->OpenQuestion("Rate us?", {}, {}, "Yes!", "No", true);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        const double before = world->time().time;
        Step(0.5f);
        // Exact equality works because frames at time scale 0 add nothing to game time.
        EXPECT_EQ(world->time().time, before) << "game time stands while asked";
        answer(*dialog);
        EXPECT_EQ(Time::timeScale(), 1.0f);
    }
}

TEST_F(DialogTest, AnActionMayAskTheNextQuestionWithTheSameDialog) {
    std::vector<std::string> asked;
    // The first action reopens the dialog while _YES_ is still running. This passes only if _YES_
    // closes the window before it runs the action and leaves the newly stored action alone
    // afterwards; otherwise the second question would vanish or lose its answer.
    dialog->OpenQuestion("First?", [&] {
        asked.push_back("first yes");
        dialog->OpenQuestion("Second?", [&] { asked.push_back("second yes"); });
    });
    dialog->_YES_();
    EXPECT_TRUE(dialog->object().activeSelf());
    EXPECT_EQ(dialog->dialogText->text, "Second?");
    dialog->_YES_();
    EXPECT_EQ(asked, (std::vector<std::string>{"first yes", "second yes"}));
}

TEST_F(DialogTest, InfoShowsOnlyOk) {
    int ok = 0;
    // The yes and no buttons exist from SetUp, so OpenInfo has to leave them hidden itself.
    dialog->OpenInfo("Saved", [&] { ++ok; });
    EXPECT_EQ(dialog->okText->text, "Ok");
    EXPECT_TRUE(Shown(dialog->okBtn));
    EXPECT_FALSE(Shown(dialog->yesBtn) || Shown(dialog->noBtn));
    dialog->_OK_();
    EXPECT_EQ(ok, 1);
}

}  // namespace
}  // namespace roomie
