// The stick-bridge game, played on its real scene: presses, the stick, the walk and its outcomes,
// stands and coins, the score, the sounds and the game-over window.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystems.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/platform/EngineSystems.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/ads/AdsManager.h"
#include "game/core/SaveManager.h"
#include "game/core/Wallet.h"
#include "game/minigames/stick/BalanceLabel.h"
#include "game/minigames/stick/GameManager.h"
#include "game/minigames/stick/PlayerController.h"
#include "game/minigames/stick/Rotator.h"
#include "game/minigames/stick/Stand.h"
#include "game/minigames/stick/StandSpawner.h"
#include "game/minigames/stick/StickCamera.h"
#include "game/minigames/stick/StickController.h"
#include "game/minigames/stick/StickSoundManager.h"
#include "game/minigames/stick/WindowGameOver.h"

namespace roomie {
namespace {

constexpr float kStickGameFrame = 1.0f / 60;  // seconds
constexpr float kFar = 100;          // world x of a stand nobody reaches

class StickGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        Prefs::Install(&store);
        Load();
    }
    void TearDown() override {
        world.reset();
        Prefs::Install(nullptr);
    }
    // A fresh run of the real scene, its first frame done.
    void Load() {
        world.reset();
        world = std::make_unique<World>();
        Random::InitState(7);
        AddEngineSystems(*world, EngineSystemsConfig().WithPhysics().WithUi().WithAudio(AudioBackendKind::Silent));
        network = world->AddSystem(std::make_unique<SimulatedAdNetwork>(*world, AdNetworkSettings{}));
        world->SetSceneLoader([](const std::string& n, SceneObject& staging, std::string& error) {
            return SceneLoader::Load(n, staging, error);
        });
        std::string error;
        ASSERT_TRUE(world->LoadSceneNow("Game2", error)) << error;
        world->Frame(kStickGameFrame);
        game = GameManager::Instance();
        stick = World::FindObjectOfType<StickController>();
        rotator = World::FindObjectOfType<Rotator>();
        hero = &World::Find("Hero")->transform();
        spawner = World::FindObjectOfType<StandSpawner>();
        sounds = StickSoundManager::Instance();
        stickLength = stick->object().GetComponent<BoxCollider2D>()->size.y;
        goOffset = std::abs(stick->transform().position().x - hero->position().x);
    }
    void Touch(int finger, TouchPhase phase, Vector2 at = Vector2(540, 900)) {
        InputEvent e;
        e.kind = InputEvent::Kind::Touch;
        e.id = finger;
        e.phase = phase;
        e.position = at;
        world->GetSystem<InputSystem>()->Queue(e);
    }
    // One frame with a touch event in it.
    void Press(int finger = 0) {
        Touch(finger, TouchPhase::Began);
        world->Frame(kStickGameFrame);
    }
    void Release(int finger = 0) {
        Touch(finger, TouchPhase::Ended);
        world->Frame(kStickGameFrame);
    }
    void Step(float seconds) {
        const double end = world->time().unscaledTime + seconds - 1e-6;
        while (world->time().unscaledTime < end) world->Frame(kStickGameFrame);
    }
    float StickScale() const { return stick->transform().localScale().y; }
    bool Walking() { return hero->object().GetComponent<Animator>()->GetBool("go"); }
    // Where the hero's walk ends for a stick of the given local y scale, worked out as the walk does.
    float WalkTarget(float scaleY) const {
        const float laid = stickLength * scaleY;
        return hero->position().x + laid + goOffset;
    }
    // The stand to reach, of width 1 (half 0.5), centred at x.
    void PlaceNextStand(float x) {
        Transform& t = spawner->nextStand->transform();
        t.localScale(Vector3(1, t.localScale().y, 1));
        t.position(Vector3(x, t.position().y, t.position().z));
    }
    // A centre c with c + side * 0.5 equal to x in float arithmetic: that stand edge sits exactly at x.
    static float CentreWithEdgeAt(float x, float side) {
        float c = x - side * 0.5f;
        for (int i = 0; i < 16 && c + side * 0.5f != x; ++i)
            c = std::nextafter(c, (c + side * 0.5f < x) ? 1e9f : -1e9f);
        return c;
    }
    // Lays a stick of the given scale without a touch, as a release would.
    void Drop(float scaleY) {
        stick->transform().localScale(Vector3(1, scaleY, 1));
        stick->StopScale();
    }
    // The laying and the walk: 0.3 s + 1 s and a frame.
    void LayAndWalk() { Step(1.32f); }

