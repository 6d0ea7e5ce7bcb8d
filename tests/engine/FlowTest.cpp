// Timed sequences and delayed calls at their exact frame times.
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/flow/Task.h"
#include "engine/reflect/Reflect.h"

namespace roomie {
namespace {

// Records what ran and on which frame, as in "0.1@7", so a test compares one list to check both
// order and timing.
class Sequencer : public Behaviour {
    ROOMIE_REFLECT(Sequencer)
    std::vector<std::string> log;
    void Ping() { log.push_back("ping@" + std::to_string(Time::frameCount())); }

    Task Steps() {
        log.push_back("start@" + std::to_string(Time::frameCount()));
        co_await WaitSeconds(0.1f);
        log.push_back("0.1@" + std::to_string(Time::frameCount()));
        co_await NextFrame();
        log.push_back("next@" + std::to_string(Time::frameCount()));
        // A zero wait still gives up the current frame: after "next@8" the following entry is
        // "zero@9".
        co_await WaitSeconds(0.0f);
        log.push_back("zero@" + std::to_string(Time::frameCount()));
    }
    Task Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }
    Task Throws() {
        // Suspends first, so the exception is thrown when a later frame resumes the sequence and
        // not inside the StartCoroutine call.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

// Makes Ping reachable by its string name, which is how Invoke, IsInvoking and CancelInvoke refer
// to it.
void Sequencer::Reflect(Reflector<Sequencer>& r) { r.method("Ping", &Sequencer::Ping); }

class FlowTest : public testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        TypeRegistry::Register<Sequencer>();
        seq = SceneObject::Create("s")->AddComponent<Sequencer>();
        Step();  // frame 1: Start
    }
    Sequencer* seq = nullptr;
};

TEST_F(FlowTest, SequenceResumesOnTheFrameThatReachesItsTime) {
    seq->StartCoroutine(seq->Steps());  // at frame 1, time 1/60
    Step(10);
    // 0.1 s after frame 1 is frame 7 at 60 fps; a wait never resumes in the frame it started.
    EXPECT_EQ(seq->log, (std::vector<std::string>{"start@1", "0.1@7", "next@8", "zero@9"}));
}

TEST_F(FlowTest, AFinishedSequenceLeavesItsFrameForTheNextOne) {
    seq->StartCoroutine(seq->Steps());
    Step(10);
    // The first sequence ended on frame 9, well within the ten steps, so its frame is already
    // counted here. Running Steps again needs a frame of the same size, which is why the count
    // drops by one and returns when the second run ends.
    const int kept = TaskFrames::kept();
    EXPECT_GE(kept, 1);
    seq->StartCoroutine(seq->Steps());  // takes the frame the first one left
    EXPECT_EQ(TaskFrames::kept(), kept - 1);
    Step(10);
    EXPECT_EQ(TaskFrames::kept(), kept);
}

TEST_F(FlowTest, DisablingOrDestroyingTheOwnerEndsItsSequences) {
    seq->StartCoroutine(seq->Forever());
    Step(2);
    seq->enabled(false);
    seq->enabled(true);
    // Counted after the owner is enabled again, so any tick in the next three frames would mean
    // that enabling had revived the sequence.
    const auto ticks = seq->log.size();
    Step(3);
    EXPECT_EQ(seq->log.size(), ticks);  // ended, not paused
    seq->StartCoroutine(seq->Forever());
    // The component goes with its object, so seq must not be used after this line; the log can't
    // be checked any more.
    World::DestroyImmediate(&seq->object());
    Step(3);  // nothing runs on a destroyed owner (ASan would catch a resumed frame)
}

TEST_F(FlowTest, AFailingSequenceIsLoggedAndEnds) {
    // Empties the log first, so that a "boom" found below comes from this sequence and not from
    // earlier messages.
    Log::Drain();
    seq->StartCoroutine(seq->Throws());
    Step(3);
    bool logged = false;
    for (const auto& l : Log::Drain()) logged = logged || l.text.find("boom") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(FlowTest, DelayedCallsByName) {
    seq->Invoke("Ping", 0.05f);  // frame 1 + 3 frames
    seq->Invoke("NoSuchMethod", 0.0f);
    EXPECT_TRUE(seq->IsInvoking("Ping"));
    EXPECT_FALSE(seq->IsInvoking("NoSuchMethod"));
    Step(5);
    EXPECT_EQ(seq->log, (std::vector<std::string>{"ping@4"}));
    seq->Invoke("Ping", 0.1f);
    // Cancelled in the same frame it was requested. The ten steps run past the six frames that 0.1
    // s takes, so a call that survived would have added a second entry.
    seq->CancelInvoke("Ping");
    Step(10);
    EXPECT_EQ(seq->log.size(), 1u);
}

TEST_F(FlowTest, DelayedCallsFollowScaledTime) {
    // With a scale of 0 the thirty frames add no scaled time, so the call stays due. The first
    // frame at scale 1 adds about 0.0167 s, which passes the 0.01 s delay.
    world->time().timeScale = 0;
    seq->Invoke("Ping", 0.01f);
    Step(30);
    EXPECT_TRUE(seq->log.empty());
    world->time().timeScale = 1;
    Step(1);
    EXPECT_EQ(seq->log.size(), 1u);
}

}  // namespace
}  // namespace roomie
