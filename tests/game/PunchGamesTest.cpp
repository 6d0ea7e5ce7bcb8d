// The target-punch game (Game1) and the boxing duel (Boxing), played in their shipped scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/character/CharacterAnimation.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/SaveManager.h"
#include "game/minigames/punch/CrackImage.h"
#include "game/minigames/punch/Fight.h"
#include "game/minigames/punch/GameController2.h"
#include "game/minigames/punch/GoalPoint.h"
#include "game/minigames/punch/Point.h"
#include "game/windows/GUIWindow.h"

namespace roomie {
namespace {

// Plays the two punch games through a headless Engine: a test loads a scene, feeds it keys,
// touches or button calls, and steps time in frames of this length. PunchScene holds what both
// games share, and Game1Test and BoxingTest add the controller of their scene and an AimOnly that
// pins the target to one point. Input is only queued, so a press takes effect when a following
// frame runs. A restart replaces the scene's objects, so a controller pointer must be looked up
// again before it is used after one.
constexpr float kPunchGamesFrame = 0.01f;  // seconds: fine enough to see the waits

class PunchScene : public ::testing::Test {
protected:
    // The fixed seed is there to keep runs repeatable; the tests of random outcomes still use wide
    // bounds and not exact counts.
    void Load(const std::string& scene, std::uint64_t seed = 5) {
        EngineConfig config;
        config.headless = true;
        config.seed = seed;
        config.scene = scene;
        config.registerTypes = &RegisterAllTypes;
        engine = std::make_unique<Engine>(config);
        std::string error;
        // A failed ASSERT returns from Load but not from the SetUp that called it, which goes on
        // to its own check of the controller.
        ASSERT_TRUE(engine->LoadFirstScene(error)) << error;
        Frames();  // every Start has run
        // Drops the sounds made while loading, so that a later drain holds what came after.
        Sounds();
    }
    World& world() { return engine->world(); }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine->Step(kPunchGamesFrame);
    }
    void Seconds(double seconds) {
        // The margin of 1e-6 absorbs rounding in the summed frame times: 0.5 seconds should take
        // 50 frames, not a 51st because the clock reads a hair too low. A zero or negative span
        // runs no frame at all.
        const double end = Now() + seconds - 1e-6;
        while (Now() < end) engine->Step(kPunchGamesFrame);
    }
    double Now() { return world().time().time; }

    void Queue(InputEvent e) { engine->input().Queue(e); }
    void Key(bool down) {
        InputEvent e;
        e.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        e.key = "space";
        Queue(e);
    }
    void Touch(int id, TouchPhase phase, Vector2 at = {540, 300}) {
        InputEvent e;
        e.kind = InputEvent::Kind::Touch;
        // The id tells fingers apart, so the touch that ends must carry the id of the one that
        // began.
        e.id = id;
        e.phase = phase;
        e.position = at;
        Queue(e);
    }
    // Space down in the next frame and up in the one after.
    void Space() {
        // A punch begins in the first of the two frames run here, so Space returns with it already
        // one frame old. Tests that measure time allow for that.
        Key(true);
        Frames();
        Key(false);
        Frames();
    }
    // One finger down in the next frame (low on the screen, clear of the buttons) and up after.
    void Tap() {
        Touch(0, TouchPhase::Began);
        Frames();
        Touch(0, TouchPhase::Ended);
        Frames();
    }
    // Empties the log as Sounds does, so a clip is reported by one call only.
    std::vector<std::string> SoundClips() {
        std::vector<std::string> clips;
        for (const Json& s : Sounds()) clips.push_back(s.value("clip", ""));
        return clips;
    }
    Json Sounds() {
        // Draining empties the log: each call returns the sounds since the last one, and a call
        // whose result is ignored simply starts a fresh count. Without an audio system the result
        // is an empty array, the same as silence.
        AudioSystem* audio = world().GetSystem<AudioSystem>();
        return audio ? audio->log().Drain() : Json::array();
    }
    template <class T>
    T* Only() {
        return World::FindObjectOfType<T>(true);
    }
    template <class T>
    T* PointNamed(const std::string& name) {
        for (T* p : World::FindObjectsOfType<T>(true))
            if (p->object().name() == name) return p;
        // Marks the test as failed but does not stop it, so the caller goes on with a null
        // pointer.
        ADD_FAILURE() << "no point " << name;
        return nullptr;
    }
    // Effect copies alive: "Coins Burst" for coins, "Hit Stars" where a glove lands.
    int CountNamed(const std::string& name) {
        int n = 0;
        // Looks at root objects only; the comparison adds 1 for each one with that name.
        for (int i = 0; i < world().rootCount(); ++i) n += world().root(i)->name() == name;
        return n;
    }
    int CountBursts() { return CountNamed("Coins Burst"); }
    std::string State() { return CharacterAnimation::Instance()->animator->currentStateName(); }

