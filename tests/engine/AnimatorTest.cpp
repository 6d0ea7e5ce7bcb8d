/*
 * Plays small controllers on the fixture's rig and checks the pose and state after an exact number
 * of frames. The clips hold Body at different x positions, so BodyX alone tells which state is
 * posing it, or how far a fade between two has come. SetUp writes one controller with instant
 * transitions and one with half-second fades, and leaves the animator without either until a test
 * picks one. Further tests cover swapping controllers, disabling, order within the frame and the
 * separate legacy clip player.
 */
#include <functional>
#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/flow/Tween.h"

namespace roomie {
namespace {

constexpr float kDt = 0.05f;  // seconds per frame: fade weights land on round numbers

// Sets animator values in Update and records the state LateUpdate sees.
class Watcher : public Behaviour {
public:
    std::function<void()> onUpdate;
    std::string lateState;
    float lateBodyX = 0;

protected:
    void Update() override {
        // The function is taken out before it is called, so it runs in one frame only. The check
        // is needed because calling an empty std::function throws.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override {
        // Needs an Animator on the same object, and Body as its first child, which is the order
        // MakeRig creates.
        lateState = GetComponent<Animator>()->currentStateName();
        lateBodyX = object().child(0)->transform().localPosition().x;
    }
};

class AnimatorTest : public testing::AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        // Body's x is 1, 3, 5, 7 and 9 for the five clips. The first two also hold ArmL, at 0 and
        // 90 degrees, so that a blend of rotations can be measured.
        ConstClip("clips/a", 1, 1, true, 0);
        ConstClip("clips/b", 3, 1, true, 90);
        ConstClip("clips/c", 5);
        ConstClip("clips/short", 7, 0.5f, false);
        ConstClip("clips/walk", 9);
        // All fades are 0 here, so a switch shows the new state's full pose in the same frame.
        // Twice has an exit time of 2 on a looping clip of 1 second, which makes it leave after
        // two rounds.
        Write("controllers/main.json", R"({
            "triggers": ["ToB", "Jump"],
            "bools": {"Walking": false},
            "states": [
                {"name": "A", "clip": "clips/a"},
                {"name": "B", "clip": "clips/b"},
                {"name": "Short", "clip": "clips/short"},
                {"name": "Walk", "clip": "clips/walk"},
                {"name": "Twice", "clip": "clips/c"}
            ],
            "defaultState": "A",
            "anyState": [{"to": "B", "trigger": "ToB", "fade": 0}],
            "transitions": [
                {"from": "A", "to": "Short", "trigger": "Jump", "fade": 0},
                {"from": "Short", "to": "A", "exitTime": 1, "fade": 0},
                {"from": "A", "to": "Walk", "bool": "Walking", "fade": 0},
                {"from": "Walk", "to": "A", "bool": "Walking", "value": false, "fade": 0},
                {"from": "B", "to": "Twice", "bool": "Walking", "fade": 0},
                {"from": "Twice", "to": "A", "exitTime": 2, "fade": 0}
            ]})");
        // The default is C, so tests that fade from A to B have to play A first.
        Write("controllers/fade.json", R"({
            "triggers": ["ToB", "ToC"],
            "states": [
                {"name": "A", "clip": "clips/a"},
                {"name": "B", "clip": "clips/b"},
                {"name": "C", "clip": "clips/c"}
            ],
            "defaultState": "C",
            "anyState": [{"to": "B", "trigger": "ToB", "fade": 0.5}, {"to": "C", "trigger": "ToC", "fade": 0.5}]
            })");
        MakeRig();
        // Added after MakeRig, which creates the character.
        animator = character->AddComponent<Animator>();
    }
    void Frames(int n) { Step(n, kDt); }
    float ArmZ() const { return math::DeltaAngle(0, arm->transform().localEulerAngles().z); }

    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TransitionsTable) {
    animator->SetController(Controller("controllers/main"));
    struct Row {
        const char* what;
        std::function<void(Animator&)> act;
        int frames;
        const char* state;
        float bodyX;  // checked when frames pass
    };
    const auto none = [](Animator&) {};
    // The rows run in order on one animator, and each starts from the state, bools and waiting
    // triggers the last one left. The frame that takes a transition shows the new state at time 0.
    // Short therefore stands at 9 * 0.05 = 0.45 s after nine more frames and leaves on the tenth,
    // and Twice is at 1.95 s after 39.
    const Row rows[] = {
        {"default state", none, 1, "A", 1},
        {"bool on", [](Animator& a) { a.SetBool("Walking", true); }, 1, "Walk", 9},
        {"bool held: no restart", none, 1, "Walk", 9},
        {"bool off", [](Animator& a) { a.SetBool("Walking", false); }, 1, "A", 1},
        {"trigger from a state", [](Animator& a) { a.SetTrigger("Jump"); }, 1, "Short", 7},
        {"not yet at its end (0.45 s of 0.5)", none, 9, "Short", 7},
        {"at its end", none, 1, "A", 1},
        {"trigger from any state", [](Animator& a) { a.SetTrigger("ToB"); }, 1, "B", 3},
        {"no way out of B on Jump: the trigger waits", [](Animator& a) { a.SetTrigger("Jump"); }, 3, "B", 3},
        {"Play switches at once", [](Animator& a) { a.Play("A"); }, 0, "A", 0},
        {"the waiting trigger fires from A", none, 1, "Short", 7},
        {"a reset trigger fires nothing",
         [](Animator& a) {
             // The row before ended in Short, where Jump leads nowhere. Only from A would a
             // trigger that survived the reset show itself.
             a.Play("A");
             a.SetTrigger("Jump");
             a.ResetTrigger("Jump");
         },
         1, "A", 1},
        {"a looping state leaves after two rounds...",
         [](Animator& a) {
             // Walking leads from B to Twice. The next row turns it off again, because A would
             // otherwise go straight on to Walk once Twice has ended.
             a.Play("B");
             a.SetBool("Walking", true);
         },
         1, "Twice", 5},
        {"...not before", [](Animator& a) { a.SetBool("Walking", false); }, 39, "Twice", 5},
        {"...but at 2 s", none, 1, "A", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.act(*animator);
        Frames(r.frames);
        EXPECT_EQ(animator->currentStateName(), r.state);
        // Play changes the state at once but the pose only with the next frame, so rows without
        // frames check the name alone.
        if (r.frames > 0) {
            EXPECT_FLOAT_EQ(BodyX(), r.bodyX);
        }
    }
    // An empty text counts any warning: none of the names used above may be unknown.
    EXPECT_EQ(Warnings(""), 0);
}

TEST_F(AnimatorTest, CrossFadeBlendsPosesAndAnInterruptionFadesOnFromWhatIsShown) {
    animator->SetController(Controller("controllers/fade"));
    animator->Play("A");
    Frames(1);
    animator->SetTrigger("ToB");
    Frames(1);  // the fade starts: all A still
    EXPECT_EQ(animator->currentStateName(), "B");
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(BodyX(), 1);
    Frames(5);  // half way through 0.5 s
    // Five frames are 0.25 s of the 0.5 s fade, and half way from 1 to 3 is 2.
    EXPECT_NEAR(BodyX(), 2, 1e-4f);
    EXPECT_NEAR(ArmZ(), 45, 0.01f);  // rotations blend along the arc

    animator->SetTrigger("ToC");
    Frames(1);
    // The new fade starts from the blended pose on screen. Starting from B's own pose would make
    // Body jump to 3 here.
    EXPECT_NEAR(BodyX(), 2, 1e-4f);
    Frames(5);
    EXPECT_NEAR(BodyX(), 2 + (5 - 2) * 0.5f, 1e-4f);
    // Ten frames after its start the second fade has run its full 0.5 s.
    Frames(5);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_FLOAT_EQ(BodyX(), 5);
}

TEST_F(AnimatorTest, PlayOverridesAFadeAndKeepsTheTimeOfTheStatePlaying) {
    animator->SetController(Controller("controllers/fade"));
    animator->SetTrigger("ToB");
    Frames(3);
    ASSERT_TRUE(animator->IsInTransition());
    animator->Play("A");
    EXPECT_FALSE(animator->IsInTransition());
    // Unlike a transition, Play leaves the next frame to advance the time, so four frames make 0.2
    // s, or 0.2 of the clip's 1 second.
    Frames(4);
    EXPECT_FLOAT_EQ(BodyX(), 1);
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-5f);
    // Playing the current state again without a time does not restart it; with a time, as below,
    // it jumps there.
    animator->Play("A");
    EXPECT_NEAR(animator->normalizedTime(), 0.2f, 1e-5f);
    animator->Play("A", 0.5f);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);

    // Unknown names change nothing. Calling twice shows that a repeated name is not warned about
    // again.
    animator->Play("Nope");
    animator->Play("Nope");
    animator->SetTrigger("Nope");
    animator->SetTrigger("Nope");
    EXPECT_EQ(animator->currentStateName(), "A");
    EXPECT_EQ(Warnings("\"Nope\""), 2);  // once for the state, once for the trigger
}

