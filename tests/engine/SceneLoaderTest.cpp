/*
 * Loads scene and prefab JSON through SceneLoader into an inactive staging object, then checks the
 * objects, field values, references, events and templates that come out. Lamp, Switch and Wire are
 * small behaviours whose reflected fields give the loader one of each kind of value to fill. Most
 * tests write a scene into a scratch asset folder or load the Good.json fixture, then look objects
 * up by path under staging. Failed loads must return one error line and leave staging, the world's
 * templates and the awake counter as they were. The last tests hand loading to the world itself,
 * then feed the loader truncated, mangled and random input.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/SceneRefResolver.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/reflect/Reflect.h"

namespace roomie::scenetest {
enum class Kind { Warm, Cold };
}
// Scene data spells a Kind by these names; another one, such as "Hot", is refused with this list
// in the message.
ROOMIE_ENUM_NAMES(roomie::scenetest::Kind, Warm, Cold)

namespace roomie::scenetest {
namespace {

namespace fs = std::filesystem;

// Built from this source file's own path, so the fixtures are found beside it without a separate
// setting. If the compiler was given a relative path, it resolves against the directory the test
// runs in.
const fs::path kFixtures = fs::path(__FILE__).parent_path() / "fixtures" / "scenes";
// Lamp and Switch add to this when they wake; Wire does not. SetUp zeroes it, so zero after a load
// means that no Lamp or Switch woke during it.
int gAwakes = 0;

class TestText : public Asset {
public:
    std::string text;
};

// Carries a number, colour, enum, string and asset field, plus methods for bound events. The
// starting values matter: a field the scene data leaves out keeps them.
class Lamp : public Behaviour {
    ROOMIE_REFLECT(Lamp)
    float range = 1;
    Color color{1, 1, 1, 1};
    Kind kind = Kind::Warm;
    std::string label;
    std::shared_ptr<TestText> text;
    int presses = 0;  // not a field: only the bound calls change it

    void Press() { ++presses; }
    void PressBy(int n) { presses += n; }
    // Registered as a property and not as a field, so scene data naming it gets its own error
    // instead of "unknown field".
    bool IsLit() const { return range > 0; }

protected:
    void Awake() override { ++gAwakes; }
};

void Lamp::Reflect(Reflector<Lamp>& r) {
    // The order here shows in the loader's "Lamp has range, color, kind, label, text" message,
    // which a broken case compares word for word. Adding or reordering fields means changing that
    // case too.
    ROOMIE_FIELDS(r, range, color, kind, label, text);
    r.method("Press", &Lamp::Press);
    r.method("PressBy", &Lamp::PressBy);
    r.property("IsLit", &Lamp::IsLit);
}

// Holds references in each shape the loader fills: to a behaviour, to an object, in a list, to a
// template and inside a bound event.
class Switch : public Behaviour {
    ROOMIE_REFLECT(Switch)
    Ref<Lamp> lamp;
    Ref<SceneObject> target;
    std::vector<Ref<Lamp>> lamps;
    // Filled from {"template": name}, so it points at an object kept among the world's templates
    // and not at one placed in the scene.
    Ref<SceneObject> spawn;
    BoundEvent onPress;
    std::string type;  // named like a reserved key on purpose

protected:
    void Awake() override { ++gAwakes; }
};

void Switch::Reflect(Reflector<Switch>& r) { ROOMIE_FIELDS(r, lamp, target, lamps, spawn, onPress, type); }

// References its scene data must fill.
class Wire : public Behaviour {
    ROOMIE_REFLECT(Wire)
    Ref<Lamp> lamp;
    std::vector<Ref<Lamp>> lamps;
    Ref<Lamp> spare;  // may stay empty
};

void Wire::Reflect(Reflector<Wire>& r) {
    ROOMIE_FIELDS(r, lamp, lamps, spare);
    // For a list the rule covers its items, not its length: an empty "lamps" loads, while a null
    // second item fails as Wire.lamps.1. Leaving "spare" out of this call is what lets it stay
    // empty.
    r.required("lamp", "lamps");
}

class SceneLoaderTest : public testing::WorldTest {
protected:
    // The base SetUp must run first, since it provides the world that staging is created in. The
    // types are registered before a load because scene files refer to them by name.
    void SetUp() override {
        WorldTest::SetUp();
        TypeRegistry::Register<Lamp>();
        TypeRegistry::Register<Switch>();
        TypeRegistry::Register<Wire>();
        // The physics parts, for the limits of a load.
        TypeRegistry::Register<Collider>();
        TypeRegistry::Register<SphereCollider>();
        TypeRegistry::Register<RigidBody>();
        TypeRegistry::Register<Collider2D>();
        TypeRegistry::Register<BoxCollider2D>();
        Assets::RegisterLoader<TestText>({".txt"}, [](const fs::path& file, std::string&) {
            auto t = std::make_shared<TestText>();
            std::ifstream in(file);
            // Takes the first line without its newline, so a text file that ends in a line break
            // still compares equal to "dot".
            std::getline(in, t->text);
            return t;
        });
        // The asset roots are shared by the whole process, so they are kept here and put back in
        // TearDown; otherwise later tests would look in a deleted folder.
        savedRoots_ = Assets::Roots();
        // The process id keeps test processes running at the same time from overwriting each
        // other's scenes/Case.json.
        scratch_ = fs::temp_directory_path() / ("roomie-scenes-" + std::to_string(::getpid()));
        fs::create_directories(scratch_ / "scenes");
        // Two roots let a scene written to scratch include prefabs that exist in the fixtures,
        // such as prefabs/Lamp.
        Assets::SetRoots({scratch_, kFixtures});
        staging = world->CreateObject("#staging");
        // Objects loaded under an inactive parent do not wake, which is what lets the tests tell
        // loading apart from waking.
        staging->SetActive(false);
        gAwakes = 0;
    }
    void TearDown() override {
        // The world goes first, while the asset roots and the scratch files its objects came from
        // are still in place.
        WorldTest::TearDown();
        Assets::SetRoots(savedRoots_);
        fs::remove_all(scratch_);
    }

    // Loads `text` as the scene "Case" (scenes/Case.json in a scratch asset folder).
    bool LoadText(const std::string& text, std::string& error) {
        Write("scenes/Case.json", text);
        return SceneLoader::Load("Case", *staging, error);
    }
    void Write(const std::string& relative, const std::string& text) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a load reads the file. Binary mode keeps the bytes as given. The folder must
        // already exist; SetUp makes "scenes" alone.
        std::ofstream(scratch_ / relative, std::ios::binary) << text;
    }
    // Opens the fixture by file path, while LoadText goes through the scene's name and the asset
    // roots; between them the tests cover both ways in.
    bool LoadGood(std::string& error) { return SceneLoader::LoadFile((kFixtures / "Good.json").string(), *staging, error); }
    // Paths start at a child of staging, as in "Room/Shelf". A path that leads nowhere gives null
    // and its message is dropped, since the calling test reports the failure.
    SceneObject* At(const std::string& path) const {
        std::string ignored;
        return SceneRefResolver::FindPath(*staging, path, ignored);
    }
    template <class T>
    T* Get(const std::string& path) const {
        SceneObject* o = At(path);
        // Null stands both for a missing object and for an object without a T, so a test that must
        // tell them apart calls At first.
        return o ? o->GetComponent<T>() : nullptr;
    }
    // After a failed load nothing of it may be left anywhere.
    void ExpectNothingLeft(int templatesBefore) {
        // The template count has to be taken before the load, because the world may already hold
        // templates. The awake check compares with zero, so a test using this must not have woken
        // a Lamp or Switch earlier without resetting the counter.
        EXPECT_EQ(staging->childCount(), 0);
        EXPECT_EQ(world->templates().childCount(), templatesBefore);
        EXPECT_EQ(gAwakes, 0);
    }

    SceneObject* staging = nullptr;

private:
    std::vector<fs::path> savedRoots_;
    fs::path scratch_;
};

TEST_F(SceneLoaderTest, GoodFileSetsEveryKindOfValueWithoutWakingAnything) {
    std::string error;
    ASSERT_TRUE(LoadGood(error)) << error;
    EXPECT_EQ(gAwakes, 0);
    ASSERT_EQ(staging->childCount(), 2);
    EXPECT_EQ(staging->child(0)->name(), "Hud");  // included objects come first
    SceneObject* room = staging->child(1);

    EXPECT_EQ(room->tag(), "Room");
    EXPECT_EQ(room->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(room->transform().localScale(), Vector3(2));
    // Compared with a tolerance because rotating to 90 degrees and reading the angle back goes
    // through floating-point trigonometry.
    EXPECT_NEAR(room->transform().localEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(At("Room/Shelf")->transform().localScale(), Vector3(1, 2, 3));

    Lamp* first = Get<Lamp>("Room/Lamp");
    // The index counts siblings of the same name from zero: "Room/Lamp" is the first, [1] the
    // second, and [2] in the next test is an unrenamed prefab copy. "Desk Lamp" has another name
    // and takes no number.
    Lamp* second = Get<Lamp>("Room/Lamp[1]");
    ASSERT_TRUE(first && second);
    EXPECT_FLOAT_EQ(first->range, 4.5f);
    EXPECT_NEAR(first->color.g, 128 / 255.0f, 1e-6);
    EXPECT_EQ(first->kind, Kind::Cold);
    ASSERT_TRUE(first->text);
    EXPECT_EQ(first->text->text, "dot");
    EXPECT_FALSE(second->object().activeSelf());
    EXPECT_FALSE(second->enabled());
    EXPECT_EQ(second->color, Color(0, 0, 1, 0.5f));

    // References written before their targets, in every form.
    auto* sw = room->GetComponent<Switch>();
    EXPECT_EQ(sw->lamp.get(), second);
    EXPECT_EQ(sw->target.get(), At("Room/Shelf"));
    ASSERT_EQ(sw->lamps.size(), 2u);
    EXPECT_EQ(sw->lamps[0].get(), first);
    EXPECT_EQ(sw->lamps[1].get(), second);
    EXPECT_EQ(sw->type, "reserved names go here");
    // The reference crosses files: Hud comes from the include and is built first, yet it finds a
    // lamp in the scene that includes it. References therefore have to be resolved after all the
    // objects exist.
    EXPECT_EQ(Get<Switch>("Hud")->lamp.get(), first);

    // Bound calls work while the objects are still staged and asleep. The two lamps end on
    // different counts, 1 and 3, so calls sent to the wrong lamp would show.
    sw->onPress.Invoke();
    EXPECT_EQ(first->presses, 1);
    EXPECT_EQ(second->presses, 3);
}

TEST_F(SceneLoaderTest, PrefabCopiesTakeOverridesAndKeepTheirOwnReferences) {
    std::string error;
    ASSERT_TRUE(LoadGood(error)) << error;

    // Renamed and moved; its own paths still start at "Lamp", the root's name in the prefab file.
    SceneObject* desk = At("Room/Desk Lamp");
    ASSERT_TRUE(desk);
    EXPECT_EQ(desk->transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_FLOAT_EQ(desk->GetComponent<Lamp>()->range, 9);
    EXPECT_EQ(desk->GetComponent<Lamp>()->label, "prefab");  // not overridden, kept
    auto* bulb = Get<Lamp>("Room/Desk Lamp/Bulb");
    EXPECT_EQ(bulb->label, "bright");
    EXPECT_FALSE(bulb->enabled());
    // A reference inside the prefab must land on this copy's own lamp, even though the copy's root
    // has been renamed.
    EXPECT_EQ(Get<Switch>("Room/Desk Lamp/Bulb")->lamp.get(), desk->GetComponent<Lamp>());
    EXPECT_EQ(Get<Switch>("Room/Desk Lamp/Bulb")->target.get(), &bulb->object());

    // A second copy keeps the prefab's values and points into itself, not into the first copy.
    SceneObject* plain = At("Room/Lamp[2]");
    ASSERT_TRUE(plain);
    EXPECT_FLOAT_EQ(plain->GetComponent<Lamp>()->range, 1.5f);
    EXPECT_EQ(Get<Switch>("Room/Lamp[2]/Bulb")->lamp.get(), plain->GetComponent<Lamp>());

    // Nested: the scene's override joins the outer prefab's, and points out of the prefab.
    auto* nested = Get<Lamp>("Room/Panel/Lamp");
    ASSERT_TRUE(nested);
    EXPECT_FLOAT_EQ(nested->range, 7);
    EXPECT_EQ(nested->kind, Kind::Cold);
    auto* panel = Get<Switch>("Room/Panel");
    EXPECT_EQ(panel->lamp.get(), nested);
    EXPECT_EQ(panel->target.get(), At("Room/Shelf"));
    // The bound event has to follow the copy just as plain references do: its call reaches this
    // nested lamp.
    panel->onPress.Invoke();
    EXPECT_EQ(nested->presses, 1);
}

TEST_F(SceneLoaderTest, TemplatesLiveApartAndCopiesPointIntoThemselves) {
    const int before = world->templates().childCount();
    std::string error;
    ASSERT_TRUE(LoadGood(error)) << error;
    // The two templates are the one Room spawns and the one Hud spawns. They are counted against
    // the earlier total because the world's template holder is shared between scenes.
    ASSERT_EQ(world->templates().childCount(), before + 2);
    SceneObject* coin = Get<Switch>("Room")->spawn.get();
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->parent(), &world->templates());
    EXPECT_EQ(Get<Switch>("Hud")->spawn->GetComponent<Lamp>()->label, "spark");

    auto* original = coin->GetComponent<Switch>();
    EXPECT_EQ(original->lamp.get(), coin->child(0)->GetComponent<Lamp>());
    EXPECT_EQ(original->target.get(), At("Room"));

    // Instantiate must redirect references that point inside the template to the copy's own parts
    // and leave outside ones alone; the next checks take one of each.
    SceneObject* copy = World::Instantiate(coin);
    auto* copied = copy->GetComponent<Switch>();
    EXPECT_EQ(copied->lamp.get(), copy->child(0)->GetComponent<Lamp>());
    EXPECT_EQ(copied->target.get(), At("Room"));  // outside the template: left as it was
    // Two because the copy has a Switch on its root and a Lamp on its child, and each adds one. A
    // waking template would add more.
    EXPECT_EQ(gAwakes, 2);                        // the copy woke; the template never does
}

struct BrokenCase {
    // Shown by SCOPED_TRACE, so a failure inside the loop says which case it belongs to.
    const char* what;
    std::string text;
    std::string expected;  // a fragment of the one error message
};

// Depth 2 with "[", "]" and "x" gives "[[x]]". For the object limit, 70 objects pass 64 but make
// only 70 * 2 + 2 = 142 JSON levels, so the separate limit of 200 JSON levels does not answer
// first.
std::string Nested(const std::string& open, const std::string& close, int depth, const std::string& middle) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += middle;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// `count` objects side by side, each with the behaviours in `behaviours` (a JSON list's items).
std::string Objects(int count, const std::string& behaviours) {
    // Names run from O0 to O(count - 1), so an error shows exactly where a limit was crossed: with
    // 201 bodies it is O200, the 201st. The 251 colliders sit one to an object, which keeps the
    // limit of 8 per object out of that case.
    std::string s = R"({"objects": [)";
    for (int i = 0; i < count; ++i)
        s += std::string(i ? "," : "") + R"({"name": "O)" + std::to_string(i) + R"(", "behaviours": [)" + behaviours + "]}";
    return s + "]}";
}

// Joins with commas and gives an empty string for zero. Ten lamps on each of 2001 objects make
// 20010 behaviours: O0 to O1999 use up exactly 20000, so O2000 is the one named.
std::string Repeated(int count, const std::string& item) {
    std::string s;
    for (int i = 0; i < count; ++i) s += (i ? "," : "") + item;
    return s;
}

std::vector<BrokenCase> BrokenCases() {
    const std::string one = R"({"objects": [{"name": "A", "behaviours": [)";
    // Closes what the line above opens, from the inside out: the behaviours list, object A, the
    // objects list and the top level.
    const std::string end = "]}]}";
    // The fields follow a comma, so they must not be empty; otherwise the case would fail as a
    // syntax error and not for its own reason.
    auto lamp = [&](const std::string& fields) { return one + R"({"type": "Lamp", )" + fields + "}" + end; };
    // Gives references something real to miss. "Room/Lamp" is a valid target, while "A" exists but
    // carries a Switch and no Lamp, so a wrong path and a wrong behaviour give different errors.
    auto withSwitch = [&](const std::string& fields) {
        return R"({"objects": [{"name": "Room", "children": [{"name": "Lamp", "behaviours": [{"type": "Lamp"}]}]},
                   {"name": "A", "behaviours": [{"type": "Switch", )" +
               fields + "}]}]}";
    };
    // Unlike the helpers above, this one puts no comma after the type, so its callers start their
    // fields with one.
    auto wire = [](const std::string& fields) {
        return R"({"objects": [{"name": "Room", "children": [{"name": "Lamp", "behaviours": [{"type": "Lamp"}]}]},
                   {"name": "A", "behaviours": [{"type": "Wire")" +
               fields + "}]}]}";
    };
    // The copy is renamed to X, and override keys are relative to it: ":Lamp" is the Lamp on its
    // root, "Bulb:Lamp" the one on its child. Errors therefore name X and not the prefab's own
    // root.
    auto copyOfLamp = [](const std::string& keys) {
        return R"({"objects": [{"name": "X", "prefab": "prefabs/Lamp", )" + keys + "}]}";
    };
    // Positions count from 1. In the 300-bracket case the text before the first bracket is 12
    // characters and the outer object is level 1, so bracket n is level n + 1 at column 12 + n;
    // level 201 is bracket 200, at column 212. The number case is valid JSON, but -3e1500 lies far
    // beyond a double's range of about 1.8e308. Doubling 18 times would make 2^18 = 262144
    // objects, well over 50000.
    return {
        {"required reference null", wire(R"(, "lamp": null, "lamps": [])"),
         "scenes/Case.json: A: Wire.lamp: a reference is required here, got none"},
        {"required reference left out", wire(R"(, "lamps": ["Room/Lamp"])"), "A: Wire.lamp: a reference is required"},
        {"required list item null", wire(R"(, "lamp": "Room/Lamp", "lamps": ["Room/Lamp", null])"),
         "A: Wire.lamps.1: a reference is required"},
        {"syntax", "{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}", "scenes/Case.json: line 3, column 18: invalid JSON"},
        {"empty file", "", "scenes/Case.json: line 1, column 1: invalid JSON"},
        {"number past a double", one + R"({"type": "Lamp", "range": -3e1500})" + end,
         "scenes/Case.json: invalid JSON: a number too large for a double"},
        {"top level", "[]", "scenes/Case.json: the top level must be an object"},
        {"objects not a list", R"({"objects": {}})", "scenes/Case.json: objects: expected a list of objects, got {}"},
        {"templates not a list", R"({"templates": 3})", "templates: expected a list of objects, got 3"},
        {"unknown top key", R"({"objets": []})", "unknown key 'objets'"},
        {"object not an object", R"({"objects": [5]})", "scenes/Case.json: objects[0]: expected an object"},
        {"name not a string", R"({"objects": [{"name": 5}]})", "objects[0]: name: expected a string, got 5"},
        {"name missing", R"({"objects": [{"children": []}]})", "objects[0]: name: missing"},
        {"child name", R"({"objects": [{"name": "A", "children": [{"name": null}]}]})",
         "A/children[0]: name: expected a string, got null"},
        {"unknown object key", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})", "A: unknown key 'postion'"},
        {"position", R"({"objects": [{"name": "A", "position": [0, 0]}]})", "A: position: expected [x, y, z], got [0,0]"},
        {"scale", R"({"objects": [{"name": "A", "scale": "big"}]})", "A: scale: expected [x, y, z]"},
        {"active", R"({"objects": [{"name": "A", "active": "yes"}]})", "A: active: expected true or false"},
        {"behaviours not a list", R"({"objects": [{"name": "A", "behaviours": {}}]})", "A: behaviours: expected a list"},
        {"no type", one + "{}" + end, "A: behaviours[0]: type: expected the name of a behaviour type, got nothing"},
        {"unknown type", one + R"({"type": "Lmap"})" + end, "A: behaviours[0]: unknown behaviour type 'Lmap'"},
        {"unknown field", lamp(R"("rnage": 2)"), "A: Lamp.rnage: unknown field (Lamp has range, color, kind, label, text)"},
        {"property", lamp(R"("IsLit": true)"), "A: Lamp.IsLit: a property, not a field"},
        {"wrong value type",
         R"({"objects": [{"name": "Room", "children": [{"name": "Lamp", "behaviours": [{"type": "Lamp", "range": "far"}]}]}]})",
         "scenes/Case.json: Room/Lamp: Lamp.range: expected a number, got \"far\""},
        {"colour", lamp(R"("color": "#zz0000")"), "A: Lamp.color: expected a colour"},
        {"enum", lamp(R"("kind": "Hot")"), "A: Lamp.kind: unknown value \"Hot\" (one of: Warm, Cold)"},
        {"enabled", lamp(R"("enabled": "no")"), "A: Lamp.enabled: expected true or false"},
        {"fields", lamp(R"("fields": [])"), "A: Lamp.fields: expected an object of fields"},
        {"missing asset", lamp(R"("text": "textures/Nope")"), "A: Lamp.text: asset 'textures/Nope' does not exist"},
        {"reference to nothing", withSwitch(R"("lamp": "Room/Lmp")"),
         "A: Switch.lamp: nothing at 'Room/Lmp': 'Room' has no child 'Lmp'"},
        {"reference to no root", withSwitch(R"("lamp": "Rom/Lamp")"), "Switch.lamp: nothing at 'Rom/Lamp': no root object 'Rom'"},
        {"reference lacking the behaviour", withSwitch(R"("lamp": "A")"), "A: Switch.lamp: 'A' has no Lamp"},
        {"reference to an unknown type", withSwitch(R"("lamp": "A:Lmap")"), "Switch.lamp: 'A' has no Lmap (no such type)"},
        {"reference of the wrong kind", withSwitch(R"("lamp": 5)"), "Switch.lamp: expected a reference"},
        {"reference with a typo", withSwitch(R"("lamp": {"pth": "Room/Lamp"})"), "unknown key 'pth' in a reference"},
        {"list item", withSwitch(R"("lamps": ["Room/Lamp", "A"])"), "Switch.lamps: item 1: 'A' has no Lamp"},
        {"unknown template", withSwitch(R"("spawn": {"template": "Cion"})"), "Switch.spawn: no template named 'Cion'"},
        {"event method", withSwitch(R"("onPress": [{"target": "Room/Lamp", "method": "Prss"}])"),
         "A: Switch.onPress: call 0: 'Room/Lamp' has no method Prss"},
        {"event argument of the wrong type", withSwitch(R"("onPress": [{"target": "Room/Lamp", "method": "PressBy", "args": ["one"]}])"),
         "A: Switch.onPress: call 0: PressBy: expected a whole number, got \"one\""},
        {"event argument count", withSwitch(R"("onPress": [{"target": "Room/Lamp", "method": "PressBy", "args": [1, 2]}])"),
         "A: Switch.onPress: call 0: PressBy takes 1 argument(s), got 2"},
        {"event target", withSwitch(R"("onPress": [{"target": "B", "method": "Press"}])"),
         "Switch.onPress: call 0: nothing at 'B'"},
        {"template reads its own paths",
         R"({"templates": [{"name": "T", "behaviours": [{"type": "Switch", "target": "A"}]}], "objects": [{"name": "A"}]})",
         "scenes/Case.json: template T: Switch.target: nothing at 'A': no root object 'A'"},
        {"two templates of a name", R"({"templates": [{"name": "T"}, {"name": "T"}]})",
         "template T: another template has this name"},
        {"prefab missing", R"({"objects": [{"name": "A", "prefab": "prefabs/Nope"}]})", "A: prefab: no prefab file 'prefabs/Nope'"},
        {"prefab outside the assets", R"({"objects": [{"name": "A", "prefab": "../Good.json"}]})", "no prefab file '../Good.json'"},
        {"prefab not a path", R"({"objects": [{"prefab": 1}]})", "objects[0]: prefab: expected the path of a prefab file"},
        {"prefab cycle", R"({"objects": [{"prefab": "prefabs/CycleA"}]})",
         "prefabs/CycleB.json: A/B/children[0]: prefab: include cycle: prefabs/CycleA.json -> prefabs/CycleB.json -> "
         "prefabs/CycleA.json"},
        {"include cycle", R"({"includes": ["scenes/Case"]})",
         "scenes/Case.json: includes[0]: include cycle: scenes/Case.json -> scenes/Case.json"},
        {"include missing", R"({"includes": ["scenes/Nope"]})", "includes[0]: no scene file 'scenes/Nope'"},
        {"broken prefab", R"({"objects": [{"prefab": "prefabs/Broken"}]})",
         "prefabs/Broken.json: line 2, column 30: invalid JSON: syntax error while parsing object - unexpected string literal; "
         "expected '}' (included by scenes/Case.json: objects[0])"},
        {"prefab of two", R"({"objects": [{"prefab": "prefabs/Twins"}]})", "prefabs/Twins.json: a prefab file holds exactly one object"},
        {"overrides without prefab", R"({"objects": [{"name": "A", "overrides": {}}]})",
         "A: overrides: only an object with a \"prefab\" has overrides"},
        {"override key", copyOfLamp(R"("overrides": {"Bulb": {}})"), "X: overrides \"Bulb\": expected \"Path:Type\""},
        {"override path", copyOfLamp(R"("overrides": {"Bulbb:Lamp": {}})"), "X: overrides \"Bulbb:Lamp\": 'X' has no child 'Bulbb'"},
        {"override behaviour", copyOfLamp(R"("overrides": {":Switch": {}})"), "X: overrides \":Switch\": 'X' has no Switch"},
        {"override field", copyOfLamp(R"("overrides": {":Lamp": {"rang": 1}})"), "X: Lamp.rang: unknown field"},
        {"override value", copyOfLamp(R"("overrides": {"Bulb:Lamp": {"range": []}})"),
         "scenes/Case.json: X/Bulb: Lamp.range: expected a number, got []"},
        {"objects nest too deep",
         R"({"objects": [)" + Nested(R"({"name": "N", "children": [)", "]}", 70, "") + "]}",
         "objects nest deeper than 64 levels"},
        {"prefabs that double 18 times", R"({"objects": [{"prefab": "prefabs/Double18"}]})",
         "the scene makes more than 50000 objects"},
        {"too many bodies", Objects(201, R"({"type": "RigidBody"})"),
         "scenes/Case.json: O200: the scene makes more than 200 rigid bodies (the limit of one load)"},
        {"too many colliders", Objects(251, R"({"type": "BoxCollider2D"})"),
         "scenes/Case.json: O250: the scene makes more than 250 colliders (the limit of one load)"},
        {"too many colliders on one object", Objects(1, Repeated(9, R"({"type": "SphereCollider"})")),
         "scenes/Case.json: O0: the object has more than 8 colliders (the limit of one object)"},
        {"too many behaviours", Objects(2001, Repeated(10, R"({"type": "Lamp"})")),
         "scenes/Case.json: O2000: the scene makes more than 20000 behaviours (the limit of one load)"},
        {"JSON nests too deep", R"({"objects": )" + Nested("[", "]", 300, "") + "}",
         "scenes/Case.json: line 1, column 212: nested deeper than 200 levels"},
    };
}

TEST_F(SceneLoaderTest, BrokenFilesGiveOneErrorAndLeaveNothingBehind) {
    // Taken once for all the cases: as each load must fail and clean up, the count may not drift
    // from one case to the next.
    const int templatesBefore = world->templates().childCount();
    for (const BrokenCase& c : BrokenCases()) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(LoadText(c.text, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // The JSON text itself may span lines, but its error must stay on one, even when it
        // carries the parser's own message.
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        ExpectNothingLeft(templatesBefore);
    }
}

TEST_F(SceneLoaderTest, RequiredReferencesThatAreFilledLoadAndOthersMayStayEmpty) {
    std::string error;
    EXPECT_TRUE(LoadText(R"({"objects": [{"name": "Lamp", "behaviours": [{"type": "Lamp"}]},
                                         {"name": "A", "behaviours": [{"type": "Wire", "lamp": "Lamp", "lamps": []}]}]})",
                         error))
        << error;
}

TEST_F(SceneLoaderTest, MissingSceneIsNamedInTheError) {
    std::string error;
    EXPECT_FALSE(SceneLoader::Load("Nowhere", *staging, error));
    // Compared whole, unlike the fragments above, so any rewording of this message has to be made
    // here too.
    EXPECT_EQ(error, "no scene 'Nowhere': scenes/Nowhere.json is in none of the asset folders");
}

// Parsed files are kept between loads, but an edit shows at the next load even when it keeps the
// file's size and lands within the same time stamp.
TEST_F(SceneLoaderTest, EditedFilesShowAtTheNextLoad) {
    // The outer scene's text stays the same from load to load while the included file changes, so
    // the loader must check includes for edits and not just the file it was asked for.
    const std::string scene = R"({"includes": ["scenes/Part"], "objects": [{"name": "Room"}]})";
    std::string error;
    // The two names have equal length, so the rewritten file has the same size as before and size
    // alone cannot reveal the edit.
    for (const char* lamp : {"LampA", "LampB"}) {
        Write("scenes/Part.json", std::string(R"({"objects": [{"name": ")") + lamp + R"("}]})");
        ASSERT_TRUE(LoadText(scene, error)) << error;
        EXPECT_TRUE(At(lamp)) << lamp;
        while (staging->childCount() > 0) World::DestroyImmediate(staging->child(0));
    }
    // The object is left unclosed before the bracket. If the earlier parse were reused, this load
    // would succeed with LampB; the error must also name the included file and not Case.json.
    Write("scenes/Part.json", R"({"objects": [{"name": "LampC"])");
    EXPECT_FALSE(LoadText(scene, error));
    EXPECT_NE(error.find("scenes/Part.json: line 1"), std::string::npos) << error;
    ExpectNothingLeft(world->templates().childCount());
}

// The world moves a staged scene in and wakes it; the scene before keeps running until then, and
// its templates go one frame after the switch.
TEST_F(SceneLoaderTest, WorldSwitchesToLoadedScenesAndRetiresTheirTemplates) {
    // Names map straight to fixture files, which also lets the test ask for "prefabs/Broken" as if
    // it were a scene.
    world->SetSceneLoader([](const std::string& name, SceneObject& into, std::string& error) {
        return SceneLoader::LoadFile((kFixtures / (name + ".json")).string(), into, error);
    });
    std::string error;
    ASSERT_TRUE(world->LoadSceneNow("Small", error)) << error;
    EXPECT_GT(gAwakes, 0);
    EXPECT_TRUE(World::Find("Room"));
    Step();  // the scene runs a frame before the next load
    // A Ref turns false once its object is destroyed, so the test can ask later whether the old
    // template is gone; a raw pointer would dangle.
    const Ref<SceneObject> oldCoin = World::Find("Room")->GetComponent<Switch>()->spawn.get();
    const int templates = world->templates().childCount();

    // Cleared because the first scene has already woken its behaviours; from here a count above
    // zero would come from the failed load.
    gAwakes = 0;
    EXPECT_FALSE(world->LoadSceneNow("prefabs/Broken", error));
    EXPECT_TRUE(World::Find("Room"));  // a failed load changes nothing
    EXPECT_EQ(world->templates().childCount(), templates);
    EXPECT_EQ(gAwakes, 0);

    ASSERT_TRUE(world->LoadSceneNow("Small", error)) << error;
    const Ref<SceneObject> newCoin = World::Find("Room")->GetComponent<Switch>()->spawn.get();
    // Straight after the switch both scenes' templates exist; the Step below retires the old ones.
    EXPECT_TRUE(oldCoin);
    Step();
    EXPECT_FALSE(oldCoin);
    EXPECT_TRUE(newCoin);
    // Back to the count of one loaded scene: the new templates replaced the old ones and did not
    // pile up beside them.
    EXPECT_EQ(world->templates().childCount(), templates);
}

// ---- light fuzzing: broken input gives an error, never a crash or a half-built scene ----------

std::string ReadFixture(const std::string& name) {
    std::ifstream in(kFixtures / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(SceneLoaderTest, NoPrefixOfAGoodFileLoads) {
    const std::string good = ReadFixture("Good.json");
    // The sweep stops short of the brace that closes the top level, so every prefix is incomplete
    // JSON. Going further could reach the whole file without its trailing whitespace, which loads.
    // The first prefix, n = 0, is an empty file.
    const std::size_t lastBrace = good.rfind('}');
    const int templatesBefore = world->templates().childCount();
    for (std::size_t n = 0; n < lastBrace; ++n) {
        std::string error;
        ASSERT_FALSE(LoadText(good.substr(0, n), error)) << n;
        ASSERT_FALSE(error.empty());
        ExpectNothingLeft(templatesBefore);
        // ExpectNothingLeft reports without stopping the test, so this ends the loop at the first
        // bad prefix instead of repeating the failure for each later one.
        if (HasFailure()) break;
    }
}

// Every node of the good file in turn, replaced by values of other shapes; and random bytes.
TEST_F(SceneLoaderTest, MangledFilesNeverCrashNorHalfLoad) {
    const Json good = Json::parse(ReadFixture("Good.json"));
    std::vector<Json::json_pointer> nodes;
    // A std::function because the lambda calls itself. It records a node before its children,
    // starting with the empty pointer, so the whole document is replaced as well.
    std::function<void(const Json&, const Json::json_pointer&)> collect = [&](const Json& j, const Json::json_pointer& at) {
        nodes.push_back(at);
        if (j.is_object())
            for (auto it = j.begin(); it != j.end(); ++it) collect(*it, at / it.key());
        if (j.is_array())
            for (std::size_t i = 0; i < j.size(); ++i) collect(j[i], at / i);
    };
    collect(good, Json::json_pointer());
    // Besides wrong types, some values look right at first: -1e300 fits a double but not a float,
    // "#zz" starts like a colour, and the index in the Lamp path is too large for 32 bits.
    const std::vector<Json> replacements{5, -1e300, "x", "#zz", "Room/Lamp[99999999999]", nullptr, true,
                                         Json::array(), Json::object(), Json::array({1, 2}), Json{{"template", 1}}};
    // A fixed seed, so a failing byte string comes back when the test is run again with the same
    // standard library.
    std::mt19937 rng(7);
    int loaded = 0;
    for (const auto& at : nodes)
        for (const Json& r : replacements) {
            // Each round changes a fresh copy, so exactly one node differs from the good file and
            // the collected pointers stay valid.
            Json mangled = good;
            mangled[at] = r;
            std::string error;
            // Read again before each load: a mangled file that loads may add templates, and the
            // cleanup after it empties staging alone.
            const int templatesBefore = world->templates().childCount();
            // Success is allowed here, since a replacement can be a legal value for its place,
            // such as "x" for a name. What is ruled out is a failure that leaves objects or
            // templates behind.
            if (LoadText(mangled.dump(), error)) {
                ++loaded;
                while (staging->childCount() > 0) World::DestroyImmediate(staging->child(0));
                continue;
            }
            ASSERT_FALSE(error.empty());
            ASSERT_EQ(staging->childCount(), 0) << error;
            ASSERT_EQ(world->templates().childCount(), templatesBefore) << error;
        }
    EXPECT_GT(loaded, 0);  // some replacements are valid values; the loop reached the second pass
    for (int i = 0; i < 200; ++i) {
        std::string bytes(std::uniform_int_distribution<int>(0, 400)(rng), '\0');
        // Drawn as int and then narrowed, because the standard distribution does not accept
        // character types.
        for (char& c : bytes) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(rng));
        std::string error;
        // A short string could happen to be valid JSON, such as a single digit, but it would still
        // be refused because the top level must be an object.
        ASSERT_FALSE(LoadText(bytes, error));
        ASSERT_EQ(staging->childCount(), 0);
    }
}

}  // namespace
}  // namespace roomie::scenetest