    std::unique_ptr<Engine> engine;
};

// ---------------------------------------------------------------------------------------------
// Game1

class Game1Test : public PunchScene {
protected:
    void SetUp() override {
        Load("Game1");
        fight = Only<Fight>();
        ASSERT_NE(fight, nullptr);
    }
    // Keeps the aim on one point: with a single point there is no other to move to.
    void AimOnly(const std::string& name) {
        fight->points = {PointNamed<Point>(name)};
        Seconds(0.85);  // the aim's next move lands on it
    }
    Transform& Aim() { return *fight->aimObject; }
    Vector3 HandPos(bool left) { return (left ? fight->handLeft : fight->handRight)->transform().position(); }
    Fight* fight = nullptr;
};

TEST_F(Game1Test, StartsWithGlovesShownTheOwnControllerAndTheAimHiddenForTwoSeconds) {
    EXPECT_TRUE(fight->gloveLeft->activeSelf());
    EXPECT_TRUE(fight->gloveRight->activeSelf());
    EXPECT_EQ(CharacterAnimation::Instance()->animator->controller.get(), fight->animController.get());
    const Vector3 left = HandPos(true);
    Seconds(0.5);
    // A touch here and a key press later both fall inside the opening wait, and the glove must not
    // move for either.
    Tap();
    Seconds(1.0);
    Space();
    EXPECT_TRUE(fight->IsBusy());
    EXPECT_FALSE(Aim().object().activeSelf());
    EXPECT_EQ(HandPos(true), left);
    // Counts from the start of the scene and not from this line, so the steps above cannot shift
    // the check: the clock is brought to about 2.02, just past the two seconds.
    Seconds(2.0 - Now() + 0.02);
    EXPECT_FALSE(fight->IsBusy());
    EXPECT_TRUE(Aim().object().activeSelf());
}

TEST_F(Game1Test, TheCharacterWearsThePlayersAppliedClothes) {
    // Looks the character up afresh on each call, because a restart replaces it. A missing
    // character or piece counts as not worn.
    auto worn = [](const std::string& piece) {
        SceneObject* character = World::Find("Character");
        SceneObject* o = character ? ExtensionMethods::ChildObjectWitName(*character, piece) : nullptr;
        return o && o->activeSelf();
    };
    EXPECT_FALSE(worn("Mint Bunny"));
    // Goes into the saved data before the restart, so the new scene has to dress the character
    // from there.
    SaveManager::SetProductApplied("outfit.mint", true);
    fight->BUTTON_Restart();
    // Two frames let the restart load the scene and start its new objects.
    Frames(2);
    EXPECT_TRUE(worn("Mint Bunny"));
}

TEST_F(Game1Test, SpaceAndASingleFreshTouchPunchButTwoFingersDoNot) {
    // Passes the opening two seconds, during which the fight is busy and takes no punch.
    Seconds(2.05);
    AimOnly("Head");  // both gloves
    const Vector3 left = HandPos(true), right = HandPos(false);

    // Both touches are queued before a frame runs, so they arrive in the same one.
    Touch(0, TouchPhase::Began);
    Touch(1, TouchPhase::Began);
    Frames();
    EXPECT_FALSE(fight->IsBusy()) << "two fingers down together";
    Touch(1, TouchPhase::Ended);
    Frames();
    Touch(0, TouchPhase::Ended);
    Frames();

    Space();  // a punch; a finger put down meanwhile is held on past its end
    Touch(0, TouchPhase::Began);
    Frames();
    // Outlasts the punch, so finger 0 is still down but no longer fresh when the fight is free
    // again.
    Seconds(1.05);
    ASSERT_FALSE(fight->IsBusy());
    // Finger 1 is fresh but not alone on the screen, so it must not start a punch.
    Touch(1, TouchPhase::Began);
    Frames();
    EXPECT_FALSE(fight->IsBusy()) << "a second finger beside a held one";
    Touch(0, TouchPhase::Ended);
    Touch(1, TouchPhase::Ended);
    Frames();
    Seconds(0.2);

    Space();
    EXPECT_TRUE(fight->IsBusy());
    EXPECT_FALSE(Aim().object().activeSelf());
    Seconds(0.1);
    EXPECT_NE(HandPos(true), left);
    EXPECT_NE(HandPos(false), right);  // both gloves in the same punch
    Seconds(1.0);

    Tap();
    EXPECT_TRUE(fight->IsBusy()) << "a single touch punches as space does";
}

TEST_F(Game1Test, AHitBlocksForOneSecondAMissForOnePointThree) {
    struct Case {
        const char* point;
        double blocked;
    };
    // Belly is a point that hits and Above one that misses, which is what sets the two blocking
    // times apart.
    for (const Case& c : {Case{"Belly", 1.0}, Case{"Above", 1.3}}) {
        SCOPED_TRACE(c.point);
        Seconds(2.05);
        AimOnly(c.point);
        Space();  // the punch starts in the first of these two frames
        const double started = Now() - kPunchGamesFrame;
        Seconds(0.12);
        // Compares two truths: there is exactly one star effect if and only if the case is a hit.
        // The == on a double is exact here, since both sides come from the same literal 1.0.
        EXPECT_EQ(CountNamed("Hit Stars") == 1, c.blocked == 1.0) << "stars where the gloves land on the character";
        Seconds(0.38);
        // A press in mid-punch must not start another or lengthen the block; the time measured
        // below would show it.
        Space();  // ignored: a punch runs
        while (fight->IsBusy() && Now() - started < 3) Frames();
        // The limit of 3 seconds in the loop above ends the wait for a punch that never finishes,
        // so the test fails here and does not hang.
        EXPECT_NEAR(Now() - started, c.blocked, 0.02);
        EXPECT_FALSE(Aim().object().activeSelf()) << "the aim shows again at its next move";
        Seconds(0.11);
        EXPECT_TRUE(Aim().object().activeSelf());
        fight->BUTTON_Restart();
        Frames(2);
        // The old pointer led into the scene that the restart replaced, so the next case needs the
        // new controller.
        fight = Only<Fight>();
    }
}

TEST_F(Game1Test, HitsWinFiftyCoinsAtOnceWithTheirEffectAndSoundAboutThreeTimesInTen) {
    SaveManager::coinsCount(0);
    Seconds(2.05);
    AimOnly("Cheek Left");
    int wins = 0;
    constexpr int kHits = 120;
    for (int i = 0; i < kHits; ++i) {
        const int before = SaveManager::coinsCount();
        const int bursts = CountBursts();
        // The result is thrown away, so that the clips read after the press belong to this hit
        // alone.
        Sounds();
        // Holds the key for one frame where Space would run two: coins, effect and sound must all
        // be there in the very frame of the press.
        Key(true);
        Frames();
        const int gained = SaveManager::coinsCount() - before;
        const auto clips = SoundClips();
        const bool sound = std::count(clips.begin(), clips.end(), "coinsEarn") == 1;
        ASSERT_TRUE(gained == 0 || gained == 50) << gained;
        EXPECT_EQ(sound, gained == 50);
        // Bursts of earlier hits may still be alive, so the difference is checked and not the
        // total.
        EXPECT_EQ(CountBursts() - bursts, gained == 50 ? 1 : 0);
        wins += gained == 50;
        Key(false);
        // Outlasts the one-second block of a hit, so that the next press counts.
        Seconds(1.05);
    }
    // Three in ten of 120 hits is about 36 wins. The bounds accept 13 to 59, which leaves chance a
    // wide margin.
    EXPECT_GT(wins, kHits / 10);
    EXPECT_LT(wins, kHits / 2);
}

TEST_F(Game1Test, AMissCracksTheScreenAfterItsSoundAndTheCrackFadesInThreeSeconds) {
    Seconds(2.05);
    AimOnly("Low Left");
    Sounds();
    Space();
    // Two frames after the press the miss has sounded, but neither the crack's sound nor its image
    // has come yet.
    auto clips = SoundClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "miss"), clips.end());
    EXPECT_EQ(std::find(clips.begin(), clips.end(), "crack"), clips.end());
    for (const auto& c : fight->crackImages) EXPECT_FALSE(c->isBusy);
    Seconds(0.3);
    clips = SoundClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "crack"), clips.end());
    CrackImage* shown = nullptr;
    for (const auto& c : fight->crackImages)
        if (c->isBusy) shown = c.get();
    ASSERT_NE(shown, nullptr);
    Image* image = shown->GetComponent<Image>();
    EXPECT_FLOAT_EQ(image->color.w, 1);
    Seconds(1.5);
    // About half way through the fade the opacity must lie clearly between its ends, which rules
    // out a crack that simply switches off.
    EXPECT_GT(image->color.w, 0.05f);
    EXPECT_LT(image->color.w, 0.95f);
    // Together with the 1.5 seconds above this makes 3.05, just past the end of the fade.
    Seconds(1.55);
    EXPECT_FLOAT_EQ(image->color.w, 0);
    EXPECT_FALSE(shown->isBusy);
}