TEST_F(AnimatorTest, AnotherControllerStartsItsDefaultStateWithItsOwnParameters) {
    // Kept in a variable because the same controller is given back to the animator further down.
    auto main = Controller("controllers/main");
    animator->SetController(main);
    animator->SetBool("Walking", true);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Walk");

    animator->SetController(Controller("controllers/fade"));
    // SetController enters the default state immediately, without waiting for a frame.
    EXPECT_EQ(animator->currentStateName(), "C");
    // The new controller has no such bool, so the answer is false and one warning is logged.
    EXPECT_FALSE(animator->GetBool("Walking"));
    EXPECT_EQ(Warnings("\"Walking\""), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(BodyX(), 5);

    animator->controller = main;  // assigned as a field: seen in the next frame
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "A");
    EXPECT_FALSE(animator->GetBool("Walking"));  // back to its start value
    EXPECT_FLOAT_EQ(BodyX(), 1);
}

TEST_F(AnimatorTest, PartsTheStateLeavesOutReturnToRest) {
    // Set before the controller is given, and different from 0, so that a return to rest can be
    // told from a reset to zero.
    arm->transform().localEulerAngles({0, 0, 10});  // its rest pose
    animator->SetController(Controller("controllers/fade"));
    animator->Play("B");
    Frames(1);
    EXPECT_NEAR(ArmZ(), 90, 0.01f);
    animator->Play("C");  // C animates Body only
    Frames(1);
    EXPECT_NEAR(ArmZ(), 10, 0.01f);
    EXPECT_EQ(head->transform().localPosition(), Vector3(0, 0, 0));  // never animated, never written
}

