// Loading a scene file of 1,000 objects: parsing, building, and setting fields and references.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/EngineSystems.h"
#include "engine/reflect/Reflect.h"

namespace roomie {
namespace {

namespace fs = std::filesystem;

// Times SceneLoader on JSON generated at run time, one scene with every object written out and one
// made of prefab copies with overrides. SceneFiles writes the files to a temporary folder and
// makes it the asset root; loadRepeatedly then loads one of them again and again under a staging
// object, emptying it between loads with the clock stopped. The two behaviour types are registered
// before the first load because the scenes refer to them by name.
constexpr int kRooms = 10;           // roots
constexpr int kGroupsPerRoom = 9;
constexpr int kItemsPerGroup = 10;   // 10 * (1 + 9 * (1 + 10)) = 1,000 objects
constexpr int kPrefabCopies = 100;   // of a prefab of 10 objects

class BenchLight : public Behaviour {
    ROOMIE_REFLECT(BenchLight)
    float range = 1;
    Color color{1, 1, 1, 1};
    std::string label;
    Vector3 offset{};
};
// These field names are also the keys in the generated JSON, so renaming one means changing item()
// and, for range, the override in prefabScene().
void BenchLight::Reflect(Reflector<BenchLight>& r) { ROOMIE_FIELDS(r, range, color, label, offset); }

class BenchLink : public Behaviour {
    ROOMIE_REFLECT(BenchLink)
    Ref<BenchLight> first;
    // These point at objects, while first points at a behaviour, which is why only its path ends
    // in ":BenchLight".
    std::vector<Ref<SceneObject>> items;
};
void BenchLink::Reflect(Reflector<BenchLink>& r) { ROOMIE_FIELDS(r, first, items); }

std::string item(int i) {
    return R"({"name": "Item", "position": [)" + std::to_string(i) + R"(, 0.5, 2], "rotation": [0, 45, 0],
      "behaviours": [{"type": "BenchLight", "range": 3.5, "color": "#FFC080", "label": "lamp", "offset": [0, 1, 0]}]})";
}

// A group of items with a link that points at every one of them by path.
std::string group(const std::string& path, int g) {
    std::string items, refs;
    for (int i = 0; i < kItemsPerGroup; ++i) {
        items += std::string(i ? "," : "") + item(i);
        // Sibling items share one name, so the index tells them apart: path Room2/Group[4] with i
        // = 7 gives Room2/Group[4]/Item[7].
        refs += std::string(i ? "," : "") + "\"" + path + "/Item[" + std::to_string(i) + "]\"";
    }
    return R"({"name": "Group", "position": [0, 0, )" + std::to_string(g) + R"(],
      "behaviours": [{"type": "BenchLink", "first": ")" + path + R"(/Item:BenchLight", "items": [)" + refs + R"(]}],
      "children": [)" + items + "]}";
}

std::string flatScene() {
    std::string rooms;
    for (int r = 0; r < kRooms; ++r) {
        std::string groups;
        const std::string room = "Room" + std::to_string(r);
        for (int g = 0; g < kGroupsPerRoom; ++g)
            groups += std::string(g ? "," : "") + group(room + "/Group[" + std::to_string(g) + "]", g);
        rooms += std::string(r ? "," : "") + R"({"name": ")" + room + R"(", "children": [)" + groups + "]}";
    }
    return R"({"objects": [)" + rooms + "]}";
}

std::string prefabScene() {
    std::string copies;
    for (int c = 0; c < kPrefabCopies; ++c)
        copies += std::string(c ? "," : "") + R"({"name": "Shelf)" + std::to_string(c) +
                  R"(", "prefab": "prefabs/Shelf", "position": [0, 0, )" + std::to_string(c) +
                  R"(], "overrides": {"Item[3]:BenchLight": {"range": 9}}})";
    return R"({"objects": [)" + copies + "]}";
}

std::string shelfPrefab() {
    std::string items, refs;
    // The root takes one of the ten places, so nine items follow, and 100 copies of 10 objects
    // match the 1,000 of the flat scene.
    for (int i = 0; i < kItemsPerGroup - 1; ++i) {
        items += std::string(i ? "," : "") + item(i);
        // Paths start at the prefab's own root name, Shelf, although the scene names its copies
        // Shelf0 to Shelf99.
        refs += std::string(i ? "," : "") + "\"Shelf/Item[" + std::to_string(i) + "]\"";
    }
    return R"({"objects": [{"name": "Shelf", "behaviours": [{"type": "BenchLink", "first": "Shelf/Item:BenchLight",
      "items": [)" + refs + R"(]}], "children": [)" + items + "]}]}";
}

class SceneFiles {
public:
    // The process id keeps runs going on at the same time out of each other's folder.
    SceneFiles() : dir_(fs::temp_directory_path() / ("roomie-scene-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_ / "prefabs");
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // fully written before any load.
        std::ofstream(dir_ / "Flat.json") << flatScene();
        std::ofstream(dir_ / "Prefabs.json") << prefabScene();
        std::ofstream(dir_ / "prefabs" / "Shelf.json") << shelfPrefab();
        Assets::SetRoots({dir_});
    }
    ~SceneFiles() { fs::remove_all(dir_); }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

private:
    fs::path dir_;
};

void loadRepeatedly(benchmark::State& state, const std::string& sceneName) {
    World world;
    AddEngineSystems(world);
    TypeRegistry::Register<BenchLight>();
    TypeRegistry::Register<BenchLink>();
    const SceneFiles files;
    SceneObject* staging = world.CreateObject("#staging");
    staging->SetActive(false);
    std::string error;
    for (auto _ : state) {
        if (!SceneLoader::LoadFile(files.file(sceneName), *staging, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        // Teardown stays off the clock; without it the loaded scenes would pile up under staging
        // from one iteration to the next.
        state.PauseTiming();
        while (staging->childCount() > 0) World::DestroyImmediate(staging->child(staging->childCount() - 1));
        state.ResumeTiming();
    }
    // Stated, not counted: it holds for both scenes only while the constants at the top multiply
    // out to 1,000.
    state.counters["objects"] = 1000;
}

void BM_LoadThousandObjects(benchmark::State& state) { loadRepeatedly(state, "Flat.json"); }
void BM_LoadHundredPrefabCopies(benchmark::State& state) { loadRepeatedly(state, "Prefabs.json"); }

BENCHMARK(BM_LoadThousandObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadHundredPrefabCopies)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace roomie

BENCHMARK_MAIN();