TEST_F(Game1Test, QuickMissesUseEveryCrackAndAFourthWithNoneFreeRestartsTheOldest) {
    Seconds(2.05);
    AimOnly("Beside Right");
    // Holds the cracks in the order they first appeared, oldest first. The search below keeps each
    // one once, although earlier cracks are still busy when a later one shows.
    std::vector<CrackImage*> order;
    for (int i = 0; i < 3; ++i) {
        // One round takes 0.02 + 0.35 + 1.0 = 1.37 seconds, so the third miss comes 2.74 seconds
        // after the first, while the first crack is still fading and cannot be used again.
        Space();
        Seconds(0.35);
        for (const auto& c : fight->crackImages)
            if (c->isBusy && std::find(order.begin(), order.end(), c.get()) == order.end()) order.push_back(c.get());
        Seconds(1.0);
    }
    ASSERT_EQ(order.size(), 3u) << "three misses in a row show three cracks";

    // Leaving out order[0] makes order[1] the oldest in the list, part way through its fade when
    // the next miss comes.
    fight->crackImages = {order[1], order[2]};  // two busy cracks, none free
    Space();
    Seconds(0.35);
    EXPECT_TRUE(order[1]->isBusy);
    EXPECT_FLOAT_EQ(order[1]->GetComponent<Image>()->color.w, 1) << "the oldest starts over";
    // The first fade of this crack would be over by now, so being busy still proves that its time
    // started again.
    Seconds(2.9);
    EXPECT_TRUE(order[1]->isBusy) << "its new three seconds";

    fight->crackImages.clear();
    Seconds(1.0);
    Space();
    Seconds(1.5);
    EXPECT_FALSE(fight->IsBusy()) << "a miss with no crack image at all goes on";
}