    // Declared before the world, so it is destroyed after it and outlives the objects that use it.
    PrefsStore store;
    std::unique_ptr<World> world;
    // From here to the spawner and sounds, plain pointers into the current world, which owns the
    // objects. They are null until the first Load.
    SimulatedAdNetwork* network = nullptr;
    GameManager* game = nullptr;
    StickController* stick = nullptr;
    Rotator* rotator = nullptr;
    Transform* hero = nullptr;
    StandSpawner* spawner = nullptr;
    StickSoundManager* sounds = nullptr;
    float stickLength = 0;
    float goOffset = 0;
};

TEST_F(StickGameTest, StartUpPlacesThePivotAtTheFirstStandsRightEdgeAndTheHeroJustLeftOfIt) {
    const float w = StickCamera::halfWidth();
    const Transform& first = spawner->currentStand->transform();
    // Half the stand's width in world units: the collider's own width times the stand's scale,
    // halved. The slide tests work out a stand's edge in the same way.
    const float half = first.object().GetComponent<BoxCollider2D>()->size.x * first.localScale().x * 0.5f;
    EXPECT_FLOAT_EQ(first.position().x, -0.5f * w);
    EXPECT_NEAR(rotator->transform().position().x, first.position().x + half, 1e-5f);
    EXPECT_NEAR(hero->position().x, rotator->transform().position().x - 0.3f, 1e-5f);
    // The stick rests on the pivot, so this equals the hero's distance from it. The two cancel in
    // WalkTarget: a walk ends at the pivot plus the laid length.
    EXPECT_NEAR(goOffset, 0.3f, 1e-5f);
    EXPECT_EQ(StickScale(), 0);
    // Next and pending stands come from the marker range, the pending one a view width further.
    const float nearX = spawner->neareast->position().x, farX = spawner->farthest->position().x;
    EXPECT_GE(spawner->nextStand->transform().position().x, nearX);
    EXPECT_LE(spawner->nextStand->transform().position().x, farX);
    // One move of the stands shifts the pending one left by w, so a start in the marker range plus
    // w brings it into the marker range just as it becomes the next stand.
    EXPECT_GE(spawner->pendingStand->transform().position().x, nearX + w);
    EXPECT_LE(spawner->pendingStand->transform().position().x, farX + w);
    for (SceneObject* s : {spawner->nextStand.get(), spawner->pendingStand.get()}) {
        EXPECT_GE(s->transform().localScale().x, 0.5f - 1e-6f);
        EXPECT_LE(s->transform().localScale().x, 1.4f + 1e-6f);
    }
}

TEST_F(StickGameTest, HoldingGrowsTheStickUprightByPointFourLengthsASecondWithItsBaseOnThePivot) {
    Press();
    Step(1.0f);
    EXPECT_TRUE(stick->isScaling);
    EXPECT_NEAR(StickScale(), 0.4f, 0.4f * kStickGameFrame * 1.5f);
    EXPECT_NEAR(stick->transform().localPosition().y, stickLength * 0.5f * StickScale(), 1e-5f);
    Step(2.0f);  // no upper limit
    EXPECT_NEAR(StickScale(), 1.2f, 0.4f * kStickGameFrame * 1.5f);
    Release();
    EXPECT_FALSE(stick->isScaling);
    EXPECT_FALSE(game->isGrowable);
    EXPECT_TRUE(rotator->isRotating);
    Step(0.3f);
    EXPECT_FALSE(rotator->isRotating);
    EXPECT_NEAR(rotator->transform().eulerAngles().z, 270, 1e-3f);
    EXPECT_TRUE(Walking());
}

