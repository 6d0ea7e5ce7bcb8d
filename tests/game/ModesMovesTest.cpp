// Dance moves for sale: buying at the price and one coin short, the buttons built by the moves
// window (also after a restart), and performing a move with and without music of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystems.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/platform/EngineSystems.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/modes/MoveButton.h"
#include "game/modes/MusicPlayer.h"
#include "game/modes/WindowMoves.h"
#include "game/ui/WindowGameplay.h"
#include "game/windows/WindowInfo.h"
#include "tests/game/ServiceWorldTest.h"

namespace roomie {
namespace {

// Drives the moves window in a silent World, advanced one frame of this length at a time. Every
// test begins in a scene that Start has built, opens the window with OpenMoves, then presses the
// buttons it reaches through Row and checks labels, coins, messages or music. The preferences
// store outlives a rebuild of the scene, which lets a test buy a move and look for it after a
// restart.
constexpr float kModesMovesFrame = 0.02f;  // seconds

class ModesMovesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        // Installed before Start, so that the scene finds the store from its first frame on.
        Prefs::Install(&store);
        Start();
    }
    void TearDown() override {
        // The World goes first, while the store is still installed for whatever uses it during
        // destruction.
        world.reset();
        // The store is a member of the fixture, so the global pointer to it is cleared before the
        // fixture dies.
        Prefs::Install(nullptr);
    }
    // A fresh main scene over the same stored preferences: the sound service with its music, the
    // music player, the message box, the gameplay menu and the moves window with two moves.
    void Start() {
        // Destroys the old World before the next is built; the assignment below alone would
        // construct the second while the first was still alive.
        world.reset();
        world = std::make_unique<World>();
        AddEngineSystems(*world, EngineSystemsConfig().WithAudio(AudioBackendKind::Silent));
        auto* sound = SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
        roomMusic = SceneObject::Create("Music", &sound->object())->AddComponent<AudioSource>();
        roomMusic->clip = Assets::TryLoad<AudioClip>("Sounds/music/Simple1");
        roomMusic->Play();
        sound->music = roomMusic;
        SceneObject::Create("Music Player")->AddComponent<MusicPlayer>();
        info = MakeWindow<WindowInfo>("Info");
        info->infoText = Label(&info->object(), "Message");
        menu = MakeWindow<WindowGameplay>("Menu");
        moves = MakeWindow<WindowMoves>("Moves");
        // The two moves differ where the tests need it: Chicken costs 50 and has its own clip,
        // Twist costs 80 and has none.
        Move chicken{"Chicken", "move_test_chicken", "Chicken Dance", 50, false,
                     Assets::TryLoad<AudioClip>("Sounds/music/Funky1")};
        Move twist{"Twist", "move_test_twist", "Twist Dance", 80, false, nullptr};
        moves->moves = {chicken, twist};
        SceneObject* buttons = SceneObject::Create("Buttons", &moves->object());
        moves->buttonsParent = &buttons->transform();
        SceneObject* row = SceneObject::Create("Row", buttons);
        auto* button = row->AddComponent<MoveButton>();
        button->textName1 = Label(row, "Name");
        button->textName2 = Label(row, "Name Again");
        button->textPrice = Label(row, "Price");
        button->buttonBuy = SceneObject::Create("Buy", row);
        button->buttonDo = SceneObject::Create("Do", row);
        moves->buttonTemplate = row;
        world->Frame(kModesMovesFrame);
        // Drops whatever the set-up logged.
        Log::Drain();
    }
    template <class T>
    T* MakeWindow(const std::string& name) {
        return testing::MakeClosedWindow<T>(name);
    }
    Text* Label(SceneObject* parent, const std::string& name) { return testing::MakeLabel(parent, name); }
    void OpenMoves() {
        moves->Open();
        world->Frame(kModesMovesFrame);
    }
    // The move buttons the window made, in its order (the template comes first and stays hidden).
    MoveButton* Row(int i) const {
        // Child 0 is the template, so move i sits at child i + 1: Row(1) is child 2, the Twist
        // row.
        return moves->buttonsParent->object().child(i + 1)->GetComponent<MoveButton>();
    }