TEST_F(Game1Test, TheAimNeverStaysOnAPointAndVisitsThemAll) {
    Seconds(2.05);
    std::set<const Point*> seen;
    const Point* last = nullptr;
    int moves = 0;
    Vector3 lastAim = Aim().position();
    // 12,800 frames of 0.01 seconds are 128 seconds of play, so more than 150 moves means one at
    // least every 0.85 seconds on average.
    for (int frame = 0; frame < 160 * 80; ++frame) {
        Frames();
        const Vector3 at = Aim().position();
        // Skips frames in which the aim rests, so a point counts once on arrival and not once per
        // frame.
        if (glm::length(at - lastAim) < 1e-6f) continue;
        lastAim = at;
        // Between moves the aim rests on a point; find which one it glides to.
        const Point* target = nullptr;
        for (const auto& p : fight->points)
            if (glm::length(p->transform().position() - at) < 1e-4f) target = p.get();
        // In mid-glide the aim is not within 1e-4 of a point, so such frames are not counted as
        // moves.
        if (!target) continue;
        ++moves;
        EXPECT_NE(target, last) << "move " << moves;
        last = target;
        seen.insert(target);
    }
    EXPECT_GT(moves, 150);
    EXPECT_EQ(seen.size(), fight->points.size());
}

TEST_F(Game1Test, ASinglePointKeepsTheAimAndNoPointsAtAllPunchNothing) {
    Seconds(2.05);
    Point* head = PointNamed<Point>("Head");
    AimOnly("Head");
    for (int i = 0; i < 3; ++i) {
        Seconds(0.8);
        EXPECT_EQ(glm::length(Aim().position() - head->transform().position()) < 1e-4f, true);
    }
    Space();
    EXPECT_TRUE(fight->IsBusy());
    Seconds(1.2);
    // Cleared while the aim is in use; the second that follows lets the fight run on with the
    // empty list before the press.
    fight->points.clear();
    Seconds(1.0);
    Space();
    EXPECT_FALSE(fight->IsBusy());
}