TEST_F(AnimatorTest, DisabledLeavesThePoseAndStartsOverWhenEnabled) {
    animator->SetController(Controller("controllers/main"));
    animator->SetTrigger("Jump");
    Frames(1);
    animator->enabled(false);
    body->transform().localPosition({42, 0, 0});
    // A whole second, twice the length of Short. The state must still be Short afterwards, so its
    // time stands still while the animator is disabled, and Body keeps the 42 set by hand.
    Frames(20);
    EXPECT_FLOAT_EQ(BodyX(), 42);
    EXPECT_EQ(animator->currentStateName(), "Short");
    animator->enabled(true);
    // Enabling starts the default state at once; the pose follows in the next frame.
    EXPECT_EQ(animator->currentStateName(), "A");
    Frames(1);
    EXPECT_FLOAT_EQ(BodyX(), 1);
}

TEST_F(AnimatorTest, AnimatesAfterTweensAndBeforeLateUpdate) {
    animator->SetController(Controller("controllers/main"));
    auto* watcher = character->AddComponent<Watcher>();
    // Both tweens last four frames. The one on Body pulls towards 100, so reading exactly 3 in
    // LateUpdate proves that the animator wrote after it.
    Tween::MoveLocal(body->transform(), {100, 0, 0}, 0.2f);  // the animator writes Body's position later
    Tween::MoveLocal(head->transform(), {0, 2, 0}, 0.2f);    // nothing animates the head
    // The trigger is set during Update and must already have changed the state by LateUpdate of
    // the same frame.
    watcher->onUpdate = [this] { animator->SetTrigger("ToB"); };
    Frames(1);
    EXPECT_EQ(watcher->lateState, "B");
    EXPECT_FLOAT_EQ(watcher->lateBodyX, 3);
    Frames(4);
    EXPECT_EQ(head->transform().localPosition(), Vector3(0, 2, 0));
}

