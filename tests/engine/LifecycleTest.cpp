/*
 * Pins down when a behaviour's hooks run, and how references, type lookups and paths hold up while
 * objects are copied, switched off and destroyed. A Probe appends its label and the hook's name to
 * one global list; a test drives the world with Step or a direct call, then drains the list with
 * Take and compares it with the exact order expected. Because Take empties the list, a comparison
 * covers only what was logged since the previous drain.
 */
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/ObjectPath.h"
#include "engine/reflect/Reflect.h"

namespace roomie {
namespace {

// One list for all behaviours here, so hooks of different objects fall into a single order. It
// outlives a test, which is why SetUp clears it.
std::vector<std::string> gEvents;

// The label is read when a hook runs, so anything logged before a label is set appears under the
// default "p".
class Probe : public Behaviour {
    ROOMIE_REFLECT(Probe)
    std::string label = "p";
    Ref<SceneObject> target;
    Ref<Probe> buddy;
    int count = 0;

protected:
    void Awake() override { gEvents.push_back(label + ".Awake"); }
    void OnEnable() override { gEvents.push_back(label + ".OnEnable"); }
    void Start() override { gEvents.push_back(label + ".Start"); }
    void Update() override { gEvents.push_back(label + ".Update"); }
    void LateUpdate() override { gEvents.push_back(label + ".LateUpdate"); }
    void FixedUpdate() override { gEvents.push_back(label + ".FixedUpdate"); }
    void OnDisable() override { gEvents.push_back(label + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(label + ".OnDestroy"); }
};

// The template test relies on label, count and both references arriving in a copy, so a new field
// that should be copied belongs in this list too.
void Probe::Reflect(Reflector<Probe>& r) { ROOMIE_FIELDS(r, label, target, buddy, count); }

class LifecycleTest : public testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        TypeRegistry::Register<Probe>();
        gEvents.clear();
    }
    // The label goes in before AddBehaviour because on an active object Awake and OnEnable run
    // inside that call and would otherwise be logged as "p.Awake" and "p.OnEnable". The returned
    // pointer is only borrowed, since ownership moves to the object.
    Probe* AddProbe(SceneObject* o, const std::string& label) {
        auto p = std::make_unique<Probe>();
        p->label = label;
        return static_cast<Probe*>(o->AddBehaviour(std::move(p)));
    }
    // Hands over the events and leaves the list empty in one step, so calling it without using the
    // result simply discards what was logged.
    std::vector<std::string> Take() { return std::exchange(gEvents, {}); }
};

using Events = std::vector<std::string>;

TEST_F(LifecycleTest, OrderOfHooksThroughALife) {
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    AddProbe(parent, "a");
    EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable"}));
    AddProbe(child, "b");
    EXPECT_EQ(Take(), (Events{"b.Awake", "b.OnEnable"}));

    // No FixedUpdate is expected although the frame holds a physics step: the step comes before
    // Start, and a behaviour that has not started gets none. The second, equal frame shows it
    // first in line.
    Step(1, 0.02f);  // exactly one physics step
    EXPECT_EQ(Take(), (Events{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
    Step(1, 0.02f);
    EXPECT_EQ(Take(), (Events{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                              "b.LateUpdate"}));

    parent->SetActive(false);  // children leave first
    EXPECT_EQ(Take(), (Events{"b.OnDisable", "a.OnDisable"}));
    parent->SetActive(true);  // parents enter first; no second Awake or Start
    EXPECT_EQ(Take(), (Events{"a.OnEnable", "b.OnEnable"}));

    // Destroy only marks the object, so the next frame still gives both probes their Update and
    // LateUpdate before the teardown hooks.
    World::Destroy(parent);
    EXPECT_TRUE(Take().empty());  // at the end of the frame, children first
    // Taken after Destroy on purpose: the child is still alive here, and the handle must turn
    // empty once the frame has ended.
    const Ref<SceneObject> handle(child);
    Step(1, 0.001f);
    EXPECT_EQ(Take(), (Events{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate", "b.OnDisable", "b.OnDestroy",
                              "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, InactiveObjectRunsNoHookUntilFirstActivated) {
    SceneObject* window = SceneObject::Create("window");
    // Switched off before the probe is added, otherwise Awake and OnEnable would run at once.
    window->SetActive(false);
    Probe* p = AddProbe(window, "w");
    Step(3);
    EXPECT_TRUE(Take().empty());
    // Still found by type while inactive.
    EXPECT_EQ(World::FindObjectOfType<Probe>(true), p);
    // The flag says whether inactive objects count, so the same probe is found with true and
    // missed with false.
    EXPECT_EQ(World::FindObjectOfType<Probe>(false), nullptr);
    window->SetActive(true);
    EXPECT_EQ(Take(), (Events{"w.Awake", "w.OnEnable"}));
    Step(1, 0.001f);
    EXPECT_EQ(Take(), (Events{"w.Start", "w.Update", "w.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButStartsOnlyWhenEnabled) {
    SceneObject* o = SceneObject::Create("o");
    o->SetActive(false);
    Probe* p = AddProbe(o, "d");
    // Disabled while its object is still inactive, so activating the object gives Awake alone;
    // OnEnable and Start stay owed until the behaviour itself is enabled.
    p->enabled(false);
    o->SetActive(true);
    EXPECT_EQ(Take(), (Events{"d.Awake"}));
    Step(1, 0.001f);
    EXPECT_TRUE(Take().empty());
    p->enabled(true);
    EXPECT_EQ(Take(), (Events{"d.OnEnable"}));
    Step(1, 0.001f);
    EXPECT_EQ(Take(), (Events{"d.Start", "d.Update", "d.LateUpdate"}));
    p->enabled(false);
    EXPECT_EQ(Take(), (Events{"d.OnDisable"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    SceneObject* o = SceneObject::Create("o");
    AddProbe(o, "f");
    // Counts the physics steps since the last drain and throws the other events away, so calling
    // it also resets the count.
    auto fixedCount = [&] {
        int n = 0;
        for (auto& e : Take()) n += e == "f.FixedUpdate";
        return n;
    };
    Step(1, 0.001f);  // Start comes after the physics steps of its first frame
    fixedCount();
    // At 0.02 s a step, 0.1 s holds 5 steps.
    Step(1, 0.1f);
    EXPECT_EQ(fixedCount(), 5);
    world->time().timeScale = 0;
    Step(10, 0.1f);
    EXPECT_EQ(fixedCount(), 0);
    // Two frames of 0.04 s at half speed make 0.04 s of scaled time, which is 2 steps.
    world->time().timeScale = 0.5f;
    Step(2, 0.04f);
    EXPECT_EQ(fixedCount(), 2);
}

TEST_F(LifecycleTest, TemplateCopyRemapsReferencesInsideTheCopy) {
    SceneObject* outside = SceneObject::Create("outside");
    // Being parented under the world's templates is what keeps the probes silent; the same objects
    // outside it would wake as they are added.
    SceneObject* tmpl = SceneObject::Create("tmpl", &world->templates());
    SceneObject* part = SceneObject::Create("part", tmpl);
    part->transform().localPosition({1, 2, 3});
    Probe* a = AddProbe(tmpl, "a");
    Probe* b = AddProbe(part, "b");
    // Two references point inside the template and one points out of it, so the copy has to
    // redirect the first two and leave the third alone.
    a->target = part;
    a->buddy = b;
    a->count = 7;
    b->target = outside;
    EXPECT_TRUE(Take().empty());  // templates never run

    SceneObject* copy = World::Instantiate(tmpl);
    ASSERT_NE(copy, nullptr);
    // The events already carry "a" and "b", so the fields are filled in before Awake runs. Each
    // behaviour gets its Awake and OnEnable together, the parent's before the child's.
    EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    Probe* ca = copy->GetComponent<Probe>();
    SceneObject* cpart = copy->child(0);
    Probe* cb = cpart->GetComponent<Probe>();
    EXPECT_EQ(ca->count, 7);
    EXPECT_EQ(ca->target.get(), cpart);
    EXPECT_EQ(ca->buddy.get(), cb);
    EXPECT_EQ(cb->target.get(), outside);  // references outside the template stay
    EXPECT_EQ(cpart->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(a->target.get(), part);      // the template is untouched
}

TEST_F(LifecycleTest, DestroyedTargetsReadAsNoneEverywhere) {
    SceneObject* o = SceneObject::Create("o");
    Probe* p = AddProbe(o, "p");
    const Ref<Probe> ref(p);
    const Ref<Transform> tref(&o->transform());
    // Due after 0.5 s: still alive at 0.45 s, gone at 0.55 s. Only the behaviour is destroyed, so
    // the reference to its object's transform stays valid until the object goes too.
    World::Destroy(p, 0.5f);
    StepSeconds(0.45f);
    EXPECT_TRUE(ref);
    StepSeconds(0.1f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(tref);
    World::DestroyImmediate(o);
    EXPECT_FALSE(tref);
}

TEST_F(LifecycleTest, BehavioursDestroyedBeforeTheirStartAreForgotten) {
    // Awake has run but no frame has passed, so this probe dies while its Start is still pending.
    SceneObject* a = SceneObject::Create("a");
    AddProbe(a, "woken");
    World::DestroyImmediate(a);
    SceneObject* b = SceneObject::Create("b");
    Probe* waiting = AddProbe(b, "disabled");
    waiting->enabled(false);
    Step(1);  // the disabled one waits for its Start
    World::DestroyImmediate(b);
    Take();
    Step(2);  // neither is touched again (the sanitizer build catches a stale read)
    EXPECT_TRUE(Take().empty());
}

// The world calls a per-frame hook only on classes that override it, wherever in their ancestry;
// the lists keep the order of waking through destructions and compaction.
class LateOnly : public Behaviour {
protected:
    void LateUpdate() override { gEvents.push_back("late.LateUpdate"); }
};
class LateOnlyChild : public LateOnly {};
class SubProbeForHooks : public Probe {};
class Quiet : public Behaviour {};

TEST_F(LifecycleTest, FrameHooksReachTheClassesThatOverrideThem) {
    // A hook counts if any class between the object's type and Behaviour overrides it:
    // LateOnlyChild adds nothing yet has its parent's mask, and Quiet has none.
    EXPECT_EQ(Behaviour::Make<LateOnly>()->frameHooks(), Behaviour::kLateUpdateHook);
    EXPECT_EQ(Behaviour::Make<LateOnlyChild>()->frameHooks(), Behaviour::kLateUpdateHook);
    EXPECT_EQ(Behaviour::Make<SubProbeForHooks>()->frameHooks(), Behaviour::kAllFrameHooks);
    EXPECT_EQ(Behaviour::Make<Quiet>()->frameHooks(), 0);
    // Objects made by the registry must carry the same mask as those from Make. Find's result is
    // used unchecked, which needs the registration done in SetUp.
    EXPECT_EQ(TypeRegistry::Find(std::type_index(typeid(Probe)))->create()->frameHooks(), Behaviour::kAllFrameHooks);

    SceneObject* o = SceneObject::Create("o");
    std::vector<Probe*> probes;
    // The Quiet ones sit between the probes so that classes without frame hooks are mixed into the
    // order of adding. Labels are set after waking here, and the "p" events this causes are
    // drained before the first comparison.
    for (const char* label : {"a", "b", "c"}) {
        o->AddComponent<Quiet>();
        probes.push_back(o->AddComponent<Probe>());
        probes.back()->label = label;
    }
    o->AddComponent<LateOnlyChild>();
    Step(1, 0.001f);
    Take();
    // Taking out the middle probe leaves a gap in the lists; a and c must keep their order across
    // it.
    World::DestroyImmediate(probes[1]);
    Take();
    Step(1, 0.001f);   // compacts at its end
    EXPECT_EQ(Take(), (Events{"a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "late.LateUpdate"}));
    // Added after the LateOnlyChild, so its LateUpdate comes after "late" even though its Update
    // directly follows c's.
    o->AddComponent<Probe>()->label = "d";
    Take();
    Step(2, 0.001f);
    EXPECT_EQ(Take(), (Events{"d.Start", "a.Update", "c.Update", "d.Update", "a.LateUpdate", "c.LateUpdate",
                              "late.LateUpdate", "d.LateUpdate", "a.Update", "c.Update", "d.Update", "a.LateUpdate",
                              "c.LateUpdate", "late.LateUpdate", "d.LateUpdate"}));
}

// Lookups by type find derived behaviours, skip siblings and removed ones, and answer the same
// when asked again (the answers per class are remembered).
class SubProbe : public Probe {};
class OtherProbe : public Probe {};

TEST_F(LifecycleTest, ComponentLookupByTypeSeesDerivedClasses) {
    SceneObject* o = SceneObject::Create("o");
    auto* other = static_cast<OtherProbe*>(o->AddBehaviour(std::make_unique<OtherProbe>()));
    auto* sub = static_cast<SubProbe*>(o->AddBehaviour(std::make_unique<SubProbe>()));
    // The second round asks the same questions once the answers are remembered.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o->GetComponent<SubProbe>(), sub);
        EXPECT_EQ(o->GetComponent<OtherProbe>(), other);
        // Both siblings are a Probe, and the one added first wins.
        EXPECT_EQ(o->GetComponent<Probe>(), other);
        EXPECT_EQ(o->GetComponents<Probe>().size(), 2u);
        EXPECT_EQ(o->GetComponent<Behaviour>(), other);
    }
    // A remembered answer must not bring back the removed behaviour: the Probe lookup has to move
    // on to the remaining sibling.
    World::DestroyImmediate(other);
    EXPECT_EQ(o->GetComponent<OtherProbe>(), nullptr);
    EXPECT_EQ(o->GetComponent<Probe>(), sub);
}

TEST_F(LifecycleTest, HierarchyPathsAndFind) {
    SceneObject* room = SceneObject::Create("Room");
    SceneObject::Create("Lamp", room);
    SceneObject* lamp2 = SceneObject::Create("Lamp", room);
    // Siblings that share a name are told apart by a zero-based index, so the second Lamp is [1],
    // while a plain Find by name gives the first.
    EXPECT_EQ(lamp2->path(), "Room/Lamp[1]");
    EXPECT_EQ(World::Find("Lamp"), room->child(0));
    EXPECT_EQ(ObjectPath::FindInWorld("Room/Lamp[1]"), lamp2);
    // An index past the last sibling, one too large for 32 bits and an empty path segment all give
    // null instead of a nearby match.
    EXPECT_EQ(ObjectPath::FindInWorld("Room/Lamp[2]"), nullptr);
    EXPECT_EQ(ObjectPath::FindInWorld("Room/Lamp[99999999999]"), nullptr);
    EXPECT_EQ(ObjectPath::FindInWorld("Room//Lamp"), nullptr);
}

}  // namespace
}  // namespace roomie