TEST_F(Game1Test, OneHandPointsSendOneGloveTheLeftAboutHalfTheTime) {
    Seconds(2.05);
    AimOnly("Side Left");
    // The rest positions: a glove counts as sent once it has left its own.
    const Vector3 left = HandPos(true), right = HandPos(false);
    int lefts = 0;
    constexpr int kPunches = 60;
    for (int i = 0; i < kPunches; ++i) {
        Space();
        Seconds(0.12);
        const bool l = HandPos(true) != left, r = HandPos(false) != right;
        // Two bools that differ mean exactly one glove moved; both or neither would fail.
        EXPECT_NE(l, r) << "exactly one glove, punch " << i;
        lefts += l;
        Seconds(1.0);
    }
    // About 30 of the 60 punches should use the left glove; 16 to 44 are accepted.
    EXPECT_GT(lefts, kPunches / 4);
    EXPECT_LT(lefts, kPunches * 3 / 4);
}

// ---------------------------------------------------------------------------------------------
// Boxing

class BoxingTest : public PunchScene {
protected:
    void SetUp() override {
        Load("Boxing");
        duel = Only<GameController2>();
        ASSERT_NE(duel, nullptr);
    }
    void StartDuel() {
        duel->BUTTON_Start();
        // Outlasts the first second after the button, in which the duel takes no punch.
        Seconds(1.05);
    }
    void AimOnly(const std::string& name) {
        duel->points = {PointNamed<GoalPoint>(name)};
        Seconds(0.85);
    }
    std::vector<bool> CracksShown() {
        std::vector<bool> shown;
        // One flag per crack in list order, so a comparison catches a wrong crack as well as a
        // wrong number of them.
        for (const auto& c : duel->crackImages) shown.push_back(c->activeSelf());
        return shown;
    }
    GameController2* duel = nullptr;
};