TEST_F(AnimatorTest, AMissingPartIsWarnedOnceAndTheRestPlays) {
    // The missing part comes first in the list, so the test also shows that the tracks after it
    // are still applied.
    Write("clips/odd.json", R"({"length": 1, "tracks": [
        {"path": "Body/Tail", "position": [[0, [1, 1, 1]]]},
        {"path": "Body", "position": [[0, [6, 0, 0]]]}]})");
    Write("controllers/odd.json", R"({"states": [{"name": "Odd", "clip": "clips/odd"}]})");
    animator->SetController(Controller("controllers/odd"));
    Frames(3);
    EXPECT_FLOAT_EQ(BodyX(), 6);
    // Three frames have run, yet the warning comes once and not once per frame.
    EXPECT_EQ(Warnings("\"Body/Tail\""), 1);
}

TEST_F(AnimatorTest, LegacyPlayerLoopsOrHoldsTheEndOfItsCurrentClip) {
    Write("clips/talk.json", R"({"length": 0.2, "loop": true, "tracks": [
        {"path": "Jaw", "rotation": [[0, [0, 0, 0]], [0.1, [20, 0, 0]], [0.2, [0, 0, 0]]]}]})");
    // Without a "loop" key the clip does not loop, and the end of this test relies on that.
    Write("clips/shut.json", R"({"length": 0.1, "tracks": [
        {"path": "Jaw", "rotation": [[0, [10, 0, 0]], [0.1, [0, 0, 0]]]}]})");
    // Track paths start at the object that carries the player, so Jaw has to be a child of the
    // head.
    SceneObject* jaw = SceneObject::Create("Jaw", head);
    auto* mouth = head->AddComponent<LegacyAnimation>();
    const auto jawX = [&] { return math::DeltaAngle(0, jaw->transform().localEulerAngles().x); };
    std::string error;
    auto talk = Assets::Load<AnimationClip>("clips/talk", error);
    auto shut = Assets::Load<AnimationClip>("clips/shut", error);
    ASSERT_TRUE(talk && shut) << error;

    mouth->clip = talk;
    mouth->Play();
    // Two frames reach 0.1 s, exactly the key at 20 degrees. At 0.3 s the looping clip of 0.2 s is
    // at 0.1 s again.
    Frames(2);
    EXPECT_NEAR(jawX(), 20, 0.01f);
    Frames(4);  // 0.3 s: a round and a half
    EXPECT_NEAR(jawX(), 20, 0.01f);
    EXPECT_TRUE(mouth->isPlaying());

    mouth->clip = shut;
    // The new clip starts from its beginning: one frame later it is half way between 10 and 0
    // degrees.
    mouth->Play();
    Frames(1);
    EXPECT_NEAR(jawX(), 5, 0.01f);  // between two keys the curve runs symmetrically
    Frames(1);
    EXPECT_FALSE(mouth->isPlaying());
    // Turned by hand after the clip has ended; a player still holding its last pose would turn it
    // back to 0.
    jaw->transform().localEulerAngles({30, 0, 0});
    Frames(2);
    EXPECT_NEAR(jawX(), 30, 0.01f);  // stopped: left as it is
}

}  // namespace
}  // namespace roomie
