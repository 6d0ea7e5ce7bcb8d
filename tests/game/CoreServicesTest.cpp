// Service singletons across scene loads, and the object helpers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/EngineSystems.h"
#include "engine/reflect/Reflect.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/LocalSingleton.h"
#include "game/core/Services.h"
#include "game/core/Singleton.h"

namespace roomie {
namespace {

// A minimal service that outlives scene loads. Its value shows whether a later lookup reached the
// same instance with its state intact.
class TestService : public Singleton<TestService> {
    ROOMIE_REFLECT(TestService)
    int value = 0;
};
void TestService::Reflect(Reflector<TestService>& r) { ROOMIE_FIELDS(r, value); }

// The scene-bound counterpart: it is expected to go away with its scene and be replaced by the
// next scene's object.
class TestLocal : public LocalSingleton<TestLocal> {
    ROOMIE_REFLECT(TestLocal)
    int value = 0;
};
void TestLocal::Reflect(Reflector<TestLocal>& r) { ROOMIE_FIELDS(r, value); }

// Has fields of two different types, so a copy can be checked on both. It also plays the caller
// whose name and type appear in the fault messages.
class CopyMe : public Behaviour {
    ROOMIE_REFLECT(CopyMe)
    int a = 0;
    std::string b;
};
void CopyMe::Reflect(Reflector<CopyMe>& r) { ROOMIE_FIELDS(r, a, b); }

// Has no fields and no singleton base, which shows that Service<T> works with a plain behaviour.
// It also serves as the mismatched type in the copy test.
class Other : public Behaviour {
    ROOMIE_REFLECT(Other)
};
void Other::Reflect(Reflector<Other>&) {}

// Scenes made in code: each builds its objects under the staging holder.
class CoreServicesTest : public ::testing::Test {
protected:
    // Runs before a test fills the scenes map. That works because the loader looks the name up at
    // load time; an unknown name fails the load with an error text.
    void SetUp() override {
        TypeRegistry::Register<TestService>();
        TypeRegistry::Register<TestLocal>();
        TypeRegistry::Register<CopyMe>();
        TypeRegistry::Register<Other>();
        world = std::make_unique<World>();
        AddEngineSystems(*world);
        world->SetSceneLoader([this](const std::string& name, SceneObject& staging, std::string& error) {
            auto it = scenes.find(name);
            if (it == scenes.end()) {
                error = "no scene " + name;
                return false;
            }
            it->second(staging);
            return true;
        });
    }
    // Steps one frame after requesting the scene, so callers see the world after a full frame has
    // run.
    void Load(const std::string& name) {
        world->LoadScene(name);
        world->Frame(1.0f / 60);
    }
    // Builders by scene name. An entry may be replaced between loads, and the next load uses the
    // new one.
    std::map<std::string, std::function<void(SceneObject&)>> scenes;
    // Declared after the map, so it is destroyed first and its loader, which captures the fixture,
    // never outlives the builders.
    std::unique_ptr<World> world;
};

TEST_F(CoreServicesTest, InstanceCreatesANamedServiceThatSurvivesLoads) {
    scenes["Empty"] = [](SceneObject&) {};
    // No scene has provided the service, so this call has to create its object, named after the
    // class.
    TestService* s = TestService::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->object().name(), "TestService");
    s->value = 5;
    Load("Empty");
    EXPECT_EQ(TestService::Instance(), s);
    EXPECT_EQ(s->value, 5);
}

TEST_F(CoreServicesTest, ALaterDuplicateDestroysItsWholeObject) {
    scenes["WithService"] = [](SceneObject& staging) {
        SceneObject* o = SceneObject::Create("Sound", &staging);
        o->AddComponent<TestService>()->value = 9;
        SceneObject::Create("child", o);
    };
    Load("WithService");
    TestService* first = TestService::Instance();
    ASSERT_NE(first, nullptr);
    // Differs from the 9 that the builder sets, so the value read after the second load tells the
    // running service from the newcomer.
    first->value = 1;
    Load("WithService");
    EXPECT_EQ(TestService::Instance(), first);
    EXPECT_EQ(first->value, 1);  // the running service keeps its state
    EXPECT_EQ(World::FindObjectsOfType<TestService>(true).size(), 1u);
}

TEST_F(CoreServicesTest, LocalServiceIsReplacedByTheNextScenesObject) {
    scenes["Main"] = [](SceneObject& staging) { SceneObject::Create("Ctl", &staging)->AddComponent<TestLocal>(); };
    Load("Main");
    TestLocal* a = TestLocal::Instance();
    ASSERT_NE(a, nullptr);
    Load("Main");
    TestLocal* b = TestLocal::Instance();
    ASSERT_NE(b, nullptr);
    // Only the addresses are compared. The first object belonged to the replaced scene, so its
    // pointer must not be dereferenced any more.
    EXPECT_NE(a, b);
    EXPECT_EQ(World::FindObjectsOfType<TestLocal>(true).size(), 1u);
}

// Service<T>::Of answers a live service, and for a missing, disabled or inactive one throws a fault
// that names the caller and what is wrong; IfLive answers none then, and Find any recorded one.
TEST_F(CoreServicesTest, AServiceIsLiveOrAFaultNamingTheCaller) {
    struct Case {
        const char* what;
        std::function<void(Other&)> setUp;  // given the service's behaviour in a fresh scene
        const char* fault;                  // "" when Of answers it
    };
    // An inactive parent gives the same fault as an inactive object, since activity is judged
    // through the whole hierarchy. A destroyed service has no path left to report, so that message
    // names only the type.
    const Case cases[] = {
        {"live", [](Other&) {}, ""},
        {"disabled", [](Other& o) { o.enabled(false); }, "needs 'Holder/Service' (Other), which is disabled"},
        {"on an inactive object", [](Other& o) { o.object().SetActive(false); },
         "needs 'Holder/Service' (Other), whose object is inactive"},
        {"under an inactive parent", [](Other& o) { o.object().parent()->SetActive(false); },
         "needs 'Holder/Service' (Other), whose object is inactive"},
        {"destroyed", [](Other& o) { World::DestroyImmediate(&o.object()); },
         "needs a Other, and the loaded scenes have no active one"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case rebuilds the scene, so a disabled or destroyed service does not carry over to
        // the next. The Holder parent gives the path 'Holder/Service' and something to deactivate
        // above the service.
        scenes["S"] = [](SceneObject& staging) {
            SceneObject::Create("Service", SceneObject::Create("Holder", &staging))->AddComponent<Other>();
            SceneObject::Create("Caller", &staging)->AddComponent<CopyMe>();
        };
        Load("S");
        Other* service = World::FindObjectOfType<Other>();
        const CopyMe& caller = *World::FindObjectOfType<CopyMe>();
        // This lookup must come before setUp. It gets the service recorded while it is live, so
        // the cases test a known service that has since gone bad, not a first search.
        ASSERT_EQ(Service<Other>::Find(), service);  // recorded by the first lookup
        c.setUp(*service);
        // An empty fault text marks the live case, where both lookups must return the service
        // itself.
        if (!*c.fault) {
            EXPECT_EQ(Service<Other>::Of(caller).get(), service);
            EXPECT_EQ(Service<Other>::IfLive().get(), service);
            continue;
        }
        try {
            Service<Other>::Of(caller);
            ADD_FAILURE() << "no fault";
        } catch (const MissingService& e) {
            // Compares the whole message, so the caller's object name and type are checked along
            // with the reason.
            EXPECT_EQ(std::string(e.what()), "'Caller' (CopyMe) " + std::string(c.fault));
        }
        // The same bad state that makes Of throw must make IfLive return nothing, without a fault.
        EXPECT_FALSE(Service<Other>::IfLive());
    }
}

// ComponentOf names the object that lacks the behaviour, or says the object is gone.
TEST_F(CoreServicesTest, AComponentOnAHeldObjectIsThereOrAFault) {
    const CopyMe& caller = *SceneObject::Create("Caller")->AddComponent<CopyMe>();
    SceneObject* held = SceneObject::Create("Held");
    Other* other = held->AddComponent<Other>();
    EXPECT_EQ(ComponentOf<Other>(held, caller).get(), other);
    // Turns the thrown fault into its text. If nothing is thrown it returns an empty string, which
    // matches neither expected message, so a missing fault fails the test.
    const auto faultOf = [&](const SceneObject* object) -> std::string {
        try {
            ComponentOf<TestLocal>(object, caller);
        } catch (const MissingService& e) {
            return e.what();
        }
        return "";
    };
    // The held object does carry a behaviour, an Other, so the fault is about the requested type
    // and not about an empty object.
    EXPECT_EQ(faultOf(held), "'Caller' (CopyMe) needs a TestLocal on 'Held'");
    EXPECT_EQ(faultOf(nullptr), "'Caller' (CopyMe) needs an object that is gone (for its TestLocal)");
}

TEST_F(CoreServicesTest, ChildObjectWitNameSearchesDepthFirst) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", root);
    // Both objects are called x, so the order of the search decides: it goes down through a before
    // it reaches root's second child.
    SceneObject* deep = SceneObject::Create("x", a);  // a's child comes before a's later sibling
    SceneObject::Create("x", root);
    EXPECT_EQ(ExtensionMethods::ChildObjectWitName(*root, "x"), deep);
    // The search covers descendants only, so the starting object does not match its own name.
    EXPECT_EQ(ExtensionMethods::ChildObjectWitName(*root, "root"), nullptr);
    EXPECT_EQ(ExtensionMethods::ChildObjectWitName(*root, "X"), nullptr);  // case-sensitive
    // Counts a and both x objects: descendants at every depth, without the root.
    EXPECT_EQ(ExtensionMethods::allChildren(*root).size(), 3u);
    EXPECT_TRUE(ExtensionMethods::allChildren(*deep).empty());
}

TEST_F(CoreServicesTest, GetCopyOfCopiesOnlyBetweenTheSameType) {
    SceneObject* o = SceneObject::Create("o");
    auto* src = o->AddComponent<CopyMe>();
    src->a = 3;
    src->b = "hi";
    auto* dst = o->AddComponent<CopyMe>();
    // Success returns the destination; a type mismatch, tested below with Other, returns null.
    EXPECT_EQ(ExtensionMethods::GetCopyOf(*dst, *src), dst);
    EXPECT_EQ(dst->a, 3);
    EXPECT_EQ(dst->b, "hi");
    auto* other = o->AddComponent<Other>();
    EXPECT_EQ(ExtensionMethods::GetCopyOf(*other, *src), nullptr);
    // This overload takes a source behaviour, adds a new one of the same type and fills it with
    // the source's values. The cast relies on the type being the same.
    auto* added = static_cast<CopyMe*>(ExtensionMethods::AddComponent(*o, *src));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->b, "hi");
}

TEST_F(CoreServicesTest, RandomElementStaysInsideTheList) {
    // A fixed seed makes the draws repeat from run to run.
    world->random().Seed(4);
    const std::vector<int> list{10, 20, 30};
    std::map<int, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[ExtensionMethods::RandomElement(list)];
    // The keys are the values drawn, so three keys mean that every element came up. In 300 even
    // draws, the chance of missing one of them is negligible.
    EXPECT_EQ(seen.size(), 3u);
    const int array[2] = {7, 8};
    for (int i = 0; i < 50; ++i) {
        const int v = ExtensionMethods::Random(array);
        EXPECT_TRUE(v == 7 || v == 8);
    }
}

}  // namespace
}  // namespace roomie