TEST_F(BoxingTest, NothingHappensBeforeTheStartButtonNorInTheFirstSecondAfterIt) {
    EXPECT_FALSE(duel->healthSlider->object().activeSelf());
    EXPECT_FALSE(duel->handsObject->activeSelf());
    EXPECT_EQ(CharacterAnimation::Instance()->animator->controller.get(), duel->animController.get());
    const Vector3 aim = duel->aimObject->position();
    // Well past the one second that follows the button, so a duel that could start by the clock
    // alone would be running by now.
    Seconds(3);
    Space();
    Tap();
    EXPECT_TRUE(duel->IsBusy());
    EXPECT_EQ(duel->aimObject->position(), aim);

    duel->BUTTON_Start();
    EXPECT_TRUE(duel->handsObject->activeSelf());
    EXPECT_TRUE(duel->healthSlider->object().activeSelf());
    EXPECT_FALSE(duel->startButton->activeSelf());
    EXPECT_TRUE(duel->aimObject->object().activeSelf());
    Seconds(0.5);
    Space();
    EXPECT_TRUE(duel->IsBusy());
    // IsBusy is true during the wait with or without a punch, so the untouched health is what
    // shows that the press did nothing.
    EXPECT_EQ(duel->health, 100);
    // 0.5 + 0.02 + 0.55 makes 1.07 seconds since the button, just past the wait.
    Seconds(0.55);
    EXPECT_FALSE(duel->IsBusy());
    Space();
    EXPECT_TRUE(duel->IsBusy());
}

TEST_F(BoxingTest, HitsTakeTheDamageMissesNeverDoAndHitsAddNoCrack) {
    StartDuel();
    AimOnly("Belly");  // damage 15
    Space();
    // Read two frames after the press: the damage counts at once and not when the punch ends.
    EXPECT_EQ(duel->health, 85);
    // The bar shows health as a fraction of the full 100, so 85 becomes 0.85.
    EXPECT_FLOAT_EQ(duel->healthSlider->value, 0.85f);
    Seconds(1.05);
    EXPECT_EQ(CracksShown(), (std::vector<bool>{false, false, false, false}));

    AimOnly("Above");
    Space();
    Seconds(1.4);
    EXPECT_EQ(duel->health, 85);
    EXPECT_EQ(CracksShown(), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(duel->IsGameOver());
}

TEST_F(BoxingTest, HealthAtOrBelowZeroWinsAtOnce) {
    struct Case {
        int health;
        bool wins;
    };
    // "Head" takes 20.
    for (const Case& c : {Case{20, true}, Case{5, true}, Case{21, false}}) {
        SCOPED_TRACE(c.health);
        StartDuel();
        AimOnly("Head");
        duel->health = c.health;
        Space();
        EXPECT_EQ(duel->IsGameOver(), c.wins);
        EXPECT_EQ(duel->healthSlider->object().activeSelf(), !c.wins) << "the bar hides in the winning frame";
        EXPECT_EQ(duel->aimObject->object().activeSelf(), !c.wins);
        duel->BUTTON_Restart();
        Frames(2);
        duel = Only<GameController2>();
    }
}

TEST_F(BoxingTest, AWinPlaysTheDefeatThenCoinsThenTheWindowAndNothingStartsAfter) {
    // A known amount, because the win shows a coin effect and plays the coin sound and yet must
    // leave the balance alone.
    SaveManager::coinsCount(100);
    StartDuel();
    AimOnly("Head");
    duel->health = 20;
    Space();
    // Space ran two frames and the win came in the first, so this is the time the waits below
    // count from.
    const double won = Now() - kPunchGamesFrame;
    Frames(2);
    EXPECT_EQ(State(), "Defeat");
    EXPECT_EQ(CountBursts(), 0);
    // Takes off the time already spent, to land 2.02 seconds after the win: the coins are out, but
    // the window is still closed. It must be open a second later, at about 3.02.
    Seconds(2.0 - (Now() - won) + 0.02);
    EXPECT_EQ(CountBursts(), 1);
    auto clips = SoundClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "coinsEarn"), clips.end());
    EXPECT_FALSE(duel->dialogWin->object().activeSelf());
    Seconds(1.0);
    EXPECT_TRUE(duel->dialogWin->object().activeSelf());
    EXPECT_EQ(SaveManager::coinsCount(), 100) << "a win credits nothing";
    Seconds(1.0);
    EXPECT_FALSE(duel->IsBusy());

    // The duel is over but no longer busy, so it is the finished game that must keep the next
    // presses from starting a punch.
    const Vector3 aim = duel->aimObject->position();
    Space();
    Tap();
    Seconds(1.0);
    EXPECT_TRUE(duel->IsGameOver());
    EXPECT_FALSE(duel->IsBusy());
    EXPECT_EQ(duel->aimObject->position(), aim);
    EXPECT_EQ(State(), "Defeat") << "the character stays down";
}

