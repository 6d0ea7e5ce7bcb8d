// A fault raised by game code stops at the call that ran it: one log line naming the object, the
// behaviour's type and the hook, and the rest of the frame runs.
#include <stdexcept>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/BehaviourFault.h"
#include "engine/core/Log.h"
#include "engine/flow/Task.h"
#include "engine/reflect/BoundEvent.h"
#include "engine/reflect/Reflect.h"

namespace roomie {
namespace {

// The last two both follow a Ref that leads to no object: one was never assigned, the other
// pointed at an object that has since been destroyed.
enum class Fault { Throws, UnsetReference, DestroyedReference };

// Fails in the hook named by `failIn`, the way `fault` says.
class FaultProbe : public Behaviour {
    ROOMIE_REFLECT(FaultProbe)
    std::string failIn;
    Fault fault = Fault::Throws;
    // Left unassigned by the fault cases, which is what makes the UnsetReference case fail.
    Ref<SceneObject> target;
    std::vector<Ref<SceneObject>> targets;
    int reached = 0;  // how many times a hook got past its fault
    bool failed = false;  // hooks of every frame fail once, so each case reports once

    // Either the throw or following the Ref ends the call, so the counter at the end stays at 0
    // unless an empty reference is wrongly let through.
    void Fail() {
        if (fault == Fault::Throws) throw std::runtime_error("boom");
        // A list item for the destroyed case, so the report names an index too.
        const std::string& name = fault == Fault::DestroyedReference ? targets[0]->name() : target->name();
        (void)name;
        ++reached;
    }
    // The flag is set before the fault because Fail leaves by exception and nothing after it would
    // run. Without the flag, Update would fail again in each frame and log several lines.
    void FailHere(const char* hook) {
        if (failIn != hook || failed) return;
        failed = true;
        Fail();
    }
    // The wait moves the fault out of Start and into a later resumption, so it has to be caught
    // where sequences are resumed.
    Task FailLater() {
        co_await NextFrame();
        Fail();
    }

protected:
    void Awake() override { FailHere("Awake"); }
    void OnEnable() override { FailHere("OnEnable"); }
    // Two of the sites are not hooks of their own and are set going from here; for those, the
    // FailHere call at the end matches nothing.
    void Start() override {
        if (failIn == "a timed sequence") StartCoroutine(FailLater());
        // Looked up by name, so it depends on "Fail" being registered in Reflect.
        if (failIn == "delayed call Fail") Invoke("Fail", 0);
        FailHere("Start");
    }
    void Update() override { FailHere("Update"); }
    void FixedUpdate() override { FailHere("FixedUpdate"); }
    void LateUpdate() override { FailHere("LateUpdate"); }
    void OnPointerDown() override { FailHere("OnPointerDown"); }
};

// The reports name the fields "target" and "targets.0", so both have to be registered here under
// those names.
void FaultProbe::Reflect(Reflector<FaultProbe>& r) {
    ROOMIE_FIELDS(r, target, targets);
    r.method("Fail", &FaultProbe::Fail);
}

// Counts the hooks of a healthy neighbour that run after the faulty one.
class Neighbour : public Behaviour {
    ROOMIE_REFLECT(Neighbour)
    int updates = 0;
    int lateUpdates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
};

void Neighbour::Reflect(Reflector<Neighbour>&) {}

struct FaultCase {
    std::string site;     // the hook as the report names it
    Fault fault;
    std::string expected;  // besides the site and the behaviour
};

// Ten sites with three faults each make 30 cases. The site text has two uses: FaultProbe compares
// it with failIn to choose where to fail, and the report has to begin with it.
std::vector<FaultCase> FaultCases() {
    const std::vector<std::string> sites = {"Awake",   "OnEnable",      "Start",
                                            "Update",  "FixedUpdate",   "LateUpdate",
                                            "OnPointerDown", "bound call Fail", "delayed call Fail",
                                            "a timed sequence"};
    std::vector<FaultCase> cases;
    for (const std::string& site : sites) {
        cases.push_back({site, Fault::Throws, "stopped: boom"});
        cases.push_back({site, Fault::UnsetReference, "'Probe' (FaultProbe).target is empty"});
        cases.push_back({site, Fault::DestroyedReference, "'Probe' (FaultProbe).targets.0 is empty"});
    }
    return cases;
}

class BehaviourFaultTest : public testing::WorldTest {
protected:
    // The echo is off because the tests provoke errors on purpose, and the drain removes lines
    // logged before the test began.
    void SetUp() override {
        WorldTest::SetUp();
        TypeRegistry::Register<FaultProbe>();
        TypeRegistry::Register<Neighbour>();
        Log::SetEcho(false);
        Log::Drain();
    }
    void TearDown() override {
        WorldTest::TearDown();
        // Comes after the world is torn down, so that what is logged on the way is not echoed
        // either.
        Log::SetEcho(true);
    }
    // Empties the log as it reads, lines of other levels included, so a second call sees just what
    // was logged since.
    static std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (const LogLine& l : Log::Drain())
            if (l.level == LogLevel::Error) out.push_back(l.text);
        return out;
    }
};

TEST_F(BehaviourFaultTest, EachFaultIsReportedOnceAndTheFrameGoesOn) {
    for (const FaultCase& c : FaultCases()) {
        SCOPED_TRACE(c.site + " / " + c.expected);
        // Each case needs fresh counters and a fresh `failed` flag, and the drain after it drops
        // what replacing the world may have logged.
        NewWorld();
        Log::Drain();
        SceneObject* gone = SceneObject::Create("Gone");
        SceneObject* probeObject = SceneObject::Create("Probe");
        probeObject->SetActive(false);  // filled in before it wakes
        auto* probe = probeObject->AddComponent<FaultProbe>();
        probe->failIn = c.site;
        probe->fault = c.fault;
        // The reference is taken while the object lives and the object is destroyed on the next
        // line, which leaves a Ref that was once good.
        probe->targets = {Ref<SceneObject>(gone)};
        World::DestroyImmediate(gone);
        auto* neighbour = SceneObject::Create("Neighbour")->AddComponent<Neighbour>();

        probeObject->SetActive(true);
        // Three frames leave time for the delayed call and the timed sequence to fail. The pointer
        // and bound-call cases fail after them, and the fourth frame shows that the world still
        // runs: 3 + 1 = 4 updates.
        Step(3);
        if (c.site == "OnPointerDown") BehaviourHooks::PointerDown(*probe);
        if (c.site == "bound call Fail") {
            BoundEvent event;
            event.calls.push_back({probeObject, "", "Fail", Json::array()});
            event.Invoke();
        }
        Step();

        const std::vector<std::string> errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        // Finding the text at position 0 makes this a test that the line starts with it.
        EXPECT_EQ(errors[0].rfind(c.site + " of 'Probe' (FaultProbe) stopped: ", 0), 0u) << errors[0];
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << errors[0];
        EXPECT_EQ(probe->reached, 0) << "the action that needed the reference went no further";
        EXPECT_EQ(neighbour->updates, 4) << "every frame ran on";
        EXPECT_EQ(neighbour->lateUpdates, 4);
    }
}

// get() and the bool test are the ways to ask about a reference; -> and * are the ways to follow
// it, and just those throw.
TEST_F(BehaviourFaultTest, AnEmptyReferenceReadsAsNullAndThrowsOnlyWhenFollowed) {
    Ref<SceneObject> empty;
    EXPECT_EQ(empty.get(), nullptr);
    EXPECT_FALSE(empty);
    EXPECT_THROW((void)empty->name(), NullReferenceError);
    EXPECT_THROW((void)*empty, NullReferenceError);
}

TEST_F(BehaviourFaultTest, AReferenceHeldByAnotherBehaviourIsNamedOnItsHolder) {
    auto* holder = SceneObject::Create("Holder")->AddComponent<FaultProbe>();
    auto* caller = SceneObject::Create("Caller")->AddComponent<Neighbour>();
    // The guard is given the caller, but the empty field belongs to the holder. The report must
    // name both: the behaviour that was running and the object whose field needs filling.
    BehaviourFault::Guard(caller, "Update", [&] { (void)holder->target->name(); });
    const std::vector<std::string> errors = Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Update of 'Caller' (Neighbour) stopped: 'Holder' (FaultProbe).target is empty or its "
                         "object is gone");
}

}  // namespace
}  // namespace roomie