// The tip has to end strictly inside the next stand: either edge exactly is a fall.
TEST_F(StickGameTest, ATurnScoresOnlyStrictlyInsideTheNextStand) {
    struct Case {
        const char* name;
        float side;   // which edge sits on the walk's end: -1 left, +1 right
        float inset;  // how far inside the stand that edge is moved
        bool scores;
    };
    const Case cases[] = {
        {"on the left edge", -1, 0, false},
        {"on the right edge", +1, 0, false},
        {"just past the left edge", -1, 0.01f, true},
        {"just short of the right edge", +1, 0.01f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        // Taken after Load and before Drop, while the hero is still at its starting place.
        const float target = WalkTarget(0.5f);
        // Adding the inset on the edge's own side moves that edge outwards past the walk's end.
        // For the left edge the centre goes from target + 0.5 to target + 0.49, which leaves the
        // tip 0.01 inside the stand.
        const float centre = CentreWithEdgeAt(target, c.side) + c.side * c.inset;
        PlaceNextStand(centre);
        if (c.inset == 0) {
            // Compared without a tolerance, because the case is about equality. It also shows that
            // the position came back from the transform with no bit changed. Insets other than
            // zero move the edge away on purpose.
            ASSERT_EQ(spawner->nextStand->transform().position().x + c.side * 0.5f, target);
        }
        Drop(0.5f);
        LayAndWalk();
        EXPECT_EQ(game->score, c.scores ? 1 : 0);
        // Checked for falls only, since a hero that scored goes on to walk back from the target.
        if (!c.scores) {
            EXPECT_EQ(hero->position().x, target) << "fell from exactly the edge";
        }
        EXPECT_EQ(game->isGrowable, c.scores);
        // Game over follows the fall, not the end of the walk, so the fall needs this extra half
        // second before the flag can be read.
        Step(0.55f);
        EXPECT_EQ(game->isGameOver, !c.scores);
    }
}

TEST_F(StickGameTest, ATinyPressCarriesTheHeroOnlyToThePivot) {
    struct Case {
        const char* name;
        bool standOverPivot;
        bool scores;
    };
    for (const Case& c : {Case{"gap beyond the pivot", false, false}, Case{"next stand over the pivot", true, true}}) {
        SCOPED_TRACE(c.name);
        Load();
        const float pivot = rotator->transform().position().x;
        // The stand is 1 wide. Centred 0.2 past the pivot it reaches from -0.3 to 0.7 around it
        // and takes in the tip; centred 1.0 past, it begins at 0.5, far beyond a stick shorter
        // than 0.05.
        PlaceNextStand(c.standOverPivot ? pivot + 0.2f : pivot + 1.0f);
        Press();
        Release();
        const float laid = stickLength * StickScale();
        // A press and its release are two frames, so the stick grows by at most about 2.56 * 0.4 *
        // 2 / 60 = 0.034.
        EXPECT_LT(laid, 0.05f);
        LayAndWalk();
        EXPECT_EQ(game->score, c.scores ? 1 : 0);
        if (!c.scores) {
            EXPECT_NEAR(hero->position().x, pivot + laid, 1e-4f);
        }
        Step(0.55f);
        EXPECT_EQ(game->isGameOver, !c.scores);
    }
}

TEST_F(StickGameTest, AStickPastTheNextStandFailsButTheCoinPassedOnTheWayStaysCredited) {
    SaveManager::coinsCount(100);
    // The stand reaches from 1.0 to 2.0 past the pivot, while the walk ends 3.84 past it. The coin
    // in the middle lies on the hero's way, though the turn is lost.
    const float centre = rotator->transform().position().x + 1.5f;
    PlaceNextStand(centre);
    World::Instantiate(spawner->coinTemplate.get(), Vector3(centre, StandSpawner::kCoinY, 0), Quaternion(1, 0, 0, 0),
                       &spawner->nextStand->transform());
    Drop(1.5f);  // a stick of 3.84: far past the stand's right edge
    // The laying takes 0.3 s; 0.6 s into the walk the hero has passed the coin and is still
    // moving.
    Step(0.3f + 0.6f);
    EXPECT_EQ(game->coinsCount, game->coinsPlus);
    EXPECT_EQ(SaveManager::coinsCount(), 100 + game->coinsPlus) << "credited at the pickup, mid-walk";
    EXPECT_EQ(sounds->mySources->clip, sounds->coinSound);
    Step(0.45f + 0.55f);
    EXPECT_TRUE(game->isGameOver);
    // The same total as at the pickup: game over neither takes the coins back nor credits them a
    // second time.
    EXPECT_EQ(SaveManager::coinsCount(), 100 + game->coinsPlus);
    EXPECT_EQ(game->windowGameOver->coinsCountText->text, "+" + std::to_string(game->coinsPlus) + " coins");
}

// A press while the stick lies down, the hero walks or falls, or after the game is over changes nothing.
TEST_F(StickGameTest, PressesAreIgnoredFromTheReleaseToTheNextScoredTurnAndAfterGameOver) {
    struct Case {
        const char* name;
        float after;  // seconds after the release
    };
    // Counted from the release, the laying lasts until 0.3 s and the walk until 1.3 s. The fall
    // follows, and at 2.2 s it is over.
    const Case cases[] = {{"laying", 0.1f}, {"walking", 0.8f}, {"falling", 1.5f}, {"game over", 2.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        // No turn can score here, so presses stay blocked for the whole run.
        PlaceNextStand(kFar);
        Press();
        Step(0.5f);
        Release();
        const float laid = StickScale();
        Step(c.after);
        const Quaternion turn = rotator->transform().rotation();
        Press();
        // An accepted press would have grown the stick by about 0.08 in this time, enough for the
        // exact comparison below to notice.
        Step(0.2f);
        EXPECT_FALSE(stick->isScaling);
        EXPECT_EQ(StickScale(), laid);
        // The clip alone proves nothing, as the source may still hold the grow sound from the
        // first press. What matters is that it isn't playing.
        EXPECT_FALSE(sounds->mySources->clip == sounds->growSound && sounds->mySources->isPlaying());
        // While the stick is being laid the pivot turns by itself, so its rotation can be expected
        // to stand still only in the late case.
        if (c.after > 2) {
            EXPECT_EQ(rotator->transform().rotation(), turn);
        }
        Release();
    }
}

TEST_F(StickGameTest, APressDuringTheReturnAfterAScoreStartsTheNextStickAtOnce) {
    const float target = WalkTarget(0.5f);
    PlaceNextStand(target);
    Drop(0.5f);
    LayAndWalk();
    ASSERT_EQ(game->score, 1);
    Step(0.1f);
    const float returning = hero->position().x;
    Press();
    EXPECT_TRUE(stick->isScaling);
    EXPECT_LT(StickScale(), 0.4f * kStickGameFrame * 1.5f);
    EXPECT_NEAR(rotator->transform().eulerAngles().z, 0, 1e-3f);
    EXPECT_NE(hero->position().x, returning) << "the hero is still on its way back";
    EXPECT_EQ(sounds->mySources->clip, sounds->growSound);
    EXPECT_TRUE(sounds->mySources->loop);
}

// The walk ends on the stick's tip, also when the stick was laid while the hero was still on its
// way back from the last scored turn (it used to start from that unfinished spot).
TEST_F(StickGameTest, APressDuringTheReturnWalksToTheStickTip) {
    PlaceNextStand(WalkTarget(0.5f));
    Drop(0.5f);
    LayAndWalk();
    ASSERT_EQ(game->score, 1);
    Press();
    Release();
    const float tip = rotator->transform().position().x + stickLength * StickScale();
    Step(0.3f + 1.05f);
    EXPECT_NEAR(hero->position().x, tip, 1e-3f);
}

// A touch that begins on the Home button belongs to the button: sliding off and lifting plays no turn.
TEST_F(StickGameTest, ATouchBeganOnTheHomeButtonNeverGrowsTheStick) {
    SceneObject* home = World::Find("Home");
    ASSERT_NE(home, nullptr);
    const Vector2 onHome = *UISystem::ScreenPointOf(*home);
    PlaceNextStand(kFar);
    Touch(0, TouchPhase::Began, onHome);
    world->Frame(kStickGameFrame);
    Step(0.3f);
    EXPECT_FALSE(stick->isScaling);
    Touch(0, TouchPhase::Moved, Vector2(540, 900));
    Touch(0, TouchPhase::Ended, Vector2(540, 900));
    world->Frame(kStickGameFrame);
    Step(2.0f);
    EXPECT_FALSE(game->isGameOver);
    EXPECT_TRUE(game->isGrowable);
    EXPECT_EQ(world->activeSceneName(), "Game2") << "released off the button: no quit either";
}

// A quick second tap on "Play again" reaches the reloaded scene in its first frame: it began on the
// old scene's window and must not start a stick in the new run.
TEST_F(StickGameTest, APressThatBeganBeforeTheRestartIsIgnoredByTheNewRun) {
    game->windowGameOver->BUTTON_Restart();
    world->Frame(kStickGameFrame);
    Press();
    stick = World::FindObjectOfType<StickController>();
    game = GameManager::Instance();
    ASSERT_NE(stick, nullptr);
    EXPECT_FALSE(stick->isScaling);
    Release();
    Step(2.0f);
    EXPECT_FALSE(game->isGameOver);
    EXPECT_EQ(game->score, 0);
    Press();
    EXPECT_TRUE(stick->isScaling) << "the next press is the new run's";
}

TEST_F(StickGameTest, OnlyTheFirstTouchCounts) {
    PlaceNextStand(kFar);
    Press(0);
    Press(1);  // a second finger down
    Release(1);
    EXPECT_TRUE(stick->isScaling) << "the second finger's lift does not drop the stick";
    Release(0);
    EXPECT_FALSE(stick->isScaling);
}

TEST_F(StickGameTest, ACancelledTouchKeepsTheStickGrowingUntilALaterTouchEnds) {
    PlaceNextStand(kFar);
    Press();
    Touch(0, TouchPhase::Canceled);
    world->Frame(kStickGameFrame);
    Step(0.5f);
    EXPECT_TRUE(stick->isScaling);
    const float grown = StickScale();
    Press();  // ignored: the first press is still on
    EXPECT_GT(StickScale(), grown) << "not restarted from zero";
    Release();
    EXPECT_FALSE(stick->isScaling);
    EXPECT_TRUE(rotator->isRotating);
}

TEST_F(StickGameTest, TheWalkTakesOneSecondWhateverTheDistance) {
    for (float scale : {0.05f, 0.5f, 1.2f}) {
        SCOPED_TRACE(scale);
        Load();
        PlaceNextStand(kFar);
        Drop(scale);
        Step(0.3f + kStickGameFrame);
        ASSERT_TRUE(Walking());
        Step(1.0f - 2 * kStickGameFrame);
        EXPECT_TRUE(Walking());
        EXPECT_LT(hero->position().x, WalkTarget(scale) - 1e-4f);
        Step(2 * kStickGameFrame);
        EXPECT_FALSE(Walking());
    }
}

TEST_F(StickGameTest, TheBestScoreIsWrittenOnlyWhenBeaten) {
    struct Case {
        int stored;  // -1: none stored
        int score;
        int expected;  // -1: still none
    };
    // The pair 5 and 5 is a tie, which leaves the stored value alone. With nothing stored the best
    // counts as 0, so a score of 0 doesn't beat it and no key is created, while 2 does.
    const Case cases[] = {{5, 4, 5}, {5, 5, 5}, {5, 6, 6}, {-1, 0, -1}, {-1, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " vs " + std::to_string(c.score));
        // The store outlives the worlds, so a value from the case before would carry over. The new
        // one has to be set ahead of Load, where the game picks it up.
        Prefs::DeleteAll();
        if (c.stored >= 0) Prefs::SetInt(GameManager::kBestScoreKey, c.stored);
        Load();
        EXPECT_EQ(game->bestScore, std::max(c.stored, 0));
        game->score = c.score;
        game->GameOver();
        EXPECT_EQ(Prefs::HasKey(GameManager::kBestScoreKey), c.expected >= 0);
        if (c.expected >= 0) {
            EXPECT_EQ(Prefs::GetInt(GameManager::kBestScoreKey, 0), c.expected);
        }
        EXPECT_TRUE(game->isGameOver);
        EXPECT_TRUE(game->windowGameOver->object().activeSelf());
        EXPECT_EQ(game->windowGameOver->coinsCountText->text, "+0 coins");
        EXPECT_EQ(sounds->mySources->clip, sounds->gameOverSound);
    }
}

// At most one interstitial per game over, and one at any game over once the gap has passed.
TEST_F(StickGameTest, AGameOverShowsOneInterstitialOnceTwentySecondsHavePassedWhateverTheCount) {
    struct Case {
        int gameOvers;    // counted before this one
        float sinceLast;  // seconds on the advert service's gap timer
        int shown;
    };
    // The gaps of 21 and 19 seconds lie on either side of twenty. Equal results for the different
    // counts show that the count plays no part.
    const Case cases[] = {{0, 21, 1}, {1, 21, 1}, {2, 21, 1}, {3, 21, 1}, {0, 19, 0}, {3, 19, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gameOvers) + " game overs, " + std::to_string(c.sinceLast) + " s");
        Load();
        AdsManager* ads = AdsManager::Instance();
        Step(1.5f);  // the network starts and the units load
        // Rules out the other reason for showing nothing: without a loaded advert the cases that
        // expect 0 would pass for the wrong cause.
        ASSERT_TRUE(network->State()["interstitial"]["loaded"].get<bool>());
        ads->gameOverCount = c.gameOvers - 1;  // the service counts from -1
        // Set after the 1.5 s of frames, so that they can't add to it: 19 plus 1.5 would already
        // be past twenty.
        ads->adsDelayTimer = c.sinceLast;
        game->GameOver();
        EXPECT_EQ(network->State()["interstitial"]["shown"].get<int>(), c.shown);
        EXPECT_EQ(ads->gameOverCount, c.gameOvers);
    }
}

TEST_F(StickGameTest, CoinPercentZeroNeverPlacesACoinAndAHundredPlacesOneOnEveryNewStand) {
    for (int percent : {0, 100}) {
        SCOPED_TRACE(percent);
        Load();
        // At 0 and 100 the outcome is certain whatever the random draw, so six turns in a row can
        // be checked exactly.
        spawner->coinPercent = percent;
        for (int turn = 0; turn < 6; ++turn) {
            spawner->MoveStands();
            SceneObject* next = spawner->nextStand.get();
            const int coins = next->childCount();
            EXPECT_EQ(coins, percent == 100 ? 1 : 0);
            if (coins == 1) {
                const Transform& coin = next->child(0)->transform();
                EXPECT_EQ(coin.object().tag(), "Coin");
                EXPECT_NEAR(coin.position().x, next->transform().position().x, 1e-5f);
                EXPECT_NEAR(coin.position().y, -2.7f, 1e-5f);
                // The coin is a child of a stand whose width is scaled by itself. Equal world
                // scales mean that the coin's local scale makes up for the stand's.
                EXPECT_NEAR(coin.lossyScale().x, coin.lossyScale().y, 1e-5f) << "round on any stand width";
            }
            // Lets the half-second slide finish before the stands are moved again.
            Step(0.55f);
        }
    }
}

TEST_F(StickGameTest, StandsSlideOneStepInHalfASecondAndLeaversAreDestroyed) {
    const float w = StickCamera::halfWidth();
    const Ref<SceneObject> current(spawner->currentStand.get());
    SceneObject* next = spawner->nextStand.get();
    SceneObject* pending = spawner->pendingStand.get();
    const float pendingX = pending->transform().position().x;
    spawner->MoveStands();
    EXPECT_EQ(spawner->currentStand.get(), next);
    Step(0.25f);
    EXPECT_NE(current.get(), nullptr) << "still sliding out";
    EXPECT_EQ(spawner->nextStand.get(), pending);
    Step(0.25f + kStickGameFrame);
    EXPECT_EQ(current.get(), nullptr);
    const float half = next->GetComponent<BoxCollider2D>()->size.x * next->transform().localScale().x * 0.5f;
    EXPECT_NEAR(next->transform().position().x, rotator->transform().position().x - half, 1e-5f);
    EXPECT_NEAR(pending->transform().position().x, pendingX - w, 1e-5f);
    EXPECT_EQ(spawner->object().childCount(), 2 + 3) << "the two markers and three stands";
}

TEST_F(StickGameTest, WithoutARotatorTheNextStandSlidesToTheFirstStandsPlace) {
    const float w = StickCamera::halfWidth();
    World::DestroyImmediate(&rotator->object());
    SceneObject* next = spawner->nextStand.get();
    next->GetComponent<Stand>()->MoveToStart();
    Step(0.5f + kStickGameFrame);
    const float half = next->GetComponent<BoxCollider2D>()->size.x * next->transform().localScale().x * 0.5f;
    EXPECT_NEAR(next->transform().position().x, half - w * 0.5f, 1e-5f);
}

TEST_F(StickGameTest, TheScoreSoundNeverCutsOffACoinsSound) {
    sounds->PlayCoinSound();
    Step(0.05f);
    // All the sounds share one source. The coin's clip is still playing, so this request is
    // dropped, not put off until later.
    sounds->MakeScoreSound();
    EXPECT_EQ(sounds->mySources->clip, sounds->coinSound);
    EXPECT_TRUE(sounds->mySources->isPlaying());
    Step(sounds->coinSound->length());
    ASSERT_FALSE(sounds->mySources->isPlaying());
    sounds->MakeScoreSound();
    EXPECT_EQ(sounds->mySources->clip, sounds->scoreSound);
    sounds->MakeLandingSound();  // every other sound does cut in
    EXPECT_EQ(sounds->mySources->clip, sounds->landingSound);
}

TEST_F(StickGameTest, TheSoundSwitchesSetTheSharedSourcesVolume) {
    sounds->DisableSound();
    EXPECT_EQ(sounds->mySources->volume, 0);
    EXPECT_FALSE(game->soundOn);
    sounds->EnableSound();
    EXPECT_EQ(sounds->mySources->volume, 1);
    EXPECT_TRUE(game->soundOn);
    // Switching the sound on also puts the click on the source; switching it off is checked by
    // volume and flag alone.
    EXPECT_EQ(sounds->mySources->clip, sounds->clickSound);
}

TEST_F(StickGameTest, ScoringCountsOnTheLabelAndTheBackgroundFillsTheView) {
    game->Score();
    game->Score();
    EXPECT_EQ(game->scoreText->text, "2");
    const Transform& bg = World::Find("Background")->transform();
    const Vector2 size = World::Find("Background")->GetComponent<BoxCollider2D>()->size;
    // Scale times collider size is the size in world units, and twice the half extent is the full
    // view.
    EXPECT_NEAR(bg.localScale().x * size.x, 2 * StickCamera::halfWidth(), 1e-4f);
    EXPECT_NEAR(bg.localScale().y * size.y, 2 * StickCamera::halfHeight(), 1e-4f);
}

// A stand the run needs, gone or without its collider, when the hero arrives or the row moves on:
// never a crash. With no next stand at all there is nothing to land on, so the hero misses and the
// run ends; anything else broken is one logged fault naming the behaviour and what it missed, and
// the run goes on.
TEST_F(StickGameTest, AMissingStandIsOneLoggedFaultAndTheRunGoesOn) {
    struct Case {
        const char* name;
        std::function<void(StandSpawner&)> breakRun;
        const char* fault;  // none: the turn is a plain miss
    };
    const Case cases[] = {
        {"the next stand destroyed", [](StandSpawner& s) { World::DestroyImmediate(s.nextStand.get()); }, nullptr},
        {"the next stand's collider removed",
         [](StandSpawner& s) { World::DestroyImmediate(s.nextStand->GetComponent<BoxCollider2D>()); },
         "(PlayerController) needs a BoxCollider2D on"},
        {"the pending stand destroyed", [](StandSpawner& s) { World::DestroyImmediate(s.pendingStand.get()); },
         "(StandSpawner) needs an object that is gone (for its Stand)"},
        {"the stand template destroyed", [](StandSpawner& s) { World::DestroyImmediate(s.stand.get()); },
         "(Rotator).stand is empty"},  // the pivot measures the same template first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        PlaceNextStand(WalkTarget(0.5f));  // a scoring turn, unless the stand is gone
        Drop(0.5f);
        Log::Drain();
        c.breakRun(*spawner);
        LayAndWalk();
        std::string errors;
        for (const LogLine& l : Log::Drain())
            if (l.level == LogLevel::Error) errors += l.text + "\n";
        Step(1.0f);
        if (!c.fault) {
            EXPECT_EQ(errors, "");
            EXPECT_TRUE(game->isGameOver) << "a miss";
            continue;
        }
        EXPECT_NE(errors.find(c.fault), std::string::npos) << errors;
        EXPECT_EQ(errors.find('\n'), errors.size() - 1) << "one fault: " << errors;
        EXPECT_FALSE(game->isGameOver);
    }
}

// The balance pill grows to the left with the digits (its right edge stays), and past its widest
// the digits shrink: any balance fits.
TEST_F(StickGameTest, TheBalancePillFitsAnyBalance) {
    SceneObject* label = World::Find("Coins Text");
    ASSERT_NE(label, nullptr);
    Text& text = *label->GetComponent<Text>();
    RectTransform& pill = *label->parent()->GetComponent<RectTransform>();
    const float right = pill.offsetMax.x, narrowest = pill.sizeDelta().x, size = text.fontSize;
    for (const int balance : {100, 99999, 123456, 12345678, 2147483647}) {
        SCOPED_TRACE(balance);
        Wallet::StartWith(balance, "a test");
        world->Frame(kStickGameFrame);
        ASSERT_EQ(text.text, std::to_string(balance));
        EXPECT_EQ(pill.offsetMax.x, right);
        EXPECT_GE(pill.sizeDelta().x, narrowest);
        EXPECT_LE(pill.sizeDelta().x, BalanceLabel::kMaxPillWidth);
        EXPECT_LE(text.preferredWidth(), RectTransform::FrameOf(*label).size.x + 0.5f) << "the digits fit";
        EXPECT_LE(text.fontSize, size);
    }
}

}  // namespace
}  // namespace roomie