TEST_F(BoxingTest, TheFourthMissLosesEvenWithOnePointOfHealthLeftAndTheDuelStartsAfresh) {
    StartDuel();
    // The lowest health short of defeat, to show that misses lose the duel by their number and
    // leave health alone.
    duel->health = 1;
    AimOnly("Low Right");
    double lastPress = 0;
    for (int miss = 1; miss <= 4; ++miss) {
        Space();
        // Two frames back is the clock at the moment the press was queued.
        lastPress = Now() - 2 * kPunchGamesFrame;
        Seconds(0.35);
        std::vector<bool> expected(4, false);
        // Cracks fill from the front and stay: after the second miss the pattern is true, true,
        // false, false.
        for (int i = 0; i < miss; ++i) expected[i] = true;
        EXPECT_EQ(CracksShown(), expected) << "miss " << miss;
        EXPECT_EQ(duel->health, 1);
        // No wait after the fourth miss, because the loss is already running towards the reload
        // and is timed below.
        if (miss < 4) Seconds(1.0);
    }
    EXPECT_TRUE(duel->IsGameOver());
    Space();
    Image* shadow = duel->shadow.get();
    // Brings the clock to 1.45 seconds after the last press, when the shadow must be part way
    // through its change of opacity.
    Seconds(1.45 - (Now() - lastPress));
    EXPECT_GT(shadow->color.w, 0.05f);
    EXPECT_LT(shadow->color.w, 0.95f);
    while (Now() - lastPress < 3 && Only<GameController2>() == duel) Frames();
    // The loop above ends once the lookup finds a controller other than duel, meaning the scene
    // was replaced, or after 3 seconds. It only compares the old pointer and never follows it,
    // since the object may be gone.
    EXPECT_NEAR(Now() - lastPress, 2.3, 0.05) << "the scene reloads";
    Frames(2);
    // Fetched again before any field is read, for the reason above.
    duel = Only<GameController2>();
    EXPECT_EQ(duel->health, 100);
    EXPECT_EQ(duel->screenDamageLevel, 0);
    EXPECT_EQ(CracksShown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(duel->healthSlider->object().activeSelf());
    EXPECT_FLOAT_EQ(duel->shadow->color.w, 0);
}

TEST_F(BoxingTest, TheAimTakesTheLookOfItsPointAndWaitsAtTheNeutralPointDuringAPunch) {
    StartDuel();
    AimOnly("Head");
    EXPECT_EQ(duel->aimMesh->materials[0].get(), duel->aimCharacterMaterial.get());
    EXPECT_EQ(duel->aimMesh2->materials[0].get(), duel->aimCharacterMaterial.get());
    Space();
    // The punch has begun, so the aim already wears the miss look, although its point was on the
    // character.
    EXPECT_EQ(duel->aimMesh->materials[0].get(), duel->aimMissMaterial.get());
    Seconds(0.15);
    // The 0.15 seconds before this give the aim time to reach the neutral point.
    EXPECT_LT(glm::length(duel->aimObject->position() - duel->neutralPoint->position()), 1e-4f);
    Seconds(1.0);
    AimOnly("Beside Left");
    EXPECT_EQ(duel->aimMesh2->materials[0].get(), duel->aimMissMaterial.get());
}

}  // namespace
}  // namespace roomie