    PrefsStore store;
    std::unique_ptr<World> world;
    // Start assigns all of these anew, because the objects belong to the World it has just
    // replaced.
    AudioSource* roomMusic = nullptr;
    WindowInfo* info = nullptr;
    WindowGameplay* menu = nullptr;
    WindowMoves* moves = nullptr;
};

TEST_F(ModesMovesTest, TheWindowBuildsOneButtonPerMoveOnFirstOpening) {
    OpenMoves();
    // The template plus one row for each of the two moves.
    ASSERT_EQ(moves->buttonsParent->object().childCount(), 3);
    EXPECT_FALSE(moves->buttonTemplate->activeSelf());
    MoveButton* twist = Row(1);
    EXPECT_EQ(twist->textName1->text, "Twist");
    EXPECT_EQ(twist->textName2->text, "Twist");
    EXPECT_EQ(twist->textPrice->text, "80");
    EXPECT_TRUE(twist->buttonBuy->activeSelf());
    EXPECT_FALSE(twist->buttonDo->activeSelf());
}

TEST_F(ModesMovesTest, BuyingAtThePriceAndOneCoinShort) {
    struct Case {
        int coins;
        bool bought;
        int left;
        const char* message;
    };
    // Twist costs 80: with 79 coins the purchase is refused and the 79 stay, with exactly 80 it
    // succeeds and leaves 0. The refused case must run first, because the store keeps a purchase
    // across Start and Twist would already be owned.
    for (const Case c : {Case{79, false, 79, "Have No coins"}, Case{80, true, 0, "Bought: Twist"}}) {
        Start();
        OpenMoves();
        SaveManager::coinsCount(c.coins);
        Row(1)->btn_Buy();
        EXPECT_EQ(SaveManager::IsProductBought("move_test_twist"), c.bought) << c.coins;
        EXPECT_EQ(SaveManager::coinsCount(), c.left) << c.coins;
        // The message window opens for a refusal as well as for a purchase.
        EXPECT_TRUE(info->object().activeSelf()) << c.coins;
        EXPECT_EQ(info->infoText->text, c.message) << c.coins;
        EXPECT_EQ(Row(1)->buttonDo->activeSelf(), c.bought) << c.coins;
        EXPECT_EQ(Row(1)->buttonBuy->activeSelf(), !c.bought) << c.coins;
        info->btn_OK();
    }
}

TEST_F(ModesMovesTest, ABoughtMoveShowsItsPerformButtonAfterARestart) {
    OpenMoves();
    // Exactly the price of Chicken. Twist stays unbought and is the contrast after the restart.
    SaveManager::coinsCount(50);
    Row(0)->btn_Buy();
    Start();
    OpenMoves();
    EXPECT_TRUE(Row(0)->buttonDo->activeSelf());
    EXPECT_FALSE(Row(0)->buttonBuy->activeSelf());
    EXPECT_TRUE(Row(1)->buttonBuy->activeSelf());
}

TEST_F(ModesMovesTest, PerformingReturnsToTheMenuAndPlaysTheMovesMusicIfItHasAny) {
    OpenMoves();
    // Called directly on a move that was not bought: this test is about music and windows, not
    // ownership.
    Row(1)->btn_DoMove();  // no music of its own
    EXPECT_EQ(roomMusic->clip->name(), "Simple1");
    EXPECT_TRUE(menu->object().activeSelf());
    EXPECT_FALSE(moves->object().activeSelf());
    moves->Open();
    world->Frame(kModesMovesFrame);
    // Moves the source away from its start, so that the last check can tell a restart from a new
    // clip that kept the old position.
    roomMusic->time(3);
    Row(0)->btn_DoMove();
    EXPECT_EQ(roomMusic->clip->name(), "Funky1");
    EXPECT_TRUE(roomMusic->isPlaying());
    EXPECT_LT(roomMusic->time(), 0.1f) << "from the start";
}

}  // namespace
}  // namespace roomie
