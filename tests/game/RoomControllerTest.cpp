/*
 * Checks how the main controller switches between the modes in its list, and how it places the
 * main buttons for a screen shape. Each test gets a fresh world with one controller and four probe
 * modes, each owning one object that can be shown or hidden. A call to BUTTON_ChangeMode makes the
 * probes write to a shared journal, which the tests compare with the expected entries before
 * checking the state left behind. Tests that need a starting mode switch to it first and clear the
 * journal, so only the switch under test is compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/World.h"
#include "engine/platform/EngineSystems.h"
#include "game/room/MainController.h"
#include "game/room/Mode.h"

namespace roomie {
namespace {

// Records its open and close actions, and whether its object was still hidden or shown when they
// ran, into one shared journal.
class ProbeMode : public Mode {
public:
    // Must be set before the first mode change, since note() writes through it without a check.
    std::vector<std::string>* journal = nullptr;
    int index = 0;

protected:
    void OpenModeAction() override { note("open"); }
    void CloseModeAction() override { note("close"); }

private:
    void note(const char* what) {
        // Read while the action runs, so the entry tells whether the action came before or after
        // the change of visibility. The mode needs at least one object by then.
        const bool shown = modeObjects[0]->activeSelf();
        journal->push_back(std::string(what) + " " + std::to_string(index) + (shown ? " shown" : " hidden"));
    }
};

class RoomControllerTest : public ::testing::Test {
protected:
    static constexpr int kModes = 4;

    void SetUp() override {
        RegisterAllTypes();
        world = std::make_unique<World>();
        AddEngineSystems(*world);
        controller = SceneObject::Create("Controller")->AddComponent<MainController>();
        for (int i = 0; i < kModes; ++i) {
            SceneObject* o = SceneObject::Create("Mode" + std::to_string(i));
            auto* mode = o->AddComponent<ProbeMode>();
            mode->journal = &journal;
            mode->index = i;
            mode->modeObjects.emplace_back(SceneObject::Create("Objects" + std::to_string(i)));
            // Modes are added in index order, so the number in a journal entry is also the
            // argument that selects that mode.
            controller->modes.emplace_back(mode);
        }
    }
    // Looks only at the mode's first object and is independent of IsActive(), so a test can catch
    // the two disagreeing.
    bool Shown(int i) const { return controller->modes[i]->modeObjects[0]->activeSelf(); }
    bool Active(int i) const { return controller->modes[i]->IsActive(); }

    std::unique_ptr<World> world;
    MainController* controller = nullptr;
    std::vector<std::string> journal;
};

TEST_F(RoomControllerTest, OpenAndCloseRunInListOrderBeforeTheObjectsChange) {
    // Every ordered pair of modes: the earlier of the two in the list acts first.
    for (int from = 0; from < kModes; ++from)
        for (int to = 0; to < kModes; ++to) {
            if (from == to) continue;
            // Brings the controller to a known mode whatever the previous pair left behind; the
            // entries this causes are cleared before the real switch.
            controller->BUTTON_ChangeMode(from);
            journal.clear();
            controller->BUTTON_ChangeMode(to);
            const std::string open = "open " + std::to_string(to) + " hidden";
            const std::string close = "close " + std::to_string(from) + " shown";
            // From 2 to 0 the journal must read "open 0 hidden", "close 2 shown"; from 0 to 2 it
            // reads "close 0 shown", "open 2 hidden". So an opening may come before the closing,
            // and an action can't rely on the other mode having finished.
            const std::vector<std::string> expected =
                to < from ? std::vector<std::string>{open, close} : std::vector<std::string>{close, open};
            EXPECT_EQ(journal, expected) << "from " << from << " to " << to;
            for (int i = 0; i < kModes; ++i) {
                EXPECT_EQ(Active(i), i == to) << "from " << from << " to " << to << ", mode " << i;
                EXPECT_EQ(Shown(i), i == to) << "from " << from << " to " << to << ", mode " << i;
            }
        }
}

TEST_F(RoomControllerTest, FirstSwitchOpensOnlyTheChosenMode) {
    // All modes start inactive with their objects shown, as a scene leaves them: nothing closes, and
    // every other mode's objects are hidden afterwards.
    controller->BUTTON_ChangeMode(MainController::kMainModeIndex);
    // The entry says "shown" because no earlier switch has hidden the objects, unlike in the pair
    // test, where the target always starts hidden.
    EXPECT_EQ(journal, std::vector<std::string>{"open 1 shown"});
    for (int i = 0; i < kModes; ++i) EXPECT_EQ(Shown(i), i == 1) << i;
}

TEST_F(RoomControllerTest, ReselectingRunsNoActionButReappliesVisibility) {
    controller->BUTTON_ChangeMode(2);
    journal.clear();
    // Both objects are set against the active mode, so the second call has to correct one in each
    // direction though no mode changes state.
    controller->modes[2]->modeObjects[0]->SetActive(false);
    controller->modes[0]->modeObjects[0]->SetActive(true);
    controller->BUTTON_ChangeMode(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Shown(0));
}

TEST_F(RoomControllerTest, IndexOutsideTheListClosesEveryMode) {
    // One below the first valid index and one past the last, 3. Mode 3 is opened again in each
    // round so that there is something to close.
    for (int outside : {-1, kModes}) {
        controller->BUTTON_ChangeMode(3);
        journal.clear();
        controller->BUTTON_ChangeMode(outside);
        EXPECT_EQ(journal, std::vector<std::string>{"close 3 shown"}) << outside;
        for (int i = 0; i < kModes; ++i) EXPECT_FALSE(Active(i) || Shown(i)) << outside << ", mode " << i;
    }
}

TEST_F(RoomControllerTest, ObjectSharedByTwoModesFollowsTheLaterOne) {
    SceneObject* shared = SceneObject::Create("Shared");
    // Added as a second object, after the mode's own one. When mode 3 is chosen, mode 0 hides the
    // shared object first and mode 3 then shows it.
    controller->modes[0]->modeObjects.emplace_back(shared);
    controller->modes[3]->modeObjects.emplace_back(shared);
    controller->BUTTON_ChangeMode(0);
    EXPECT_FALSE(shared->activeSelf());   // mode 3, later in the list, hides it again
    controller->BUTTON_ChangeMode(3);
    EXPECT_TRUE(shared->activeSelf());
}

TEST_F(RoomControllerTest, MainButtonsMoveSidewaysWithTheAspectRatio) {
    SceneObject* buttons = SceneObject::Create("MainButtons");
    buttons->transform().position(Vector3(5, 1.5f, -2));
    controller->mainButtons = &buttons->transform();
    struct Case {
        int width, height;
        float x;
    };
    // The expected x is -2.15 times width over height: 1080 / 2340 is about 0.4615, which gives
    // -0.9923, and a square screen gives -2.15 itself. The starting x of 5 has no part in the
    // result, while y and z must keep their values.
    for (const Case c : {Case{1080, 2340, -0.9923f}, Case{1920, 1080, -3.8222f}, Case{1080, 1080, -2.15f}}) {
        world->screen().width = c.width;
        world->screen().height = c.height;
        controller->UpdateButtonsPosition();
        const Vector3 p = buttons->transform().position();
        EXPECT_NEAR(p.x, c.x, 1e-3f) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(p.y, 1.5f);
        EXPECT_FLOAT_EQ(p.z, -2);
    }
}

}  // namespace
}  // namespace roomie
